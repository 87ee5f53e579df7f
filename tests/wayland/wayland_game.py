#!/usr/bin/python3
"""Plays Tafix on a running Wayland compositor through the accessibility bus.

Run inside its own D-Bus session (dbus-run-session) by run-wayland-test, with
WAYLAND_DISPLAY and XDG_RUNTIME_DIR set. Starts the game, checks what the
arguments ask for, prints "ok: ..." or "FAILED: ..." a line, and exits non-zero
when anything failed. Every wait is bounded; the game is killed at the end.

  wayland_game.py GAME_DIR WORK_DIR [--series] [--help-above] [--second-start]
"""
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

GAME_DIR, WORK = sys.argv[1], sys.argv[2]
WANTED = set(sys.argv[3:])
failures = 0


def check(what, ok, detail=""):
    global failures
    if ok:
        print(f"ok: {what}", flush=True)
    else:
        failures += 1
        print(f"FAILED: {what}" + (f" ({detail})" if detail else ""), flush=True)
    return ok


def wait_for(what, probe, seconds=20.0):
    deadline = time.monotonic() + seconds
    while True:
        try:
            found = probe()
        except Exception:  # an object that went away while we looked
            found = None
        if found:
            return found
        if time.monotonic() > deadline:
            raise TimeoutError(what)
        time.sleep(0.2)


# ---- the accessibility tree ---------------------------------------------------------------

def game_app():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "tafix":
            return app
    return None


def showing(acc):
    states = acc.getState()
    return states.contains(pyatspi.STATE_SHOWING) and states.contains(pyatspi.STATE_VISIBLE)


def find_all(root, role, name=None, depth=4):
    """Showing objects of a role whose name is name (or matches it, a regex)."""
    found = []

    def walk(acc, level):
        if acc is None or level > depth:
            return
        try:
            if acc.getRole() == role and showing(acc):
                if name is None or (isinstance(name, re.Pattern) and name.search(acc.name)) or acc.name == name:
                    found.append(acc)
            for child in acc:
                walk(child, level + 1)
        except Exception:
            pass

    walk(root, 0)
    return found


def window(title, role=None):
    app = game_app()
    if app is None:
        return None
    for top in app:
        try:
            if top is not None and showing(top) and re.search(title, top.name) and (role is None or top.getRole() == role):
                return top
        except Exception:
            pass
    return None


def press(acc):
    acc.queryAction().doAction(0)


