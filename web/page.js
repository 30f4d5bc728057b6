// SPDX-License-Identifier: GPL-3.0-or-later
// The page's two windows in one: the direction and the book list above, the
// verse window below. What the windows' controls show, and each message
// box, comes from the core (web/core.js); the captions that the windows
// hold themselves (frames, buttons, the text forms) stand in index.html.
'use strict';

const byId = (id) => document.getElementById(id);

// The sections of the book lists, as the book choice window heads its
// columns: the last book of the Torah and of the Prophets in each list.
const Sections = { 'to-chapters': [5, 13], 'to-sedarim': [5, 26] };
const SectionNames = ['תורה', 'נביאים', 'כתובים'];

// Controls of the verse window shown as text, by their names in the window.
const Labels = ['lblSefer', 'lblInPrkOrSdr', 'lblInPsk', 'Label4', 'lblBookName', 'lblOutPrkOrSdr', 'lblPrkRes',
    'lblOutPsk', 'lblPskRes', 'lblParasha', 'lblOpeningPskInSeder', 'lblMsg', 'lblNumbering'];

let kavmelo = null;
let state = null;

const direction = () => document.querySelector('input[name="direction"]:checked').value;
const toChapters = () => direction() === 'to-chapters';

function render(shown) {
    state = shown;
    for (const name of Labels) {
        const element = byId(name);
        element.textContent = shown[name].read;
        element.hidden = !shown[name].visible;
    }
    for (const name of ['txtSdr', 'txtPsk']) {
        const field = byId(name);
        if (field.value !== shown[name].text)
            field.value = shown[name].text;
        field.disabled = !shown[name].enabled;
        field.closest('.field').hidden = !shown[name].visible;
    }
    // A scroll without sedarim has the verse field alone, named by the
    // window's one prompt.
    const prompt = byId('lblInPrkOrSdr');
    const unitShown = shown.txtSdr.visible;
    byId(unitShown ? 'txtSdr' : 'txtPsk').before(prompt);
    prompt.htmlFor = unitShown ? 'txtSdr' : 'txtPsk';
    // A new answer's menu opens closed, as a context menu does.
    byId('copyMenu').open = false;
    showVerseText(shown);
}

// The result's copy entries, each a button that puts its text on the
// clipboard and says so.
function showCopies(shown) {
    const copies = byId('copies');
    byId('copyMenu').hidden = !shown.copies.length;
    copies.replaceChildren(...shown.copies.map((copy) => {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = copy.caption;
        button.addEventListener('click', async () => {
            try {
                await navigator.clipboard.writeText(copy.text);
                byId('spoken').textContent = copy.notice;
            } catch (error) {
                console.warn('Kavmelo: nothing copied', error);
            }
        });
        return button;
    }));
}

function showVerseText(shown) {
    showCopies(shown);
    const box = byId('txtVerseText');
    box.textContent = shown.verseTextBox.text;
    byId('spokenVerseText').textContent = shown.spokenVerse;
    for (const option of document.querySelectorAll('input[name="textForm"]'))
        option.checked = Number(option.value) === shown.textForm;
}

function focusField() {
    if (state.focus)
        byId(state.focus).focus();
}

function fillBooks() {
    const list = kavmelo.bookList(toChapters());
    const select = byId('book');
    select.replaceChildren();
    const [torah, prophets] = Sections[direction()];
    let group = null;
    for (const book of list.books) {
        const section = book.number <= torah ? 0 : book.number <= prophets ? 1 : 2;
        if (!group || group.dataset.section !== String(section)) {
            group = document.createElement('optgroup');
            group.label = SectionNames[section];
            group.dataset.section = String(section);
            select.append(group);
        }
        const option = new Option(book.name, String(book.number));
        group.append(option);
    }
    select.value = '1';
}

