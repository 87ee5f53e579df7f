#!/usr/bin/env python3
"""Draws the dice of Tafix:

  data/Beeld/dobbelsteen1.jpg .. dobbelsteen6.jpg   die faces, 150x138 (50x46 at three times)
  data/Beeld/dobbelstenen.gif                       two tumbling dice, 213x138 (71x46 at three times)

The animation is written by gifwriter.py so its layout is exactly what the
game's frame splitter expects.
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
    for px, py in PIPS[face]:
        col = "#e53935" if (face == 1 and one_red and body == "#ffffff") else pip
        rr = pr * (1.35 if face == 1 else 1.0)
        out.append('<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s"/>' % (px * step, py * step, rr, col))
    out.append('</g>')
    return "".join(out)


def svg(w, h, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            '<rect width="%d" height="%d" fill="%s"/>%s</svg>' % (w, h, w, h, w, h, BG, body))


def render(src_text, path_svg, path_png, w, h):
    with open(path_svg, "w") as f:
        f.write(src_text)
    subprocess.check_call(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", path_png, path_svg])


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
    (35, 2, 20, 17, -30, 6, 51, 20, 6),
    (75, 6, 21, 13, -70, 1, 50, 15, 6),
    (120, 3, 20, 17, -115, 4, 51, 19, 6),
    (160, 4, 19, 22, -150, 2, 52, 23, 7),
    (185, 1, 18, 21, -175, 5, 53, 19, 8),
    (180, 6, 18, 24, -200, 3, 53, 21, 9),
    (180, 6, 18, 24, -190, 4, 53, 24, 12),
    (180, 6, 18, 24, -180, 4, 53, 24, 40),
]
# frames after the sixth only change the red die: they cover the right half
PARTIAL_FROM = 8
PART_X = 36
# The pictures are drawn at three times their design size (the coordinates
# above), so the game stays sharp when it zooms its windows up to three times.
SCALE = 3


def main():
    root, work = sys.argv[1], sys.argv[2]
    os.makedirs(work, exist_ok=True)
    beeld = os.path.join(root, "data/Beeld")
    os.makedirs(beeld, exist_ok=True)

    for face in range(1, 7):
        s = os.path.join(work, "die%d.svg" % face)
        p = os.path.join(work, "die%d.png" % face)
        render(svg(50, 46, die(25, 23, 40, face)), s, p, 50 * SCALE, 46 * SCALE)
        subprocess.check_call(["convert", p, "-background", BG, "-flatten", "-strip",
                               "-sampling-factor", "1x1", "-quality", "95",
                               os.path.join(beeld, "dobbelsteen%d.jpg" % face)])

    pngs = []
    for i, (a1, f1, x1, y1, a2, f2, x2, y2, _) in enumerate(TUMBLE):
        lift1 = (24 - y1) / 10.0
        lift2 = (24 - y2) / 10.0
        shadow = ('<ellipse cx="%d" cy="42" rx="%.1f" ry="2.6" fill="#000000" opacity="0.18"/>'
                  '<ellipse cx="%d" cy="42" rx="%.1f" ry="2.6" fill="#000000" opacity="0.18"/>'
                  % (x1, 13 - 4 * lift1, x2, 13 - 4 * lift2))
        body = (shadow + die(x1, y1, 26, f1, a1)
                + die(x2, y2, 26, f2, a2, body="#e53935", pip="#ffffff", edge="#a82520"))
        s = os.path.join(work, "roll%d.svg" % i)
        p = os.path.join(work, "roll%d.png" % i)
        render(svg(71, 46, body), s, p, 71 * SCALE, 46 * SCALE)
        pngs.append(p)

    # one shared palette for all frames
    pal_png = os.path.join(work, "roll-palette.png")
    subprocess.check_call(["convert"] + pngs + ["+append", "-background", BG, "-alpha", "remove",
                                                "+dither", "-colors", "64", "-unique-colors", pal_png])
    frames = []
    palette = []
    index = {}
    for i, p in enumerate(pngs):
        ppm = os.path.join(work, "roll%d.ppm" % i)
        subprocess.check_call(["convert", p, "-background", BG, "-alpha", "remove",
                               "+dither", "-remap", pal_png, "ppm:" + ppm])
        w, h, px = read_ppm(ppm)
        assert (w, h) == (71 * SCALE, 46 * SCALE)
        for c in px:
            if c not in index:
                index[c] = len(palette)
                palette.append(c)
        idx = [index[c] for c in px]
        delay = TUMBLE[i][8]
        if i + 1 >= PARTIAL_FROM:
            part_x = PART_X * SCALE
            part = [idx[r * w + c] for r in range(h) for c in range(part_x, w)]
            frames.append((part_x, 0, w - part_x, h, delay, part))
        else:
            frames.append((0, 0, w, h, delay, idx))
    assert len(palette) <= 256
    write_gif(os.path.join(beeld, "dobbelstenen.gif"), 71 * SCALE, 46 * SCALE, palette, frames)


if __name__ == "__main__":
    main()