def answer_box(title, seconds=20):
    # A message box is an alert on the bus, the name prompt a dialog.
    box = wait_for(f"message box {title}", lambda: window(title), seconds)
    ok = wait_for(f"OK in {title}", lambda: find_all(box, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    press(ok[0])
    wait_for(f"{title} closes", lambda: window(title) is None, 10)


def main_window():
    """The main window: the showing frame with "Rollen" (its title scrolls)."""
    app = game_app()
    return app and next((top for top in app if top.getRole() == pyatspi.ROLE_FRAME and showing(top)
                         and find_all(top, pyatspi.ROLE_PUSH_BUTTON, "Rollen", 1)), None)


# ---- the screen -----------------------------------------------------------------------------

def screenshot(name):
    """The whole output as (width, height, rgb bytes, file), kept as WORK/name.png."""
    for old in os.listdir(WORK):
        if old.startswith("wayland-screenshot"):
            os.remove(os.path.join(WORK, old))
    subprocess.run(["weston-screenshooter"], cwd=WORK, timeout=20, check=True,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    shot = next(f for f in os.listdir(WORK) if f.startswith("wayland-screenshot"))
    png = os.path.join(WORK, name + ".png")
    os.replace(os.path.join(WORK, shot), png)
    size = subprocess.run(["identify", "-format", "%w %h", png], capture_output=True, text=True, check=True).stdout
    width, height = map(int, size.split())
    rgb = subprocess.run(["convert", png, "-depth", "8", "rgb:-"], capture_output=True, check=True).stdout
    return width, height, rgb, png


def longest_runs(width, height, rgb, colour):
    """The longest run of one colour in each row."""
    pattern = re.compile(b"(?:" + re.escape(bytes(colour)) + b")+")
    best = []
    for y in range(height):
        row = rgb[y * width * 3:(y + 1) * width * 3]
        best.append(max((len(m.group()) // 3 for m in pattern.finditer(row) if m.start() % 3 == 0), default=0))
    return best


def turned(png):
    """The screenshot turned a quarter, so that its columns are rows."""
    return subprocess.run(["convert", png, "-rotate", "90", "-depth", "8", "rgb:-"], capture_output=True,
                          check=True).stdout


def play_area_whole(label, shot):
    """The play area's grey right and bottom lines at their shape, and the toolbar strip whole above the bottom line."""
    width, height, rgb, png = shot
    grey = (0x80, 0x80, 0x80)
    rows = longest_runs(width, height, rgb, grey)
    columns = longest_runs(height, width, turned(png), grey)
    # Turned clockwise, row x of the turned picture is column x.
    bottom = max(range(height), key=lambda y: rows[y])
    right = max(range(width), key=lambda x: columns[x])
    across, down = rows[bottom], columns[right]
    shape = across / down if down else 0
    # 800 x 560 design pixels: the lines keep that shape only when neither is cut.
    check(f"{label}: the play area's lines are whole ({across} x {down} px)",
          down > 200 and abs(shape - 800 / 560) < 0.03, f"shape {shape:.3f}")
    check(f"{label}: the bottom line lies on the screen", down > 200 and bottom < height - 1)
    factor = across / 800
    # The toolbar strip (design 16..313 x 496..553, under its icons) ends just
    # above the bottom line: the rows that show its colour beside the icons.
    left = right - across
    strip_colour = re.compile(b"(?:\xff\xff\xc0)+")
    strip = 0
    for y in range(max(0, bottom - int(80 * factor)), bottom):
        row = rgb[(y * width + left + int(20 * factor)) * 3:(y * width + left + int(310 * factor)) * 3]
        strip += any(m.start() % 3 == 0 for m in strip_colour.finditer(row))
    check(f"{label}: the toolbar strip is whole ({strip} rows, factor {factor:.3f})",
          factor > 0.5 and abs(strip - 57 * factor) <= 2 + factor)
    return factor


def help_pixels(shot):
    """Pixels of the help window's blue-to-black field: no red, no green."""
    rgb = shot[2]
    either = int.from_bytes(rgb[0::3], "big") | int.from_bytes(rgb[1::3], "big")
    return either.to_bytes(len(rgb) // 3, "big").count(0)


# ---- the game -------------------------------------------------------------------------------

def start_game(home, environment=None):
    env = dict(os.environ, HOME=home, QT_QPA_PLATFORM="wayland", SDL_AUDIODRIVER="dummy",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    # Without a seat (headless weston) Qt 6.4 crashes when a text box paints
    # under the default input method.
    env.setdefault("QT_IM_MODULE", "compose")
    env.pop("DISPLAY", None)
    env.update(environment or {})
    log = open(os.path.join(WORK, "game.log"), "ab")
    return subprocess.Popen(["./tafix"], cwd=GAME_DIR, env=env, stdout=log, stderr=log)


def enter_name(name):
    prompt = wait_for("the name prompt", lambda: window(r"^JE NAAM IS", pyatspi.ROLE_DIALOG), 40)
    box = wait_for("the name box", lambda: find_all(prompt, pyatspi.ROLE_TEXT))
    box[-1].queryEditableText().setTextContents(name)
    press(find_all(prompt, pyatspi.ROLE_PUSH_BUTTON, "OK")[0])
    wait_for("the prompt closes", lambda: window(r"^JE NAAM IS", pyatspi.ROLE_DIALOG) is None, 10)


# An open exercise button is read "k keer d" (its caption shows "k x d = ?").
EXERCISE = re.compile(r"^(\d+) (?:keer|x) (\d+)(?: = \?)?$")


def play_series():
    main = wait_for("the main window", main_window, 20)
    roll = find_all(main, pyatspi.ROLE_PUSH_BUTTON, "Rollen", 1)[0]
    for row in range(10):
        press(roll)
        # The die rolls for three seconds, then the row's exercise button shows.
        time.sleep(0.5)
        exercise = wait_for(f"exercise {row + 1}", lambda: [b for b in find_all(main, pyatspi.ROLE_PUSH_BUTTON, EXERCISE, 1)
                                                            if b.getState().contains(pyatspi.STATE_ENABLED)], 15)[0]
        a, b = map(int, EXERCISE.match(exercise.name).groups())
        press(exercise)
        # Named after the exercise it answers; the sum's box stays hidden.
        answer = wait_for("the answer box", lambda: find_all(main, pyatspi.ROLE_TEXT, None, 2))[0]
        answer.queryEditableText().setTextContents(str(a * b))
        press(wait_for("Juist ?", lambda: find_all(main, pyatspi.ROLE_PUSH_BUTTON, "Juist ?", 2))[0])
        answer_box(r"^(PRIMA !|OEPS ! FOUT !)")
    answer_box(r"^EINDE VAN DE OEFENING !")


def main():
    home = os.path.join(WORK, "home")
    os.makedirs(home, exist_ok=True)
    label = os.environ.get("TAFIX_SCREEN", "screen")
    game = start_game(home)
    try:
        wait_for("the game on the accessibility bus", game_app, 40)
        enter_name("Sam")
        wait_for("the main window", main_window, 20)
        time.sleep(1.5)  # maximised and painted
        alone = screenshot(f"{label}-main")
        play_area_whole(label, alone)

        if "--help-above" in WANTED:
            main_frame = main_window()
            press(find_all(main_frame, pyatspi.ROLE_PUSH_BUTTON, "HELP : Uitleg", 1)[0])
            wait_for("a help window", lambda: window(r"UITLEG"), 10)
            time.sleep(1.5)
            with_help = screenshot(f"{label}-help")
            press(find_all(main_frame, pyatspi.ROLE_PUSH_BUTTON, "Over KLEMPO", 1)[0])
            info = wait_for("the info window", lambda: next(
                (top for top in game_app() if showing(top) and find_all(
                    top, pyatspi.ROLE_PUSH_BUTTON, "Ik heb de overeenkomst gelezen en ga akkoord", 2)), None), 10)
            time.sleep(1)
            press(find_all(info, pyatspi.ROLE_PUSH_BUTTON, "Ik heb de overeenkomst gelezen en ga akkoord", 2)[0])
            wait_for("the main window back", main_window, 10)
            time.sleep(1.5)
            after = screenshot(f"{label}-help-after-info")
            base, shown, back = help_pixels(alone), help_pixels(with_help), help_pixels(after)
            check(f"{label}: a help window shows over the main window", shown > base + 20000, f"{base} -> {shown}")
            check(f"{label}: help stays above the main window after the info window",
                  back - base > 0.8 * (shown - base), f"{base} / {shown} / {back}")
            help_window = window(r"UITLEG")
            check(f"{label}: the help window is still open", help_window is not None)

        if "--second-start" in WANTED:
            started = time.monotonic()
            second = start_game(home, {"XDG_ACTIVATION_TOKEN": "not-a-real-token"})
            try:
                code = second.wait(15)
            except subprocess.TimeoutExpired:
                second.kill()
                second.wait()
                code = None
            check("a second start ends at once", code == 0 and time.monotonic() - started < 10, f"exit {code}")
            check("the first game runs on", game.poll() is None)
            check("the main window is still there", wait_for("main", main_window, 5) is not None)

        if "--series" in WANTED:
            started = time.monotonic()
            try:
                play_series()
                played = True
            except TimeoutError as error:
                played = False
                screenshot(f"{label}-series-failure")
                print(f"series stopped at: {error}", flush=True)
            check(f"{label}: a whole series plays through the accessibility bus "
                  f"({time.monotonic() - started:.0f} s)", played)
            # Beside the program when it may write there, else in the player's data folder.
            written = [path for path in (os.path.join(GAME_DIR, "Data/scores1.dat"),
                                         os.path.join(home, ".local/share/tafix/Data/scores1.dat"))
                       if os.path.exists(path) and '"Sam",' in open(path, encoding="latin-1").read()]
            check(f"{label}: Sam is in the score file", played and written)
    except TimeoutError as error:
        check(f"{label}: the game got as far as it should", False, f"waited in vain for {error}")
        try:
            screenshot(f"{label}-failure")
        except Exception:
            pass
    finally:
        if game.poll() is None:
            game.send_signal(signal.SIGKILL)
        game.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
