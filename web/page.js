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
    render(kavmelo.enterVerseWindow(toChapters(), Number(byId('book').value)));
    byId('spoken').textContent = '';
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
    const shown = kavmelo.daysSeder(date);
    if (!shown)
        return;
    if (shown.boxes.length) {
        await showBoxes(shown.boxes);
        byId('book').focus();
        return;
    }
    const option = byId(shown.toChapters ? 'optSdrToPrk' : 'optPrkToSdr');
    if (!option.checked) {
        option.checked = true;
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
    byId('mnuTanakhYomi').addEventListener('click', () => showDaysSeder(today()));
    byId('mnuTanakhYomi').disabled = false;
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