function enterBook() {
    const shown = kavmelo.enterVerseWindow(toChapters(), Number(byId('book').value));
    render(shown);
    byId('spoken').textContent = '';
    // The book's text fetched and unpacked while its verse is typed, so that
    // the first Do shows it at once.
    if (shown.textBook && !kavmelo.hasVerseLines(shown.textBook))
        verseLinesOf(shown.textBook).catch((error) => console.warn('Kavmelo: no text yet', error));
}

// The message boxes of a refusal, one after the other, each modal; then the
// focus where the window puts it.
async function showBoxes(boxes) {
    const dialog = byId('messageBox');
    for (const box of boxes) {
        byId('messageText').textContent = box.text;
        dialog.classList.toggle('error', box.kind === 'error');
        await new Promise((closed) => {
            dialog.addEventListener('close', closed, { once: true });
            dialog.showModal();
        });
    }
}

// Each book's text is fetched the first time a verse of it is found.
const fetchedBooks = new Map();
function verseLinesOf(book) {
    if (!fetchedBooks.has(book)) {
        const name = `text/${String(book).padStart(2, '0')}.tsv.gz`;
        fetchedBooks.set(book, fetch(name).then(async (response) => {
            if (!response.ok)
                throw new Error(`${name}: ${response.status}`);
            const unpacked = response.body.pipeThrough(new DecompressionStream('gzip'));
            const bytes = new Uint8Array(await new Response(unpacked).arrayBuffer());
            if (!kavmelo.addVerseLines(book, bytes))
                throw new Error(`${name} is not the book's text`);
        }).catch((error) => {
            fetchedBooks.delete(book);
            throw error;
        }));
    }
    return fetchedBooks.get(book);
}

async function showTextOf(shown) {
    const book = shown.verseBook;
    if (!book || kavmelo.hasVerseLines(book))
        return;
    try {
        await verseLinesOf(book);
    } catch (error) {
        console.error(error);
        return;
    }
    // Still the same answer on the screen: show its text.
    if (state === shown)
        showVerseText(state = kavmelo.chooseTextForm(shown.textForm));
}

// The civil date of the local clock, which does not move on at nightfall.
function today() {
    const now = new Date();
    const two = (n) => String(n).padStart(2, '0');
    return `${now.getFullYear()}-${two(now.getMonth() + 1)}-${two(now.getDate())}`;
}

// The menu entry for the day's seder: the verse window for its book, from
// sedarim, the seder typed and Do pressed; or the message box of a day
// without a reading, the focus back on the book list.
async function showDaysSeder(date) {
    const shown = kavmelo.daysSeder(date, today());
    if (!shown)
        return;
    if (shown.boxes.length) {
        await showBoxes(shown.boxes);
        byId('book').focus();
        return;
    }
    await openVerseWindowAt(shown, shown.toChapters ? 'optSdrToPrk' : 'optPrkToSdr');
}

// The verse window at an answer that the core opened it with: the direction
// `option` chosen (its book list filled anew where it changes), the answer's
// book, the answer shown and spoken, Do focused, and the verse's text.
async function openVerseWindowAt(shown, option) {
    const chosen = byId(option);
    if (!chosen.checked) {
        chosen.checked = true;
        fillBooks();
    }
    byId('book').value = String(shown.book);
    render(shown);
    byId('cmdDo').focus();
    announce(shown);
    await showTextOf(shown);
}

// Said once by a screen reader: emptied first, so that the same answer
// twice is said twice.
function announce(shown) {
    byId('spoken').textContent = '';
    requestAnimationFrame(() => { byId('spoken').textContent = shown.spoken; });
}

