#!/usr/bin/python3
"""A launcher as GNOME's dash and every GTK dock are one: a window that, when
clicked, starts a program through GLib. GLib 2.74 hands the program the
compositor's activation token only as DESKTOP_STARTUP_ID. Fullscreen, so a
click anywhere on the screen reaches it; it stays until it is ended.

  launcher.py COMMAND     (a command line; run with GDK_BACKEND=wayland)
"""
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, Gio, Gtk  # noqa: E402

COMMAND = sys.argv[1]


def launch(_button):
    program = Gio.AppInfo.create_from_commandline(COMMAND, "tafix",
                                                  Gio.AppInfoCreateFlags.SUPPORTS_STARTUP_NOTIFICATION)
    context = Gdk.Display.get_default().get_app_launch_context()
    context.set_timestamp(Gtk.get_current_event_time())
    program.launch([], context)
    print("launched", flush=True)


window = Gtk.Window(title="launcher")
button = Gtk.Button(label="Tafix")
button.connect("clicked", launch)
window.add(button)
window.fullscreen()
window.show_all()
print("shown", flush=True)
Gtk.main()
