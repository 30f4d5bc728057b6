// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/verse_text_box.h"

#include "ui/fonts.h"
#include "ui/frame_style.h"
#include "ui/kept_choices.h"
#include "ui/keyboard_menu.h"
#include "ui/option_frames.h"
#include "ui/system_colours.h"
#include "ui/twips.h"

#include <QAccessible>
#include <QButtonGroup>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTextCursor>
#include <QTextDocument>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// Builds the frame that shows a verse and lets its form be chosen, and handles copying out of it.
// One table of options drives the radio buttons, the setting stored on a click and the reading
// back of that setting. A click stores the form and emits formChosen but leaves the text alone;
// new text comes in through showText. Copies by key and by menu both end in textCopied.
const QString FormKey = u"verse-text/form"_s;

struct Option
{
    TextForm form;
    const char *name;
    QString caption;
    const char *setting;
    int top;
};

// A row's index is also its button's id and its place in the three-element m_options. The setting
// strings are what is stored, so a renamed one would no longer match and keptForm would fall back
// to full.
const Option Options[] = {
    {TextForm::Full, "optFullText", u"טעמים וניקוד"_s, "full", 5760},
    {TextForm::Pointed, "optPointedText", u"ניקוד בלבד"_s, "pointed", 6150},
    {TextForm::Consonants, "optConsonantsText", u"אותיות בלבד"_s, "consonants", 6540},
};

} // namespace

VerseTextBox::VerseTextBox(QWidget &window, KeptChoices &choices) : QGroupBox(u"הפסוק :"_s, &window)
{
    setObjectName(u"frameVerseText"_s);
    setLayoutDirection(Qt::RightToLeft);
    // Below the message line, the options in a column at the right beside
    // the box: so the window, twice the size, stays within a screen 1080
    // pixels high, with room to spare.
    setGeometry(twipsRect(window, 90, 5520, 8250, 1710));
    fillWithSystemColour(*this, QPalette::Button);
    styleFrame(*this);
    // The options and the box are placed from the window's corner.
    const QPoint corner = -pos();

    auto *group = new QButtonGroup(this);
    const TextForm kept = keptForm(choices);
    for (std::size_t i = 0; i < std::size(Options); ++i) {
        const Option &o = Options[i];
        auto *option = new QRadioButton(o.caption, this);
        option->setObjectName(QString::fromLatin1(o.name));
        // The first option, at 5760 in the window, lands 240 twips below the frame's top at 5520.
        option->setGeometry(twipsRect(window, 6540, o.top, 1710, 330).translated(corner));
        // Checked before the group's signals are connected, so restoring the kept form neither
        // stores nor announces it.
        option->setChecked(o.form == kept);
        group->addButton(option, int(i));
        m_options[i] = option;
    }
    tabToChosen(group->buttons());
    chooseByUpAndDown(group->buttons());
    connect(group, &QButtonGroup::idToggled, this, [group] { tabToChosen(group->buttons()); });
    // idClicked, unlike idToggled, does not follow a setChecked from code. The lambda holds
    // `choices` by reference, so it must outlive this frame.
    connect(group, &QButtonGroup::idClicked, this, [this, &choices](int id) {
        const Option &o = Options[std::size_t(id)];
        choices.keep(FormKey, QString::fromLatin1(o.setting));
        emit formChosen(o.form);
    });

    m_box = new VerseTextView(this);
    m_box->setObjectName(u"txtVerseText"_s);
    m_box->setGeometry(twipsRect(window, 210, 5760, 6210, 1380).translated(corner));
    m_box->setFont(ezraSil());
    m_box->setReadOnly(true);
    // Set after setReadOnly, which resets these flags and would drop selection by keyboard.
    m_box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A stop of the tab order, which a read-only box is not of itself; Tab
    // goes on from it rather than into the text.
    m_box->setFocusPolicy(Qt::StrongFocus);
    m_box->setTabChangesFocus(true);
    m_box->setLayoutDirection(Qt::RightToLeft);
    // Without AlignAbsolute, Qt would mirror AlignRight to the left edge in a right-to-left
    // layout.
    QTextOption rightToLeft(Qt::AlignRight | Qt::AlignAbsolute);
    rightToLeft.setTextDirection(Qt::RightToLeft);
    rightToLeft.setWrapMode(QTextOption::WordWrap);
    m_box->document()->setDefaultTextOption(rightToLeft);
    // A margin inside the box, so that no mark at the start of a line meets
    // its edge.
    m_box->document()->setDocumentMargin(6);
}

