// SPDX-License-Identifier: GPL-3.0-or-later
// Compares kavmelo-cli parasha with Hebcal's @hebcal/leyning and
// @hebcal/core (BSD-2-Clause), in the node_modules folder given first; the
// program is the second argument. Hebcal writes the Torah in the Leningrad
// numbering but in Exodus 20 and Deuteronomy 5, where it counts as the tables
// do, and the Prophets in the Leningrad numbering: each verse is compared in
// the numbering it is written in.
import { execFileSync } from 'node:child_process';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

const [modules, cli] = process.argv.slice(2);
const load = async (file) => import(pathToFileURL(join(modules, file)));
const aliyot = (await load('@hebcal/leyning/dist/esm/aliyot.json.js')).default;
const { HDate, getSedra } = await load('@hebcal/core/dist/esm/index.js');
const { getLeyningOnDate } = await load('@hebcal/leyning/dist/esm/index.js');

const books = [
  'Genesis', 'Exodus', 'Leviticus', 'Numbers', 'Deuteronomy', 'Joshua', 'Judges', 'I Samuel', 'II Samuel',
  'I Kings', 'II Kings', 'Isaiah', 'Jeremiah', 'Ezekiel', 'Hosea', 'Joel', 'Amos', 'Obadiah', 'Jonah', 'Micah',
  'Nahum', 'Habakkuk', 'Zephaniah', 'Haggai', 'Zechariah', 'Malachi',
];
const faults = [];
const run = (args) =>
  execFileSync(cli, args, { encoding: 'utf8', maxBuffer: 1 << 28 }).trimEnd().split('\n').map((l) => JSON.parse(l));

// Our span against Hebcal's first and last verse, written in book `book`.
const tablesChapter = (book, chapter) => (book === 2 && chapter === 20) || (book === 5 && chapter === 5);
function compare(where, ours, book, first, last) {
  if (!ours) return faults.push(`${where}: missing`);
  const [osisFirst, osisLast] = ours.osis.split('-').map((v) => v.split('.').slice(1).map(Number));
  const at = (text, osis, chapter, verse) => {
    const [c, v] = text.split(':').map(Number);
    const mine = tablesChapter(book, c) ? [chapter, verse] : osis;
    return mine[0] === c && mine[1] === v;
  };
  if (ours.book !== book || !at(first, osisFirst, ours.first_chapter, ours.first_verse)
      || !at(last, osisLast, ours.last_chapter, ours.last_verse))
    faults.push(`${where}: Hebcal ${books[book - 1]} ${first}-${last}, ours ${JSON.stringify(ours)}`);
}
function compareHaftarah(where, ours, haft) {
  const parts = haft ? [haft].flat() : [];
  if (ours.length !== parts.length) return faults.push(`${where}: Hebcal ${parts.length} parts, ours ${ours.length}`);
  parts.forEach((part, i) => compare(`${where} part ${i + 1}`, ours[i], books.indexOf(part.k) + 1, part.b, part.e));
}

// Every parasha's table, by its English name.
let spans = 0;
for (const [name, parasha] of Object.entries(aliyot)) {
  const [ours] = run(['parasha', name, '--json']);
  if (ours.name !== name) faults.push(`${name}: answered ${ours.name}`);
  for (let n = 1; n <= 7; ++n, ++spans) compare(`${name} ${n}`, ours.aliyot[n - 1], parasha.book, ...parasha.fullkriyah[n]);
  if (parasha.fullkriyah.M) compare(`${name} maftir`, ours.maftir[0], parasha.book, ...parasha.fullkriyah.M);
  else if (ours.maftir.length) faults.push(`${name}: a maftir that Hebcal does not have`);
  for (let n = 1; n <= 3 && parasha.weekday; ++n, ++spans)
    compare(`${name} weekday ${n}`, ours.weekday[n - 1], parasha.book, ...parasha.weekday[n]);
  // The pairs without a haftarah of their own read one of their halves':
  // Hebcal's getHaftaraKey.
  const from = parasha.combined && !parasha.haft ? aliyot[name === 'Nitzavim-Vayeilech' ? parasha.p1 : parasha.p2] : parasha;
  compareHaftarah(`${name} haftarah`, ours.haftarah, from.haft);
  compareHaftarah(`${name} Sephardi haftarah`, ours.haftarah_sephardi, from.seph ?? from.haft);
  const notes = Object.entries(parasha.fullkriyah).filter(([, v]) => v[2]).length;
  if (ours.some_sources.length !== notes) faults.push(`${name}: ${ours.some_sources.length} notes, Hebcal ${notes}`);
}

// The reading of the day as getLeyningOnDate gives it: aliyot, maftir and
// haftarot, the festival's or the parasha's with the day's own.
let specials = 0;
function compareDay(where, ours, hd, il) {
  const theirs = getLeyningOnDate(hd, il);
  if (!theirs) return faults.push(`${where}: no reading in Hebcal`);
  const torah = theirs.fullkriyah ?? {};
  const aliyot = Object.keys(torah).filter((n) => /^[0-9]$/.test(n));
  if (aliyot.length !== ours.aliyot.length) faults.push(`${where}: ${aliyot.length} aliyot, ours ${ours.aliyot.length}`);
  aliyot.forEach((n, i) => compare(`${where} aliyah ${n}`, ours.aliyot[i], books.indexOf(torah[n].k) + 1, torah[n].b, torah[n].e));
  if (torah.M) compare(`${where} maftir`, ours.maftir[0], books.indexOf(torah.M.k) + 1, torah.M.b, torah.M.e);
  else if (ours.maftir.length) faults.push(`${where}: a maftir that Hebcal does not have`);
  compareHaftarah(`${where} haftarah`, ours.haftarah, theirs.haft);
  compareHaftarah(`${where} Sephardi haftarah`, ours.haftarah_sephardi, theirs.seph ?? theirs.haft);
  if (theirs.reason && Object.keys(theirs.reason).length) ++specials;
}

// Every Shabbat of the range, in Israel and abroad, against Sedra: a
// festival's name where Hebcal gives the festival, else the parasha.
let shabbatot = 0, festivals = 0;
for (const diaspora of [false, true]) {
  const answers = run(['parasha', '--from', '1948-01-01', '--to', '2100-12-31', '--json', ...(diaspora ? ['--diaspora'] : [])]);
  for (const ours of answers) {
    ++shabbatot;
    const [y, m, d] = ours.date.split('-').map(Number);
    const hd = new HDate(new Date(y, m - 1, d));
    const theirs = getSedra(hd.getFullYear(), !diaspora).lookup(hd);
    const want = theirs.chag ? theirs.parsha[0] : theirs.parsha.join('-');
    const got = theirs.chag ? ours.festival : ours.name;
    if (theirs.chag) ++festivals;
    const where = `${ours.date} ${diaspora ? 'abroad' : 'Israel'}`;
    if (got !== want) faults.push(`${where}: Hebcal ${want}, ours ${ours.festival ?? ours.name}`);
    else compareDay(where, ours, hd, !diaspora);
  }
  if (answers[0].date !== '1948-01-03' || answers.at(-1).date !== '2100-12-25')
    faults.push(`the Shabbatot run from ${answers[0].date} to ${answers.at(-1).date}`);
}
console.log(`${Object.keys(aliyot).length} parashot, ${spans} aliyot; ${shabbatot} Shabbatot, ${festivals} of them festivals, ${specials} with a reading of the day's own`);
for (const fault of faults.slice(0, 50)) console.error(fault);
if (faults.length) {
  console.error(`${faults.length} differences`);
  process.exit(1);
}
