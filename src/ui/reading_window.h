// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/program_state.h"
#include "forms/message_boxes.h"
#include "forms/reading_text.h"
#include "ui/kept_choices.h"

#include <QWidget>

class QLineEdit;
class QTextBrowser;

namespace Kavmelo {

// The reading view: a whole seder, chapter or range in the chosen text form,
// each verse after its numbers, the seder and chapter headings where they
// begin, the verse asked marked and scrolled into view. A reference typed at
// its top ("בראשית סדר כד", "Gen 27") shows another passage. A copy of part
// of it ends with the passage's reference in parentheses.
class ReadingWindow : public QWidget
{
    Q_OBJECT

public:
    // The text in the form kept in `choices`, its chapters and verses in the
    // numbering of `state`.
    ReadingWindow(const ProgramState &state, MessageBoxes &messages, const KeptChoices &choices,
                  QWidget *parent = nullptr);

    // Shows `span`, `asked` (a verse of its chapters) marked.
    void showPassage(const PassageSpan &span, std::optional<Position> asked = std::nullopt);
    QTextBrowser *view() const { return m_view; }
    QLineEdit *reference() const { return m_reference; }

private:
    void referenceEntered();

    const ProgramState &m_state;
    MessageBoxes &m_messages;
    const KeptChoices &m_choices;
    QLineEdit *m_reference = nullptr;
    QTextBrowser *m_view = nullptr;
    ReadingText m_shown;
};

} // namespace Kavmelo
