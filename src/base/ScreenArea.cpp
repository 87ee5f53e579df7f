/*
 * Turns what Qt reports of a screen into rectangles in device-independent pixels. On Wayland it
 * asks the compositor for its outputs over a second connection, opened at the first question and
 * closed again; the answers stay for the rest of the run. Each question matches the QScreen to one
 * of those outputs, and where Qt's size equals the mode's pixels on a scaled output, the rectangle
 * is divided by that scale. On other platforms no connection is made and Qt's numbers pass
 * unchanged.
 */
#include "base/ScreenArea.h"

#include <QGuiApplication>
#include <QList>
#include <QScreen>

#include <wayland-client.h>

#include <algorithm>
#include <cstring>

namespace ScreenArea {

namespace {

// wl_output's events; a version 2 output sends no name or description.
void geometry(void* data, wl_output*, int32_t x, int32_t y, int32_t, int32_t, int32_t, const char*, const char*,
              int32_t)
{
    static_cast<Output*>(data)->position = QPoint(x, y);
}

void mode(void* data, wl_output*, uint32_t flags, int32_t width, int32_t height, int32_t)
{
    if (flags & WL_OUTPUT_MODE_CURRENT)
        static_cast<Output*>(data)->modePixels = QSize(width, height);
}

void scale(void* data, wl_output*, int32_t factor)
{
    // At least 1, because divisor() hands this number on to a division.
    static_cast<Output*>(data)->scale = std::max(1, factor);
}

void done(void*, wl_output*) {}
void name(void*, wl_output*, const char*) {}

const wl_output_listener kOutputListener = {geometry, mode, done, scale, name, name};

// The two lists run in step: outputs[i] receives the events of bound[i].
struct Registry {
    QList<Output> outputs;
    QList<wl_output*> bound;
};

void global(void* data, wl_registry* registry, uint32_t id, const char* interface, uint32_t version)
{
    if (std::strcmp(interface, wl_output_interface.name) != 0)
        return;
    auto* found = static_cast<Registry*>(data);
    if (found->bound.size() >= 16)
        return;
    // Binding above the version the compositor offers is a protocol error, hence the smaller of
    // the two. Scale events exist from version 2 on; a version 1 output keeps the scale of 1.
    auto* output = static_cast<wl_output*>(wl_registry_bind(registry, id, &wl_output_interface, std::min(version, 2u)));
    found->bound.append(output);
    found->outputs.append(Output());
}

void globalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener = {global, globalRemove};

// The compositor's outputs, asked once; none when there is no compositor to ask.
const QList<Output>& waylandOutputs()
{
    static const QList<Output> outputs = [] {
        Registry found;
        wl_display* display = wl_display_connect(nullptr);
        if (!display)
            return found.outputs;
        wl_registry* registry = wl_display_get_registry(display);
        wl_registry_add_listener(registry, &kRegistryListener, &found);
        // The first round trip runs global() for the outputs there are; the second, below, brings
        // the events of the outputs bound here.
        wl_display_roundtrip(display);
        // The outputs' listeners point into the list: it no longer grows.
        for (qsizetype i = 0; i < found.bound.size(); ++i)
            wl_output_add_listener(found.bound.at(i), &kOutputListener, &found.outputs[i]);
        wl_display_roundtrip(display);
        for (wl_output* output : std::as_const(found.bound))
            wl_output_destroy(output);
        wl_registry_destroy(registry);
        wl_display_disconnect(display);
        return found.outputs;
    }();
    return outputs;
}

// The output under screen: the one at its place, or the only one.
const Output* outputOf(const QScreen& screen)
{
    const QList<Output>& outputs = waylandOutputs();
    if (outputs.size() == 1)
        return &outputs.first();
    const auto at = std::find_if(outputs.begin(), outputs.end(), [&screen](const Output& output) {
        return output.position == screen.geometry().topLeft();
    });
    return at == outputs.end() ? nullptr : &*at;
}

// The factor a rectangle of the screen is divided by: 1 but on such an output.
int divisor(const QScreen& screen)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return 1;
    const Output* output = outputOf(screen);
    if (!output)
        return 1;
    // The whole screen is compared, for freeArea() too: an area with a panel taken off would not
    // equal the mode.
    const QSize size = screen.geometry().size();
    // An unchanged size means no division. With a mode of 3840 x 2160 at scale 2, a reported 3840
    // x 2160 gives 2 and a reported 1920 x 1080 gives 1.
    return deviceIndependent(size, *output) == size ? 1 : output->scale;
}

QRect divided(const QRect& rect, int by)
{
    return by == 1 ? rect : QRect(rect.topLeft() / by, rect.size() / by);
}

const QScreen* orPrimary(const QScreen* screen)
{
    return screen ? screen : QGuiApplication::primaryScreen();
}

} // namespace

QSize deviceIndependent(const QSize& reported, const Output& output)
{
    if (output.scale > 1 && reported == output.modePixels)
        return reported / output.scale;
    return reported;
}

QRect freeArea(const QScreen* screen)
{
    screen = orPrimary(screen);
    return screen ? divided(screen->availableGeometry(), divisor(*screen)) : QRect();
}

QRect whole(const QScreen* screen)
{
    screen = orPrimary(screen);
    return screen ? divided(screen->geometry(), divisor(*screen)) : QRect();
}

} // namespace ScreenArea
