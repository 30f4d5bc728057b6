// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_input_psk.h"

#include "forms/logical_order.h"
#include "forms/reading_text.h"
#include "qt/core_strings.h"
#include "qt/locale_number_reading.h"
#include "ui/fit_to_box.h"
#include "ui/fonts.h"
#include "ui/frm_about.h"
#include "ui/program_end.h"
#include "ui/reading_order_label.h"
#include "ui/reading_window.h"
#include "ui/spoken_notice.h"
#include "ui/twips.h"
#include "ui/verse_field.h"
#include "ui/verse_text_box.h"
#include "ui/window_keys.h"
#include "ui/window_placement.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTextBrowser>
#include <QWindow>

#include <optional>
#include <utility>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

using Sizing = ReadingOrderLabel::Sizing;

// The prompts and captions grow to the right, away from the field or result
// at their left; the results grow to the left, away from their caption.
struct LabelLayout
{
    FormControl VerseForm::*control;
    const char *name;
    int left, top, width, height;
    std::optional<QFont> font;
    Qt::Alignment alignment;
    Qt::LayoutDirection readingOrder;
    Sizing sizing;
    bool selectable;
};

} // namespace

FrmInputPsk::FrmInputPsk(ProgramState &state, MessageBoxes &messages, KeptChoices &choices, QWidget &bookChoice)
    : QWidget(nullptr, MainWindowFlags), m_state(state), m_messages(messages), m_choices(choices),
      m_bookChoice(bookChoice)
{
    setObjectName(u"frmInputPsk"_s);
    setWindowTitle(toQString(VerseFormCaption));
    // The verse text's frame below the message line adds its height.
    setFixedSize(twipsSize(*this, 8430, 7320));
    centreWhenShown(*this);
    useWindowFont(*this);

    addLabels();
    m_txtSdr = addField(VerseForm::Field::txtSdr, "txtSdr", 3840);
    m_txtPsk = addField(VerseForm::Field::txtPsk, "txtPsk", 1200);
    addButtons();
    addVerseText();
    addResultsToTabOrder();
    m_notice = new SpokenNotice(this);
    for (const auto shown : {&VerseForm::lblBookName, &VerseForm::lblPrkRes, &VerseForm::lblPskRes,
                             &VerseForm::lblOpeningPskInSeder, &VerseForm::lblMsg}) {
        connect(label(shown), &ReadingOrderLabel::textCopied, this,
                [this](const QString &text) { m_notice->say(toQString(copiedNotice(toCore(text)))); });
    }
    connect(m_verseText->box(), &VerseTextView::textCopied, this,
            [this](const QString &text) { m_notice->say(toQString(copiedNotice(toCore(text)))); });
    addWindowKeys(
        *this, [this] { cmdEndClicked(); }, [this] { emit aboutRequested(); });
    auto *repeat = new QShortcut(QKeySequence(Qt::Key_F2), this);
    repeat->setObjectName(u"keyRepeatAnswer"_s);
    connect(repeat, &QShortcut::activated, this, &FrmInputPsk::repeatAnswer);
    mirror();

    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &FrmInputPsk::followFocus);
    // The whole seder of the verse found, or the day's reading, in the
    // reading view; the window's fixed layout has no room for a button.
    auto *read = new QAction(u"קרא את הסדר"_s, this);
    read->setObjectName(u"actRead"_s);
    read->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    addAction(read);
    connect(read, &QAction::triggered, this, &FrmInputPsk::readTriggered);
}

FrmInputPsk::~FrmInputPsk() = default;

void FrmInputPsk::readTriggered()
{
    if (!m_toRead)
        return;
    if (!m_reading)
        m_reading = std::make_unique<ReadingWindow>(m_state, m_messages, m_choices);
    m_reading->showPassage(m_toRead->span, m_toRead->asked);
    showActive(*m_reading);
    m_reading->view()->setFocus();
}

