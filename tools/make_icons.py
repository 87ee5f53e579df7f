#!/usr/bin/env python3
"""Draws the pictures that are built into the program (src/res):

  klempo.gif              makers' logo, 720x408
  info.gif muziek.gif muziek2.gif help.gif instellen.gif sluiten.gif
                          toolbar icons, 126x126 (42x42 at three times), transparent background
  goed.gif fout.gif       smiling and sad face, 147x147 (shown 49x49, at three times)
  msg-info.png msg-warning.png
                          message box icons for a zoomed game, 128x128

The pictures the windows carry are made larger than they are shown at a zoom
of 1, so the game stays sharp when it zooms its windows up to three times.
  tafix.svg intro.png     application icon (scalable, and 64x64)

Icons are drawn at twice their size (viewBox 0..84) and rendered down.
Their soft edges are blended onto the toolbar colour #FFFFC0 before the
GIF gets its one-bit transparency, so they show without a fringe there.
Needs rsvg-convert (librsvg2-bin) and convert (imagemagick).
Usage: make_icons.py REPO_ROOT WORKDIR
"""
import os
import subprocess
import sys

INK = "#3b2417"
L = 'stroke="%s" stroke-width="4" stroke-linejoin="round" stroke-linecap="round"' % INK
TOOLBAR = "#FFFFC0"


def svg(w, h, body, vw=84, vh=84):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">%s</svg>'
            % (w, h, vw, vh, body))


