// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/verse_search.h"

#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace Kavmelo {

// The search by words: what is typed, optionally within the book chosen in
// the book choice window, and the verses found, the count first, each named
// by its reference and the words found. Choosing one calls `open` with the
// verse of the tables' chapters.
class SearchWindow : public QWidget
{
    Q_OBJECT

public:
    using Open = std::function<void(qint16 prkBook, qint16 chapter, qint16 verse)>;
    // `chosenBook` gives the lines of the book chosen there, none when none is.
    SearchWindow(Open open, std::function<std::optional<LineRange>()> chosenBook, QWidget *parent = nullptr);

    QLineEdit *words() const { return m_words; }
    QListWidget *found() const { return m_found; }
    QLabel *count() const { return m_count; }

private:
    void search();
    void chosen(int row);

    Open m_open;
    std::function<std::optional<LineRange>()> m_chosenBook;
    QLineEdit *m_words = nullptr;
    QCheckBox *m_inBook = nullptr;
    QLabel *m_count = nullptr;
    QListWidget *m_found = nullptr;
    std::vector<VerseFound> m_verses;
};

// What the count line says of an answer.
QString searchCountText(const SearchAnswer &answer);

} // namespace Kavmelo
