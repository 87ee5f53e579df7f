#!/usr/bin/env python3
"""Writes the pointing-hand mouse pointer of Tafix:

  src/res/hand.cur   Windows cursor, 32x32, 16 colours (4 bits), hot spot (13,5)
  src/res/hand.png   the same picture at three times, 96x96 RGBA, so the game can
                     zoom it without blurring

The hand is pixel art below: X = black outline, o = white, s = light grey
shade, . = transparent.  Standard library only.
Usage: make_cursor.py REPO_ROOT
"""
import os
import struct
import sys
import zlib

HOT_X, HOT_Y = 13, 5
PNG_SCALE = 3

ART = """\
................................
................................
................................
................................
................................
............XXX.................
...........XoooX................
...........XoooX................
...........XoooX................
...........XoooX................
...........XoooXXXX.............
...........XoooXoooXXXX.........
...........XoooXoooXoooXXX......
...........XoooXoooXoooXooX.....
...........XoooXoooXoooXooX.....
....XXX....XoooXoooXoooXooX.....
...XoooX...XoooooooooooooosX....
...XooooX..XoooooooooooooosX....
....XooooX.XoooooooooooooosX....
.....XooooXXoooooooooooooosX....
......XoooooooooooooooooooosX...
.......XooooooooooooooooooosX...
........XoooooooooooooooooosX...
.........XoooooooooooooooosX....
.........XoooooooooooooooosX....
..........XooooooooooooooosX....
..........XooooooooooooooosX....
...........XoooooooooooooosX....
...........XXXXXXXXXXXXXXXXX....
................................
................................
................................
"""

COLOURS = {".": (0, 0, 0), "X": (0, 0, 0), "o": (255, 255, 255), "s": (192, 192, 192)}
INDEX = {".": 0, "X": 0, "o": 15, "s": 7}
# the 16-colour palette of a classic cursor
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def rows():
    r = ART.rstrip("\n").split("\n")
    assert len(r) == 32 and all(len(x) == 32 for x in r), [len(x) for x in r]
    assert r[HOT_Y][HOT_X] == "X", "the hot spot must be on the finger tip"
    return r


def cur_bytes():
    r = rows()
    xor = bytearray()
    mask = bytearray()
    for line in reversed(r):           # bitmaps are stored bottom-up
        for x in range(0, 32, 2):
            xor.append((INDEX[line[x]] << 4) | INDEX[line[x + 1]])
        bits = 0
        for x in range(32):
            bits = (bits << 1) | (1 if line[x] == "." else 0)
        mask += struct.pack(">I", bits)
    pal = b"".join(bytes((b, g, r_, 0)) for r_, g, b in PALETTE)
    info = struct.pack("<IiiHHIIiiII", 40, 32, 64, 1, 4, 0, len(xor) + len(mask), 0, 0, 16, 0)
    image = info + pal + bytes(xor) + bytes(mask)
    head = struct.pack("<HHH", 0, 2, 1)
    entry = struct.pack("<BBBBHHII", 32, 32, 16, 0, HOT_X, HOT_Y, len(image), 6 + 16)
    return head + entry + image


def png_bytes():
    raw = bytearray()
    for line in rows():
        row = bytearray([0])
        for ch in line:
            rgb = COLOURS[ch]
            row += (bytes(rgb) + bytes([0 if ch == "." else 255])) * PNG_SCALE
        raw += row * PNG_SCALE

    def chunk(kind, data):
        return (struct.pack(">I", len(data)) + kind + data
                + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", 32 * PNG_SCALE, 32 * PNG_SCALE, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9))
            + chunk(b"IEND", b""))


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    res = os.path.join(root, "src/res")
    os.makedirs(res, exist_ok=True)
    with open(os.path.join(res, "hand.cur"), "wb") as f:
        f.write(cur_bytes())
    with open(os.path.join(res, "hand.png"), "wb") as f:
        f.write(png_bytes())


if __name__ == "__main__":
    main()
