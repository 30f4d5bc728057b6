// SPDX-License-Identifier: GPL-3.0-or-later
// Compares kavmelo-cli's Tanakh Yomi days (JSON lines on standard input)
// with the schedule that Hebcal publishes, read from its @hebcal/learning
// package (BSD-2-Clause) in the node_modules folder given as the argument.
// Every day must name the same seder-book, seder and part; each seder's
// first and last verse must agree but where the two are known to differ.
import { createInterface } from 'node:readline';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const modules = process.argv[2];
const { tanakhYomi } = await import(pathToFileURL(join(modules, '@hebcal/learning/dist/esm/tanakhYomiBase.js')));

// Hebcal's names of the seder-books and of the chapter-books in its verses.
const sederBooks = {
  Joshua: 6, Judges: 7, Samuel: 8, Kings: 9, Jeremiah: 10, Ezekiel: 11, Isaiah: 12, 'Minor Prophets': 13,
  Ruth: 14, Psalms: 15, Job: 16, Proverbs: 17, Ecclesiastes: 18, 'Song of Songs': 19, Lamentations: 20,
  Daniel: 21, Esther: 22, 'Ezra and Nehemiah': 23, Chronicles: 24,
};
const chapterBooks = {
  Joshua: 6, Judges: 7, 'I Samuel': 8, 'II Samuel': 9, 'I Kings': 10, 'II Kings': 11, Isaiah: 12, Jeremiah: 13,
  Ezekiel: 14, Hosea: 15, Joel: 16, Amos: 17, Obadiah: 18, Jonah: 19, Micah: 20, Nahum: 21, Habakkuk: 22,
  Zephaniah: 23, Haggai: 24, Zechariah: 25, Malachi: 26, Psalms: 27, Proverbs: 28, Job: 29, 'Song of Songs': 30,
  Ruth: 31, Lamentations: 32, Ecclesiastes: 33, Esther: 34, Daniel: 35, Ezra: 36, Nehemiah: 37,
  'I Chronicles': 38, 'II Chronicles': 39,
};

// "I Samuel 2:10-3:19", "Joshua 10:8-41", "I Kings 22:43": book, first
// chapter and verse, last chapter and verse. Hebcal writes one range with
// points.
function verses(text) {
  const m = /^(.*) (\d+)[:.](\d+)(?:-(?:(\d+)[:.])?(\d+))?$/.exec(text);
  if (!m) throw new Error(`cannot read ${text}`);
  const book = chapterBooks[m[1]];
  return [book, +m[2], +m[3], book, +(m[4] ?? m[2]), +(m[5] ?? m[3])];
}

// Every day of the range, in order: a program that stopped early has not
// been compared.
const first = new Date(Date.UTC(1948, 9, 26)), last = '2100-12-31';
let days = 0, readings = 0, lastDate = '';
const faults = [];
const verseDifferences = new Map();
for await (const line of createInterface({ input: process.stdin })) {
  const ours = JSON.parse(line);
  const expected = new Date(first.getTime() + days * 86400000).toISOString().slice(0, 10);
  if (ours.date !== expected) {
    faults.push(`day ${days + 1} is ${ours.date}, not ${expected}`);
    break;
  }
  lastDate = ours.date;
  const [y, mo, d] = ours.date.split('-').map(Number);
  const theirs = tanakhYomi(new Date(y, mo - 1, d));
  ++days;
  if (!theirs || !ours.reading) {
    if (!theirs !== !ours.reading) faults.push(`${ours.date}: Hebcal ${theirs ? theirs.verses : 'no reading'}, ours ${line}`);
    continue;
  }
  ++readings;
  const r = ours.reading;
  const [seder, part] = String(theirs.blatt).split('.').map(Number);
  const want = [sederBooks[theirs.name], seder, part ?? 0];
  const got = [r.seder_book, r.seder, r.part ?? 0];
  if (want.join() !== got.join()) {
    faults.push(`${ours.date}: Hebcal ${theirs.name} ${theirs.blatt}, ours ${got.join(' ')}`);
    continue;
  }
  const key = got.join(' ');
  const mine = [r.first_book, r.first_chapter, r.first_verse, r.last_book, r.last_chapter, r.last_verse];
  const hebcal = verses(theirs.verses);
  if (mine.join() !== hebcal.join() && !verseDifferences.has(key))
    verseDifferences.set(key, `${theirs.verses} / ours ${mine.join(' ')}`);
}

// Where the verses may differ: Hebcal stops a seder that runs into the next
// book at that book's end, and the tables close Chronicles' seder 18 with 2
// Chronicles 20:30, where Hebcal opens seder 19 with it.
const expected = [];
for (const [key, text] of verseDifferences) {
  const [book, seder] = key.split(' ').map(Number);
  const ours = text.split(' / ours ')[1].split(' ').map(Number);
  if (ours[0] !== ours[3] || (book === 24 && (seder === 18 || seder === 19))) expected.push(`${key}: ${text}`);
  else faults.push(`verses of seder-book ${book} seder ${seder}: Hebcal ${text}`);
}
if (lastDate !== last) faults.push(`the days end on ${lastDate}, not ${last}`);
console.log(`${days} days, ${readings} readings; ${expected.length} sedarim whose verses differ as known:`);
for (const line of expected) console.log(`  ${line}`);
for (const fault of faults.slice(0, 50)) console.error(fault);
if (faults.length) {
  console.error(`${faults.length} differences`);
  process.exit(1);
}
