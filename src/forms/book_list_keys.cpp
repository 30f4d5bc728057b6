// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/book_list_keys.h"

#include "data/book_catalogue.h"
#include "data/verse_counts.h"
#include "forms/numeral_marks.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

int bookCount(Direction mode)
{
    return mode == Direction::ModeSdrToPrk ? SdrBookCount : PrkBookCount;
}

const QString &bookName(Direction mode, int book)
{
    return mode == Direction::ModeSdrToPrk ? SdrBookNames(book) : PrkBookNames(book);
}

// A name or typed letters as they are compared: a student types a final
// letter as the plain one in the middle of a name, and "שמואל ב" for
// "שמואל ב'".
QString asTyped(const QString &text)
{
    static const QString finals = u"ךםןףץ"_s;
    static const QString plain = u"כמנפצ"_s;
    QString folded;
    for (const QChar c : text) {
        if (isNumeralMark(c.unicode()))
            continue;
        const qsizetype final = finals.indexOf(c);
        folded += final >= 0 ? plain[final] : c;
    }
    return folded.simplified();
}

// Whether a name of the book begins with `typed`: its name as the list
// shows it, or the name in brackets after it, "קינות (איכה)".
bool beginsWith(const QString &name, const QString &typed)
{
    const qsizetype open = name.indexOf(u'(');
    const qsizetype close = name.indexOf(u')', open);
    return asTyped(name).startsWith(typed)
        || (open >= 0 && close > open && asTyped(name.mid(open + 1, close - open - 1)).startsWith(typed));
}

// The first book from `from` on, round the list, a name of which begins with
// `typed`.
std::optional<int> firstBeginning(Direction mode, int from, const QString &typed)
{
    const int count = bookCount(mode);
    for (int step = 0; step < count; ++step) {
        const int book = (from - 1 + step) % count + 1;
        if (beginsWith(bookName(mode, book), typed))
            return book;
    }
    return std::nullopt;
}

std::optional<int> bookForLetters(LetterSearch &search, Direction mode, int book, const QString &text, qint64 now)
{
    const bool going = !search.typed.isEmpty() && now - search.lastKeyAt <= LetterSearchPause;
    // A blank belongs to a name only inside a search; alone it chooses.
    if (!going && text.trimmed().isEmpty())
        return std::nullopt;
    search.typed = (going ? search.typed : QString()) % text;
    search.lastKeyAt = now;
    const QString typed = asTyped(search.typed);
    if (typed.isEmpty())
        return book;
    // One letter, or the same letter again, moves on to the next book that
    // begins with it; more letters may still name the current book, whose
    // first letters were typed before.
    if (typed.count(typed.front()) == typed.size())
        return firstBeginning(mode, book % bookCount(mode) + 1, typed.left(1)).value_or(book);
    return firstBeginning(mode, book, typed).value_or(book);
}

} // namespace

std::optional<int> bookForKey(LetterSearch &search, Direction mode, int book, int key, Qt::KeyboardModifiers modifiers,
                              const QString &text, qint64 now)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    const int count = bookCount(mode);
    switch (key) {
    case Qt::Key_Down:
        return book % count + 1;
    case Qt::Key_Up:
        return (book + count - 2) % count + 1;
    case Qt::Key_Home:
        return 1;
    case Qt::Key_End:
        return count;
    default:
        break;
    }
    if (text.isEmpty() || !text.front().isPrint())
        return std::nullopt;
    return bookForLetters(search, mode, book, text, now);
}

QString bookPlace(Direction mode, int book)
{
    // The divisions of the Bible, as the headings over the lists name them.
    const bool sedarim = mode == Direction::ModeSdrToPrk;
    const int lastOfTorah = 5;
    const int lastOfProphets = sedarim ? 13 : 26;
    const QString division = book <= lastOfTorah ? u"תורה"_s : book <= lastOfProphets ? u"נביאים"_s : u"כתובים"_s;
    return QString::number(book) % u" מתוך "_s % QString::number(bookCount(mode)) % u", "_s % division;
}

} // namespace Kavmelo
