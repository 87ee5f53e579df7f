#pragma once

class QWidget;

namespace WindowButtons {

// Title bars that the program draws itself (Qt's own on Wayland) offer
// minimise and maximise on every window, whatever the window asks for. For a
// window that asks for neither, a press on them is undone at once: a message
// box or a help window never hides away or fills the screen. A window that the
// window manager minimises along with the window it belongs to is left so.
void keepToItsOwn(QWidget* window);

} // namespace WindowButtons
