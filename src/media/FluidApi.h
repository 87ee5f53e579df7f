#pragma once

#include <fluidsynth.h>

// The parts of FluidSynth the music uses. Like SDL2_mixer, the library is
// opened on first use, not at start-up.
struct FluidApi {
    decltype(&::new_fluid_settings) newSettings = nullptr;
    decltype(&::delete_fluid_settings) deleteSettings = nullptr;
    decltype(&::fluid_settings_setint) setInt = nullptr;
    decltype(&::fluid_settings_setnum) setNum = nullptr;
    decltype(&::fluid_settings_setstr) setStr = nullptr;
    decltype(&::new_fluid_synth) newSynth = nullptr;
    decltype(&::delete_fluid_synth) deleteSynth = nullptr;
    decltype(&::fluid_synth_sfload) loadSoundFont = nullptr;
    decltype(&::fluid_synth_sfunload) unloadSoundFont = nullptr;
    decltype(&::fluid_synth_all_sounds_off) allSoundsOff = nullptr;
    decltype(&::fluid_synth_get_active_voice_count) activeVoices = nullptr;
    decltype(&::fluid_synth_write_s16) writeS16 = nullptr;
    decltype(&::new_fluid_player) newPlayer = nullptr;
    decltype(&::delete_fluid_player) deletePlayer = nullptr;
    decltype(&::fluid_player_add_mem) addTune = nullptr;
    decltype(&::fluid_player_set_loop) setLoop = nullptr;
    decltype(&::fluid_player_play) play = nullptr;
    decltype(&::fluid_player_stop) stop = nullptr;
    decltype(&::fluid_player_get_status) status = nullptr;
    decltype(&::fluid_player_get_current_tick) currentTick = nullptr;
};

// The loaded functions, or nullptr when FluidSynth is not there.
const FluidApi* fluidApi();
