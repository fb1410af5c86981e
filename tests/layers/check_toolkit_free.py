#!/usr/bin/env python3
"""Checks that the toolkit-free layers build without any toolkit: no file of
theirs is compiled with a Qt include directory or a Qt definition.

Usage: check_toolkit_free.py COMPILE_COMMANDS SOURCE_DIR
"""

import json
import os
import shlex
import sys

# The program's own code and the framework's core.
LAYERS = ("app/", "window/", "platform/vcl/src/", "resources/check_descriptions.cpp")


def toolkit_flags(arguments):
    """The include directories and definitions among arguments that are Qt's."""
    flags = []
    for index, argument in enumerate(arguments):
        for option in ("-isystem", "-I", "-D"):
            if not argument.startswith(option):
                continue
            value = argument[len(option):]
            if not value and index + 1 < len(arguments):
                value = arguments[index + 1]
            if "qt6" in value.lower() or value.startswith("QT_"):
                flags.append(value)
            break
    return flags


def main(compile_commands, source_dir):
    with open(compile_commands, encoding="utf-8") as commands:
        entries = json.load(commands)
    checked = []
    failures = []
    for entry in entries:
        relative = os.path.relpath(entry["file"], source_dir)
        if not relative.startswith(LAYERS):
            continue
        checked.append(relative)
        arguments = entry.get("arguments") or shlex.split(entry["command"])
        flags = toolkit_flags(arguments)
        if flags:
            failures.append(f"{relative}: {' '.join(sorted(set(flags)))}")
    if not any(name.startswith("window/") for name in checked) or not any(
        name.startswith("app/") for name in checked
    ):
        sys.exit("the program's own sources are missing from the compile commands")
    if failures:
        sys.exit("compiled with the toolkit:\n" + "\n".join(failures))
    print(f"{len(checked)} sources build without the toolkit")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(*sys.argv[1:])
