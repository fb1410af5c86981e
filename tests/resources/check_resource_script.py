#!/usr/bin/env python3
"""Compiles the Windows resource script with windres and checks what it holds:
the icon MAINICON, the very image of the .ico, and the version information,
in numbers and in text, of the project version; all in Spanish.
Usage: check_resource_script.py WINDRES PREPROCESSOR SCRIPT ICO VERSION"""

import os
import struct
import subprocess
import sys
import tempfile

from res_format import RT_GROUP_ICON, RT_ICON, RT_VERSION, child, read_resources, read_version_node

FIXED_SIGNATURE = 0xFEEF04BD
FILE_OS_NT_WINDOWS32 = 0x40004
FILE_TYPE_APPLICATION = 1
SPANISH_MODERN_SORT = 0x0C0A
CODE_PAGE_WESTERN = 1252


def compile_script(windres, preprocessor, script, work):
    output = os.path.join(work, "quorvelt.res")
    subprocess.run([windres, f"--preprocessor={preprocessor}", "--preprocessor-arg=-DRC_INVOKED",
                    "-I", os.path.dirname(script), "-i", script, "-O", "res", "-o", output],
                   check=True)
    with open(output, "rb") as file:
        return read_resources(file.read())


def check_icon(resources, ico, expect):
    group = resources.get((RT_GROUP_ICON, "MAINICON"))
    if group is None:
        return expect("icon group MAINICON", sorted(map(str, resources)), "one named MAINICON")
    expect("icon group header", struct.unpack_from("<3H", group.data, 0), (0, 1, 1))
    width, height, colours, _, planes, bits, size, icon_id = struct.unpack_from(
        "<4B2HIH", group.data, 6)
    expect("icon entry", (width, height, colours, planes, bits), (16, 16, 0, 1, 8))
    with open(ico, "rb") as file:
        ico_data = file.read()
    image_size, image_offset = struct.unpack_from("<2I", ico_data, 14)
    expect("icon image size", size, image_size)
    image = resources.get((RT_ICON, icon_id))
    expect("icon image is the .ico's", image and image.data,
           ico_data[image_offset : image_offset + image_size])


def check_version(resources, version, expect):
    resource = resources.get((RT_VERSION, 1))
    if resource is None:
        return expect("version resource 1", sorted(map(str, resources)), "present")
    root, _ = read_version_node(resource.data)
    expect("root key", root[0], "VS_VERSION_INFO")
    numbers = [int(part) for part in version.split(".")]
    most, least = (numbers[0] << 16) | numbers[1], (numbers[2] << 16) | numbers[3]
    fixed = struct.unpack("<13I", root[1])
    expect("signature", hex(fixed[0]), hex(FIXED_SIGNATURE))
    expect("file version", fixed[2:4], (most, least))
    expect("product version", fixed[4:6], (most, least))
    expect("file OS, type, subtype", fixed[8:11], (FILE_OS_NT_WINDOWS32, FILE_TYPE_APPLICATION, 0))

    # The resource, its string table and its translation are of one language.
    expect("language of the version resource", hex(resource.language), hex(SPANISH_MODERN_SORT))
    translation = child(child(root, "VarFileInfo"), "Translation")[1]
    expect("translation", struct.unpack("<2H", translation), (SPANISH_MODERN_SORT, CODE_PAGE_WESTERN))
    table_key = f"{SPANISH_MODERN_SORT:04X}{CODE_PAGE_WESTERN:04X}"
    texts = {key: value for key, value, _ in child(child(root, "StringFileInfo"), table_key)[2]}
    for key, wanted in [("FileVersion", version), ("ProductVersion", version),
                        ("FileDescription", "Quorvelt"), ("InternalName", "Quorvelt"),
                        ("OriginalFilename", "Quorvelt"), ("ProductName", "Quorvelt"),
                        ("CompanyName", "Quorvelt")]:
        expect(key, texts.get(key), wanted)
    expect("LegalCopyright names the maker's site",
           "https://quorvelt.example" in texts.get("LegalCopyright", ""), True)


def main(windres, preprocessor, script, ico, version):
    failures = []

    def expect(what, actual, wanted):
        if actual != wanted:
            failures.append(f"{what}: {actual!r}, expected {wanted!r}")

    with tempfile.TemporaryDirectory() as work:
        resources = compile_script(windres, preprocessor, script, work)
    check_icon(resources, ico, expect)
    check_version(resources, version, expect)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:6]))