// The numbering menu of the book choice window, its choice kept by the
// browser as the window keeps it.
const NumberingKey = 'kavmelo.numbering';
function fillNumbering() {
    const menu = kavmelo.numberingMenu();
    const select = byId('numbering');
    select.replaceChildren(...menu.entries.map((entry) => new Option(entry.caption, entry.name)));
    let kept = null;
    try {
        kept = localStorage.getItem(NumberingKey);
    } catch (error) {
        console.warn('Kavmelo: no kept choices', error);
    }
    select.value = kept && kavmelo.chooseNumbering(kept) ? kept : menu.chosen;
    select.addEventListener('change', () => {
        if (!kavmelo.chooseNumbering(select.value))
            return;
        try {
            localStorage.setItem(NumberingKey, select.value);
        } catch (error) {
            console.warn('Kavmelo: the numbering not kept', error);
        }
    });
}

// The verse window's result captions, for a reference's answer: the book,
// the unit of the division converted to, the verse.
const ReferenceCaptions = { book: 'הפסוק המבוקש נמצא בספר:', chapter: 'בפרק:', seder: 'בסדר:', verse: 'בפסוק:' };
const AliyahOrdinals = ['ראשונה', 'שנייה', 'שלישית', 'רביעית', 'חמישית', 'שישית', 'שביעית'];

function element(tag, className, text) {
    const made = document.createElement(tag);
    if (className)
        made.className = className;
    if (text !== undefined)
        made.textContent = text;
    return made;
}

// One verse of a reference's answer, as the verse window shows its result.
// A range's last verse leaves out the message line that its first has shown.
function referenceVerse(verse, toChapters, heading, sameMessage) {
    const block = element('div', 'reference-verse');
    if (heading)
        block.append(element('h3', '', heading));
    const book = element('p', 'result-line');
    book.append(element('span', '', ReferenceCaptions.book), element('span', 'found', verse.book_name));
    const place = element('p', 'result-line');
    place.append(element('span', '', toChapters ? ReferenceCaptions.chapter : ReferenceCaptions.seder),
        element('span', 'found', verse.unit_text), element('span', '', ReferenceCaptions.verse),
        element('span', 'found', verse.verse_text));
    block.append(book, place);
    if (verse.parasha) {
        const aliyah = AliyahOrdinals[verse.parasha.aliyah - 1];
        block.append(element('p', 'parasha',
            `פרשת ${verse.parasha.name_he}` + (aliyah ? `, עלייה ${aliyah}` : '')));
    }
    if (verse.opening)
        block.append(element('p', 'opening', verse.opening));
    if (verse.message && verse.message !== sameMessage)
        block.append(element('p', 'message-line', verse.message));
    return block;
}

// A reference typed in one field, each part of it answered as the command
// line answers it.
function showReference() {
    const result = byId('referenceResult');
    const answer = kavmelo.convertReference(byId('txtReference').value);
    const shown = [];
    if (answer.unread !== undefined) {
        const why = element('p', 'reference-error', answer.unread);
        why.lang = 'en';
        why.dir = 'ltr';
        shown.push(why);
    } else {
        for (const line of answer.answer.split('\n').filter((part) => part)) {
            const part = JSON.parse(line);
            if (part.error !== undefined) {
                shown.push(element('p', 'reference-error', part.error));
                if (part.hint)
                    shown.push(element('p', 'reference-hint', part.hint));
            } else if (part.first) {
                const range = element('div', 'reference-range');
                range.append(referenceVerse(part.first, answer.toChapters, 'מ־'),
                    referenceVerse(part.last, answer.toChapters, 'עד', part.first.message),
                    element('p', 'units', (answer.toChapters ? 'בפרקים: ' : 'בסדרים: ') + part.units.join(', ')));
                shown.push(range);
            } else {
                shown.push(referenceVerse(part, answer.toChapters));
            }
        }
    }
    result.replaceChildren(...shown);
    byId('spoken').textContent = '';
    requestAnimationFrame(() => { byId('spoken').textContent = result.innerText; });
}