void FrmInputPsk::addLabels()
{
    const QFont bold = frankRuehl(true);
    const QFont prompt = msSansSerif(8.25, true);
    const std::optional<QFont> inherited; // the window's default font
    const LabelLayout layouts[] = {
        {&VerseForm::lblSefer, "lblSefer", 3960, 240, 120, 375, bold, Qt::AlignHCenter, Qt::RightToLeft,
         Sizing::GrowBothWays, false},
        {&VerseForm::lblInPrkOrSdr, "lblInPrkOrSdr", 5280, 840, 1980, 195, prompt, Qt::AlignLeft, Qt::LeftToRight,
         Sizing::GrowRight, false},
        {&VerseForm::lblInPsk, "lblInPsk", 2640, 840, 645, 195, prompt, Qt::AlignLeft, Qt::LeftToRight,
         Sizing::GrowRight, false},
        {&VerseForm::Label4, "Label4", 6000, 1800, 2250, 195, inherited, Qt::AlignLeft, Qt::LeftToRight,
         Sizing::GrowRight, false},
        {&VerseForm::lblBookName, "lblBookName", 5400, 1680, 120, 375, bold, Qt::AlignRight, Qt::RightToLeft,
         Sizing::GrowLeft, true},
        {&VerseForm::lblOpeningPskInSeder, "lblOpeningPskInSeder", 360, 1920, 2055, 975, inherited, Qt::AlignRight,
         Qt::LeftToRight, Sizing::FixedBox, true},
        {&VerseForm::lblOutPrkOrSdr, "lblOutPrkOrSdr", 6000, 2520, 540, 195, inherited, Qt::AlignLeft, Qt::LeftToRight,
         Sizing::GrowRight, false},
        {&VerseForm::lblPrkRes, "lblPrkRes", 5610, 2400, 120, 375, bold, Qt::AlignRight, Qt::RightToLeft,
         Sizing::GrowLeft, true},
        {&VerseForm::lblOutPsk, "lblOutPsk", 3600, 2520, 630, 195, inherited, Qt::AlignLeft, Qt::LeftToRight,
         Sizing::GrowRight, false},
        {&VerseForm::lblPskRes, "lblPskRes", 3240, 2400, 120, 375, bold, Qt::AlignLeft, Qt::LeftToRight,
         Sizing::GrowLeft, true},
        {&VerseForm::lblNumbering, "lblNumbering", 6135, 4920, 2205, 465, inherited, Qt::AlignRight | Qt::AlignVCenter,
         Qt::RightToLeft, Sizing::FixedBox, true},
        // Below the result, in the free row above the buttons.
        {&VerseForm::lblParasha, "lblParasha", 2640, 2940, 5700, 375, inherited, Qt::AlignRight, Qt::RightToLeft,
         Sizing::FixedBox, true},
        {&VerseForm::lblMsg, "lblMsg", 90, 4920, 5955, 465, narkisim(), Qt::AlignRight, Qt::RightToLeft,
         Sizing::FixedBox, true},
    };
    for (const LabelLayout &l : layouts) {
        auto *label = new ReadingOrderLabel(l.readingOrder, l.alignment, l.sizing, this);
        label->setObjectName(QString::fromLatin1(l.name));
        if (l.font)
            label->setFont(*l.font);
        if (l.selectable)
            label->makeSelectable();
        label->setBox(twipsRect(*this, l.left, l.top, l.width, l.height));
        m_labels.emplace_back(l.control, label);
    }
    // The message line has a thin single border.
    m_labels.back().second->setFrameStyle(QFrame::Box | QFrame::Plain);
    for (const auto caption : {&VerseForm::Label4, &VerseForm::lblOutPrkOrSdr, &VerseForm::lblOutPsk})
        label(caption)->readWithResult(label(&VerseForm::lblBookName));
}

