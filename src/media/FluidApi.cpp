/*
 * Opens FluidSynth at run time and hands out one shared table of its functions. The first call of
 * fluidApi() opens the library and looks the functions up by name; later calls return the same
 * outcome, so a failure holds until the program ends.
 */
#include "media/FluidApi.h"

#include "media/SharedLibrary.h"

#include <cstdio>

namespace {

bool load(FluidApi& api)
{
    // With version 3, Qt looks on Linux for libfluidsynth.so.3, so a system with only another
    // major version gets no music.
    static QLibrary fluid(QStringLiteral("fluidsynth"), 3);
    if (!fluid.load()) {
        std::fprintf(stderr, "tafix: no music: %s\n", qPrintable(fluid.errorString()));
        return false;
    }
    // One missing name ends the chain and fails the whole load, so callers never meet a
    // half-filled table.
    return resolveFunction(fluid, "new_fluid_settings", api.newSettings)
        && resolveFunction(fluid, "delete_fluid_settings", api.deleteSettings)
        && resolveFunction(fluid, "fluid_settings_setint", api.setInt)
        && resolveFunction(fluid, "fluid_settings_setnum", api.setNum)
        && resolveFunction(fluid, "fluid_settings_setstr", api.setStr)
        && resolveFunction(fluid, "new_fluid_synth", api.newSynth)
        && resolveFunction(fluid, "delete_fluid_synth", api.deleteSynth)
        && resolveFunction(fluid, "fluid_synth_sfload", api.loadSoundFont)
        && resolveFunction(fluid, "fluid_synth_sfunload", api.unloadSoundFont)
        && resolveFunction(fluid, "fluid_synth_all_sounds_off", api.allSoundsOff)
        && resolveFunction(fluid, "fluid_synth_get_active_voice_count", api.activeVoices)
        && resolveFunction(fluid, "fluid_synth_write_s16", api.writeS16)
        && resolveFunction(fluid, "new_fluid_player", api.newPlayer)
        && resolveFunction(fluid, "delete_fluid_player", api.deletePlayer)
        && resolveFunction(fluid, "fluid_player_add_mem", api.addTune)
        && resolveFunction(fluid, "fluid_player_set_loop", api.setLoop)
        && resolveFunction(fluid, "fluid_player_play", api.play)
        && resolveFunction(fluid, "fluid_player_stop", api.stop)
        && resolveFunction(fluid, "fluid_player_get_status", api.status)
        && resolveFunction(fluid, "fluid_player_get_current_tick", api.currentTick);
}

} // namespace

const FluidApi* fluidApi()
{
    static FluidApi api;
    // Initialised once, even when several threads call; api has to come first, as load() writes
    // into it.
    static const bool loaded = load(api);
    return loaded ? &api : nullptr;
}
