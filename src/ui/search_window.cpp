// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/search_window.h"

#include "forms/passage.h"
#include "forms/reading_text.h"
#include "qt/core_strings.h"
#include "ui/fonts.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Kavmelo {

// Runs a word search over the verses and opens the one the user picks. Enter in the words field or
// the search button starts a search, whose answer fills the list and the count line. The list rows
// and m_verses stay in the same order, so a row number is all that is needed to find the verse
// behind an activated entry, which is then handed to the caller's callback.
QString searchCountText(const SearchAnswer &answer)
{
    switch (answer.outcome) {
    case SearchOutcome::Found:
        return answer.count == 1 ? u"נמצא פסוק אחד"_s : u"נמצאו %1 פסוקים"_s.arg(answer.count);
    case SearchOutcome::NothingFound:
        return u"לא נמצא פסוק ובו המילים האלה"_s;
    case SearchOutcome::TooShort:
        return u"הקלד לפחות %1 אותיות"_s.arg(SearchMinimumLetters);
    case SearchOutcome::TooMany:
        // Each arg call fills the lowest marker left, so the count must come before the cap.
        return u"המילים נמצאו ב־%1 פסוקים, יותר מ־%2: הוסף מילה או חפש בספר הנבחר בלבד"_s.arg(answer.count)
            .arg(SearchCap);
    }
    return {};
}

SearchWindow::SearchWindow(Open open, std::function<std::optional<LineRange>()> chosenBook, QWidget *parent)
    : QWidget(parent, Qt::Window), m_open(std::move(open)), m_chosenBook(std::move(chosenBook))
{
    setObjectName(u"frmSearch"_s);
    setWindowTitle(u"חיפוש פסוק"_s);
    setLayoutDirection(Qt::RightToLeft);
    resize(520, 400);
    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(u"המילים לחיפוש:"_s, this);
    m_words = new QLineEdit(this);
    m_words->setObjectName(u"txtWords"_s);
    m_words->setAccessibleName(u"המילים לחיפוש"_s);
    prompt->setBuddy(m_words);
    m_inBook = new QCheckBox(u"בספר הנבחר בלבד"_s, this);
    m_inBook->setObjectName(u"chkInBook"_s);
    auto *search = new QPushButton(u"חפש"_s, this);
    search->setObjectName(u"cmdSearch"_s);
    m_count = new QLabel(this);
    m_count->setObjectName(u"lblCount"_s);
    m_found = new QListWidget(this);
    m_found->setObjectName(u"lstFound"_s);
    m_found->setFont(ezraSil());
    // Each verse whole, on as many lines as it takes: the words found may
    // stand at its end.
    m_found->setWordWrap(true);
    m_found->setTextElideMode(Qt::ElideNone);
    m_found->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(prompt);
    layout->addWidget(m_words);
    layout->addWidget(m_inBook);
    layout->addWidget(search);
    layout->addWidget(m_count);
    layout->addWidget(m_found, 1);
    connect(m_words, &QLineEdit::returnPressed, this, &SearchWindow::search);
    connect(search, &QPushButton::clicked, this, &SearchWindow::search);
    // The row is passed on, not the item, because it is the index into m_verses.
    connect(m_found, &QListWidget::itemActivated, this, [this] { chosen(m_found->currentRow()); });
}

void SearchWindow::search()
{
    // The book is asked for anew at each search, so a later choice counts. A ticked box with no
    // book chosen gives the same empty range as an unticked one.
    const std::optional<LineRange> lines = m_inBook->isChecked() ? m_chosenBook() : std::nullopt;
    const SearchAnswer answer = searchVerses(toCore(m_words->text()), lines);
    m_verses = answer.verses;
    m_found->clear();
    // One entry per verse, in order: sorting or skipping here would make chosen() open the wrong
    // verse.
    for (const VerseFound &verse : m_verses)
        m_found->addItem(toQString(foundVerseName(verse)));
    const QString count = searchCountText(answer);
    m_count->setText(count);
    // Set before the focus moves, so that a screen reader arriving at the list can read the count
    // as its name.
    m_found->setAccessibleName(count);
    // With no verses the focus stays where it was, ready for other words.
    if (!m_verses.empty()) {
        m_found->setCurrentRow(0);
        m_found->setFocus();
    }
}

void SearchWindow::chosen(int row)
{
    // The list's current row is -1 when it has none.
    if (row < 0 || std::size_t(row) >= m_verses.size())
        return;
    // A line that yields no verse opens nothing.
    if (const std::optional<PassageVerse> verse = verseOfLine(m_verses[std::size_t(row)].line))
        m_open(verse->chapters.book, verse->chapters.unit, verse->chapters.verse);
}

} // namespace Kavmelo
