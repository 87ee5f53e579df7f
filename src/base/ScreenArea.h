#pragma once

#include <QRect>
#include <QSize>

class QScreen;

// A screen's free area in the pixels windows are laid out in (Qt's
// device-independent pixels).
namespace ScreenArea {

// What a Wayland compositor says of one output: its position, its current
// mode in the monitor's own pixels, and the factor it scales clients by.
struct Output {
    QPoint position;
    QSize modePixels;
    int scale = 1;
};

// Qt names the screen's size as the compositor's xdg-output gives it. GNOME's
// mutter, laying out its desktop in the monitor's own pixels, gives there the
// mode's size also on a scaled output, where a window fills the screen at that
// size divided by the scale. Plain arithmetic: reported as it is, or divided.
QSize deviceIndependent(const QSize& reported, const Output& output);

// The free area of screen (the primary one when null) in device-independent
// pixels. On Wayland the outputs are asked once, on a connection of our own.
QRect freeArea(const QScreen* screen = nullptr);
// The whole screen, in the same pixels.
QRect whole(const QScreen* screen = nullptr);

} // namespace ScreenArea
