"""Reading the two icon formats of the build: the XPM source and the .ico."""

import re
import struct

TRANSPARENT = None


def read_xpm(path):
    """The pixels of an XPM image as rows of (r, g, b) or TRANSPARENT."""
    with open(path, encoding="ascii") as file:
        strings = re.findall(r'"([^"]*)"', file.read())
    width, height, colour_count, chars = (int(word) for word in strings[0].split()[:4])
    colours = {}
    for line in strings[1 : 1 + colour_count]:
        key, rest = line[:chars], line[chars:].split()
        value = rest[rest.index("c") + 1]
        colours[key] = TRANSPARENT if value.lower() == "none" else parse_hex_colour(value)
    rows = strings[1 + colour_count : 1 + colour_count + height]
    assert len(rows) == height, f"{path}: {len(rows)} rows, not {height}"
    return [[colours[row[x * chars : (x + 1) * chars]] for x in range(width)] for row in rows]


def parse_hex_colour(value):
    assert re.fullmatch(r"#[0-9A-Fa-f]{6}", value), f"not a #RRGGBB colour: {value}"
    return tuple(int(value[i : i + 2], 16) for i in (1, 3, 5))


def row_bytes(width, bits_per_pixel):
    return (width * bits_per_pixel + 31) // 32 * 4


class Icon:
    """The one image of a .ico file that holds an 8-bit bitmap."""

    def __init__(self, data):
        reserved, kind, count = struct.unpack_from("<3H", data, 0)
        assert (reserved, kind, count) == (0, 1, 1), f"directory {reserved, kind, count}"
        (self.width, self.height, self.colour_count, _, self.planes, self.bits_per_pixel,
         self.image_size, self.image_offset) = struct.unpack_from("<4B2H2I", data, 6)
        assert self.image_offset + self.image_size == len(data), "image does not end the file"
        self.image = data[self.image_offset :]
        (header_size, width, height, planes, bits, compression, pixel_bytes, _, _,
         colours_used, _) = struct.unpack_from("<I2i2H2I2i2I", self.image, 0)
        self.bitmap_header = dict(size=header_size, width=width, height=height, planes=planes,
                                  bits=bits, compression=compression, pixel_bytes=pixel_bytes,
                                  colours_used=colours_used)
        self.palette = [struct.unpack_from("<4B", self.image, header_size + 4 * i)
                        for i in range(256)]
        self.colour_rows_at = header_size + 4 * 256
        self.mask_rows_at = self.colour_rows_at + row_bytes(width, 8) * self.height

    def pixel(self, x, y):
        """(r, g, b), or TRANSPARENT where the mask is set; y = 0 is the top."""
        bottom_up = self.height - 1 - y
        mask_byte = self.image[self.mask_rows_at + bottom_up * row_bytes(self.width, 1) + x // 8]
        return TRANSPARENT if mask_byte & (0x80 >> (x % 8)) else self.colour(x, y)

    def colour(self, x, y):
        """(r, g, b) of the bitmap, the mask left aside."""
        bottom_up = self.height - 1 - y
        index = self.image[self.colour_rows_at + bottom_up * row_bytes(self.width, 8) + x]
        blue, green, red, _ = self.palette[index]
        return (red, green, blue)