// A verse's text with its large, small and suspended letters drawn so, each
// letter with the marks on it.
const SizedClasses = ['large-letter', 'small-letter', 'suspended-letter'];
function sizedText(text, sized) {
    const pieces = [];
    let from = 0;
    for (const [at, size] of sized) {
        let end = at + 1;
        while (end < text.length && /\p{Mn}/u.test(text[end]))
            ++end;
        pieces.push(text.slice(from, at), element('span', SizedClasses[size], text.slice(at, end)));
        from = end;
    }
    pieces.push(text.slice(from));
    return pieces;
}

// The reading window's view of a passage typed.
async function showPassage() {
    const typed = byId('txtPassageReference').value;
    const form = state ? state.textForm : 0;
    const read = () => kavmelo.readingView(typed, form);
    const shown = read();
    if (shown.error !== undefined) {
        await showBoxes([{ kind: 'plain', text: shown.error }]);
        byId('txtPassageReference').focus();
        return;
    }
    await showReading(shown, read);
}

// The verse window's "קרא את הסדר" (Ctrl+R): the reading view at what its
// last result reads, the verse asked marked.
async function readFromVerseWindow() {
    const form = state ? state.textForm : 0;
    const read = () => kavmelo.verseWindowReading(form);
    const shown = read();
    if (!shown.books)
        return;
    await showReading(shown, read);
}

// Each verse a paragraph, its numbers first, a heading where a seder or
// chapter begins; the books' texts fetched first where they are not yet.
// The verse asked is marked, scrolled to the top and the caret put at its
// start, which a screen reader reads first.
async function showReading(shown, read) {
    if (!shown.paragraphs) {
        try {
            await Promise.all(shown.books.map(verseLinesOf));
        } catch (error) {
            console.error(error);
            return;
        }
        shown = read();
    }
    const title = byId('passageTitle');
    title.textContent = `קריאה: ${shown.title}`;
    title.hidden = false;
    const view = byId('txtPassage');
    const paragraphs = [];
    let asked = null;
    for (const paragraph of shown.paragraphs) {
        for (const heading of paragraph.headings)
            paragraphs.push(element('p', 'passage-heading', heading));
        const verse = element('p', paragraph.asked ? 'passage-verse asked' : 'passage-verse');
        verse.append(element('span', 'passage-numbers', paragraph.numbers), '\u00a0',
            ...sizedText(paragraph.text, paragraph.sized));
        paragraphs.push(verse);
        if (paragraph.asked)
            asked = verse;
    }
    view.replaceChildren(...paragraphs);
    view.hidden = false;
    view.focus({ preventScroll: true });
    if (asked) {
        view.scrollTop = asked.offsetTop - view.offsetTop;
        getSelection().collapse(asked, 0);
    } else {
        view.scrollTop = 0;
    }
    view.scrollIntoView({ block: 'nearest' });
}

// The search window: every book's text handed in before the first search,
// which indexes the whole Bible; each verse found a button that opens the
// verse window at it.
const BookCount = 39;
async function searchWords() {
    const count = byId('lblCount');
    const all = Array.from({ length: BookCount }, (_, at) => at + 1);
    if (!all.every((book) => kavmelo.hasVerseLines(book))) {
        count.textContent = 'טוען את הטקסט…';
        try {
            await Promise.all(all.map(verseLinesOf));
        } catch (error) {
            console.error(error);
            count.textContent = '';
            return;
        }
    }
    const answer = kavmelo.search(byId('txtWords').value, byId('chkInBook').checked);
    count.textContent = answer.count;
    byId('lstFound').replaceChildren(...answer.found.map((found) => {
        const item = element('li');
        const button = element('button', 'found-verse', found.name);
        button.type = 'button';
        button.addEventListener('click', () => openFound(found));
        item.append(button);
        return item;
    }));
}

async function openFound(found) {
    const shown = kavmelo.openFoundVerse(found.book, found.chapter, found.verse);
    await openVerseWindowAt(shown, 'optPrkToSdr');
}

