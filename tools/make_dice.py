#!/usr/bin/env python3
"""Draws the dice of Tafix:

  data/Beeld/dobbelsteen1.jpg .. dobbelsteen6.jpg   die faces, 50x46
  data/Beeld/dobbelsteen7.jpg .. dobbelsteen10.jpg  numbered faces for the
                                                    tables 7 to 10, 50x46
  data/Beeld/dobbelstenen.gif                       two tumbling dice, 71x46

The animation is written by gifwriter.py so its layout is exactly what the
game's frame splitter expects. It stands on the start picture as well as on
the window, so it is see-through around a dice tray. The game keeps every
frame of a cycle on screen under the next ones, so each frame covers exactly
the tray and nothing else: a die drawn outside it would leave a trail.
Needs rsvg-convert (librsvg2-bin) and convert (imagemagick).
Usage: make_dice.py REPO_ROOT WORKDIR
"""
import os
import subprocess
import sys

from gifwriter import write_gif

BG = "#E0E0E0"
INK = "#2b2b2b"
PIPS = {
    1: [(0, 0)],
    2: [(-1, -1), (1, 1)],
    3: [(-1, -1), (0, 0), (1, 1)],
    4: [(-1, -1), (1, -1), (-1, 1), (1, 1)],
    5: [(-1, -1), (1, -1), (0, 0), (-1, 1), (1, 1)],
    6: [(-1, -1), (1, -1), (-1, 0), (1, 0), (-1, 1), (1, 1)],
}


def die(cx, cy, size, face, angle=0, body="#ffffff", pip=INK, edge="#c9c9c9", one_red=True):
    """A rounded die seen from the front, with a little depth at the lower right."""
    h = size / 2.0
    r = size * 0.2
    step = size * 0.27
    pr = size * 0.1
    out = ['<g transform="translate(%.2f,%.2f) rotate(%.1f)">' % (cx, cy, angle)]
    out.append('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s"/>'
               % (-h + size * 0.06, -h + size * 0.08, size, size, r, edge))
    out.append('<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="%.2f" fill="%s" stroke="%s" stroke-width="%.2f"/>'
               % (-h, -h, size, size, r, body, INK, max(1.2, size * 0.04)))
    for px, py in PIPS.get(face, []):
        col = "#e53935" if (face == 1 and one_red and body == "#ffffff") else pip
        rr = pr * (1.35 if face == 1 else 1.0)
        out.append('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (px * step, py * step, rr, col))
    out.append('</g>')
    return "".join(out)


def numbered(cx, cy, size, value):
    """The same die with its value written on it, for the faces past six."""
    font = size * (0.62 if value < 10 else 0.5)
    return (die(cx, cy, size, value)
            + '<text x="%.2f" y="%.2f" font-family="Liberation Sans, Arial, sans-serif" font-weight="bold" '
              'font-size="%.2f" fill="#1e5fbf" text-anchor="middle">%d</text>'
            % (cx, cy + font * 0.36, font, value))


def svg(w, h, body, bg=BG):
    fill = '<rect width="%d" height="%d" fill="%s"/>' % (w, h, bg) if bg else ""
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '%s%s</svg>' % (w, h, w, h, fill, body))


# The tray the dice roll on: green felt in a wooden rim, rounded.
TRAY_RIM = "#8d5a2b"
TRAY = ('<rect x="0.5" y="0.5" width="70" height="45" rx="13" fill="%s"/>'
        '<rect x="3" y="3" width="65" height="40" rx="11" fill="#43a047"/>'
        '<rect x="3" y="3" width="65" height="40" rx="11" fill="none" stroke="#2e7d32" stroke-width="1"/>'
        % TRAY_RIM)


