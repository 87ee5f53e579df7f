#!/usr/bin/python3
"""The diploma window and the teacher's class view on a running desktop, as
run-wayland-test runs them on GNOME's mutter and KDE's KWin.

A child whose history nearly earns the table of 3 plays a series of table 3,
every answer right and fast: after the end box the diploma window must show
whole and centred on the game. Its series and diploma go to a class folder,
whose class view must then show whole and centred too, with the child's
diploma in it. Screenshots of both are kept beside the other screenshots.

  wayland_diploma.py GAME_DIR WORK_DIR
"""
import os
import subprocess
import sys
import time
import re

import pyatspi

import wayland_game as desk
from wayland_game import check, find_all, press, screenshot, wait_for, window

HERE = os.path.dirname(os.path.abspath(__file__))
CHILD = "Anna"
# The diploma window's own face; the class view's is Qt's window colour.
DIPLOMA = (0xFF, 0xF4, 0xC0)
CLASS_VIEW = desk.BOX
# The diploma window's fixed shape: 7200 x 5760 twips.
DIPLOMA_SHAPE = 7200 / 5760


def field(shot, colour, least=100):
    """The rows and columns that hold more than least pixels of a colour, as
    (left, top, right, bottom); None when there are too few."""
    width, height, png = shot[0], shot[1], shot[3]
    # One byte a pixel, 1 where the colour is: ImageMagick does it fast.
    wanted = "#%02X%02X%02X" % colour
    hits = subprocess.run(["convert", png, "-fill", "#000000", "+opaque", wanted, "-fill", "#010101", "-opaque",
                           wanted, "-depth", "8", "gray:-"], capture_output=True, check=True).stdout
    rows = [y for y in range(height) if hits.count(1, y * width, (y + 1) * width) > least]
    if len(rows) < 50:
        return None
    columns = [x for x in range(width) if hits[x:width * height:width].count(1) > least]
    return (columns[0], rows[0], columns[-1], rows[-1]) if columns else None


def whole_and_centred(label, what, rect, shot, shape=None):
    """On the screen with room to spare at every edge, in the middle across
    and in the upper middle down, and (with shape) as wide for its height as
    it is made: a window cut by the screen's edge or the compositor is not."""
    width, height = shot[0], shot[1]
    if not check(f"{label}: {what} shows", rect is not None, "not found on the screenshot"):
        return
    left, top, right, bottom = rect
    place = f"at {left},{top} to {right},{bottom} of {width}x{height}"
    check(f"{label}: {what} is whole on the screen ({place})",
          left > 0 and top > 0 and right < width - 1 and bottom < height - 1)
    if shape:
        made = (right - left + 1) / (bottom - top + 1)
        check(f"{label}: {what} keeps its shape ({made:.3f})", abs(made - shape) < 0.03)
    across = (left + right) / 2 / width
    down = (top + bottom) / 2 / height
    check(f"{label}: {what} is centred ({place})", abs(across - 0.5) < 0.06 and 0.3 < down < 0.65,
          f"centre at {across:.2f}, {down:.2f}")


def prepare(home, klas):
    """The history that nearly earns table 3, no diploma yet, the die on table 3."""
    subprocess.run([sys.executable, os.path.join(HERE, "..", "fixtures", "history", "nearly_table3.py"),
                    os.path.join(desk.GAME_DIR, "geschiedenis.csv"), CHILD], check=True)
    for stale in ("tafeldiplomas.csv",):
        path = os.path.join(desk.GAME_DIR, stale)
        if os.path.exists(path):
            os.remove(path)
    conf = os.path.join(home, ".config", "tafix", "tafix.conf")
    os.makedirs(os.path.dirname(conf), exist_ok=True)
    with open(conf, "w", encoding="utf-8") as f:
        f.write("[dobbelsteen]\ntafels=3\n")
    os.makedirs(klas, exist_ok=True)
    return {"XDG_CONFIG_HOME": os.path.join(home, ".config"), "TAFIX_KLASMAP": klas}


def diploma_window(label, home, environment):
    game = desk.start_game(home, environment)
    try:
        wait_for("the game on the accessibility bus", desk.game_app, 40)
        desk.enter_name(label, CHILD)
        desk.play_rows(label, 10)
        dialog = wait_for("the diploma window", lambda: window(r"^Tafeldiploma$", pyatspi.ROLE_DIALOG), 20)
        time.sleep(1.5)  # placed and painted
        shot = screenshot(f"{label}-window")
        whole_and_centred(label, "the diploma window", field(shot, DIPLOMA), shot, DIPLOMA_SHAPE)
        said = [text.name for text in find_all(dialog, pyatspi.ROLE_LABEL, None, 3)]
        check(f"{label}: the diploma window says the table and the name",
              "Je kent de tafel van 3!" in said and f"Goed gedaan, {CHILD}!" in said, f"{said}")
        press(find_all(dialog, pyatspi.ROLE_PUSH_BUTTON, "Verder", 3)[0])
        wait_for("the diploma window closes", lambda: window(r"^Tafeldiploma$") is None, 10)
        main = wait_for("the main window", desk.main_window, 10)
        check(f"{label}: the game has the keyboard again after the diploma window",
              wait_for("the game active", lambda: desk.active(desk.main_window()), 10) and main is not None)
        diplomas = os.path.join(desk.GAME_DIR, "tafeldiplomas.csv")
        check(f"{label}: the diploma is kept", os.path.exists(diplomas) and f'"{CHILD}"' in open(diplomas).read())
    finally:
        game.kill()
        game.wait()


def class_view(label, home, environment):
    view = desk.start_game(home, environment, ["--klas"])
    try:
        frame = wait_for("the class view", lambda: window(r"^Klas bekijken$"), 40)
        # Its diplomas come with its first read of the class folder.
        line = wait_for("the child's diploma in the class view",
                        lambda: find_all(frame, pyatspi.ROLE_LIST_ITEM, re.compile(rf"^{CHILD}: 3\s\("), 6), 20)
        check(f"{label}: the class view lists the diploma earned ({line[0].name})", True)
        time.sleep(1.5)
        shot = screenshot(f"{label}-class-view")
        whole_and_centred(label, "the class view", field(shot, CLASS_VIEW, least=300), shot)
        for name in ("Bewaren als PDF", "Bewaren als CSV", "Sluiten"):
            check(f"{label}: the class view's {name} button shows",
                  find_all(frame, pyatspi.ROLE_PUSH_BUTTON, name, 4))
    finally:
        view.kill()
        view.wait()


def main():
    label = os.environ.get("TAFIX_SCREEN", "screen") + "-diploma"
    home = os.path.join(desk.WORK, "home-diploma")
    environment = prepare(home, os.path.join(desk.WORK, "klas"))
    try:
        diploma_window(label, home, environment)
        class_view(label, home, environment)
    except TimeoutError as error:
        check(f"{label}: the diploma and the class view got as far as they should", False,
              f"waited in vain for {error}")
        try:
            screenshot(f"{label}-failure")
        except Exception:
            pass
    return 1 if desk.failures else 0


if __name__ == "__main__":
    sys.exit(main())
