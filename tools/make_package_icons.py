#!/usr/bin/env python3
"""Renders the application icon src/res/tafix.svg to the PNG sizes of the
hicolor icon theme, for the installed desktop entry:

  packaging/icons/<N>x<N>/apps/tafix.png   N = 16 22 24 32 48 64 128 256

The PNGs are committed, so building and packaging need no SVG renderer.
Needs rsvg-convert (librsvg2-bin).
Usage: make_package_icons.py REPO_ROOT
"""
import os
import subprocess
import sys

SIZES = (16, 22, 24, 32, 48, 64, 128, 256)


def main(root):
    svg = os.path.join(root, "src", "res", "tafix.svg")
    for size in SIZES:
        folder = os.path.join(root, "packaging", "icons", "%dx%d" % (size, size), "apps")
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", str(size), "-h", str(size),
                        "-o", os.path.join(folder, "tafix.png"), svg], check=True)
    print("make_package_icons: %d icons written" % len(SIZES))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(sys.argv[1])
