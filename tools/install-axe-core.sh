#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs axe-core (MPL-2.0) outside the tree, at the version and with the
# integrity that tests/web/package-lock.json pins, for the web page's browser
# test, which runs its accessibility check where it finds it. Nothing of it is
# built into or shipped with the page. The package is taken from the npm
# registry as npm would take it, checked against the lock file's sha512 and
# unpacked: no npm is needed, whose Debian package conflicts with a Node.js
# from elsewhere and whose `npm ci` in Debian 12 reads this lock file badly.
set -eu
prefix=${KAVMELO_AXE_MODULES:-/tmp/kavmelo-axe/node_modules}
exec python3 - "$(dirname "$0")/../tests/web/package-lock.json" "$prefix" <<'PYTHON'
import base64, hashlib, io, json, os, sys, tarfile, urllib.request

lock_file, prefix = sys.argv[1], sys.argv[2]
with open(lock_file, encoding="utf-8") as lock:
    package = json.load(lock)["packages"]["node_modules/axe-core"]
version, integrity = package["version"], package["integrity"]
target = os.path.join(prefix, "axe-core")
marker = os.path.join(target, ".integrity")
if os.path.exists(marker) and open(marker, encoding="utf-8").read() == integrity:
    sys.exit(0)

url = f"https://registry.npmjs.org/axe-core/-/axe-core-{version}.tgz"
with urllib.request.urlopen(url, timeout=120) as response:
    tarball = response.read()
algorithm, expected = integrity.split("-", 1)
if algorithm != "sha512" or base64.b64encode(hashlib.sha512(tarball).digest()).decode() != expected:
    sys.exit(f"install-axe-core: {url} does not match the lock file's {algorithm}")

os.makedirs(target, exist_ok=True)
with tarfile.open(fileobj=io.BytesIO(tarball), mode="r:gz") as archive:
    for member in archive.getmembers():
        # Every file of an npm package lies under package/; nothing else is taken.
        name = os.path.normpath(member.name)
        if not member.isfile() or not name.startswith("package" + os.sep):
            continue
        path = os.path.join(target, name[len("package" + os.sep):])
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(archive.extractfile(member).read())
with open(marker, "w", encoding="utf-8") as out:
    out.write(integrity)
PYTHON
