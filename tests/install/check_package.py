#!/usr/bin/env python3
"""Builds the Debian package with CPack into a scratch directory and checks
it: lintian finds no errors, the control fields are right (the library
dependencies computed, not typed), and it holds exactly the installed tree
plus the copyright, changelog and manual page.
Usage: check_package.py CPACK BUILD_DIR APP_ID VERSION"""

import glob
import subprocess
import sys
import tempfile

from check_staging import expected_files, run

DEBIAN_FILES = [
    "usr/share/doc/quorvelt/changelog.gz",
    "usr/share/doc/quorvelt/copyright",
    "usr/share/man/man1/quorvelt.1.gz",
]


def main(cpack, build, app_id, version):
    with tempfile.TemporaryDirectory() as out:
        run(cpack, "-G", "DEB", "-B", out, "--config", f"{build}/CPackConfig.cmake")
        packages = glob.glob(f"{out}/*.deb")
        if [p.rsplit("/", 1)[-1] for p in packages] != [f"quorvelt_{version}_amd64.deb"]:
            sys.exit(f"unexpected packages: {packages}")
        package = packages[0]

        run("lintian", "--fail-on", "error", package)

        fields = {name: run("dpkg-deb", "-f", package, name).strip()
                  for name in ("Package", "Version", "Maintainer", "Section", "Depends", "Recommends",
                               "Description")}
        checks = {
            "Package": fields["Package"] == "quorvelt",
            "Version": fields["Version"] == version,
            "Maintainer": fields["Maintainer"].endswith(">") and "<" in fields["Maintainer"],
            "Section": fields["Section"] == "net",
            "Depends on Qt": "libqt6widgets6 (>=" in fields["Depends"],
            "Depends on libc": "libc6 (>=" in fields["Depends"],
            "Recommends the translations": "qt6-translations-l10n" in fields["Recommends"],
            "Description": fields["Description"].startswith("look up host names")
            and "\n" in fields["Description"],
        }
        failed = [name for name, ok in checks.items() if not ok]
        if failed:
            sys.exit(f"wrong control fields: {', '.join(failed)}\n{fields}")

        names = subprocess.run(["dpkg-deb", "-c", package], capture_output=True, text=True,
                               check=True).stdout.splitlines()
        files = sorted(line.split()[-1].removeprefix("./") for line in names if not line.startswith("d"))
        if files != sorted(expected_files(app_id) + DEBIAN_FILES):
            sys.exit(f"package holds:\n  {files}")
    print("package is as expected")


if __name__ == "__main__":
    if len(sys.argv) != 5:
        sys.exit(__doc__)
    main(*sys.argv[1:])
