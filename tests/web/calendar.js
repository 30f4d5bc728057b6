// SPDX-License-Identifier: GPL-3.0-or-later
// The Hebrew calendar of the web module (libhdate compiled with it) against
// the native one's: the daily seder of every day the schedule knows, and the
// Shabbat readings of every year the weekly portions know, in Israel and
// abroad, byte for byte as the native kavmelo-cli writes them with --json.
// Where no native program is given (an empty or missing NATIVE_CLI), the
// ranges of FOLDER's tanakh-yomi.json, parasha.json and
// parasha-diaspora.json instead (tools/whole-outputs.sh).
//   node calendar.js MODULE CORE_JS NATIVE_CLI FOLDER
'use strict';
const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');

const [moduleFile, coreFile, nativeCli, folder] = process.argv.slice(2);
const native = nativeCli && fs.existsSync(nativeCli);
const cases = [
    ['tanakh-yomi', '1948-10-26', '2440-09-26', '2026-09-01', '2027-09-30', (k, a, b) => k.tanakhYomiLines(a, b)],
    ['parasha', '1900-01-01', '2399-12-31', '2026-09-01', '2028-09-30', (k, a, b) => k.parashaLines(a, b, false)],
    ['parasha-diaspora', '1900-01-01', '2399-12-31', '2026-09-01', '2028-09-30', (k, a, b) => k.parashaLines(a, b, true)],
];
if (!native && !fs.existsSync(path.join(folder, 'tanakh-yomi.json'))) {
    console.log(`skipped: neither a native kavmelo-cli (${nativeCli}) nor whole-Bible outputs in ${folder}`);
    process.exit(77);
}

require(moduleFile)().then((module) => {
    const kavmelo = require(coreFile).wrapKavmelo(module);
    let failed = 0;
    for (const [name, from, to, folderFrom, folderTo, answer] of cases) {
        const [first, last] = native ? [from, to] : [folderFrom, folderTo];
        const command = name.replace('-diaspora', '');
        const expected = native
            ? childProcess.execFileSync(nativeCli, [command, '--from', first, '--to', last, '--json',
                ...(name.endsWith('diaspora') ? ['--diaspora'] : [])], { encoding: 'utf8', maxBuffer: 1 << 28 })
            : fs.readFileSync(path.join(folder, `${name}.json`), 'utf8');
        const got = answer(kavmelo, first, last).split('\n');
        const want = expected.split('\n');
        let mismatches = Math.abs(got.length - want.length);
        for (let i = 0; i < Math.min(got.length, want.length); ++i) {
            if (got[i] !== want[i] && ++mismatches <= 3)
                console.log(`${name} line ${i + 1}:\n  web:    ${got[i]}\n  native: ${want[i]}`);
        }
        console.log(`${name} ${first} to ${last}: ${want.length - 1} lines, ${mismatches} mismatches`);
        if (mismatches)
            ++failed;
    }
    process.exit(failed ? 1 : 0);
});
