#!/usr/bin/python3
"""Plays Tafix on a running desktop: the real keyboard through xdotool, the
accessibility bus for what a keyboard cannot reach, screenshots of the X server
the compositor is nested in.

Run by run-wayland-test with DISPLAY (the X server), WAYLAND_DISPLAY,
XDG_RUNTIME_DIR and the session bus set, and TAFIX_DESKTOP (weston, mutter,
kwin, openbox) and TAFIX_PLATFORM (wayland or xcb). Starts the game, checks
what the arguments ask for, prints "ok: ...", "FAILED: ..." or "skipped: ..."
a line, and exits non-zero when anything failed. Every wait is bounded; the
game is killed at the end.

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
HERE = os.path.dirname(os.path.abspath(__file__))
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


def comes_true(probe, seconds):
    """Whether probe comes true within the time."""
    try:
        wait_for("", probe, seconds)
        return True
    except TimeoutError:
        return False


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
    """The X server's screen, where the compositor's output is shown, as
    (width, height, rgb bytes, file), kept as WORK/name.png."""
    png = os.path.join(WORK, name + ".png")
    subprocess.run(["import", "-window", "root", png], timeout=30, check=True)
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


def help_field(shot):
    """The help window's blue field as (left, top, right, bottom): the longest
    block of rows that hold more than a few of its pixels, and the columns down
    most of that block (not the black lines and dark blue texts of the main
    window; the gradient's blackest rows are left out). None when there is none."""
    width, height, rgb = shot[0], shot[1], shot[2]
    blue = bytes(0 if r == 0 and g == 0 and b > 0x20 else 1 for r, g, b in zip(rgb[0::3], rgb[1::3], rgb[2::3]))
    rows = [y for y in range(height) if blue.count(0, y * width, (y + 1) * width) > 100]
    blocks = []
    for y in rows:
        if blocks and y - blocks[-1][-1] <= 3:
            blocks[-1].append(y)
        else:
            blocks.append([y])
    block = max(blocks, key=len, default=[])
    if len(block) < 50:
        return None
    top, bottom = block[0], block[-1]
    columns = [x for x in range(width)
               if blue[top * width + x:(bottom + 1) * width:width].count(0) > len(block) // 2]
    return (columns[0], top, columns[-1], bottom) if columns else None


# A message box's and the name prompt's face (Qt's own window colour); the
# main window's is #E0E0E0.
BOX = (0xEF, 0xEF, 0xEF)


def box_on_screen(shot):
    """The largest block of rows where the box colour runs wider than a button
    and narrower than most of the screen, as (left, top, right, bottom); None
    when there is none."""
    width, height, rgb, _ = shot
    pattern = re.compile(b"(?:" + re.escape(bytes(BOX)) + b")+")
    spans = []
    # Below the main window's title bar, which has the same colour where Qt
    # draws it.
    for y in range(height):
        if y < 0.06 * height:
            spans.append(None)
            continue
        row = rgb[y * width * 3:(y + 1) * width * 3]
        runs = [(m.start() // 3, m.end() // 3) for m in pattern.finditer(row) if m.start() % 3 == 0]
        runs = [run for run in runs if 120 <= run[1] - run[0] <= 0.8 * width]
        spans.append((min(r[0] for r in runs), max(r[1] for r in runs)) if runs else None)
    best, block, gap = [], [], 0
    for y, span in enumerate(spans):
        if span:
            block.append((y, span))
            gap = 0
        elif block:
            gap += 1
            # The text lines and the entry field cut the runs short for a while.
            if gap > 60:
                best, block = max(best, block, key=len), []
    best = max(best, block, key=len)
    if len(best) < 40:
        return None
    return (min(s[0] for _, s in best), best[0][0], max(s[1] for _, s in best), best[-1][0])


def centred_on_main(label, what, rect, shot, places):
    """A window centred across the main window (the whole screen, maximised) and
    in its upper middle, where compositors put a dialog."""
    width, height = shot[0], shot[1]
    if rect is None:
        return check(f"{label}: {what} shows", False, "not found on the screenshot")
    across = (rect[0] + rect[2]) / 2 / width
    down = (rect[1] + rect[3]) / 2 / height
    place = f"at {rect[0]},{rect[1]} to {rect[2]},{rect[3]} of {width}x{height}"
    if not places:
        print(f"skipped: {label}: {what} {place}: {PLACES_NOT[DESKTOP]}", flush=True)
        return True
    return check(f"{label}: {what} is centred on the main window ({place})",
                 abs(across - 0.5) < 0.06 and 0.25 < down < 0.6, f"centre at {across:.2f}, {down:.2f}")


# ---- the game -------------------------------------------------------------------------------

DESKTOP = os.environ.get("TAFIX_DESKTOP", "weston")
PLATFORM = os.environ.get("TAFIX_PLATFORM", "wayland")
# Where the compositor itself puts a dialog over the window it belongs to
# (mutter only a modal one, which the game marks so).
PLACES_DIALOGS = DESKTOP in ("kwin", "openbox", "mutter")
PLACES_NOT = {
    "weston": "weston 10 puts every new window where it likes, its parent or not",
    "mutter": "mutter 43 centres a Wayland window on its parent only when it is modal, and a help window is not",
}
# The help window: on X11 the game puts it at its own place; on Wayland it
# cannot, and KWin and mutter centre it on the main window (mutter because the
# game marks it modal while it maps).
PLACES_HELP = DESKTOP in ("kwin", "mutter")


def start_game(home, environment=None, arguments=()):
    env = dict(os.environ, HOME=home, QT_QPA_PLATFORM=PLATFORM, SDL_AUDIODRIVER="dummy",
               QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    if PLATFORM == "wayland":
        # The X server is the compositor's; the game sees only Wayland.
        env.pop("DISPLAY", None)
    env.update(environment or {})
    log = open(os.path.join(WORK, "game.log"), "ab")
    return subprocess.Popen(["./tafix", *arguments], cwd=GAME_DIR, env=env, stdout=log, stderr=log)


def keyboard(*keys):
    """Keys on the X server's keyboard, which the nested compositor passes on."""
    subprocess.run(["xdotool"] + list(keys), timeout=30, check=True)


def type_text(text):
    keyboard("type", "--delay", "120", text)


def prompt():
    return window(r"^JE NAAM IS", pyatspi.ROLE_DIALOG)


def enter_name(label, name):
    wait_for("the name prompt", prompt, 40)
    time.sleep(1.5)  # mapped and painted
    shot = screenshot(f"{label}-prompt")
    centred_on_main(label, "the name prompt", box_on_screen(shot), shot, PLACES_DIALOGS)
    type_text(name)
    keyboard("key", "Return")
    took = comes_true(lambda: prompt() is None, 10)
    if not took:
        screenshot(f"{label}-prompt-no-keys")
    check(f"{label}: the name prompt takes the name from the keyboard", took)
    if not took:
        # On through the bus, so that the other checks still run.
        box = wait_for("the name box", lambda: find_all(prompt(), pyatspi.ROLE_TEXT))
        box[-1].queryEditableText().setTextContents(name)
        press(find_all(prompt(), pyatspi.ROLE_PUSH_BUTTON, "OK")[0])
        wait_for("the prompt closes", lambda: prompt() is None, 10)


# An open exercise button is read "k keer d" (its caption shows "k x d = ?").
EXERCISE = re.compile(r"^(\d+) (?:keer|x) (\d+)(?: = \?)?$")
ANSWER_BOX = r"^(PRIMA !|OEPS ! FOUT !)"


def play_rows(label, rows):
    """Plays rows exercises from the start of a series. The first answer is
    typed and its message box closed on the keyboard; where the compositor
    places dialogs, that box must be centred on the main window."""
    main = wait_for("the main window", main_window, 20)
    roll = find_all(main, pyatspi.ROLE_PUSH_BUTTON, "Rollen", 1)[0]
    for row in range(rows):
        press(roll)
        # The die rolls for three seconds, then the row's exercise button shows.
        time.sleep(0.5)
        exercise = wait_for(f"exercise {row + 1}", lambda: [b for b in find_all(main, pyatspi.ROLE_PUSH_BUTTON, EXERCISE, 1)
                                                            if b.getState().contains(pyatspi.STATE_ENABLED)], 15)[0]
        a, b = map(int, EXERCISE.match(exercise.name).groups())
        press(exercise)
        # Named after the exercise it answers; the sum's box stays hidden.
        answer = wait_for("the answer box", lambda: find_all(main, pyatspi.ROLE_TEXT, None, 2))[0]
        if row == 0:
            time.sleep(0.5)
            type_text(str(a * b))
            typed = answer.queryText().getText(0, -1)
            check(f"{label}: the answer box takes the answer from the keyboard", typed == str(a * b), f"{typed!r}")
        if answer.queryText().getText(0, -1) != str(a * b):
            answer.queryEditableText().setTextContents(str(a * b))
        press(wait_for("Juist ?", lambda: find_all(main, pyatspi.ROLE_PUSH_BUTTON, "Juist ?", 2))[0])
        if row == 0:
            wait_for("the answer's message box", lambda: window(ANSWER_BOX), 20)
            time.sleep(1.5)
            shot = screenshot(f"{label}-message-box")
            centred_on_main(label, "the message box", box_on_screen(shot), shot, PLACES_DIALOGS)
            keyboard("key", "Return")
            closed = comes_true(lambda: window(ANSWER_BOX) is None, 10)
            check(f"{label}: the message box closes with Enter", closed)
            if closed:
                continue
        answer_box(ANSWER_BOX)
    if rows == 10:
        answer_box(r"^EINDE VAN DE OEFENING !")


def active(acc):
    return acc is not None and acc.getState().contains(pyatspi.STATE_ACTIVE)


def help_above(label, alone):
    main_frame = main_window()
    press(find_all(main_frame, pyatspi.ROLE_PUSH_BUTTON, "HELP : Uitleg", 1)[0])
    wait_for("a help window", lambda: window(r"UITLEG"), 10)
    time.sleep(1.5)
    with_help = screenshot(f"{label}-help")
    field = help_field(with_help)
    if PLACES_HELP:
        centred_on_main(label, "the help window", field, with_help, True)
    elif field:
        where = "the game's own place" if PLATFORM == "xcb" else PLACES_NOT.get(DESKTOP, "")
        print(f"skipped: {label}: help window at {field[0]},{field[1]}: {where}", flush=True)
    if DESKTOP == "mutter":
        main_free_beside_help(label, main_frame, field, help_pixels(alone), help_pixels(with_help))
    press(find_all(main_frame, pyatspi.ROLE_PUSH_BUTTON, "Over KLEMPO", 1)[0])
    agree = "Ik heb de overeenkomst gelezen en ga akkoord"
    info = wait_for("the info window", lambda: next(
        (top for top in game_app() if showing(top) and find_all(top, pyatspi.ROLE_PUSH_BUTTON, agree, 2)), None), 10)
    time.sleep(1)
    press(find_all(info, pyatspi.ROLE_PUSH_BUTTON, agree, 2)[0])
    wait_for("the main window back", main_window, 10)
    time.sleep(1.5)
    after = screenshot(f"{label}-help-after-info")
    base, shown, back = help_pixels(alone), help_pixels(with_help), help_pixels(after)
    check(f"{label}: a help window shows over the main window", shown > base + 20000, f"{base} -> {shown}")
    check(f"{label}: help stays above the main window after the info window",
          back - base > 0.8 * (shown - base), f"{base} / {shown} / {back}")
    check(f"{label}: the help window is still open", window(r"UITLEG") is not None)


def on_screen(acc, main_frame):
    """The middle of an object of the main window, on the screen."""
    box = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    if PLATFORM == "wayland":
        # A Wayland client knows its windows only from their own corner. The
        # main window fills the screen, with a frame as wide on the left, the
        # right and the bottom, and its title bar (and a panel) above.
        width, height = screen_size()
        frame = main_frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        side = (width - frame.width) // 2
        x += side - frame.x
        y += height - frame.height - side - frame.y
    return x, y


def screen_size():
    size = subprocess.run(["xdotool", "getdisplaygeometry"], capture_output=True, text=True, check=True).stdout
    return tuple(map(int, size.split()))


def main_free_beside_help(label, main_frame, field, base, shown):
    """On mutter, where the game marks the help window modal while it maps, the
    mark must not stay: a click on the main window's music switch, beside the
    open help window, gives the main window the keyboard and switches the
    music, and the help window stays above."""
    music = find_all(main_frame, pyatspi.ROLE_CHECK_BOX, re.compile(r"^MUZIEK"), 4)[0]
    was = music.getState().contains(pyatspi.STATE_CHECKED)
    x, y = on_screen(music, main_frame)
    # The help window's field and its title bar and frame around it.
    if field and field[0] - 20 <= x <= field[2] + 20 and field[1] - 60 <= y <= field[3] + 80:
        print(f"skipped: {label}: the help window covers the music switch", flush=True)
        return
    # Through AT-SPI, which moves mutter's pointer by mutter's remote desktop
    # interface: a pointer moved in the X server it is nested in does not
    # reach its clients.
    pyatspi.Registry.generateMouseEvent(x, y, pyatspi.MOUSE_ABS)
    time.sleep(0.3)
    pyatspi.Registry.generateMouseEvent(x, y, pyatspi.MOUSE_B1C)
    took = comes_true(lambda: active(main_window()), 5)
    time.sleep(0.5)
    clicked = help_pixels(screenshot(f"{label}-help-click"))
    check(f"{label}: a click on the main window beside the help window gives it the keyboard", took)
    check(f"{label}: that click switches the music", music.getState().contains(pyatspi.STATE_CHECKED) != was)
    check(f"{label}: the help window stays open above the main window",
          window(r"UITLEG") is not None and clicked - base > 0.8 * (shown - base), f"{base} / {shown} / {clicked}")


def has_activation():
    if PLATFORM != "wayland":
        return True
    listed = subprocess.run(["wayland-info"], capture_output=True, text=True, timeout=20).stdout
    return "xdg_activation_v1" in listed


def second_start_from_launcher(label, home, game):
    """A second start from a GTK launcher over the game: the running game comes
    to the front with the launcher's token, which it gets as DESKTOP_STARTUP_ID."""
    record = os.path.join(WORK, "launched.env")
    command = f"sh -c 'env > {record}; exec ./tafix'"
    env = dict(os.environ, HOME=home, QT_QPA_PLATFORM=PLATFORM, SDL_AUDIODRIVER="dummy")
    env["GDK_BACKEND"] = "x11" if PLATFORM == "xcb" else "wayland"
    if PLATFORM == "wayland":
        env.pop("DISPLAY", None)
    env.pop("XDG_ACTIVATION_TOKEN", None)
    env.pop("DESKTOP_STARTUP_ID", None)
    log = open(os.path.join(WORK, "launcher.log"), "ab")
    launcher = subprocess.Popen(["/usr/bin/python3", os.path.join(HERE, "launcher.py"), command], cwd=GAME_DIR, env=env,
                                stdout=log, stderr=log)
    try:
        wait_for("the launcher", lambda: main_window() and not active(main_window()), 20)
        time.sleep(1.5)
        covered = screenshot(f"{label}-launcher")
        main_gone = help_pixels(covered) < 1000 and not find_grey_lines(covered)
        check(f"{label}: the launcher covers the game", main_gone)
        width, height = covered[0], covered[1]
        keyboard("mousemove", str(width // 2), str(height // 2), "click", "1")
        wait_for("the second start", lambda: os.path.exists(record) and os.path.getsize(record) > 0, 15)
        handed = dict(line.split("=", 1) for line in open(record).read().splitlines() if "=" in line)
        if PLATFORM == "wayland":
            check(f"{label}: the launcher hands only DESKTOP_STARTUP_ID",
                  "DESKTOP_STARTUP_ID" in handed and "XDG_ACTIVATION_TOKEN" not in handed,
                  ", ".join(k for k in handed if k in ("DESKTOP_STARTUP_ID", "XDG_ACTIVATION_TOKEN")) or "neither")
        raised = comes_true(lambda: active(main_window()), 15)
        time.sleep(1.5)
        front = screenshot(f"{label}-raised")
        check(f"{label}: the second start raises the game over the launcher", raised and find_grey_lines(front))
        check(f"{label}: the first game runs on", game.poll() is None)
    finally:
        launcher.kill()
        launcher.wait()


def find_grey_lines(shot):
    """Whether the play area's grey right and bottom lines show at their shape."""
    width, height, rgb, png = shot
    grey = (0x80, 0x80, 0x80)
    across = max(longest_runs(width, height, rgb, grey))
    down = max(longest_runs(height, width, turned(png), grey))
    return down > 200 and abs(across / down - 800 / 560) < 0.03


def second_start_ends(label, home, game):
    started = time.monotonic()
    second = start_game(home, {"XDG_ACTIVATION_TOKEN": "not-a-real-token"})
    try:
        code = second.wait(15)
    except subprocess.TimeoutExpired:
        second.kill()
        second.wait()
        code = None
    check(f"{label}: a second start ends at once", code == 0 and time.monotonic() - started < 10, f"exit {code}")
    check(f"{label}: the first game runs on", game.poll() is None)
    check(f"{label}: the main window is still there", wait_for("main", main_window, 5) is not None)


def main():
    home = os.path.join(WORK, "home")
    os.makedirs(home, exist_ok=True)
    label = os.environ.get("TAFIX_SCREEN", "screen")
    game = start_game(home)
    try:
        wait_for("the game on the accessibility bus", game_app, 40)
        enter_name(label, "Sam")
        wait_for("the main window", main_window, 20)
        time.sleep(1.5)  # maximised and painted
        alone = screenshot(f"{label}-main")
        play_area_whole(label, alone)

        started = time.monotonic()
        rows = 10 if "--series" in WANTED else 1
        try:
            play_rows(label, rows)
            played = True
        except TimeoutError as error:
            played = False
            screenshot(f"{label}-series-failure")
            print(f"series stopped at: {error}", flush=True)
        if rows == 10:
            check(f"{label}: a whole series plays ({time.monotonic() - started:.0f} s)", played)
            # Beside the program when it may write there, else in the player's data folder.
            written = [path for path in (os.path.join(GAME_DIR, "Data/scores1.dat"),
                                         os.path.join(home, ".local/share/tafix/Data/scores1.dat"))
                       if os.path.exists(path) and '"Sam",' in open(path, encoding="latin-1").read()]
            check(f"{label}: Sam is in the score file", played and written)
        else:
            check(f"{label}: an exercise plays", played)

        if "--help-above" in WANTED:
            help_above(label, alone)

        if "--second-start" in WANTED:
            if has_activation():
                second_start_from_launcher(label, home, game)
            else:
                second_start_ends(label, home, game)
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