ICONS = {
    # a golden key with the brand letter K on its bow
    "info": (
        '<g transform="rotate(-40 42 42)">'
        '<rect x="38" y="34" width="40" height="12" rx="3" fill="#f2b530" %s/>'
        '<path d="M 62 46 L 62 58 L 68 58 L 68 46 M 72 46 L 72 54 L 77 54 L 77 46" fill="#f2b530" %s/>'
        '</g>'
        '<circle cx="28" cy="48" r="22" fill="#ffcc33" %s/>'
        '<circle cx="28" cy="48" r="15" fill="#fff3b0" stroke="#d9971a" stroke-width="2"/>'
        '<text x="28" y="57" font-family="DejaVu Sans" font-weight="bold" font-size="25" fill="#d3261e" '
        'text-anchor="middle">K</text>'
        '<ellipse cx="20" cy="36" rx="6" ry="3" fill="#ffffff" opacity="0.7" transform="rotate(-30 20 36)"/>'
        % (L, L, L)),
    # a loudspeaker with sound waves
    "muziek": (
        '<path d="M 8 32 L 22 32 L 42 14 L 42 70 L 22 52 L 8 52 Z" fill="#4a90e2" %s/>'
        '<rect x="8" y="32" width="14" height="20" fill="#2f6fbf" %s/>'
        '<path d="M 52 30 Q 60 42 52 54" fill="none" stroke="#ff5a5a" stroke-width="6" stroke-linecap="round"/>'
        '<path d="M 60 22 Q 74 42 60 62" fill="none" stroke="#ff9f1a" stroke-width="6" stroke-linecap="round"/>'
        '<path d="M 68 14 Q 88 42 68 70" fill="none" stroke="#2fbf71" stroke-width="6" stroke-linecap="round"/>'
        % (L, L)),
    # two notes on a staff
    "muziek2": (
        '<rect x="2" y="10" width="80" height="64" rx="8" fill="#ffffff" %s/>'
        '<path d="M 8 24 L 76 24 M 8 34 L 76 34 M 8 44 L 76 44 M 8 54 L 76 54 M 8 64 L 76 64" '
        'stroke="#6b7c93" stroke-width="2"/>'
        '<path d="M 30 58 L 30 20 L 64 14 L 64 50" fill="none" stroke="%s" stroke-width="4"/>'
        '<path d="M 30 20 L 64 14 L 64 22 L 30 28 Z" fill="%s"/>'
        '<ellipse cx="23" cy="59" rx="9" ry="7" fill="#e5392f" %s transform="rotate(-20 23 59)"/>'
        '<ellipse cx="57" cy="52" rx="9" ry="7" fill="#2f80ed" %s transform="rotate(-20 57 52)"/>'
        % (L, INK, INK, L, L)),
    # a book with a question mark
    "help": (
        '<path d="M 12 14 L 66 10 L 70 70 L 16 76 Z" fill="#ffffff" %s/>'
        '<path d="M 8 12 L 62 8 L 66 68 L 12 72 Z" fill="#2f80ed" %s/>'
        '<path d="M 14 12 L 18 72" stroke="#1d5fb5" stroke-width="5"/>'
        '<text x="42" y="60" font-family="DejaVu Sans" font-weight="bold" font-size="46" fill="#ffd23f" '
        'stroke="%s" stroke-width="2.5" paint-order="stroke" text-anchor="middle" transform="rotate(-4 42 40)">?</text>'
        % (L, L, INK)),
    # hammer, screwdriver and wrench
    "instellen": (
        '<g transform="rotate(-135 42 42)">'
        '<rect x="37" y="24" width="10" height="56" rx="5" fill="#9aa7b5" %s/>'
        '<path d="M 37 4 L 37 14 L 47 14 L 47 4 A 13 13 0 1 1 37 4 Z" fill="#9aa7b5" %s/>'
        '<path d="M 42 34 L 42 70" stroke="#c9d3dc" stroke-width="3" stroke-linecap="round"/></g>'
        '<g transform="rotate(-45 42 42)">'
        '<rect x="39" y="10" width="6" height="36" fill="#c9d3dc" %s/>'
        '<rect x="35" y="44" width="14" height="34" rx="6" fill="#ff5a5a" %s/>'
        '<path d="M 39 50 L 39 72 M 45 50 L 45 72" stroke="#c73030" stroke-width="2"/></g>'
        '<g transform="rotate(0 42 42)">'
        '<rect x="37" y="28" width="10" height="50" rx="3" fill="#b36a2e" %s/>'
        '<rect x="16" y="10" width="52" height="20" rx="5" fill="#5f6b78" %s/>'
        '<rect x="16" y="18" width="14" height="12" fill="#5f6b78"/></g>'
        % ((L,) * 6)),
    # an open door with a green arrow pointing in
    "sluiten": (
        '<rect x="30" y="6" width="44" height="74" fill="#5a3a2a" %s/>'
        '<rect x="34" y="10" width="36" height="70" fill="#2a1a12"/>'
        '<path d="M 34 10 L 54 16 L 54 80 L 34 80 Z" fill="#c98b52" %s/>'
        '<circle cx="49" cy="48" r="2.8" fill="#ffd23f" stroke="%s" stroke-width="1.5"/>'
        '<path d="M 4 36 L 28 36 L 28 24 L 48 46 L 28 68 L 28 56 L 4 56 Z" fill="#2fbf4a" %s/>'
        % (L, L, INK, L)),
}


def face(happy):
    mouth = ("M 9 19 Q 16 27 23 19" if happy else "M 10 24 Q 16 18 22 24")
    brows = "" if happy else ('<path d="M 8.5 9 Q 11 7.6 13.5 8.2 M 23.5 9 Q 21 7.6 18.5 8.2" fill="none" stroke="%s" '
                              'stroke-width="1.2" stroke-linecap="round"/>'
                              '<path d="M 22.5 16 Q 24.5 19.5 22.5 20.6 Q 20.5 19.5 22.5 16 Z" fill="#7fd0ff"/>' % INK)
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">'
            '<rect width="32" height="32" fill="#1f5fd6"/>'
            '<circle cx="16" cy="16" r="13.5" fill="#ffd91a" stroke="%s" stroke-width="1.5"/>'
            '<ellipse cx="11.5" cy="13" rx="2" ry="2.8" fill="%s"/><ellipse cx="20.5" cy="13" rx="2" ry="2.8" fill="%s"/>'
            '<circle cx="11" cy="12" r="0.8" fill="#ffffff"/><circle cx="20" cy="12" r="0.8" fill="#ffffff"/>'
            '%s<path d="%s" fill="none" stroke="%s" stroke-width="2" stroke-linecap="round"/>'
            '%s</svg>'
            % (INK, INK, INK, brows, mouth, INK,
               '<circle cx="8.5" cy="19" r="2" fill="#ff8a5a" opacity="0.6"/>'
               '<circle cx="23.5" cy="19" r="2" fill="#ff8a5a" opacity="0.6"/>' if happy else ""))


