/*
 * Gives FluidSynth a set of file callbacks in which a published name stands for a cut-down
 * soundfont held in memory. openFile() looks the name up in the registry, and the handle it
 * returns carries the subset, the original file and a read position through the other callbacks
 * until closeFile() deletes it. Names that are not registered are read straight from disk.
 */
#include "media/SoundFontFiles.h"

#include "media/FluidApi.h"
#include "media/SoundFontSubset.h"

#include <QFile>
#include <QMap>

#include <cstdio>
#include <mutex>

namespace {

// FluidSynth opens files from the audio thread too, when a tune selects an
// instrument whose samples are not loaded yet.
std::mutex registryLock;
// Guarded by registryLock. The pointers are shared, so a file already open keeps its subset after
// withdraw() removes the name.
QMap<QByteArray, std::shared_ptr<const SoundFontSubset>> registry;
int published = 0;

struct OpenFile {
    std::shared_ptr<const SoundFontSubset> subset; // none: an ordinary file
    QFile file;
    qint64 position = 0;

    qint64 size() const { return subset ? subset->size() : file.size(); }
};

void* openFile(const char* name)
{
    auto handle = std::make_unique<OpenFile>();
    {
        std::lock_guard guard(registryLock);
        handle->subset = registry.value(QByteArray(name));
    }
    // A subset also needs the original file open, as its samples are still read from there.
    handle->file.setFileName(handle->subset ? handle->subset->originalPath() : QFile::decodeName(name));
    if (!handle->file.open(QIODevice::ReadOnly))
        return nullptr;
    // FluidSynth holds the handle from here on and gives it back to closeFile().
    return handle.release();
}

int readFile(void* buffer, fluid_long_long_t count, void* opened)
{
    auto* handle = static_cast<OpenFile*>(opened);
    // A read is all or nothing: one that would pass the end fails, and the position moves only
    // after success.
    if (count < 0 || handle->position + count > handle->size())
        return FLUID_FAILED;
    auto* out = static_cast<char*>(buffer);
    const bool ok = handle->subset ? handle->subset->read(handle->file, handle->position, out, count)
                                   : handle->file.seek(handle->position) && handle->file.read(out, count) == count;
    if (!ok)
        return FLUID_FAILED;
    handle->position += count;
    return FLUID_OK;
}

int seekFile(void* opened, fluid_long_long_t offset, int origin)
{
    auto* handle = static_cast<OpenFile*>(opened);
    qint64 base = 0;
    if (origin == SEEK_CUR)
        base = handle->position;
    else if (origin == SEEK_END)
        base = handle->size();
    else if (origin != SEEK_SET)
        return FLUID_FAILED;
    // The end itself is a valid position: in a file of 100 bytes, 100 is accepted and 101 is not.
    if (base + offset < 0 || base + offset > handle->size())
        return FLUID_FAILED;
    handle->position = base + offset;
    return FLUID_OK;
}

fluid_long_long_t tellFile(void* opened)
{
    return static_cast<OpenFile*>(opened)->position;
}

int closeFile(void* opened)
{
    delete static_cast<OpenFile*>(opened);
    return FLUID_OK;
}

} // namespace

namespace SoundFontFiles {

QByteArray publish(std::shared_ptr<const SoundFontSubset> subset)
{
    std::lock_guard guard(registryLock);
    // The counter only goes up, so a withdrawn name is not given to a later subset.
    const QByteArray name = "tafix-soundfont-" + QByteArray::number(++published) + ".sf2";
    registry.insert(name, std::move(subset));
    return name;
}

void withdraw(const QByteArray& name)
{
    std::lock_guard guard(registryLock);
    registry.remove(name);
}

bool addLoader(const FluidApi& fluid, fluid_synth_t* synth, fluid_settings_t* settings)
{
    fluid_sfloader_t* loader = fluid.newDefaultLoader(settings);
    if (!loader)
        return false;
    // The callbacks must be in place before the synthesizer gets the loader, which it then owns.
    fluid.setLoaderCallbacks(loader, openFile, readFile, seekFile, tellFile, closeFile);
    fluid.addLoader(synth, loader);
    return true;
}

} // namespace SoundFontFiles
