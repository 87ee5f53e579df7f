#pragma once

class QWidget;

// Tells the window system that a dialog is modal to the window it belongs to,
// where Qt does not. GNOME's mutter (43) treats every Wayland window as a
// normal one and puts it at the top left of the screen, unless GTK's own
// protocol (gtk_shell1) marks it modal: then it centres it on its parent.
// Elsewhere this does nothing.
namespace ModalHint {

// Call before dialog is shown: the mark goes out as the window first maps.
void markModal(QWidget* dialog);

} // namespace ModalHint