namespace {

QString selectedText(const QPlainTextEdit &box)
{
    // Qt separates the paragraphs of a selection with U+2029; the copy gets plain line breaks.
    return box.textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
}

} // namespace

void VerseTextView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        const QString copied = textCursor().hasSelection() ? selectedText(*this) : toPlainText();
        // An empty box still consumes the copy key, but leaves the clipboard as it was and emits
        // nothing.
        if (!copied.isEmpty()) {
            QGuiApplication::clipboard()->setText(copied);
            emit textCopied(copied);
        }
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        const QPoint at = cursorRect().bottomRight();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, viewport()->mapToGlobal(at));
        contextMenuEvent(&menu);
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void VerseTextView::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(event->pos()));
    menu->setLayoutDirection(Qt::RightToLeft);
    // Filled while exec runs, so the lambda's reference to this local stays valid, and the signal
    // goes out only after the menu has closed.
    std::optional<QString> copied;
    for (QAction *entry : menu->actions()) {
        if (entry->objectName() == u"edit-copy"_s)
            connect(entry, &QAction::triggered, this, [this, &copied] { copied = selectedText(*this); });
    }
    const bool keyboard = event->reason() == QContextMenuEvent::Keyboard;
    if (keyboard)
        chooseFirstEntryWhenShown(*menu);
    menu->exec(keyboard ? viewport()->mapToGlobal(cursorRect().bottomRight()) : event->globalPos());
    if (copied && !copied->isEmpty())
        emit textCopied(*copied);
}

TextForm VerseTextBox::keptForm(const KeptChoices &choices)
{
    // A missing or unknown setting matches no row and ends in full.
    const QString kept = choices.value(FormKey).value_or(QString());
    for (const Option &o : Options) {
        if (kept == QLatin1StringView(o.setting))
            return o.form;
    }
    return TextForm::Full;
}

void VerseTextBox::showText(const QString &text, const QString &spoken,
                            const std::vector<std::pair<std::size_t, LetterSize>> &sized)
{
    // Unchanged text is not set again, which keeps the reader's selection and scroll position;
    // `sized` is therefore applied only along with new text.
    if (m_box->toPlainText() != text) {
        m_box->setPlainText(text);
        // Each letter with the marks after it, which a change of format
        // would tear from it.
        for (const auto &[at, size] : sized) {
            // With a letter at 4 and marks at 5 and 6, end stops at 7 and the format covers 4 to
            // 6.
            qsizetype end = qsizetype(at) + 1;
            while (end < text.size() && text[end].category() == QChar::Mark_NonSpacing)
                ++end;
            QTextCursor letter(m_box->document());
            letter.setPosition(int(at));
            letter.setPosition(int(end), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            // With a 20 point font a large letter gets 28 points and a small one 14; a suspended
            // one is raised instead.
            if (size == LetterSize::Suspended)
                format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            else
                format.setFontPointSize(m_box->font().pointSizeF() * (size == LetterSize::Large ? 1.4 : 0.7));
            letter.mergeCharFormat(format);
        }
    }
    if (m_box->spoken() != spoken) {
        m_box->setSpoken(spoken);
        // A screen reader reads the text anew where the box has the focus.
        QAccessibleTextUpdateEvent changed(m_box, 0, QString(), spoken);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace Kavmelo