def message_icon(warning):
    """The icons of the message boxes when the game is zoomed (Qt's own are 32x32 only)."""
    if warning:
        shape = ('<path d="M 16 3 L 30 28 L 2 28 Z" fill="#ffd23f" stroke="%s" stroke-width="1.6" '
                 'stroke-linejoin="round"/>'
                 '<path d="M 16 11 L 16 20" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
                 '<circle cx="16" cy="24.2" r="1.7" fill="%s"/>' % (INK, INK, INK))
    else:
        shape = ('<circle cx="16" cy="16" r="13.5" fill="#4a90e2" stroke="%s" stroke-width="1.6"/>'
                 '<circle cx="16" cy="9.5" r="2" fill="#ffffff"/>'
                 '<path d="M 16 14.5 L 16 23.5" stroke="#ffffff" stroke-width="3.4" stroke-linecap="round"/>' % INK)
    return '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">%s</svg>' % shape


def app_icon():
    """A friendly orange die with a multiplication sign: Tafix's own icon."""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">'
            '<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#ffb13b"/><stop offset="1" stop-color="#ff6a1a"/></linearGradient></defs>'
            '<rect x="6" y="7" width="54" height="54" rx="13" fill="#b8460f"/>'
            '<rect x="3" y="3" width="54" height="54" rx="13" fill="url(#g)" stroke="%s" stroke-width="2.5"/>'
            '<circle cx="15" cy="15" r="4.5" fill="#ffffff"/><circle cx="45" cy="15" r="4.5" fill="#ffffff"/>'
            '<circle cx="15" cy="45" r="4.5" fill="#ffffff"/><circle cx="45" cy="45" r="4.5" fill="#ffffff"/>'
            '<path d="M 22 22 L 38 38 M 38 22 L 22 38" stroke="#2f80ed" stroke-width="9" stroke-linecap="round"/>'
            '<path d="M 22 22 L 38 38 M 38 22 L 22 38" stroke="#ffffff" stroke-width="4.5" stroke-linecap="round"/>'
            '<ellipse cx="20" cy="8.5" rx="9" ry="2.5" fill="#ffffff" opacity="0.45"/>'
            '</svg>\n' % INK)


