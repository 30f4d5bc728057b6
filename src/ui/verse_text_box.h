// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/verse_text.h"

#include <QGroupBox>

#include <array>
#include <utility>
#include <vector>

class QPlainTextEdit;
class QRadioButton;

namespace Kavmelo {

// The frame below the results of the verse window: three options that choose
// the form of the text (the choice kept in the program's settings for the
// next run) and a box that shows the verse found, right to left, scrolling a
// long verse, selectable and reached by Tab.
class VerseTextBox : public QGroupBox
{
    Q_OBJECT

public:
    explicit VerseTextBox(QWidget &window);

    // The form kept from the last run, full where none was chosen.
    static TextForm keptForm();
    // Shows `text` with the large, small and suspended letters at `sized`
    // drawn so; a screen reader calls the box `spoken`.
    void showText(const QString &text, const QString &spoken,
                  const std::vector<std::pair<qsizetype, LetterSize>> &sized = {});
    QPlainTextEdit *box() const { return m_box; }
    // The options in the tab order, after the box.
    const std::array<QRadioButton *, 3> &options() const { return m_options; }

signals:
    void formChosen(TextForm form);

private:
    QPlainTextEdit *m_box = nullptr;
    std::array<QRadioButton *, 3> m_options{};
};

} // namespace Kavmelo