// The window of the week's parasha, the place of the reading kept as the
// window keeps it; each entry a button that opens the verse window at its
// first verse.
const AbroadKey = 'kavmelo.abroad';
function showWeeklyPortion() {
    const date = byId('weeklyDate').value || today();
    const diaspora = byId('chkAbroad').checked;
    const shown = kavmelo.weeklyPortion(date, diaspora);
    if (!shown)
        return;
    byId('lblHeading').textContent = shown.heading;
    byId('lstEntries').replaceChildren(...shown.entries.map((text, entry) => {
        const item = element('li');
        const button = element('button', 'entry', text);
        button.type = 'button';
        button.addEventListener('click', () => openWeeklyEntry(date, diaspora, entry));
        item.append(button);
        return item;
    }));
}

async function openWeeklyEntry(date, diaspora, entry) {
    const shown = kavmelo.openWeeklyPortionEntry(date, diaspora, entry);
    if (!shown)
        return;
    await openVerseWindowAt(shown, 'optPrkToSdr');
}

function keptAbroad() {
    try {
        return localStorage.getItem(AbroadKey) === 'true';
    } catch (error) {
        return false;
    }
}

// The days' calendar file, downloaded as the command line writes it.
function downloadIcs() {
    const from = byId('icsFrom').value, to = byId('icsTo').value;
    const ics = kavmelo.tanakhYomiIcs(from, to, new Date());
    if (!ics) {
        showBoxes([{ kind: 'plain', text: 'בימים שבחרת אין קריאה בתנ״ך יומי, ולוח שנה צריך יום אחד לפחות.' }])
            .then(() => byId('icsFrom').focus());
        return;
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([ics], { type: 'text/calendar' }));
    link.download = `tanakh-yomi-${from}-${to}.ics`;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
}

// The ISO date `days` after `date`.
function laterDate(date, days) {
    const [year, month, day] = date.split('-').map(Number);
    const later = new Date(Date.UTC(year, month - 1, day + days));
    return later.toISOString().slice(0, 10);
}

async function pressDo() {
    // Marks for the page's benchmarks: the press itself, and its text.
    const pressed = performance.now();
    const shown = kavmelo.pressDo(byId('txtSdr').value, byId('txtPsk').value);
    render(shown);
    performance.measure('kavmelo-do', { start: pressed });
    byId('spoken').textContent = '';
    if (shown.boxes.length) {
        await showBoxes(shown.boxes);
        focusField();
        return;
    }
    announce(shown);
    await showTextOf(shown);
    performance.measure('kavmelo-do-text', { start: pressed });
}

