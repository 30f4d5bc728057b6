// SPDX-License-Identifier: GPL-3.0-or-later
// The core's functions, as the page and its tests call them: JavaScript
// strings in and out, each answer parsed from the module's JSON.
'use strict';

function wrapKavmelo(module) {
    const text = (name, types, args) => module.ccall(name, 'string', types, args);
    // Bytes go through the module's heap: a book's text is larger than the
    // stack that ccall copies strings onto.
    const withBytes = (bytes, call) => {
        const at = module._malloc(bytes.length || 1);
        module.HEAPU8.set(bytes, at);
        try {
            return call(at, bytes.length);
        } finally {
            module._free(at);
        }
    };
    return {
        // The answer of `kavmelo-cli batch --json` to one line, as its text;
        // `textForm` -1 for none, 0 full, 1 pointed, 2 consonants.
        pressLine(toChapters, book, unit, verse, textForm = -1) {
            return text('kavmeloPress', ['number', 'string', 'string', 'string', 'number'],
                [toChapters ? 1 : 0, book, unit, verse, textForm]);
        },
        bookList(toChapters) {
            return JSON.parse(text('kavmeloBooks', ['number'], [toChapters ? 1 : 0]));
        },
        enterVerseWindow(toChapters, book) {
            return JSON.parse(text('kavmeloVerseWindow', ['number', 'number'], [toChapters ? 1 : 0, book]));
        },
        pressDo(unit, verse) {
            return JSON.parse(text('kavmeloVerseWindowDo', ['string', 'string'], [unit, verse]));
        },
        // Whether Enter in the unit field (or the verse field) presses Do;
        // otherwise it moves on to the verse field.
        enterPressesDo(inUnit, unit, verse) {
            return module.ccall('kavmeloVerseWindowEnter', 'number', ['number', 'string', 'string'],
                [inUnit ? 1 : 0, unit, verse]) === 1;
        },
        chooseTextForm(form) {
            return JSON.parse(text('kavmeloVerseWindowTextForm', ['number'], [form]));
        },
        reDo() {
            return JSON.parse(text('kavmeloVerseWindowReDo', [], []));
        },
        // The book a key pressed on `book` of the list moves to, as the
        // book choice window's lists walk; 0 where the key is the list's own.
        bookForKey(toChapters, book, key, withCommandModifier, typed, now) {
            const keys = { ArrowDown: 1, ArrowUp: 2, Home: 3, End: 4 };
            return module.ccall('kavmeloBookForKey', 'number',
                ['number', 'number', 'number', 'number', 'string', 'number'],
                [toChapters ? 1 : 0, book, keys[key] ?? 0, withCommandModifier ? 1 : 0, typed, now]);
        },
        // The verse window for the day's seder of Tanakh Yomi on `date`
        // (an ISO date), as the book choice window's menu entry opens it;
        // null for a date that is none.
        // `today` the local clock's date: only that day is named "today".
        daysSeder(date, today) {
            const answer = text('kavmeloDaysSeder', ['string', 'string'], [date, today]);
            return answer ? JSON.parse(answer) : null;
        },
        // The calendar file of the reading days from `from` to `to`, as
        // `kavmelo-cli tanakh-yomi --from --to --ics` writes it, stamped
        // `now` (a Date); empty where the range has no reading day.
        tanakhYomiIcs(from, to, now) {
            return text('kavmeloTanakhYomiIcs', ['string', 'string', 'number'],
                [from, to, Math.floor(now.getTime() / 1000)]);
        },
        // A reference in one field, as `kavmelo-cli convert REFERENCE --json`
        // answers it in the numbering chosen: {toChapters, refused, answer}
        // with the command's output in `answer`, or {unread} with why it is
        // no reference.
        convertReference(reference) {
            return JSON.parse(text('kavmeloConvertReference', ['string'], [reference]));
        },
        // The reading view of a passage typed as the reading window reads
        // it: {error}, or {books} the chapter-books whose text it needs and,
        // once they are handed in, {title, paragraphs}.
        readingView(passage, textForm) {
            return JSON.parse(text('kavmeloReadingView', ['string', 'number'], [passage, textForm]));
        },
        // The reading view that the verse window opens at its last result, as
        // readingView answers; {} before a result.
        verseWindowReading(textForm) {
            return JSON.parse(text('kavmeloVerseWindowReading', ['number'], [textForm]));
        },
        // A copy of part of the passage shown, its reference in parentheses.
        passageCopy(selected) {
            return text('kavmeloPassageCopy', ['string'], [selected]);
        },
        // The search window's search: {count, found: [{name, book, chapter,
        // verse}]}; every book's text handed in first.
        search(words, inBook) {
            return JSON.parse(text('kavmeloSearch', ['string', 'number'], [words, inBook ? 1 : 0]));
        },
        // A verse found chosen: the verse window for it, from chapters.
        openFoundVerse(book, chapter, verse) {
            return JSON.parse(text('kavmeloOpenFoundVerse', ['number', 'number', 'number'], [book, chapter, verse]));
        },
        // The week's parasha, the Shabbat on or after `date`: {caption,
        // abroad, listCaption, heading, entries}; null for a date that is none.
        weeklyPortion(date, diaspora) {
            const answer = text('kavmeloWeeklyPortion', ['string', 'number'], [date, diaspora ? 1 : 0]);
            return answer ? JSON.parse(answer) : null;
        },
        // Its entry `entry` chosen: the verse window at its first verse.
        openWeeklyPortionEntry(date, diaspora, entry) {
            const answer = text('kavmeloOpenWeeklyPortionEntry', ['string', 'number', 'number'],
                [date, diaspora ? 1 : 0, entry]);
            return answer ? JSON.parse(answer) : null;
        },
        // The numbering menu: {caption, entries: [{name, caption}], chosen}.
        numberingMenu() {
            return JSON.parse(text('kavmeloNumberingMenu', [], []));
        },
        chooseNumbering(name) {
            return module.ccall('kavmeloChooseNumbering', 'number', ['string'], [name]) === 1;
        },
        // The days of the daily seder from `from` to `to` (ISO dates), as
        // `kavmelo-cli tanakh-yomi --json` writes them.
        tanakhYomiLines(from, to) {
            return text('kavmeloTanakhYomi', ['string', 'string'], [from, to]);
        },
        // The Shabbatot from `from` to `to`, as `kavmelo-cli parasha --json`.
        parashaLines(from, to, diaspora) {
            return text('kavmeloParasha', ['string', 'string', 'number'], [from, to, diaspora ? 1 : 0]);
        },
        // The lines of wlc.tsv (UTF-8 bytes) of chapter-book `book` and the
        // books after it.
        addVerseLines(book, bytes) {
            return withBytes(bytes, (at, size) =>
                module.ccall('kavmeloAddVerseLines', 'number', ['number', 'number', 'number'], [book, at, size])) === 1;
        },
        hasVerseLines(book) {
            return module.ccall('kavmeloHasVerseLines', 'number', ['number'], [book]) === 1;
        },
    };
}

if (typeof module !== 'undefined')
    module.exports = { wrapKavmelo };
