// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/result_references.h"

#include "conversion/bible_references.h"
#include "data/book_catalogue.h"
#include "data/digit_texts.h"

#include <QStringBuilder>

using namespace Qt::StringLiterals;

namespace Kavmelo {

QString sederPosition(const Position &result, const QString &unit, const QString &verse)
{
    const QString book = SdrBookNames(result.book).trimmed();
    if (result.book == SdrRuth || result.book == SdrSongOfSongs)
        return book % u" פסוק "_s % verse;
    return book % (result.book == SdrLamentations ? u" קינה "_s : u" סדר "_s) % unit % u' ' % verse;
}

ResultPosition shownPosition(const PressResult &press, Numbering numbering)
{
    const Position &result = press.result;
    if (press.mode == Direction::ModePrkToSdr || numbering == Numbering::Tables)
        return {numberAsTyped(result.unit, press.unitInLetters), numberAsTyped(result.verse, press.verseInLetters)};
    const BibleReference there = referenceIn(numbering, result.book, result.unit, result.verse);
    return {numberAsTyped(there.first.chapter, press.unitInLetters),
            there.isTitle() ? u"כותרת"_s : numberAsTyped(there.first.verse, press.verseInLetters)};
}

ResultReferences referencesOf(const PressResult &press, Numbering numbering)
{
    const Position &result = press.result;
    const auto [unit, verse] = shownPosition(press, numbering);
    // From chapters, the verse as converted rather than as typed: Genesis
    // 32:33 and Nehemiah 7:73 of other editions are verses that the tables
    // number otherwise.
    const Position &chapters = press.chapters();
    return {
        press.mode == Direction::ModeSdrToPrk ? PrkBookNames(result.book).trimmed() % u' ' % unit % u' ' % verse
                                              : sederPosition(result, unit, verse),
        osisText(referenceIn(Numbering::Leningrad, chapters.book, chapters.unit, chapters.verse)),
        englishText(referenceIn(Numbering::English, chapters.book, chapters.unit, chapters.verse)),
    };
}

std::array<ReferenceCopy, 3> referenceCopies(const ResultReferences &references)
{
    return {{
        {u"העתק מראה מקום בעברית"_s, references.hebrew},
        {u"העתק מראה מקום OSIS"_s, references.osis},
        {u"העתק מראה מקום במספור האנגלי"_s, references.english},
    }};
}

QString copiedNotice(const QString &text)
{
    return u"הועתק: "_s % text;
}

QString referencesToolTip(const ResultReferences &references)
{
    return references.hebrew % u'\n' % references.osis % u'\n' % references.english;
}

} // namespace Kavmelo
