#!/usr/bin/env python3
"""Reads the version block back from the executable's ".quorvelt.version"
section and checks it: the signature, file and product version as numbers,
the file type of an application, then the text pairs in order.
Usage: check_version_block.py OBJCOPY EXECUTABLE VERSION"""

import os
import struct
import subprocess
import sys
import tempfile

SECTION = ".quorvelt.version"
FIXED = struct.Struct("<I4H4HI")
SIGNATURE = 0xFEEF04BD
FILE_TYPE_APPLICATION = 1


def read_section(objcopy, executable):
    with tempfile.TemporaryDirectory() as work:
        output = os.path.join(work, "version.bin")
        subprocess.run([objcopy, "-O", "binary", f"--only-section={SECTION}", executable, output],
                       check=True)
        with open(output, "rb") as file:
            return file.read()


def main(objcopy, executable, version):
    block = read_section(objcopy, executable)
    if len(block) <= FIXED.size:
        print(f"{executable}: section {SECTION} missing or short ({len(block)} bytes)")
        return 1
    numbers = tuple(int(part) for part in version.split("."))
    fixed = FIXED.unpack_from(block)
    # The texts end with the NUL of the last value, then the one that ends the array.
    texts = block[FIXED.size :].rstrip(b"\0").split(b"\0")
    pairs = list(zip(texts[0::2], texts[1::2]))
    wanted_pairs = [(b"FileVersion", version.encode()), (b"ProductVersion", version.encode()),
                    (b"FileDescription", b"Quorvelt"), (b"InternalName", b"Quorvelt"),
                    (b"OriginalFilename", b"Quorvelt"), (b"ProductName", b"Quorvelt")]
    failures = []
    for what, actual, wanted in [
        ("signature", hex(fixed[0]), hex(SIGNATURE)),
        ("file version", fixed[1:5], numbers),
        ("product version", fixed[5:9], numbers),
        ("file type", fixed[9], FILE_TYPE_APPLICATION),
        ("text count", len(texts), 2 * len(wanted_pairs)),
        ("texts", pairs, wanted_pairs),
    ]:
        if actual != wanted:
            failures.append(f"{what}: {actual!r}, expected {wanted!r}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:4]))