def logo():
    letters = [("K", "#e53935", -5), ("L", "#ff9f1a", 4), ("E", "#f2c200", -3),
               ("M", "#2fbf4a", 3), ("P", "#2f80ed", -4), ("O", "#9b51e0", 5)]
    x = 16
    widths = {"K": 52, "L": 44, "E": 48, "M": 64, "P": 50, "O": 58}
    txt = []
    for ch, col, rot in letters:
        cx = x + widths[ch] / 2
        txt.append('<text x="%.1f" y="158" font-family="DejaVu Sans" font-weight="bold" font-size="70" '
                   'fill="%s" stroke="%s" stroke-width="6" paint-order="stroke" stroke-linejoin="round" '
                   'text-anchor="middle" transform="rotate(%d %.1f 134)">%s</text>' % (cx, col, INK, rot, cx, ch))
        x += widths[ch] + 2
    pencil = ('<g transform="translate(180,56) rotate(-8)">'
              '<rect x="-80" y="-20" width="132" height="40" rx="6" fill="#ffd23f" stroke="%s" stroke-width="4"/>'
              '<path d="M -80 -7 L 52 -7 M -80 7 L 52 7" stroke="#e6b800" stroke-width="3"/>'
              '<path d="M 52 -20 L 92 0 L 52 20 Z" fill="#f6d3a8" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
              '<path d="M 80 -6 L 92 0 L 80 6 Z" fill="%s"/>'
              '<rect x="-104" y="-20" width="26" height="40" rx="8" fill="#ff8fb1" stroke="%s" stroke-width="4"/>'
              '<rect x="-82" y="-20" width="10" height="40" fill="#c0c8d0" stroke="%s" stroke-width="3"/>'
              '<circle cx="-36" cy="-2" r="3.6" fill="%s"/><circle cx="-4" cy="-2" r="3.6" fill="%s"/>'
              '<path d="M -32 8 Q -20 16 -8 8" fill="none" stroke="%s" stroke-width="3" stroke-linecap="round"/>'
              '<circle cx="-46" cy="6" r="4" fill="#ff8a5a" opacity="0.6"/><circle cx="6" cy="6" r="4" fill="#ff8a5a" opacity="0.6"/>'
              '</g>' % ((INK,) * 8))
    sparkle = "".join('<path d="M %d %d l 3 -9 l 3 9 l 9 3 l -9 3 l -3 9 l -3 -9 l -9 -3 Z" fill="%s"/>' % (x, y, c)
                      for x, y, c in [(40, 40, "#ffd23f"), (300, 26, "#2f80ed"), (318, 84, "#ff5a8a")])
    # Under the name a row of coloured dots, no words: the logo is the same in every language.
    tag = "".join('<circle cx="%d" cy="188" r="6" fill="%s"/>' % (120 + 30 * i, c)
                  for i, c in enumerate(["#ff5a8a", "#ffd23f", "#2f80ed", "#3cc46a", "#ff8a3a"]))
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="360" height="204" viewBox="0 0 360 204">'
            '<rect width="360" height="204" fill="#ffffff"/>%s%s%s%s</svg>' % (sparkle, pencil, "".join(txt), tag))


def run(*args):
    subprocess.check_call(list(args))


def main():
    root, work = sys.argv[1], sys.argv[2]
    res = os.path.join(root, "src/res")
    os.makedirs(res, exist_ok=True)
    os.makedirs(work, exist_ok=True)

    for name, body in ICONS.items():
        s = os.path.join(work, name + ".svg")
        p = os.path.join(work, name + ".png")
        m = os.path.join(work, name + "-mask.png")
        with open(s, "w") as f:
            f.write(svg(42, 42, body))
        run("rsvg-convert", "-w", "126", "-h", "126", "-o", p, s)
        run("convert", p, "-alpha", "extract", "-threshold", "45%", m)
        run("convert", p, "-background", TOOLBAR, "-alpha", "remove", m, "-alpha", "off",
            "-compose", "CopyOpacity", "-composite", "+dither", "-colors", "63", "-strip",
            os.path.join(res, name + ".gif"))

    for name, happy in (("goed", True), ("fout", False)):
        s = os.path.join(work, name + ".svg")
        p = os.path.join(work, name + ".png")
        with open(s, "w") as f:
            f.write(face(happy))
        run("rsvg-convert", "-w", "147", "-h", "147", "-o", p, s)
        run("convert", p, "-alpha", "off", "+dither", "-colors", "64", "-strip", os.path.join(res, name + ".gif"))

    for name, warning in (("msg-info", False), ("msg-warning", True)):
        s = os.path.join(work, name + ".svg")
        with open(s, "w") as f:
            f.write(message_icon(warning))
        run("rsvg-convert", "-w", "128", "-h", "128", "-o", os.path.join(res, name + ".png"), s)

    with open(os.path.join(res, "tafix.svg"), "w") as f:
        f.write(app_icon())
    run("rsvg-convert", "-w", "64", "-h", "64", "-o", os.path.join(res, "intro.png"), os.path.join(res, "tafix.svg"))

    s = os.path.join(work, "klempo.svg")
    p = os.path.join(work, "klempo.png")
    with open(s, "w") as f:
        f.write(logo())
    run("rsvg-convert", "-w", "720", "-h", "408", "-o", p, s)
    run("convert", p, "-alpha", "off", "+dither", "-colors", "128", "-strip", os.path.join(res, "klempo.gif"))


if __name__ == "__main__":
    main()
