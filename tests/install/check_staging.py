#!/usr/bin/env python3
"""Installs the build into a staging directory (DESTDIR) and checks the tree:
exactly the expected files, a desktop entry and metainfo that their
validators accept and that agree with each other and with the window's link,
and the version block of the installed binary.
Usage: check_staging.py CMAKE BUILD_DIR APP_ID WEB_ADDRESS UI_FILE VERSION_CHECK OBJCOPY VERSION"""

import configparser
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree


def expected_files(app_id):
    icons = [f"usr/share/icons/hicolor/{size}x{size}/apps/{app_id}.png" for size in (16, 32, 48, 128)]
    return sorted([
        "usr/bin/quorvelt",
        f"usr/share/applications/{app_id}.desktop",
        f"usr/share/metainfo/{app_id}.metainfo.xml",
        f"usr/share/icons/hicolor/scalable/apps/{app_id}.svg",
        *icons,
    ])


def installed_files(root):
    found = []
    for directory, _, files in os.walk(root):
        found += [os.path.relpath(os.path.join(directory, name), root) for name in files]
    return sorted(found)


def run(*command):
    result = subprocess.run(command, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{command[0]} failed ({result.returncode}):\n{result.stdout}{result.stderr}")
    return result.stdout


def main(cmake, build, app_id, web_address, description, version_check, objcopy, version):
    with tempfile.TemporaryDirectory() as stage:
        run("env", f"DESTDIR={stage}", cmake, "--install", build, "--prefix", "/usr")
        files = installed_files(stage)
        if files != expected_files(app_id):
            sys.exit(f"installed tree differs:\n  got      {files}\n  expected {expected_files(app_id)}")

        desktop = os.path.join(stage, f"usr/share/applications/{app_id}.desktop")
        metainfo = os.path.join(stage, f"usr/share/metainfo/{app_id}.metainfo.xml")
        run("desktop-file-validate", desktop)
        run("appstreamcli", "validate", "--no-net", metainfo)

        entry = configparser.ConfigParser(interpolation=None)
        entry.optionxform = str
        entry.read(desktop, encoding="utf-8")
        group = entry["Desktop Entry"]
        checks = {
            "Name": group.get("Name") == "Quorvelt",
            "Categories": group.get("Categories") == "Network;Utility;",
            "Icon": group.get("Icon") == app_id,
            "Exec": group.get("Exec") == "quorvelt",
            "StartupWMClass": group.get("StartupWMClass") == "quorvelt",
            "Comment[es]": bool(group.get("Comment[es]")) and bool(group.get("Comment")),
        }

        component = ElementTree.parse(metainfo).getroot()
        checks.update({
            "metainfo id": component.findtext("id") == app_id,
            "launchable": component.findtext("launchable") == f"{app_id}.desktop",
            "binary": component.findtext("provides/binary") == "quorvelt",
            "homepage": component.findtext("url[@type='homepage']") == web_address,
            "release": component.find("releases/release").get("version") == version,
            "licences": (component.findtext("metadata_license"), component.findtext("project_license"))
            == ("CC0-1.0", "MIT"),
        })
        # The homepage is the address that the window's link opens.
        with open(description, encoding="utf-8") as window:
            checks["link address"] = f"versiones en {web_address}'" in window.read()

        failed = [name for name, ok in checks.items() if not ok]
        if failed:
            sys.exit(f"wrong values: {', '.join(failed)}")

        run(sys.executable, version_check, objcopy, os.path.join(stage, "usr/bin/quorvelt"), version)
    print("staging install is as expected")


if __name__ == "__main__":
    if len(sys.argv) != 9:
        sys.exit(__doc__)
    main(*sys.argv[1:])
