#!/usr/bin/env python3
"""Checks a Windows executable of Quorvelt as pefile reads it: the machine it
is built for, the GUI subsystem, a random load address and data that does
not execute, the DLLs it imports, and its resources: the version information
in numbers and in text, the icon MAINICON (one 16 x 16 image of 8 bits per
pixel, pixel for pixel the XPM), and the lookup window's stored description
in code page 1252.
Usage: check_executable.py EXE MACHINE VERSION DESCRIPTION XPM
MACHINE is I386 or AMD64; DESCRIPTION is the description's UTF-8 source."""

import io
import struct
import sys

import pefile
from PIL import Image

# What Windows itself and its C runtime provide; anything else would have to
# be shipped beside the program.
ALLOWED_DLLS = {"kernel32.dll", "user32.dll", "gdi32.dll", "wsock32.dll", "shell32.dll",
                "msvcrt.dll", "comctl32.dll"}
# A 32-bit program has the PE32 optional header, a 64-bit one PE32+.
OPTIONAL_HEADER_MAGIC = {"I386": 0x10B, "AMD64": 0x20B}

RT_ICON = pefile.RESOURCE_TYPE["RT_ICON"]
RT_RCDATA = pefile.RESOURCE_TYPE["RT_RCDATA"]
RT_GROUP_ICON = pefile.RESOURCE_TYPE["RT_GROUP_ICON"]
RT_VERSION = pefile.RESOURCE_TYPE["RT_VERSION"]

FIXED_SIGNATURE = 0xFEEF04BD
FILE_OS_NT_WINDOWS32 = 0x40004
FILE_TYPE_APPLICATION = 1
SPANISH_MODERN_SORT = 0x0C0A
CODE_PAGE_WESTERN = 1252


def resources(pe):
    """{(type, name): [(language, data)]}; a name is an ordinal or a text."""
    found = {}
    if not hasattr(pe, "DIRECTORY_ENTRY_RESOURCE"):
        return found
    for kind in pe.DIRECTORY_ENTRY_RESOURCE.entries:
        for name in kind.directory.entries:
            key = (kind.id, str(name.name) if name.name is not None else name.id)
            for language in name.directory.entries:
                entry = language.data.struct
                found.setdefault(key, []).append(
                    (language.id, pe.get_data(entry.OffsetToData, entry.Size)))
    return found


def one(found, key, expect):
    """The data of a resource that must be there in one language."""
    entries = found.get(key, [])
    expect(f"languages of resource {key}", len(entries), 1)
    return entries[0][1] if entries else None


def check_headers(pe, machine, expect):
    expect("machine", pe.FILE_HEADER.Machine, pefile.MACHINE_TYPE[f"IMAGE_FILE_MACHINE_{machine}"])
    expect("optional header", hex(pe.OPTIONAL_HEADER.Magic), hex(OPTIONAL_HEADER_MAGIC[machine]))
    expect("subsystem", pefile.SUBSYSTEM_TYPE.get(pe.OPTIONAL_HEADER.Subsystem),
           "IMAGE_SUBSYSTEM_WINDOWS_GUI")
    # Loaded at a random address (which takes its relocations) and with its
    # data not executable.
    for flag in ("DYNAMIC_BASE", "NX_COMPAT"):
        expect(flag, bool(pe.OPTIONAL_HEADER.DllCharacteristics
                          & pefile.DLL_CHARACTERISTICS[f"IMAGE_DLLCHARACTERISTICS_{flag}"]), True)
    relocations = pe.OPTIONAL_HEADER.DATA_DIRECTORY[
        pefile.DIRECTORY_ENTRY["IMAGE_DIRECTORY_ENTRY_BASERELOC"]]
    expect("base relocations present", relocations.Size > 0, True)


def check_imports(pe, expect):
    dlls = [entry.dll.decode("ascii")
            for directory in ("DIRECTORY_ENTRY_IMPORT", "DIRECTORY_ENTRY_DELAY_IMPORT")
            for entry in getattr(pe, directory, [])]
    print("imports:", " ".join(dlls))
    expect("DLLs beyond the system's", sorted({dll for dll in dlls
                                                if dll.lower() not in ALLOWED_DLLS}), [])