QLineEdit *FrmInputPsk::addField(VerseForm::Field shown, const char *name, int left)
{
    FormControl VerseForm::*control = shown == VerseForm::Field::txtSdr ? &VerseForm::txtSdr : &VerseForm::txtPsk;
    auto *field = new VerseField(this);
    field->setObjectName(QString::fromLatin1(name));
    field->setGeometry(twipsRect(*this, left, 840, 1215, 495));
    field->setFont(frankRuehl(false));
    field->setAlignment(Qt::AlignHCenter | Qt::AlignAbsolute);
    field->setLayoutDirection(Qt::LeftToRight);
    // Nothing is read while the user types; the Do button reads the texts.
    // What the window writes itself is no edit of the user's.
    connect(field, &QLineEdit::textChanged, this,
            [this, control](const QString &text) { (m_form.*control).text = toCore(text); });
    connect(field, &QLineEdit::textEdited, this, [this, shown](const QString &text) { txtEdited(shown, text); });
    connect(field, &QLineEdit::returnPressed, this, [this, shown] { txtReturnPressed(shown); });
    return field;
}

void FrmInputPsk::addButtons()
{
    struct Button
    {
        const char *name;
        QString caption;
        int left, top, width, height;
        void (FrmInputPsk::*press)();
    };
    // In the order of the tab order, after the two fields.
    const Button buttons[] = {
        {"cmdDo", u"בצע"_s, 4440, 3600, 1335, 735, &FrmInputPsk::cmdDoClicked},
        {"cmdBack", u"חזור לבחירת ספר"_s, 6240, 3840, 1335, 495, &FrmInputPsk::cmdBackClicked},
        {"cmdEnd", u"צא מהתוכנית"_s, 360, 3840, 1215, 495, &FrmInputPsk::cmdEndClicked},
        {"cmdReDo", u"חיפוש נוסף בספר זה"_s, 2760, 3840, 1215, 495, &FrmInputPsk::cmdReDoClicked},
    };
    QWidget *previous = m_txtPsk;
    setTabOrder(m_txtSdr, m_txtPsk);
    for (const Button &b : buttons) {
        auto *button = new QPushButton(b.caption, this);
        button->setObjectName(QString::fromLatin1(b.name));
        button->setGeometry(twipsRect(*this, b.left, b.top, b.width, b.height));
        fitCaption(*button);
        // Enter presses the focused button, as Space does; in the fields the
        // window decides what it does, as no button is the default.
        button->setAutoDefault(true);
        connect(button, &QPushButton::clicked, this, b.press);
        if (b.press == &FrmInputPsk::cmdDoClicked)
            button->installEventFilter(this);
        setTabOrder(previous, button);
        previous = button;
    }
}

void FrmInputPsk::addResultsToTabOrder()
{
    // Right after Do, each a stop while it shows a text: the keyboard, and a
    // screen reader with it, reaches the result without Do moving the focus.
    QWidget *previous = findChild<QPushButton *>(u"cmdDo"_s);
    for (const auto control :
         {&VerseForm::lblBookName, &VerseForm::lblPrkRes, &VerseForm::lblPskRes, &VerseForm::lblParasha,
          &VerseForm::lblOpeningPskInSeder, &VerseForm::lblMsg, &VerseForm::lblNumbering}) {
        setTabOrder(previous, label(control));
        previous = label(control);
    }
    setTabOrder(previous, m_verseText->box());
    previous = m_verseText->box();
    for (QWidget *option : m_verseText->options()) {
        setTabOrder(previous, option);
        previous = option;
    }
}

void FrmInputPsk::addVerseText()
{
    m_verseText = new VerseTextBox(*this, m_choices);
    chooseTextForm(m_form, VerseTextBox::keptForm(m_choices));
    connect(m_verseText, &VerseTextBox::formChosen, this, &FrmInputPsk::frameVerseTextFormChosen);
}

ReadingOrderLabel *FrmInputPsk::label(FormControl VerseForm::*control) const
{
    const auto found = std::find_if(m_labels.cbegin(), m_labels.cend(),
                                    [control](const auto &shown) { return shown.first == control; });
    return found->second;
}

void FrmInputPsk::showEvent(QShowEvent *event)
{
    // Shown from the book choice window: the window prepares itself for the
    // direction and book chosen there.
    if (!event->spontaneous())
        windowActivated();
    QWidget::showEvent(event);
}

