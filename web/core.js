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
            return text('kavmelo_press', ['number', 'string', 'string', 'string', 'number'],
                [toChapters ? 1 : 0, book, unit, verse, textForm]);
        },
        bookList(toChapters) {
            return JSON.parse(text('kavmelo_books', ['number'], [toChapters ? 1 : 0]));
        },
        enterVerseWindow(toChapters, book) {
            return JSON.parse(text('kavmelo_verse_window', ['number', 'number'], [toChapters ? 1 : 0, book]));
        },
        pressDo(unit, verse) {
            return JSON.parse(text('kavmelo_verse_window_do', ['string', 'string'], [unit, verse]));
        },
        // Whether Enter in the unit field (or the verse field) presses Do;
        // otherwise it moves on to the verse field.
        enterPressesDo(inUnit, unit, verse) {
            return module.ccall('kavmelo_verse_window_enter', 'number', ['number', 'string', 'string'],
                [inUnit ? 1 : 0, unit, verse]) === 1;
        },
        chooseTextForm(form) {
            return JSON.parse(text('kavmelo_verse_window_text_form', ['number'], [form]));
        },
        reDo() {
            return JSON.parse(text('kavmelo_verse_window_redo', [], []));
        },
        // The days of the daily seder from `from` to `to` (ISO dates), as
        // `kavmelo-cli tanakh-yomi --json` writes them.
        tanakhYomiLines(from, to) {
            return text('kavmelo_tanakh_yomi', ['string', 'string'], [from, to]);
        },
        // The Shabbatot from `from` to `to`, as `kavmelo-cli parasha --json`.
        parashaLines(from, to, diaspora) {
            return text('kavmelo_parasha', ['string', 'string', 'number'], [from, to, diaspora ? 1 : 0]);
        },
        // The lines of wlc.tsv (UTF-8 bytes) of chapter-book `book` and the
        // books after it.
        addVerseLines(book, bytes) {
            return withBytes(bytes, (at, size) =>
                module.ccall('kavmelo_add_verse_lines', 'number', ['number', 'number', 'number'], [book, at, size])) === 1;
        },
        hasVerseLines(book) {
            return module.ccall('kavmelo_has_verse_lines', 'number', ['number'], [book]) === 1;
        },
    };
}

if (typeof module !== 'undefined')
    module.exports = { wrapKavmelo };
