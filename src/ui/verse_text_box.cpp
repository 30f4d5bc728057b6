// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/verse_text_box.h"

#include "ui/fonts.h"
#include "ui/frame_style.h"
#include "ui/system_colours.h"
#include "ui/twips.h"

#include <QButtonGroup>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTextCursor>
#include <QTextDocument>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

const QString FormKey = u"verse-text/form"_s;

// The program's settings: ~/.config/Kavmelo/Kavmelo.conf.
QSettings settings()
{
    return QSettings(u"Kavmelo"_s, u"Kavmelo"_s);
}

struct Option
{
    TextForm form;
    const char *name;
    QString caption;
    const char *setting;
    int left;
};

const Option Options[] = {
    {TextForm::Full, "optFullText", u"טעמים וניקוד"_s, "full", 6000},
    {TextForm::Pointed, "optPointedText", u"ניקוד בלבד"_s, "pointed", 3960},
    {TextForm::Consonants, "optConsonantsText", u"אותיות בלבד"_s, "consonants", 1920},
};

} // namespace

VerseTextBox::VerseTextBox(QWidget &window) : QGroupBox(u"הפסוק :"_s, &window)
{
    setObjectName(u"frameVerseText"_s);
    setLayoutDirection(Qt::RightToLeft);
    setGeometry(twipsRect(window, 90, 5520, 8250, 2400));
    fillWithSystemColour(*this, QPalette::Button);
    styleFrame(*this);
    // The options and the box are placed from the window's corner.
    const QPoint corner = -pos();

    auto *group = new QButtonGroup(this);
    const TextForm kept = keptForm();
    for (std::size_t i = 0; i < std::size(Options); ++i) {
        const Option &o = Options[i];
        auto *option = new QRadioButton(o.caption, this);
        option->setObjectName(QString::fromLatin1(o.name));
        option->setGeometry(twipsRect(window, o.left, 5760, 1980, 330).translated(corner));
        option->setChecked(o.form == kept);
        group->addButton(option, int(i));
        m_options[i] = option;
    }
    connect(group, &QButtonGroup::idClicked, this, [this](int id) {
        const Option &o = Options[std::size_t(id)];
        settings().setValue(FormKey, QString::fromLatin1(o.setting));
        emit formChosen(o.form);
    });

    m_box = new QPlainTextEdit(this);
    m_box->setObjectName(u"txtVerseText"_s);
    m_box->setGeometry(twipsRect(window, 210, 6150, 8010, 1650).translated(corner));
    m_box->setFont(ezraSil());
    m_box->setReadOnly(true);
    m_box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A stop of the tab order, which a read-only box is not of itself; Tab
    // goes on from it rather than into the text.
    m_box->setFocusPolicy(Qt::StrongFocus);
    m_box->setTabChangesFocus(true);
    m_box->setLayoutDirection(Qt::RightToLeft);
    QTextOption rightToLeft(Qt::AlignRight | Qt::AlignAbsolute);
    rightToLeft.setTextDirection(Qt::RightToLeft);
    rightToLeft.setWrapMode(QTextOption::WordWrap);
    m_box->document()->setDefaultTextOption(rightToLeft);
    // A margin inside the box, so that no mark at the start of a line meets
    // its edge.
    m_box->document()->setDocumentMargin(6);
}

TextForm VerseTextBox::keptForm()
{
    const QString kept = settings().value(FormKey).toString();
    for (const Option &o : Options) {
        if (kept == QLatin1StringView(o.setting))
            return o.form;
    }
    return TextForm::Full;
}

void VerseTextBox::showText(const QString &text, const QString &spoken,
                            const std::vector<std::pair<qsizetype, LetterSize>> &sized)
{
    if (m_box->toPlainText() != text) {
        m_box->setPlainText(text);
        // Each letter with the marks after it, which a change of format
        // would tear from it.
        for (const auto &[at, size] : sized) {
            qsizetype end = at + 1;
            while (end < text.size() && text[end].category() == QChar::Mark_NonSpacing)
                ++end;
            QTextCursor letter(m_box->document());
            letter.setPosition(int(at));
            letter.setPosition(int(end), QTextCursor::KeepAnchor);
            QTextCharFormat format;
            if (size == LetterSize::Suspended)
                format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            else
                format.setFontPointSize(m_box->font().pointSizeF() * (size == LetterSize::Large ? 1.4 : 0.7));
            letter.mergeCharFormat(format);
        }
    }
    m_box->setAccessibleName(spoken);
}

} // namespace Kavmelo
