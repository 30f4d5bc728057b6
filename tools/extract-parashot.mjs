#!/usr/bin/env node
// SPDX-License-Identifier: GPL-3.0-or-later
// Writes src/data/parashot_table.inc, the weekly portions of the Torah in the
// tables' numbering: each parasha's aliyot 1-7, maftir, weekday aliyot and
// haftarot, from Hebcal's @hebcal/leyning (BSD-2-Clause), and its Hebrew
// name as @hebcal/core (without points) and libhdate spell it.
//
//   tools/extract-parashot.mjs NODE_MODULES KAVMELO_CLI src/data
//
// It writes parashot_table.inc and special_readings.inc, the readings of a
// Shabbat that is a festival, Rosh Chodesh, Chanukah or another day with a
// maftir or haftarah of its own, from holiday-readings.json.
//
// Hebcal writes its Torah verses in the Leningrad numbering but in Exodus 20
// and Deuteronomy 5, where it counts the commandments as the tables do; its
// Prophets are Leningrad's. A built kavmelo-cli converts them, so that the
// numberings are known in one place. The combined parashot's haftarah is the
// rule of Hebcal's leyning.js written down: the second half's, but
// Nitzavim-Vayeilech reads Nitzavim's and Achrei Mot-Kedoshim has its own.
import { execFileSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [modules, cli, folder] = process.argv.slice(2);
if (!modules || !cli || !folder) {
  console.error('usage: extract-parashot.mjs NODE_MODULES KAVMELO_CLI FOLDER');
  process.exit(2);
}
const load = async (file) => (await import(pathToFileURL(join(modules, file)))).default;
const aliyot = await load('@hebcal/leyning/dist/esm/aliyot.json.js');
const holidayReadings = await load('@hebcal/leyning/dist/esm/holiday-readings.json.js');
const hebrew = (await load('@hebcal/core/dist/esm/he.po.js')).contexts[''];
const version = JSON.parse(readFileSync(join(modules, '@hebcal/leyning/package.json'))).version;

// Hebcal's names of the chapter-books, in the tables' order.
const books = [
  'Genesis', 'Exodus', 'Leviticus', 'Numbers', 'Deuteronomy', 'Joshua', 'Judges', 'I Samuel', 'II Samuel',
  'I Kings', 'II Kings', 'Isaiah', 'Jeremiah', 'Ezekiel', 'Hosea', 'Joel', 'Amos', 'Obadiah', 'Jonah', 'Micah',
  'Nahum', 'Habakkuk', 'Zephaniah', 'Haggai', 'Zechariah', 'Malachi',
];
const bookOf = (name) => {
  if (typeof name === 'number') return name;
  const index = books.indexOf(name);
  if (index < 0) throw new Error(`unknown book ${name}`);
  return index + 1;
};

// libhdate's Hebrew names, 1-61 in its order, which is Hebcal's.
const libhdateNames = execFileSync('python3', ['-c', `
import ctypes
hdate = ctypes.CDLL("libhdate.so.1")
hdate.hdate_string.restype = ctypes.c_char_p
for n in range(1, 62):
    print(hdate.hdate_string(2, n, 0, 1).decode())
`], { encoding: 'utf8' }).trimEnd().split('\n');

// Hebcal's Hebrew without points and accents; the maqaf stays.
const unpointed = (text) => text.replace(/[\u0591-\u05BD\u05BF-\u05C7]/g, '');
const hebcalHebrew = (name) =>
  hebrew[name] ? unpointed(hebrew[name][0]) : name.split('-').map(hebcalHebrew).join('-');

// Every verse of the table, in Hebcal's numbering, converted in two passes of
// kavmelo-cli batch: to sedarim in the numbering it is written in, then back
// to the tables' chapters.
const verses = [];
const verse = (book, text) => {
  const [chapter, number] = text.split(':').map(Number);
  const entry = { book, chapter, verse: number };
  verses.push(entry);
  return entry;
};
const batch = (lines, numbering) =>
  execFileSync(cli, ['batch', '--json', '--numbering', numbering], { input: lines.join('\n') + '\n', encoding: 'utf8' })
    .trimEnd()
    .split('\n')
    .map((line) => JSON.parse(line));

const span = (book, first, last) => ({ book, first: verse(book, first), last: verse(book, last) });
const haftarah = (entry) => (entry ? [entry].flat().map((part) => span(bookOf(part.k), part.b, part.e)) : []);
// A haftarah that the Sephardim or Chabad read otherwise; nothing where they
// read the Ashkenazi one.
const variant = (entry, parasha) => (entry && entry.sameas ? parasha[entry.sameas] : entry);

const parashot = Object.entries(aliyot).map(([name, parasha]) => {
  const number = parasha.combined ? 54 + Object.keys(aliyot).filter((n) => aliyot[n].combined).indexOf(name) + 1 : parasha.num;
  const book = parasha.book;
  const aliyah = (n) => span(book, ...parasha.fullkriyah[n].slice(0, 2));
  const notes = Object.entries(parasha.fullkriyah)
    .filter(([, value]) => value[2])
    .map(([n, value]) => {
      const [first, last] = /some sources use (\S+)-(\S+)/.exec(value[2]).slice(1);
      return { aliyah: +n, span: span(book, first.includes(':') ? first : `${value[0].split(':')[0]}:${first}`, last.includes(':') ? last : `${first.split(':')[0]}:${last}`) };
    });
  const from = parasha.combined && !parasha.haft ? aliyot[name === 'Nitzavim-Vayeilech' ? parasha.p1 : parasha.p2] : parasha;
  const [haft, seph, chabad] = [from.haft, from.seph, variant(from.chabad, from)];
  const libhdate = libhdateNames[number - 1];
  const shown = parasha.combined
    ? [parasha.p1, parasha.p2].map((half) => libhdateNames[aliyot[half].num - 1]).join('-')
    : libhdate;
  return {
    number, name, shown, other: [...new Set([hebcalHebrew(name), libhdate])].filter((n) => n !== shown),
    halves: parasha.combined ? [parasha.num1, parasha.num2] : [0, 0],
    aliyot: [1, 2, 3, 4, 5, 6, 7].map(aliyah),
    maftir: parasha.fullkriyah.M ? aliyah('M') : null,
    weekday: parasha.weekday ? [1, 2, 3].map((n) => span(book, ...parasha.weekday[n])) : [],
    haftarot: [haftarah(haft), haftarah(seph), haftarah(chabad)],
    notes,
  };
});

// The Shabbatot with readings of their own, as Hebcal names them: a
// festival's whole reading, or the maftir, the seventh aliyah and the
// haftarah that replace the parasha's. An aliyah 7 given alone is read after
// the parasha's 6 and 7 read as one; Sukkot's Shabbat of Chol haMoed has a
// maftir for each of its days.
const specialKeys = [
  'Rosh Hashana I (on Shabbat)', 'Yom Kippur (on Shabbat)', 'Sukkot I (on Shabbat)', 'Sukkot Shabbat Chol ha-Moed',
  'Shmini Atzeret (on Shabbat)', 'Simchat Torah (on Shabbat)', 'Pesach I (on Shabbat)', 'Pesach Shabbat Chol ha-Moed',
  'Pesach VII (on Shabbat)', 'Pesach VIII (on Shabbat)', 'Shavuot II (on Shabbat)',
  'Shabbat Shekalim', 'Shabbat Shekalim (on Rosh Chodesh)', 'Shabbat Zachor', 'Shabbat Parah', 'Shabbat HaChodesh',
  'Shabbat HaChodesh (on Rosh Chodesh)', 'Shabbat HaGadol', 'Shabbat Shuva (with Vayeilech)',
  "Shabbat Shuva (with Ha'azinu)", 'Shabbat Rosh Chodesh', 'Shabbat Machar Chodesh', 'Shabbat Rosh Chodesh Chanukah',
  ...[1, 2, 3, 4, 5, 7, 8].map((day) => `Chanukah Day ${day} (on Shabbat)`),
  'Pinchas occurring after 17 Tammuz', 'Kedoshim following Special Shabbat', 'Masei on Shabbat Rosh Chodesh',
  'Ki Teitzei with 3rd Haftarah of Consolation',
];
const specials = specialKeys.map((key) => {
  const reading = holidayReadings[key];
  if (!reading) throw new Error(`no reading ${key}`);
  const torah = reading.fullkriyah ?? {};
  const part = (entry) => (entry ? span(bookOf(entry.k), entry.b, entry.e) : null);
  return {
    key,
    aliyot: [1, 2, 3, 4, 5, 6, 7, 8].map((n) => part(torah[n])),
    maftir: torah.M ? [part(torah.M)] : [1, 2, 3, 4, 5].map((day) => part(torah[`M-day${day}`])),
    haftarot: [haftarah(reading.haft), haftarah(reading.seph)],
  };
});

// Exodus 20 and Deuteronomy 5 are the tables'; every other verse Leningrad's.
const tables = (v) => (v.book === 2 && v.chapter === 20) || (v.book === 5 && v.chapter === 5);
const toSedarim = (list, numbering) => batch(list.map((v) => `to-sedarim\t${v.book}\t${v.chapter}\t${v.verse}`), numbering);
const byNumbering = [verses.filter(tables), verses.filter((v) => !tables(v))];
const sedarim = [toSedarim(byNumbering[0], 'tables'), toSedarim(byNumbering[1], 'wlc')];
byNumbering.forEach((list, i) => {
  const back = batch(sedarim[i].map((s) => `to-chapters\t${s.book}\t${s.unit}\t${s.verse}`), 'tables');
  list.forEach((v, j) => {
    if (back[j].error || sedarim[i][j].error) throw new Error(`cannot convert ${JSON.stringify(v)}`);
    v.chapter = back[j].unit;
    v.verse = back[j].verse;
  });
});

// std::array is an aggregate that holds a C array: two braces a list.
const array = (items) => `{{${items.join(', ')}}}`;
const spanText = (s) => `{${s.book}, ${s.first.chapter}, ${s.first.verse}, ${s.last.chapter}, ${s.last.verse}}`;
const spans = (list) => array(list.map(spanText));
const text = (t) => `u"${t}"`;
const maybe = (s) => (s ? spanText(s) : '{}');
const header = [
  '// SPDX-License-Identifier: BSD-2-Clause',
  `// Generated by tools/extract-parashot.mjs from @hebcal/leyning ${version} (BSD-2-Clause,`,
  '// Copyright (c) Michael J. Radwin); do not edit.',
];
writeFileSync(join(folder, 'special_readings.inc'), [
  ...header,
  '// Each row: Hebcal\'s name of the day, aliyot 1-8 where the day reads its own,',
  '// the maftir (by the day of Chol haMoed for Sukkot), the haftarot (Ashkenazi,',
  '// Sephardi where it differs); in the tables\' numbering.',
  '// clang-format off',
  ...specials.map((r) => `{${text(r.key)}, ${array(r.aliyot.map(maybe))}, ${array(r.maftir.map(maybe))}, ${array(r.haftarot.map(spans))}},`),
  '// clang-format on',
].join('\n') + '\n');
const out = [
  '// SPDX-License-Identifier: BSD-2-Clause',
  `// Generated by tools/extract-parashot.mjs from @hebcal/leyning ${version} (BSD-2-Clause,`,
  '// Copyright (c) Michael J. Radwin) and libhdate\'s Hebrew names; do not edit.',
  '// Each row: libhdate\'s number, Hebcal\'s English name, the Hebrew name shown,',
  '// the other spellings, the two halves of a combined parasha, aliyot 1-7,',
  '// maftir, weekday aliyot, haftarot (Ashkenazi, Sephardi, Chabad), and the',
  '// aliyot that some sources end otherwise; in the tables\' numbering.',
  '// clang-format off',
];
for (const p of parashot) {
  out.push(`{${p.number}, ${text(p.name)}, ${text(p.shown)}, ${array(p.other.map(text))}, ${array(p.halves)},`);
  out.push(`  ${spans(p.aliyot)},`);
  out.push(`  ${p.maftir ? spanText(p.maftir) : '{}'}, ${spans(p.weekday)},`);
  out.push(`  ${array(p.haftarot.map(spans))},`);
  out.push(`  ${array(p.notes.map((n) => `{${n.aliyah}, ${spanText(n.span)}}`))}},`);
}
out.push('// clang-format on');
writeFileSync(join(folder, 'parashot_table.inc'), out.join('\n') + '\n');
