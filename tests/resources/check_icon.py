#!/usr/bin/env python3
"""Checks the .ico made from the XPM application icon: one 16 x 16 image,
an 8-bit bitmap with a 256-colour palette, and every pixel as the XPM has it.
Usage: check_icon.py XPM ICO"""

import sys

from icon_format import TRANSPARENT, Icon, read_xpm, row_bytes


def check(xpm_path, ico_path):
    expected = read_xpm(xpm_path)
    with open(ico_path, "rb") as file:
        icon = Icon(file.read())
    failures = []

    def expect(what, actual, wanted):
        if actual != wanted:
            failures.append(f"{what}: {actual!r}, expected {wanted!r}")

    expect("size", (icon.width, icon.height), (16, 16))
    expect("colour count (0: 256)", icon.colour_count, 0)
    expect("planes", icon.planes, 1)
    expect("bits per pixel", icon.bits_per_pixel, 8)
    # The bitmap's height counts the colour rows and the mask rows.
    pixel_bytes = 16 * (row_bytes(16, 8) + row_bytes(16, 1))
    expect("bitmap header", icon.bitmap_header,
           dict(size=40, width=16, height=32, planes=1, bits=8, compression=0,
                pixel_bytes=pixel_bytes, colours_used=0))
    expect("image size", icon.image_size, 40 + 4 * 256 + pixel_bytes)
    for index, entry in enumerate(icon.palette):
        expect(f"reserved byte of palette entry {index}", entry[3], 0)
    for y, row in enumerate(expected):
        for x, wanted in enumerate(row):
            expect(f"pixel {x},{y}", icon.pixel(x, y), wanted)
            # Black under the mask leaves the screen as it is where the icon is drawn.
            if wanted is TRANSPARENT:
                expect(f"colour under the mask at {x},{y}", icon.colour(x, y), (0, 0, 0))
    return failures


if __name__ == "__main__":
    failures = check(*sys.argv[1:3])
    for failure in failures:
        print(failure)
    sys.exit(1 if failures else 0)
