// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/reading_window.h"

#include "qt/core_strings.h"
#include "text/utf8.h"
#include "ui/fonts.h"
#include "ui/verse_text_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// The passage's text view: a copy ends with the passage's reference.
class PassageView : public QTextBrowser
{
public:
    PassageView(QWidget *parent, const ReadingText &shown) : QTextBrowser(parent), m_shown(shown) { }

protected:
    QMimeData *createMimeDataFromSelection() const override
    {
        auto *copy = new QMimeData;
        copy->setText(toQString(passageCopy(toCore(textCursor().selection().toPlainText()), m_shown)));
        return copy;
    }

private:
    const ReadingText &m_shown;
};

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// A verse's text with its large, small and suspended letters drawn so, each
// with the marks that follow it, which a change of format would tear from
// it; a ketiv kept on the line of its qere.
QString verseHtml(const ReadingParagraph &p)
{
    const QString text = toQString(p.text);
    QString out;
    qsizetype from = 0;
    for (const auto &[letter, size] : p.sized) {
        const auto at = qsizetype(letter);
        qsizetype end = at + 1;
        while (end < text.size() && text[end].category() == QChar::Mark_NonSpacing)
            ++end;
        // Qt's rich text takes a size in points, not as a share of the text's.
        const qreal points = ezraSil().pointSizeF();
        const QString styles[] = {u"font-size: %1pt"_s.arg(points * 1.4), u"font-size: %1pt"_s.arg(points * 0.7),
                                  u"vertical-align: super"_s};
        out += escaped(text.sliced(from, at - from)) + u"<span style=\""_s + styles[int(size)] + u"\">"_s
            + escaped(text.sliced(at, end - at)) + u"</span>"_s;
        from = end;
    }
    out += escaped(text.sliced(from));
    return out.replace(u" ["_s, u"\u00A0["_s);
}

// Each verse a paragraph, its numbers first, with no line break inside the
// numbers, between them and the first word, nor between a ketiv and its
// qere; a heading a paragraph of its own. The verse asked has a
// background of the palette's highlight and the anchor "asked".
QString html(const ReadingText &reading)
{
    QString out = u"<html><body dir=\"rtl\">"_s;
    for (const ReadingParagraph &p : reading.paragraphs) {
        for (const std::u16string &heading : p.headings)
            out += u"<p dir=\"rtl\" style=\"font-weight: bold; margin-top: 0.6em\">"_s + escaped(toQString(heading))
                + u"</p>"_s;
        out += p.asked ? u"<p dir=\"rtl\" style=\"background-color: palette(highlight); color: "
                         u"palette(highlighted-text)\"><a name=\"asked\"></a>"_s
                       : u"<p dir=\"rtl\">"_s;
        out += u"<span style=\"white-space: nowrap\">"_s + escaped(toQString(p.numbers)) + u"</span>\u00A0"_s
            + verseHtml(p);
        out += u"</p>"_s;
    }
    return out + u"</body></html>"_s;
}

} // namespace

ReadingWindow::ReadingWindow(const ProgramState &state, MessageBoxes &messages, const KeptChoices &choices,
                             QWidget *parent)
    : QWidget(parent, Qt::Window), m_state(state), m_messages(messages), m_choices(choices)
{
    setObjectName(u"frmReading"_s);
    setWindowTitle(u"קריאה"_s);
    setLayoutDirection(Qt::RightToLeft);
    resize(600, 440);
    auto *layout = new QVBoxLayout(this);
    auto *prompt = new QLabel(u"מראה מקום (סדר, פרק או טווח):"_s, this);
    m_reference = new QLineEdit(this);
    m_reference->setObjectName(u"txtReference"_s);
    prompt->setBuddy(m_reference);
    m_reference->setAccessibleName(u"מראה מקום"_s);
    auto *show = new QPushButton(u"הצג"_s, this);
    show->setObjectName(u"cmdShow"_s);
    m_view = new PassageView(this, m_shown);
    m_view->setObjectName(u"txtPassage"_s);
    m_view->setFont(ezraSil());
    m_view->setOpenLinks(false);
    // A caret that the arrows move, as in the verse window's text box, so
    // that a screen reader reads the text line by line from where it is.
    m_view->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_view->setAccessibleName(u"הטקסט"_s);
    layout->addWidget(prompt);
    layout->addWidget(m_reference);
    layout->addWidget(show);
    layout->addWidget(m_view, 1);
    connect(m_reference, &QLineEdit::returnPressed, this, &ReadingWindow::referenceEntered);
    connect(show, &QPushButton::clicked, this, &ReadingWindow::referenceEntered);
}

void ReadingWindow::showPassage(const PassageSpan &span, std::optional<Position> asked)
{
    m_shown = readingText(passageVerses(span), VerseTextBox::keptForm(m_choices), asked, m_state.numbering);
    setWindowTitle(u"קריאה: "_s + toQString(m_shown.title));
    m_view->setHtml(html(m_shown));
    // The caret at the start of the verse asked, which a screen reader reads
    // first, and that verse scrolled to the top.
    int block = 0;
    for (const ReadingParagraph &paragraph : m_shown.paragraphs) {
        block += int(paragraph.headings.size());
        if (paragraph.asked)
            break;
        ++block;
    }
    const bool marked = asked && block < m_view->document()->blockCount();
    QTextCursor caret(m_view->document());
    if (marked)
        caret.setPosition(m_view->document()->findBlockByNumber(block).position());
    m_view->setTextCursor(caret);
    if (marked)
        m_view->scrollToAnchor(u"asked"_s);
    else
        m_view->verticalScrollBar()->setValue(0);
}

void ReadingWindow::referenceEntered()
{
    const auto read = readPassage(toCore(m_reference->text()));
    if (const std::string *error = std::get_if<std::string>(&read)) {
        m_messages.showPlain(fromUtf8(*error));
        return;
    }
    showPassage(std::get<PassageSpan>(read));
    m_view->setFocus();
}

} // namespace Kavmelo