def render(src_text, path_svg, path_png, w, h):
    with open(path_svg, "w") as f:
        f.write(src_text)
    subprocess.check_call(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", path_png, path_svg])


def read_pgm(path):
    with open(path, "rb") as f:
        data = f.read()
    head = data.split(maxsplit=4)
    assert head[0] == b"P5" and head[3] == b"255"
    w, h = int(head[1]), int(head[2])
    return w, h, data[len(data) - w * h:]


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    parts = []
    pos = 0
    while len(parts) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        parts.append(data[pos:end])
        pos = end
    pos += 1
    assert parts[0] == b"P6" and parts[3] == b"255"
    w, h = int(parts[1]), int(parts[2])
    px = data[pos:pos + w * h * 3]
    return w, h, [tuple(px[i:i + 3]) for i in range(0, len(px), 3)]


# angle, face, x, y of the white die; then of the red die; frame delay (1/100 s)
TUMBLE = [
    (0, 5, 18, 24, 0, 3, 53, 24, 10),
    (35, 2, 20, 20, -30, 6, 51, 22, 6),
    (75, 6, 21, 18, -70, 1, 50, 19, 6),
    (120, 3, 20, 20, -115, 4, 51, 21, 6),
    (160, 4, 19, 23, -150, 2, 52, 23, 7),
    (185, 1, 18, 22, -175, 5, 53, 21, 8),
    (180, 6, 18, 24, -200, 3, 53, 22, 9),
    (180, 6, 18, 24, -190, 4, 53, 24, 12),
    (180, 6, 18, 24, -180, 4, 53, 24, 40),
]
# the dice in the animation (side in pixels), smaller than the faces so that
# they stay on the tray while they tumble
DIE = 20
# frames after the sixth only change the red die: they cover the right half
PARTIAL_FROM = 8
PART_X = 36


def main():
    root, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    beeld = os.path.join(root, "data/Beeld")
    os.makedirs(beeld, exist_ok=True)

    for face in range(1, 11):
        s = os.path.join(work, "die%d.svg" % face)
        p = os.path.join(work, "die%d.png" % face)
        body = die(25, 23, 40, face) if face in PIPS else numbered(25, 23, 40, face)
        render(svg(50, 46, body), s, p, 50, 46)
        subprocess.check_call(["convert", p, "-background", BG, "-flatten", "-strip",
                               "-sampling-factor", "1x1", "-quality", "95",
                               os.path.join(beeld, "dobbelsteen%d.jpg" % face)])

    pngs = []
    for i, (a1, f1, x1, y1, a2, f2, x2, y2, _) in enumerate(TUMBLE):
        lift1 = (24 - y1) / 6.0
        lift2 = (24 - y2) / 6.0
        shadow = ('<ellipse cx="%d" cy="39" rx="%.1f" ry="2.4" fill="#000000" opacity="0.22"/>'
                  '<ellipse cx="%d" cy="39" rx="%.1f" ry="2.4" fill="#000000" opacity="0.22"/>'
                  % (x1, 12 - 4 * lift1, x2, 12 - 4 * lift2))
        body = (TRAY + shadow + die(x1, y1, DIE, f1, a1)
                + die(x2, y2, DIE, f2, a2, body="#e53935", pip="#ffffff", edge="#a82520"))
        s = os.path.join(work, "roll%d.svg" % i)
        p = os.path.join(work, "roll%d.png" % i)
        render(svg(71, 46, body, bg=None), s, p, 71, 46)
        pngs.append(p)

    # one shared palette for all frames; the half-covered edge pixels of the
    # tray take the rim's colour, so the edge looks the same on any background
    pal_png = os.path.join(work, "roll-palette.png")
    subprocess.check_call(["convert"] + pngs + ["+append", "-background", TRAY_RIM, "-alpha", "remove",
                                                "+dither", "-colors", "63", "-unique-colors", pal_png])
    frames = []
    # index 0 is see-through; its colour is the old window grey for viewers
    # that ignore transparency
    palette = [tuple(int(BG[k:k + 2], 16) for k in (1, 3, 5))]
    index = {}
    tray_mask = None
    for i, p in enumerate(pngs):
        ppm = os.path.join(work, "roll%d.ppm" % i)
        pgm = os.path.join(work, "roll%d.pgm" % i)
        subprocess.check_call(["convert", p, "-background", TRAY_RIM, "-alpha", "remove",
                               "+dither", "-remap", pal_png, "ppm:" + ppm])
        subprocess.check_call(["convert", p, "-alpha", "extract", "-depth", "8", "pgm:" + pgm])
        w, h, px = read_ppm(ppm)
        aw, ah, alpha = read_pgm(pgm)
        assert (w, h) == (71, 46) == (aw, ah)
        opaque = [a >= 128 for a in alpha]
        if tray_mask is None:
            tray_mask = opaque
        assert opaque == tray_mask, "frame %d covers more than the tray: a die is outside it" % (i + 1)
        idx = []
        for c, solid in zip(px, opaque):
            if not solid:
                idx.append(0)
                continue
            if c not in index:
                index[c] = len(palette)
                palette.append(c)
            idx.append(index[c])
        delay = TUMBLE[i][8]
        if i + 1 >= PARTIAL_FROM:
            part = [idx[r * w + c] for r in range(h) for c in range(PART_X, w)]
            frames.append((PART_X, 0, w - PART_X, h, delay, part))
        else:
            frames.append((0, 0, w, h, delay, idx))
    assert len(palette) <= 256
    assert not all(tray_mask), "the corners are see-through"
    write_gif(os.path.join(beeld, "dobbelstenen.gif"), 71, 46, palette, frames, transparent=0)


if __name__ == "__main__":
    main()
