#!/usr/bin/env python3
"""Writes an XPM image as a PNG that keeps its palette and its transparent
colour: the application icon, as the desktop's 16 x 16 icon and for icotool
to make the Windows builds' .ico of.
Usage: xpm_to_png.py XPM PNG"""

import sys

from PIL import Image


def main(xpm_path, png_path):
    with Image.open(xpm_path) as image:
        if image.format != "XPM":
            print(f"{xpm_path}: not an XPM image ({image.format})", file=sys.stderr)
            return 1
        image.save(png_path, "PNG")
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        print(__doc__.rsplit("\n", 1)[-1], file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
