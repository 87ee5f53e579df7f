"""Writes the damaged dice animations of the tests to tests/fixtures/anim/.

Each is a GIF the game must refuse quickly, as it refuses a file it cannot
read; each held up the window for seconds before the game set limits:

  huge_screen.gif  6 one-pixel frames on a logical screen of 65535x100 pixels
                   (Qt decodes every frame at the screen's size)
  many_frames.gif  200 one-pixel frames on the animation's own 71x46 screen
  lzw_bomb.gif     3 frames of 71x46 whose LZW data spells out some 8 million
                   pixels each (Qt's decoder walks every one of them)

Usage: python3 tools/make_anim_fixtures.py [repository root]
"""
import os
import struct
import sys

from gifwriter import MARKER, sub_blocks

PALETTE = bytes([0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0, 255])  # 4 colours


def head(width, height):
    return (b"GIF89a" + struct.pack("<HH", width, height) + b"\x81\x00\x00" + PALETTE
            + b"\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00")


def pack(codes_and_widths):
    out = bytearray()
    buf = bits = 0
    for code, width in codes_and_widths:
        buf |= code << bits
        bits += width
        while bits >= 8:
            out.append(buf & 0xFF)
            buf >>= 8
            bits -= 8
    if bits:
        out.append(buf & 0xFF)
    return bytes(out)


def one_pixel():
    # Minimum code size 2: clear (4), colour 1, end (5), three bits each.
    return bytes([2]) + sub_blocks(pack([(4, 3), (1, 3), (5, 3)]))


def ramp(colour, codes):
    """Data whose every code is the one the decoder is about to add: strings
    of 1, 2, 3, ... pixels of one colour, until the table is full."""
    clear, end = 4, 5
    width, next_code = 3, 6
    out = [(clear, width), (colour, width)]
    for _ in range(codes):
        if next_code >= 4096:
            break
        out.append((next_code, width))
        next_code += 1
        if next_code == (1 << width) and width < 12:
            width += 1
    out.append((end, width))
    return bytes([2]) + sub_blocks(pack(out))


def frame(left, top, width, height, data, delay=10):
    return (b"\x21\xf9\x04\x00" + struct.pack("<H", delay) + b"\x00\x00"
            + b"\x2c" + struct.pack("<HHHH", left, top, width, height) + b"\x00" + data)


def gif(width, height, frames):
    out = head(width, height) + b"".join(frames) + b"\x3b"
    assert out.count(MARKER) == len(frames), "a frame's data holds the marker"
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    folder = os.path.join(root, "tests", "fixtures", "anim")
    os.makedirs(folder, exist_ok=True)
    files = {
        "huge_screen.gif": gif(65535, 100, [frame(0, 0, 1, 1, one_pixel()) for _ in range(6)]),
        "many_frames.gif": gif(71, 46, [frame(k % 71, 0, 1, 1, one_pixel()) for k in range(200)]),
        "lzw_bomb.gif": gif(71, 46, [frame(0, 0, 71, 46, ramp(1 + k % 3, 4090)) for k in range(3)]),
    }
    for name, data in files.items():
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
        print(f"{name}: {len(data)} bytes")


main()
