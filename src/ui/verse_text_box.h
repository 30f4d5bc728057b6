// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/verse_text.h"

#include <QGroupBox>
#include <QPlainTextEdit>

#include <array>
#include <utility>
#include <vector>

class QRadioButton;

namespace Kavmelo {

class KeptChoices;

// The box of the verse's text. A screen reader reads it as one text, whole,
// in the form spoken(): it would spell the pointed text mark by mark, and
// read a name and then the line at the caret, the verse twice and the
// second time cut at the end of its first line on the screen.
class VerseTextView : public QPlainTextEdit
{
    Q_OBJECT

public:
    using QPlainTextEdit::QPlainTextEdit;

    QString spoken() const { return m_spoken; }
    void setSpoken(const QString &spoken) { m_spoken = spoken; }

signals:
    // The user copied `text`: the selection by Ctrl+C or the menu, or by
    // Ctrl+C with nothing selected the whole text.
    void textCopied(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Its menu as the results' is: from the keyboard its first entry chosen,
    // and what Copy copied said.
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString m_spoken;
};

// The frame below the results of the verse window: three options that choose
// the form of the text (the choice kept in `choices` for the next run) and a box that shows the verse found, right to
// left, scrolling a long verse, selectable and reached by Tab.
class VerseTextBox : public QGroupBox
{
    Q_OBJECT

public:
    VerseTextBox(QWidget &window, KeptChoices &choices);

    // The form kept from the last run, full where none was chosen.
    static TextForm keptForm(const KeptChoices &choices);
    // Shows `text` with the large, small and suspended letters at `sized`
    // drawn so; a screen reader reads the box as `spoken`.
    void showText(const QString &text, const QString &spoken,
                  const std::vector<std::pair<std::size_t, LetterSize>> &sized = {});
    VerseTextView *box() const { return m_box; }
    // The options in the tab order, after the box.
    const std::array<QRadioButton *, 3> &options() const { return m_options; }

signals:
    void formChosen(TextForm form);

private:
    VerseTextView *m_box = nullptr;
    std::array<QRadioButton *, 3> m_options{};
};

} // namespace Kavmelo
