#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The Hebrew date of every day that kavmelo-cli tanakh-yomi writes, from
1948-10-26 to 2100-12-31, read back from its letters and compared with
Debian's hebcal, a calendar independent of libhdate.

    tanakh_yomi_hebrew_dates.py KAVMELO_CLI

Skipped (77) without hebcal."""
import json
import re
import shutil
import subprocess
import sys

if not shutil.which("hebcal"):
    print("skipped: no hebcal")
    sys.exit(77)

VALUES = dict(zip("אבגדהוזחטיכלמנסעפצקרשת", [*range(1, 10), *range(10, 100, 10), 100, 200, 300, 400]))
MONTHS = {"תשרי": "Tishrei", "חשוון": "Cheshvan", "כסלו": "Kislev", "טבת": "Tevet", "שבט": "Sh'vat",
          "אדר": "Adar", "אדר א׳": "Adar I", "אדר ב׳": "Adar II", "ניסן": "Nisan", "אייר": "Iyyar",
          "סיוון": "Sivan", "תמוז": "Tamuz", "אב": "Av", "אלול": "Elul"}
NUMERAL = re.compile(r"^[א-ת]*[א-ת](?:\u05F4[א-ת]|\u05F3)$")


def number(numeral):
    if not NUMERAL.match(numeral):
        raise ValueError(f"{numeral!r} is not written with geresh or gershayim")
    return sum(VALUES[c] for c in numeral if c in VALUES)


theirs = {}
for year in range(1948, 2101):
    for line in subprocess.run(["hebcal", "-d", "-x", str(year)], check=True, capture_output=True,
                               text=True).stdout.splitlines():
        m = re.match(r"(\d+)/(\d+)/(\d+) (\d+)\w\w of (.+), (\d+)$", line)
        if m:
            theirs[f"{int(m[3]):04d}-{int(m[1]):02d}-{int(m[2]):02d}"] = (int(m[4]), m[5], int(m[6]))

ours = subprocess.run([sys.argv[1], "tanakh-yomi", "--from", "1948-10-26", "--to", "2100-12-31", "--json"],
                      check=True, capture_output=True, text=True).stdout.splitlines()
faults = []
for line in ours:
    day = json.loads(line)
    words = day["hebrew_date"].split(" ")
    read = (number(words[0]), MONTHS[" ".join(words[1:-1])], 5000 + number(words[-1]))
    if theirs.get(day["date"]) != read:
        faults.append(f"{day['date']}: {day['hebrew_date']}, hebcal {theirs.get(day['date'])}")
print(f"{len(ours)} days compared, {len(faults)} differ")
for fault in faults[:20]:
    print(fault, file=sys.stderr)
sys.exit(1 if faults or len(ours) != 55584 else 0)