function start(module) {
    kavmelo = wrapKavmelo(module);
    for (const option of document.querySelectorAll('input[name="direction"]')) {
        option.addEventListener('change', () => {
            fillBooks();
            enterBook();
        });
    }
    const list = kavmelo.bookList(true);
    byId('optSdrToPrkCaption').textContent = list.optSdrToPrk;
    byId('optPrkToSdrCaption').textContent = list.optPrkToSdr;
    byId('caption').textContent = list.caption;
    fillBooks();
    byId('book').addEventListener('change', enterBook);
    // The list walks as the window's lists do: round from the last book to
    // the first, and letters typed slowly, as with a screen reader, still
    // naming one book.
    byId('book').addEventListener('keydown', (event) => {
        const select = byId('book');
        // Space chooses, as on the window's options: no letter.
        const typed = event.key.length === 1 && event.key !== ' ' ? event.key : '';
        const book = kavmelo.bookForKey(toChapters(), Number(select.value), event.key,
            event.ctrlKey || event.altKey || event.metaKey, typed, event.timeStamp);
        if (!book)
            return;
        event.preventDefault();
        if (String(book) !== select.value) {
            select.value = String(book);
            enterBook();
        }
    });
    byId('fields').addEventListener('submit', (event) => {
        event.preventDefault();
        pressDo();
    });
    // Enter in a field: Do, or on to the verse field while it is empty.
    for (const [name, inUnit] of [['txtSdr', true], ['txtPsk', false]]) {
        byId(name).addEventListener('keydown', (event) => {
            if (event.key !== 'Enter' || event.isComposing)
                return;
            event.preventDefault();
            if (kavmelo.enterPressesDo(inUnit, byId('txtSdr').value, byId('txtPsk').value)) {
                byId('cmdDo').focus();
                pressDo();
            } else {
                byId('txtPsk').focus();
            }
        });
    }
    byId('cmdReDo').addEventListener('click', () => {
        render(kavmelo.reDo());
        byId('spoken').textContent = '';
        focusField();
    });
    for (const option of document.querySelectorAll('input[name="textForm"]')) {
        option.addEventListener('change', () => showVerseText(state = kavmelo.chooseTextForm(Number(option.value))));
    }
    fillNumbering();
    byId('numbering').disabled = false;
    byId('referenceForm').addEventListener('submit', (event) => {
        event.preventDefault();
        showReference();
    });
    byId('cmdReference').disabled = false;
    byId('readingForm').addEventListener('submit', (event) => {
        event.preventDefault();
        showPassage();
    });
    byId('cmdShow').disabled = false;
    // A copy of part of the passage ends with its reference, as Hebrew books
    // quote.
    byId('txtPassage').addEventListener('copy', (event) => {
        const selected = getSelection().toString();
        if (!selected)
            return;
        event.clipboardData.setData('text/plain', kavmelo.passageCopy(selected));
        event.preventDefault();
    });
    byId('actRead').addEventListener('click', readFromVerseWindow);
    byId('actRead').disabled = false;
    document.addEventListener('keydown', (event) => {
        if (event.ctrlKey && !event.altKey && !event.metaKey && (event.key === 'r' || event.key === 'R')
            && !event.shiftKey && byId('frmInputPsk').contains(document.activeElement)) {
            event.preventDefault();
            readFromVerseWindow();
        }
    });
    byId('searchForm').addEventListener('submit', (event) => {
        event.preventDefault();
        searchWords();
    });
    byId('cmdSearch').disabled = false;
    byId('weeklyDate').value = today();
    byId('chkAbroad').checked = keptAbroad();
    byId('weeklyDate').addEventListener('change', showWeeklyPortion);
    byId('chkAbroad').addEventListener('change', () => {
        try {
            localStorage.setItem(AbroadKey, String(byId('chkAbroad').checked));
        } catch (error) {
            console.warn('Kavmelo: the place not kept', error);
        }
        showWeeklyPortion();
    });
    byId('chkAbroad').disabled = false;
    showWeeklyPortion();
    const now = today();
    byId('daysDate').value = now;
    byId('icsFrom').value = now;
    byId('icsTo').value = laterDate(now, 29);
    byId('mnuTanakhYomi').addEventListener('click', () => showDaysSeder(byId('daysDate').value || today()));
    byId('mnuTanakhYomi').disabled = false;
    byId('cmdIcs').addEventListener('click', downloadIcs);
    byId('cmdIcs').disabled = false;
    byId('book').disabled = false;
    byId('cmdDo').disabled = false;
    enterBook();
    document.documentElement.dataset.ready = 'true';
    performance.mark('kavmelo-ready');
    keepForOffline();
}

// Once the page is ready, the service worker keeps every book's text too.
async function keepForOffline() {
    if (!('serviceWorker' in navigator))
        return;
    navigator.serviceWorker.addEventListener('message', (event) => {
        if (event.data === 'texts-kept')
            document.documentElement.dataset.offline = 'true';
    });
    try {
        await navigator.serviceWorker.register('sw.js');
        const registration = await navigator.serviceWorker.ready;
        registration.active.postMessage('keep-texts');
    } catch (error) {
        console.warn('Kavmelo: no offline copy', error);
    }
}

createKavmelo().then(start);