def check_version(pe, found, version, expect):
    languages = [language for language, _ in found.get((RT_VERSION, 1), [])]
    expect("languages of the version resource", languages, [SPANISH_MODERN_SORT])
    if not getattr(pe, "VS_FIXEDFILEINFO", None):
        return expect("fixed version information", None, "present")
    numbers = [int(part) for part in version.split(".")]
    most, least = (numbers[0] << 16) | numbers[1], (numbers[2] << 16) | numbers[3]
    fixed = pe.VS_FIXEDFILEINFO[0]
    for what, actual, wanted in [
        ("signature", fixed.Signature, FIXED_SIGNATURE),
        ("file version", (fixed.FileVersionMS, fixed.FileVersionLS), (most, least)),
        ("product version", (fixed.ProductVersionMS, fixed.ProductVersionLS), (most, least)),
        ("file OS", fixed.FileOS, FILE_OS_NT_WINDOWS32),
        ("file type", fixed.FileType, FILE_TYPE_APPLICATION),
    ]:
        expect(what, actual, wanted)

    tables, translations = {}, []
    for info in (info for group in getattr(pe, "FileInfo", []) for info in group):
        if info.Key == b"StringFileInfo":
            for table in info.StringTable:
                tables[table.LangID.decode("ascii").upper()] = table.entries
        elif info.Key == b"VarFileInfo":
            translations += [var.entry.get(b"Translation") for var in info.Var]
    # pefile gives the translation as the language and the code page in hexadecimal.
    expect("translations", translations,
           [f"0x{SPANISH_MODERN_SORT:04x} 0x{CODE_PAGE_WESTERN:04x}"])
    table_key = f"{SPANISH_MODERN_SORT:04X}{CODE_PAGE_WESTERN:04X}"
    expect("string tables", sorted(tables), [table_key])
    texts = {key.decode("ascii"): value.decode("cp1252")
             for key, value in tables.get(table_key, {}).items()}
    for key, wanted in [("FileVersion", version), ("ProductVersion", version),
                        ("FileDescription", "Quorvelt"), ("InternalName", "Quorvelt"),
                        ("OriginalFilename", "Quorvelt"), ("ProductName", "Quorvelt"),
                        ("CompanyName", "Quorvelt")]:
        expect(key, texts.get(key), wanted)
    expect("LegalCopyright names the maker's site",
           "https://quorvelt.example" in texts.get("LegalCopyright", ""), True)


def check_icon(found, xpm_path, expect):
    group = one(found, (RT_GROUP_ICON, "MAINICON"), expect)
    if group is None:
        return
    expect("icon group header", struct.unpack_from("<3H", group, 0), (0, 1, 1))
    expect("icon group size", len(group), 6 + 14)
    width, height, colours, _, planes, bits, size, icon_id = struct.unpack_from(
        "<4B2HIH", group, 6)
    # A colour count of 0 in the entry: a palette of 256.
    expect("icon entry", (width, height, colours, planes, bits), (16, 16, 0, 1, 8))
    image = one(found, (RT_ICON, icon_id), expect)
    if image is None:
        return
    expect("icon image size", len(image), size)
    header_size, bitmap_width, bitmap_height, bitmap_planes, bitmap_bits, compression = (
        struct.unpack_from("<I2i2HI", image, 0))
    colours_used = struct.unpack_from("<I", image, 32)[0]
    # The bitmap's height counts the colour rows and the mask rows.
    expect("bitmap header",
           (header_size, bitmap_width, bitmap_height, bitmap_planes, bitmap_bits, compression),
           (40, 16, 32, 1, 8, 0))
    expect("palette of 256 colours", colours_used in (0, 256), True)

    # The image as an .ico of its own, for Pillow to read and draw.
    ico = struct.pack("<3H4B2H2I", 0, 1, 1, width, height, colours, 0, planes, bits,
                      len(image), 6 + 16) + image
    with Image.open(io.BytesIO(ico)) as icon, Image.open(xpm_path) as xpm:
        drawn, wanted = icon.convert("RGBA"), xpm.convert("RGBA")
        expect("icon size", drawn.size, wanted.size)
        for y in range(min(drawn.height, wanted.height)):
            for x in range(min(drawn.width, wanted.width)):
                expect(f"pixel {x},{y}", visible(drawn.getpixel((x, y))),
                       visible(wanted.getpixel((x, y))))


def visible(rgba):
    """What a pixel shows: its colour, or None where it is transparent."""
    return None if rgba[3] == 0 else rgba[:3]


def check_description(found, description_path, expect):
    with open(description_path, encoding="utf-8") as file:
        wanted = file.read().encode("cp1252")
    stored = one(found, (RT_RCDATA, "TFORMMENUPRINCIPAL"), expect)
    if stored is not None and stored != wanted:
        first = next((i for i, (a, b) in enumerate(zip(stored, wanted)) if a != b),
                     min(len(stored), len(wanted)))
        expect(f"stored description ({len(stored)} bytes) from byte {first}",
               stored[first : first + 16], wanted[first : first + 16])


def main(executable, machine, version, description_path, xpm_path):
    failures = []

    def expect(what, actual, wanted):
        if actual != wanted:
            failures.append(f"{what}: {actual!r}, expected {wanted!r}")

    pe = pefile.PE(executable)
    found = resources(pe)
    check_headers(pe, machine, expect)
    check_imports(pe, expect)
    check_version(pe, found, version, expect)
    check_icon(found, xpm_path, expect)
    check_description(found, description_path, expect)
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    if len(sys.argv) != 6 or sys.argv[2] not in OPTIONAL_HEADER_MAGIC:
        print(__doc__[__doc__.index("Usage:") :], file=sys.stderr)
        sys.exit(2)
    sys.exit(main(*sys.argv[1:]))
