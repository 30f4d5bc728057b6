#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""What the page loads before its first verse text, as a static host's gzip
sends it: the page, its style and scripts, the module, the manifest and the
icon, and the two faces of the fields and results (the verse text's face
comes with the first text). At most 300 KB.

    page_size.py PAGE_FOLDER"""

import gzip
import os
import sys

FIRST_LOAD = ["index.html", "style.css", "core.js", "kavmelo.js", "page.js", "kavmelo.wasm",
              "manifest.webmanifest", "icon.svg", "fonts/FrankRuehlCLM-Medium.ttf", "fonts/FrankRuehlCLM-Bold.ttf"]
LIMIT = 300 * 1024


def main():
    folder = sys.argv[1]
    total = 0
    for name in FIRST_LOAD:
        with open(os.path.join(folder, name), "rb") as file:
            packed = len(gzip.compress(file.read(), compresslevel=6))
        print(f"{name}: {packed / 1024:.1f} KB gzip")
        total += packed
    print(f"first load: {total / 1024:.1f} KB gzip, at most {LIMIT // 1024} KB")
    return 0 if total <= LIMIT else 1


if __name__ == "__main__":
    sys.exit(main())
