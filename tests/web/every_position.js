// SPDX-License-Identifier: GPL-3.0-or-later
// Every position of the whole Bible, both ways, answered by the web module
// as the command line answers it: each line of FOLDER/input (a batch of four
// fields a line) pressed through the page's functions and its answer
// compared byte for byte with the line of FOLDER/batch.json, and with the
// verses' text with FOLDER/batch-text-FORM.json for each form. FOLDER is one
// that tools/whole-outputs.sh wrote from the native build of the same tree.
//   node every_position.js MODULE CORE_JS VERSE_TEXT FOLDER
'use strict';
const fs = require('fs');
const path = require('path');

const [moduleFile, coreFile, verseText, folder] = process.argv.slice(2);
if (!fs.existsSync(path.join(folder, 'input')) || !fs.existsSync(path.join(folder, 'batch.json'))) {
    console.log(`skipped: no whole-Bible outputs in ${folder} (tools/whole-outputs.sh writes them)`);
    process.exit(77);
}
const lines = (file) => fs.readFileSync(file, 'utf8').split('\n').slice(0, -1);

require(moduleFile)().then((module) => {
    const kavmelo = require(coreFile).wrapKavmelo(module);
    const input = lines(path.join(folder, 'input'));
    const started = Date.now();
    let failed = 0;
    const compare = (name, textForm) => {
        const file = path.join(folder, name);
        if (!fs.existsSync(file))
            return;
        const expected = lines(file);
        let mismatches = 0;
        if (expected.length !== input.length) {
            console.log(`${name}: ${expected.length} answers for ${input.length} lines`);
            ++failed;
            return;
        }
        input.forEach((line, i) => {
            const [direction, book, unit, verse] = line.split('\t');
            const answer = kavmelo.pressLine(direction === 'to-chapters', book, unit, verse, textForm);
            if (answer !== expected[i] + '\n') {
                if (++mismatches <= 5)
                    console.log(`${name} line ${i + 1} (${line}):\n  web:    ${answer.trimEnd()}\n  native: ${expected[i]}`);
            }
        });
        console.log(`${name}: ${input.length} lines, ${mismatches} mismatches`);
        if (mismatches)
            ++failed;
    };
    compare('batch.json', -1);
    if (!kavmelo.addVerseLines(1, fs.readFileSync(verseText)))
        throw new Error(`${verseText} is not the whole text`);
    ['full', 'pointed', 'consonants'].forEach((form, n) => compare(`batch-text-${form}.json`, n));
    console.log(`${((Date.now() - started) / 1000).toFixed(1)} s`);
    process.exit(failed ? 1 : 0);
});
