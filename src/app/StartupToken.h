#pragma once

#include <QByteArray>
#include <QMetaType>

class QWidget;

// What the desktop gives a program it starts so that its window may take the
// focus: an activation token on Wayland, a start-up id on X11. A second start
// of the game hands its own to the running game, which spends it on raising
// its window; without it, Wayland and focus-stealing X11 window managers let
// the running game's window stay where it is.
struct StartupToken {
    QByteArray activation; // XDG_ACTIVATION_TOKEN
    QByteArray startupId;  // DESKTOP_STARTUP_ID

    // Read before the application object exists: Qt takes them out of the
    // environment while it starts.
    static StartupToken fromEnvironment();

    // As one short message, and back. Anything odd in a message is dropped.
    QByteArray toMessage() const;
    static StartupToken fromMessage(const QByteArray& message);

    bool isEmpty() const { return activation.isEmpty() && startupId.isEmpty(); }

    // What a Wayland compositor takes: the activation token, else the start-up
    // id, which is where GLib before 2.76 (so every GTK launcher and dock of
    // Debian 12) hands the compositor's token over.
    QByteArray waylandToken() const;

    // Hands the token to the window system for window, just before the window
    // is activated: Qt's Wayland plugin spends XDG_ACTIVATION_TOKEN on the
    // next activation; on X11 the window carries the start-up id, and the
    // desktop's start-up feedback (a busy cursor) ends.
    void prepareActivation(QWidget* window) const;
    // On X11 after activateWindow(): asks for activation once more with the
    // start-up id's time, which a focus-stealing check accepts where Qt's own
    // request, timed by the game's last input, may be refused.
    void completeActivation(QWidget* window) const;
};

Q_DECLARE_METATYPE(StartupToken)
