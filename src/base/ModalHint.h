#pragma once

class QWidget;

// Tells the window system that a dialog is modal to the window it belongs to,
// where Qt does not. GNOME's mutter (43) treats every Wayland window as a
// normal one and puts it at the top left of the screen, unless GTK's own
// protocol (gtk_shell1) marks it modal: then it centres it on its parent.
// Elsewhere this does nothing.
namespace ModalHint {

// Call before dialog is shown: the mark goes out each time the window maps.
void markModal(QWidget* dialog);

// For a window that is not modal but should open over its owner as a dialog
// does: marked modal as it maps, so that mutter centres it there, and unmarked
// once it shows, so that the owner stays free to use (a modal mark would send
// every click on the owner to this window, and GNOME Shell would glue the
// window to its owner and dim the owner).
void placeOnOwner(QWidget* window);

} // namespace ModalHint