void FrmInputPsk::closeEvent(QCloseEvent *event)
{
    // The window has no close box, but a window manager may still offer one.
    event->ignore();
    cmdEndClicked();
}

// Letters typed on Do go to the first field, which the logic decides.
bool FrmInputPsk::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto &key = static_cast<const QKeyEvent &>(*event);
        const QString typed = key.text();
        const bool letters = !typed.isEmpty() && typed.front().isPrint() && !typed.front().isSpace()
            && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
        if (letters) {
            typeOnDo(m_form, toCore(typed));
            mirror();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FrmInputPsk::followFocus(QWindow *now)
{
    // Opened from the search window, which keeps the keyboard until the
    // window manager gives it here: a screen reader hears the result then.
    if (now && now == windowHandle() && !m_sayWhenActive.isEmpty())
        m_notice->say(std::exchange(m_sayWhenActive, QString()));
    if (now && now == windowHandle() && m_focusWasInAboutBox)
        windowActivated();
    m_focusWasInAboutBox = FrmAbout::isAboutBox(now);
}

void FrmInputPsk::windowActivated()
{
    activate(m_form, m_state);
    mirror();
}

void FrmInputPsk::txtEdited(VerseForm::Field field, const QString &text)
{
    const bool wasPrevious = m_form.previousResult;
    editField(m_form, field, toCore(text));
    if (m_form.previousResult != wasPrevious)
        mirror();
}

// Enter on Do's behalf leaves the focus on Do, as a press of Do does: the
// result is spoken there, and Tab goes on to it.
void FrmInputPsk::txtReturnPressed(VerseForm::Field field)
{
    if (enterInField(m_form, field) == EnterInField::MoveToVerse) {
        m_txtPsk->setFocus(Qt::TabFocusReason);
        return;
    }
    auto *cmdDo = findChild<QPushButton *>(u"cmdDo"_s);
    cmdDo->setFocus(Qt::OtherFocusReason);
    cmdDo->click();
}

void FrmInputPsk::cmdDoClicked()
{
    // Digits as the user's locale writes them, read as it reads them.
    const std::optional<Position> result = pressDo(m_form, m_state, m_messages, LocaleNumberReading());
    const bool found = result.has_value();
    m_toRead = result ? std::optional(sederReadingOf(m_state.ConvMode, *result)) : std::nullopt;
    mirror();
    // The focus stays on Do; the result is spoken where it stands. A refusal
    // has said everything in its message box.
    if (found)
        m_notice->say(toQString(spokenResult(m_form)));
}

void FrmInputPsk::showTodaysSeder(const TodaysSeder &seder, const std::optional<ReadingRequest> &toRead)
{
    const std::optional<Position> result = Kavmelo::showTodaysSeder(m_form, m_state, seder, m_messages);
    const bool found = result.has_value();
    m_toRead = !result ? std::nullopt : toRead ? toRead : std::optional(sederReadingOf(m_state.ConvMode, *result));
    findChild<QPushButton *>(u"cmdDo"_s)->setFocus();
    mirror();
    if (found)
        m_notice->say(toQString(spokenResult(m_form)));
}

void FrmInputPsk::showFoundVerse(qint16 chapter, qint16 verse)
{
    // Already shown for another verse found, the window prepares itself for
    // the book of this one, as when it is shown.
    if (isVisible())
        activate(m_form, m_state);
    const std::optional<Position> result = Kavmelo::showFoundVerse(m_form, m_state, chapter, verse, m_messages);
    m_toRead = result ? std::optional(sederReadingOf(m_state.ConvMode, *result)) : std::nullopt;
    findChild<QPushButton *>(u"cmdDo"_s)->setFocus();
    mirror();
    if (result && isActiveWindow())
        m_notice->say(toQString(spokenResult(m_form)));
    else if (result)
        m_sayWhenActive = toQString(spokenResult(m_form));
}

void FrmInputPsk::cmdReDoClicked()
{
    reDo(m_form, m_state);
    mirror();
}

void FrmInputPsk::cmdBackClicked()
{
    back(m_form);
    mirror();
    hide();
    showActive(m_bookChoice);
}

void FrmInputPsk::frameVerseTextFormChosen(TextForm form)
{
    chooseTextForm(m_form, form);
    mirror();
}

void FrmInputPsk::cmdEndClicked()
{
    askToEndProgram(m_messages);
}

// F2: the last answer once more, wherever the focus is.
void FrmInputPsk::repeatAnswer()
{
    m_notice->say(toQString(repeatedAnswer(m_form)));
}

void FrmInputPsk::mirror()
{
    for (const auto &[control, label] : m_labels) {
        const FormControl &shown = m_form.*control;
        label->setStoredText(toQString(shown.text));
        label->setVisible(shown.visible);
        label->setEnabled(shown.enabled);
    }
    for (const auto result : {&VerseForm::lblBookName, &VerseForm::lblPrkRes, &VerseForm::lblPskRes})
        label(result)->setAccessibleName(toQString(resultName(m_form, result)));
    // Named anew by setStoredText above, then marked.
    for (const auto answer : AnswerLabels)
        label(answer)->setAccessibleName(toQString(resultNamed(m_form, toCore(label(answer)->accessibleName()))));
    setAccessibleDescription(toQString(verseWindowDescription(m_form)));
    if (spokenResult(m_form).empty())
        m_notice->say({});
    m_verseText->showText(toQString(m_form.verseTextBox.text), toQString(spokenVerseText(m_form)),
                          m_form.verseFound
                              ? sizedLettersShown(*m_form.verseFound, m_form.verseTextBox.text, m_form.textForm)
                              : std::vector<std::pair<std::size_t, LetterSize>>{});
    const std::pair<const FormControl &, QLineEdit *> fields[] = {{m_form.txtSdr, m_txtSdr}, {m_form.txtPsk, m_txtPsk}};
    for (const auto &[shown, field] : fields) {
        field->setVisible(shown.visible);
        field->setEnabled(shown.enabled);
    }
    nameFieldsByPrompts();
    offerReferences();
    // Only activation and the clearing of the window move the focus. It
    // moves before the fields are emptied: a screen reader that hears of a
    // change in a field before the focus comes to it takes the focus as
    // already there and does not speak the field.
    if (const auto focus = std::exchange(m_form.focus, std::nullopt))
        (*focus == VerseForm::Field::txtSdr ? m_txtSdr : m_txtPsk)->setFocus();
    for (const auto &[shown, field] : fields) {
        if (const QString text = toQString(shown.text); field->text() != text)
            field->setText(text);
    }
}

void FrmInputPsk::offerReferences()
{
    // The position found, whole, from any of the three labels that show it.
    std::vector<ReferenceCopy> copies = resultCopies(m_form);
    if (!copies.empty())
        copies.push_back(verseCopy(m_form));
    const QString toolTip = toQString(resultToolTip(m_form));
    for (const auto control : {&VerseForm::lblBookName, &VerseForm::lblPrkRes, &VerseForm::lblPskRes}) {
        label(control)->setCopies(copies);
        label(control)->setToolTip(toolTip);
    }
}

void FrmInputPsk::nameFieldsByPrompts()
{
    // For Ruth and Song of Songs from sedarim the verse field stands alone,
    // beside the unit field's prompt.
    ReadingOrderLabel *versePrompt = label(m_form.lblInPsk.visible ? &VerseForm::lblInPsk : &VerseForm::lblInPrkOrSdr);
    label(&VerseForm::lblInPsk)->setBuddy(m_form.lblInPsk.visible ? m_txtPsk : nullptr);
    label(&VerseForm::lblInPrkOrSdr)->setBuddy(m_form.txtSdr.visible ? m_txtSdr : m_txtPsk);
    // Named by the prompts as they are read: a field would take its label's
    // displayed text, direction mark included.
    m_txtSdr->setAccessibleName(toQString(logicalOrder(m_form.lblInPrkOrSdr.text)));
    m_txtPsk->setAccessibleName(toQString(logicalOrder(toCore(versePrompt->storedText()))));
}

} // namespace Kavmelo
