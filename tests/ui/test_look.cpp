// SPDX-License-Identifier: GPL-3.0-or-later
// How the windows look and read: every text whole in the program's fonts and
// after the platform changes the application's font, colours that read in a
// light and a dark palette, and what a screen reader is told.
#include "annotations/notes.h"
#include "annotations/numbering_note.h"
#include "annotations/seder_openings.h"
#include "data/verse_text.h"
#include "forms/logical_order.h"
#include "forms/tanakh_yomi_form.h"
#include "text_fit.h"
#include "ui/application.h"
#include "ui/fonts.h"
#include "ui/kept_choices.h"
#include "ui/qt_message_boxes.h"
#include "ui/system_colours.h"
#include "window_driver.h"

#include <QAccessible>
#include <QFontDatabase>
#include <QMap>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <QStyleFactory>

#include <functional>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

class LookTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void sansSerifFaceIsTheClosestThatFits();
    void everyTextFits_data();
    void everyTextFits();
    void frameCaptionsKeepAMargin();
    void framesAndOptionsShareTheButtonFace_data();
    void framesAndOptionsShareTheButtonFace();
    void textsContrastWithTheirBackground_data();
    void textsContrastWithTheirBackground();
    void messageBoxButtonsHaveNoIcons();
    void fieldsAreNamedAndLabelledByTheirPrompts_data();
    void fieldsAreNamedAndLabelledByTheirPrompts();
    void noAccessibleTextCarriesAMark();
    void eachTextIsReadOnceInReadingOrder();
    void bookOptionsSayTheirPlaceOnce();
    void tabReachesTheResultsAfterDo();
    void windowsAndListsReadAsTheyAre_data();
    void windowsAndListsReadAsTheyAre();
    void resultIsSpokenAfterDoOnly();
    void onlyTheKeyboardsControlIsFocused();

private:
    // Taken after prepareApplication has run and set again by init, so that a dark row does not
    // colour the tests that follow it.
    QPalette m_lightPalette;
};

namespace {

using Look = std::function<void(const QString &scene, QWidget &window)>;

// Each state in which the windows show texts of their own, every note and
// every seder opening included; `look` sees each window shown.
void visitScenes(const Look &look)
{
    Program program;
    look(u"book choice, sedarim"_s, program.start);
    press(&program.start, u"optPrkToSdr"_s);
    look(u"book choice, chapters"_s, program.start);

    const std::pair<Direction, int> setUps[] = {{Direction::ModeSdrToPrk, 1},  {Direction::ModeSdrToPrk, 14},
                                                {Direction::ModeSdrToPrk, 20}, {Direction::ModePrkToSdr, 1},
                                                {Direction::ModePrkToSdr, 30}, {Direction::ModePrkToSdr, 32}};
    QWidget *verses = nullptr;
    for (const auto &[mode, book] : setUps) {
        if (verses)
            press(verses, u"cmdBack"_s);
        verses = continueWith(program, mode, book);
        look(u"verse window, set-up %1 %2"_s.arg(int(mode)).arg(book), *verses);
    }
    press(verses, u"cmdBack"_s);
    verses = search(program, Direction::ModePrkToSdr, 27, u"150"_s, u"6"_s);
    look(u"verse window, Psalms"_s, *verses);
    auto *opening = control<ReadingOrderLabel>(verses, u"lblOpeningPskInSeder"_s);
    for (int slot = 1; slot <= SdrOpeningSlots; ++slot) {
        opening->setStoredText(q(SdrOpenings(slot)));
        look(u"seder opening %1"_s.arg(slot), *verses);
    }
    auto *message = control<ReadingOrderLabel>(verses, u"lblMsg"_s);
    for (const MsgNote note : AllMsgNotes) {
        message->setStoredText(q(MsgNotes(note)));
        look(u"note %1"_s.arg(int(note)), *verses);
    }
    // The three longest notes on the other numberings, of every verse.
    QStringList numberingNotes;
    for (qint16 book = 1; book <= PrkBookCount; ++book) {
        for (qint16 chapter = 1; chapter <= PrkCount(book); ++chapter) {
            for (qint16 verse = 1; verse <= PskInPrk(book, chapter); ++verse) {
                const QString note =
                    QString::fromStdU16String(numberingNote(otherNumberings(Numbering::Tables, book, chapter, verse)));
                if (!numberingNotes.contains(note))
                    numberingNotes << note;
            }
        }
    }
    std::sort(numberingNotes.begin(), numberingNotes.end(),
              [](const QString &a, const QString &b) { return a.size() > b.size(); });
    auto *numbering = control<ReadingOrderLabel>(verses, u"lblNumbering"_s);
    for (const QString &note : numberingNotes.first(3)) {
        numbering->setStoredText(note);
        look(u"numbering note %1"_s.arg(note), *verses);
    }
    // The longest lines of the day's Tanakh Yomi seder: the longest book
    // names, the second round.
    for (const CivilDate date : {CivilDate{2027, 10, 4}, CivilDate{2027, 9, 22}, CivilDate{1974, 7, 31}}) {
        const auto today = todaysSeder(date);
        const auto *seder = std::get_if<TodaysSeder>(&today);
        QVERIFY(seder);
        message->setStoredText(q(seder->message));
        look(u"Tanakh Yomi %1"_s.arg(q(isoText(date))), *verses);
    }

    control<QAction>(&program.start, u"mnuAbout"_s)->trigger();
    QPointer<QWidget> about = topLevel("frmAbout");
    look(u"about box"_s, *about);
    about->close();

    const auto noReading = todaysSeder({2026, 10, 3});
    QVERIFY(std::holds_alternative<std::u16string>(noReading));
    const std::pair<MessageKind, QString> boxes[] = {
        {MessageKind::Plain, u" בספר  בראשית    יש  50  פרקים  "_s},
        {MessageKind::Error, u"יש להזין מספר או אותיות"_s},
        {MessageKind::Question, u" ? האם אתה בטוח שברצונך לצאת מהתוכנית"_s},
        {MessageKind::Plain, q(*std::get_if<std::u16string>(&noReading))},
        {MessageKind::Plain, q(UnkeptChoiceNotice)},
    };
    for (const auto &[kind, text] : boxes) {
        const auto box = makeMessageBox(kind, text, u" Kavmelo"_s);
        box->show();
        look(u"message box %1"_s.arg(int(kind)), *box);
    }
}

// Sets `face` in place of the program's sans-serif face on the window and
// each of its controls that stand in for "MS Sans Serif"; the message line
// has a size of its own.
void useFace(QWidget &window, const QString &face)
{
    // findChildren goes through all levels below the window but leaves out the window itself,
    // which is therefore added in front.
    QList<QWidget *> widgets = window.findChildren<QWidget *>();
    widgets.prepend(&window);
    for (QWidget *widget : widgets) {
        QFont font = widget->font();
        // A window comes here again in later scenes. Controls already changed carry `face` by then
        // and are passed over, while controls created since the last visit still carry
        // SansSerifFace and are changed now.
        if (font.family() == SansSerifFace && widget->objectName() != u"lblMsg") {
            font.setFamily(face);
            widget->setFont(font);
        }
    }
    // Lets the events posted by the font changes run, so that the caller measures the window after
    // it has taken up the new face.
    QApplication::processEvents();
}

QStringList cutTexts(const QString &scene, const QWidget &window)
{
    // One line for each text that does not fit, an empty list if all do. The text is simplified
    // for the message alone, since the program's texts hold runs of spaces; the measuring has been
    // done before that.
    QStringList cut;
    for (const TextFit &fit : measureTexts(window)) {
        if (!fit.fits())
            cut << u"%1: %2 \"%3\" needs %4 of %5"_s.arg(scene, fit.control, fit.text.simplified())
                       .arg(fit.needed)
                       .arg(fit.available);
    }
    return cut;
}

// The tightest fit of each control over all scenes: the room it needs beside
// the room it has.
using Tightest = QMap<QString, std::pair<int, int>>;

void noteTightest(Tightest &tightest, const QWidget &window)
{
    for (const TextFit &fit : measureTexts(window)) {
        // The key is the control without the scene. If 40 of 50 is stored, a margin of 10, then 45
        // of 52 with a margin of 7 replaces it, and a later margin of 7 does not. The margin of a
        // cut text is negative and so wins over those that fit.
        auto found = tightest.find(fit.control);
        if (found == tightest.end() || fit.available - fit.needed < found->second - found->first)
            tightest[fit.control] = {fit.needed, fit.available};
    }
}

// The captions of the verse window that size themselves, with the widths in
// twips that the layout drew them with.
struct DrawnCaption
{
    QString text;
    bool bold;
    // A twip is 1/1440 inch, so at 96 dots to the inch 15 twips make one pixel.
    int twips;
};

// In pixels at 96 dots to the inch the widths are 132, 43, 150, 36 and 42. The spaces around the
// words belong to the captions and count in their widths, so they must stay as they are.
const DrawnCaption DrawnCaptions[] = {
    {u"  :  הזן את מספר הסדר"_s, true, 1980},
    {u":  פסוק"_s, true, 645},
    {u":  הפסוק המבוקש נמצא בספר "_s, false, 2250},
    {u":  בפרק"_s, false, 540},
    {u":  בפסוק"_s, false, 630},
};

// The dark scheme of qt6ct's Fusion, in the order of QPalette's colour roles.
QPalette darkPalette()
{
    // The position in the array is the number of the role: 1 is Button, 10 is Window. An entry
    // added or dropped in the middle would shift all colours after it. Position 17 is NoRole,
    // whose entry just keeps the tooltip colours behind it in place.
    const char *const colours[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e", "#4a4947", "#ffffff",
                                   "#ffffff", "#ffffff", "#3d3d3d", "#222020", "#e7e4e0", "#12608a", "#f9f9f9",
                                   "#0986d3", "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff"};
    QPalette palette;
    for (int role = 0; role < int(std::size(colours)); ++role)
        palette.setColor(QPalette::ColorRole(role), QColor(QLatin1String(colours[role])));
    // Must come after the loop, because setColor without a group writes the active, inactive and
    // disabled groups alike and would overwrite this grey with white.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    return palette;
}

// The colour of the pixel of `image` farthest in contrast from `background`.
QColor inkOn(const QImage &image, const QColor &background)
{
    // Starting from the background itself means that an image with nothing drawn on it gives the
    // background back, a contrast of 1, which the caller then reports as faint. The smoothed edges
    // of letters lie between ink and background, so the farthest pixel comes from the body of a
    // stroke.
    QColor ink = background;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (contrastRatio(pixel, background) > contrastRatio(ink, background))
                ink = pixel;
        }
    }
    return ink;
}

// The text a control shows, if it is one that shows a text.
QString shownText(const QWidget &widget)
{
    // An empty result tells textsContrastWithTheirBackground to pass the widget over.
    // QAbstractButton covers push buttons and radio buttons alike.
    if (const auto *label = qobject_cast<const QLabel *>(&widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(&widget))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(&widget))
        return frame->title();
    if (const auto *field = qobject_cast<const QLineEdit *>(&widget))
        return field->text();
    // The first entry stands for the whole menu bar; the test for emptiness is there because
    // front() must not be called on an empty list.
    if (const auto *menu = qobject_cast<const QMenuBar *>(&widget))
        return menu->actions().isEmpty() ? QString() : menu->actions().front()->text();
    return {};
}

bool hasMark(const QString &text)
{
    // U+200E and U+200F, the left-to-right and right-to-left marks, which take part in ordering
    // mixed text but have no visible shape.
    return text.contains(QChar(0x200E)) || text.contains(QChar(0x200F));
}

} // namespace

void LookTest::initTestCase()
{
    // The verse text's form is kept in the settings of a test's own.
    QStandardPaths::setTestModeEnabled(true);
    QSettings(u"Kavmelo"_s, u"Kavmelo"_s).clear();
    prepareApplication(*qApp);
    m_lightPalette = QApplication::palette();
    // An accessible interface is made for every widget asked for.
    QAccessible::setActive(true);
}

void LookTest::init()
{
    // Undoes the dark palette of the colour tests; the next line does the same for the application
    // font that everyTextFits changes.
    QApplication::setPalette(m_lightPalette);
    useProgramFonts();
}

// The choice of the face that stands in for "MS Sans Serif": among the
// sans-serif Culmus faces installed, those in which every text fits, and of
// those the one whose widths come closest to the widths of the drawn layout.
void LookTest::sansSerifFaceIsTheClosestThatFits()
{
    // The order matters for a tie alone: a later face must be strictly closer to replace an
    // earlier one.
    const QStringList candidates{u"Miriam CLM"_s,  u"Simple CLM"_s, u"Nachlieli CLM"_s,  u"Ellinia CLM"_s,
                                 u"Aharoni CLM"_s, u"Yehuda CLM"_s, u"Miriam Mono CLM"_s};
    QString best;
    double bestDistance = 0;
    for (const QString &face : candidates) {
        // A face that is not installed would be silently replaced by another and the wrong one
        // measured. With none of them installed `best` stays empty and the final comparison fails.
        if (!QFontDatabase::hasFamily(face))
            continue;
        QStringList cut;
        Tightest tightest;
        // Each face gets a fresh Program from visitScenes, so its windows start out in
        // SansSerifFace, which is what useFace looks for. The face must be set before the texts
        // are measured.
        visitScenes([&](const QString &scene, QWidget &window) {
            useFace(window, face);
            cut << cutTexts(scene, window);
            noteTightest(tightest, window);
        });
        double distance = 0;
        QStringList widths;
        for (const DrawnCaption &caption : DrawnCaptions) {
            // msSansSerif supplies the size and weight used for this caption; then the family
            // alone is exchanged for the candidate.
            QFont font = msSansSerif(8.25, caption.bold);
            font.setFamily(face);
            const int width = QFontMetrics(font).horizontalAdvance(caption.text);
            // 1980 twips become 1980 * 96 / 1440 = 132 pixels.
            const double drawn = caption.twips * 96.0 / 1440.0;
            // The error is relative to the drawn width, so that short captions weigh as much as
            // long ones: 126 pixels in place of 132 add 6 / 132, about 0.045, and so do 41 in
            // place of 43, nearly.
            distance += std::abs(width - drawn) / drawn;
            widths << u"%1/%2"_s.arg(width).arg(drawn);
        }
        QStringList tight;
        for (auto fit = tightest.cbegin(); fit != tightest.cend(); ++fit) {
            // Controls with fewer than 6 to spare go into the log. They help in judging a face by
            // eye and play no part in the choice.
            if (fit->second - fit->first < 6)
                tight << u"%1 %2/%3"_s.arg(fit.key()).arg(fit->first).arg(fit->second);
        }
        qInfo("%s: %lld texts cut; drawn captions %s, distance %.3f; tightest: %s", qPrintable(face), cut.size(),
              qPrintable(widths.join(u' ')), distance, qPrintable(tight.join(u", "_s)));
        // A face with a single cut text is out however close its widths are. The test for an empty
        // `best` lets the first fitting face in, since no distance is less than the initial 0.
        if (cut.isEmpty() && (best.isEmpty() || distance < bestDistance)) {
            best = face;
            bestDistance = distance;
        }
    }
    // The outcome depends on the faces installed: adding a candidate that fits and comes closer
    // makes this fail until SansSerifFace names it.
    QCOMPARE(best, SansSerifFace);
}

void LookTest::everyTextFits_data()
{
    QTest::addColumn<bool>("fontChange");
    QTest::newRow("the program's fonts") << false;
    QTest::newRow("after the platform set a larger application font") << true;
}

void LookTest::everyTextFits()
{
    QFETCH(bool, fontChange);
    QStringList cut;
    visitScenes([&](const QString &scene, QWidget &window) {
        if (fontChange) {
            // Set while the window is already on screen, as a platform would do it, and again in
            // each scene. The events have to run before measuring, because widgets learn of a new
            // application font through them.
            QApplication::setFont(QFont(u"DejaVu Sans"_s, 11));
            QApplication::processEvents();
        }
        cut << cutTexts(scene, window);
    });
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
}

void LookTest::frameCaptionsKeepAMargin()
{
    Program program;
    // Both captions are measured on the painted pixels, since a frame's style decides where the
    // title goes and the font's metrics alone would not tell.
    for (const QString &name : {u"frameOptions"_s, u"frameBooks"_s}) {
        auto *frame = control<QGroupBox>(&program.start, name);
        const QImage image = frame->grab().toImage();
        const QColor face = frame->palette().color(QPalette::Window);
        // The caption's row, above the frame's line.
        int leftmost = image.width(), rightmost = -1;
        for (int y = 0; y < frame->fontMetrics().height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Counts pixels that stand out clearly from the frame's colour, so that the faint
                // smoothing at the edge of a letter does not move the measured ends.
                if (contrastRatio(image.pixelColor(x, y), face) > 4.5) {
                    leftmost = std::min(leftmost, x);
                    rightmost = std::max(rightmost, x);
                }
            }
        }
        QVERIFY2(rightmost >= 0, qPrintable(name));
        // The number of free columns after the last ink. In an image 200 wide, ink that ends at
        // 195 leaves 4 and passes; ink that ends at 196 leaves 3 and fails.
        QVERIFY2(image.width() - 1 - rightmost >= 4,
                 qPrintable(u"%1 ends at %2 of %3"_s.arg(name).arg(rightmost).arg(image.width())));
        // Columns count from 0, so 4 here means four free columns, 0 to 3.
        QVERIFY2(leftmost >= 4, qPrintable(name));
    }
}

void LookTest::framesAndOptionsShareTheButtonFace_data()
{
    QTest::addColumn<bool>("dark");
    QTest::newRow("light palette") << false;
    QTest::newRow("dark palette") << true;
}

void LookTest::framesAndOptionsShareTheButtonFace()
{
    QFETCH(bool, dark);
    // Before the Program is built, so that its windows are made under the dark palette. In that
    // palette Button and Window differ, #424245 against #222020, so a frame painted in the
    // window's colour would be noticed.
    if (dark)
        QApplication::setPalette(darkPalette());
    Program program;
    // The central widget is grabbed because geometry() counts from the parent: the book frame and
    // the book options can then be looked up in the image directly.
    const QImage client = program.start.centralWidget()->grab().toImage();
    const QColor face = QApplication::palette().color(QPalette::Button);
    const QRect books = control<QWidget>(&program.start, u"frameBooks"_s)->geometry();
    const QRect genesis = control<QWidget>(&program.start, u"optS_Books1"_s)->geometry();
    const QRect otherDirection = control<QWidget>(&program.start, u"optPrkToSdr"_s)->geometry();
    // Inside the book frame below its last row, and a corner of two options.
    QCOMPARE(client.pixelColor(books.left() + 12, books.bottom() - 12), face);
    // One pixel in from the corner, clear of the option's indicator and caption, where its own
    // background shows.
    QCOMPARE(client.pixelColor(genesis.topLeft() + QPoint(1, 1)), face);
    // optPrkToSdr is placed relative to frameOptions, so the frame's position is added to arrive
    // at a point in the image.
    const QPoint frameOptions = control<QWidget>(&program.start, u"frameOptions"_s)->pos();
    QCOMPARE(client.pixelColor(frameOptions + otherDirection.topLeft() + QPoint(1, 1)), face);
}

void LookTest::textsContrastWithTheirBackground_data()
{
    QTest::addColumn<bool>("dark");
    // Tells when the dark palette is set, and has no effect in a light row, hence three rows and
    // not four.
    QTest::addColumn<bool>("afterShowing");
    QTest::newRow("light palette") << false << false;
    QTest::newRow("dark palette") << true << false;
    QTest::newRow("dark palette set after the windows were shown") << true << true;
}

void LookTest::textsContrastWithTheirBackground()
{
    QFETCH(bool, dark);
    QFETCH(bool, afterShowing);
    if (dark && !afterShowing)
        QApplication::setPalette(darkPalette());
    QStringList faint;
    visitScenes([&](const QString &scene, QWidget &window) {
        // The change itself happens in the first scene, with the window already up; later scenes
        // set the same palette again. Colours that a window worked out once from the old palette
        // would come out faint here.
        if (dark && afterShowing)
            QApplication::setPalette(darkPalette());
        QApplication::processEvents();
        for (QWidget *widget : window.findChildren<QWidget *>()) {
            // Disabled controls are left out, as grey text is how they are meant to look. Hidden
            // ones would be grabbed without being seen by a user.
            if (shownText(*widget).isEmpty() || !widget->isVisible() || !widget->isEnabled())
                continue;
            const QPalette &palette = widget->palette();
            // The roles are asked of the widget, so a control that paints with other roles than
            // the usual ones is judged by those.
            const QColor text = palette.color(widget->foregroundRole());
            const QColor background = palette.color(widget->backgroundRole());
            const double fromPalette = contrastRatio(text, background);
            // What is painted: the text's darkest or lightest pixel against
            // the background behind it.
            const QImage image = widget->grab().toImage();
            // The bottom right corner is taken as the background, being a place that the letters
            // do not reach.
            const QColor behind = image.pixelColor(image.width() - 1, image.height() - 1);
            const double rendered = contrastRatio(inkOn(image, behind), behind);
            // 4.5 is the contrast that WCAG asks of normal text at level AA. Both figures must
            // reach it: the palette may promise colours that the style does not paint.
            if (fromPalette < 4.5 || rendered < 4.5)
                faint << u"%1: %2 %3 on %4: %5 (painted %6)"_s
                             .arg(scene, widget->objectName(), text.name(), background.name())
                             .arg(fromPalette, 0, 'f', 2)
                             .arg(rendered, 0, 'f', 2);
        }
    });
    QVERIFY2(faint.isEmpty(), qPrintable(faint.join(u'\n')));
}

// The style of a desktop that puts icons on the standard buttons, as Qt's
// generic X11 theme does.
class IconButtonsStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    // Answers 1 to the one hint by which a QDialogButtonBox decides whether its standard buttons
    // get icons, and passes all other hints on to the wrapped style.
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(hint, option, widget, data);
    }
};

void LookTest::messageBoxButtonsHaveNoIcons()
{
    // Kept by name, not by pointer: setStyle deletes the style it replaces, so the old object
    // cannot be put back and a new one is made from the name.
    const QString style = QApplication::style()->name();
    // The proxy wraps a newly created style and owns it, and the application owns the proxy, so
    // nothing here has to be deleted.
    QApplication::setStyle(new IconButtonsStyle(QStyleFactory::create(style)));
    for (const MessageKind kind : {MessageKind::Plain, MessageKind::Error, MessageKind::Question}) {
        const auto box = makeMessageBox(kind, u"טקסט"_s, u" Kavmelo"_s);
        box->show();
        for (const QAbstractButton *button : box->buttons())
            QVERIFY2(button->icon().isNull(), qPrintable(button->text()));
    }
    QApplication::setStyle(style);
}

void LookTest::fieldsAreNamedAndLabelledByTheirPrompts_data()
{
    QTest::addColumn<Direction>("mode");
    QTest::addColumn<int>("book");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("seder") << Direction::ModeSdrToPrk << 1 << u"txtSdr"_s << u"lblInPrkOrSdr"_s;
    QTest::newRow("verse") << Direction::ModeSdrToPrk << 1 << u"txtPsk"_s << u"lblInPsk"_s;
    QTest::newRow("chapter") << Direction::ModePrkToSdr << 5 << u"txtSdr"_s << u"lblInPrkOrSdr"_s;
    // In Ruth the unit field and the verse field's usual label are hidden, so lblInPrkOrSdr
    // carries the prompt for the verse and must have become its label.
    QTest::newRow("verse of Ruth, alone") << Direction::ModeSdrToPrk << 14 << u"txtPsk"_s << u"lblInPrkOrSdr"_s;
}

void LookTest::fieldsAreNamedAndLabelledByTheirPrompts()
{
    QFETCH(Direction, mode);
    QFETCH(int, book);
    QFETCH(QString, field);
    QFETCH(QString, prompt);
    Program program;
    QWidget *verses = continueWith(program, mode, book);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(control<QLineEdit>(verses, field));
    QCOMPARE(accessible->text(QAccessible::Name), q(logicalOrder(u(shown(verses, prompt)))));
    const auto labels = accessible->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.front().first->object()->objectName(), prompt);
    // What is typed is read as one run of text, not character by character.
    type(control<QLineEdit>(verses, field), u"כד"_s);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), u"כד"_s);
    int start = -1, end = -1;
    text->attributes(1, &start, &end);
    QCOMPARE((std::pair{start, end}), (std::pair{0, 2}));
}

void LookTest::noAccessibleTextCarriesAMark()
{
    QStringList marked;
    visitScenes([&](const QString &scene, QWidget &window) {
        // Walks the tree of accessible nodes with a list used as a stack: the last node is taken
        // off and its children are added, until none is left. Nodes that are not widgets, such as
        // menu items, are met this way too.
        QList<QAccessibleInterface *> open{QAccessible::queryAccessibleInterface(&window)};
        while (!open.isEmpty()) {
            QAccessibleInterface *node = open.takeLast();
            for (const auto kind : {QAccessible::Name, QAccessible::Description}) {
                // A node need not have a QObject behind it, so the name in the message falls back
                // to an empty string.
                if (hasMark(node->text(kind)))
                    marked << u"%1: %2"_s.arg(scene, node->object() ? node->object()->objectName() : QString());
            }
            for (int i = 0; i < node->childCount(); ++i)
                open << node->child(i);
        }
    });
    QVERIFY2(marked.isEmpty(), qPrintable(marked.join(u'\n')));
}

// No node says its name again as its description, and no line of a name or
// description starts with the punctuation that ends it when read: what a
// left-to-right control shows at its left is read last.
void LookTest::eachTextIsReadOnceInReadingOrder()
{
    static const QRegularExpression punctuationFirst(u"(^|\n)\\s*[:?.!,]"_s);
    QStringList faults;
    visitScenes([&](const QString &scene, QWidget &window) {
        QList<QAccessibleInterface *> nodes{QAccessible::queryAccessibleInterface(&window)};
        for (qsizetype at = 0; at < nodes.size(); ++at) {
            for (int i = 0; i < nodes[at]->childCount(); ++i)
                nodes << nodes[at]->child(i);
        }
        QSet<QString> names;
        for (QAccessibleInterface *node : std::as_const(nodes))
            names << node->text(QAccessible::Name).simplified();
        for (QAccessibleInterface *node : std::as_const(nodes)) {
            const QString where = scene + u": "_s + (node->object() ? node->object()->objectName() : QString());
            const QString description = node->text(QAccessible::Description);
            // A message box described by its text says it twice.
            if (!description.isEmpty() && names.contains(description.simplified()))
                faults << where + u" twice: "_s + description;
            for (const QString &text : {node->text(QAccessible::Name), description}) {
                if (text.contains(punctuationFirst))
                    faults << where + u" out of order: "_s + text;
            }
        }
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

// Each book option is named by its book and described by its place in the
// list, and not labelled by the frame, whose caption a screen reader says
// once on entering the list.
void LookTest::bookOptionsSayTheirPlaceOnce()
{
    Program program;
    press(&program.start, u"optPrkToSdr"_s);
    for (const auto &[name, place] : {std::pair{u"optS_Books14"_s, u"14 מתוך 24, כתובים"_s},
                                      std::pair{u"optP_Books26"_s, u"26 מתוך 39, נביאים"_s}}) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control<QWidget>(&program.start, name));
        QCOMPARE(node->role(), QAccessible::RadioButton);
        QCOMPARE(node->text(QAccessible::Name), control<QRadioButton>(&program.start, name)->text());
        QCOMPARE(node->text(QAccessible::Description), place);
        QVERIFY(node->relations(QAccessible::Label).isEmpty());
        QVERIFY(node->state().checkable);
    }
    QAccessibleInterface *chosen =
        QAccessible::queryAccessibleInterface(control<QWidget>(&program.start, u"optP_Books1"_s));
    QVERIFY(chosen->state().checked);
    chosen->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QAccessibleInterface *other =
        QAccessible::queryAccessibleInterface(control<QWidget>(&program.start, u"optP_Books2"_s));
    other->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(other->state().checked);
    QVERIFY(!chosen->state().checked);
}

void LookTest::tabReachesTheResultsAfterDo()
{
    Program program;
    QWidget *verses = continueWith(program, Direction::ModeSdrToPrk, 1);
    verses->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(verses));
    auto *cmdDo = control<QPushButton>(verses, u"cmdDo"_s);
    type(control<QLineEdit>(verses, u"txtSdr"_s), u"כד"_s);
    type(control<QLineEdit>(verses, u"txtPsk"_s), u"5"_s);
    cmdDo->setFocus();
    QTest::keyClick(cmdDo, Qt::Key_Space);
    QCOMPARE(QApplication::focusWidget(), cmdDo);
    QStringList reached;
    QStringList names;
    for (int step = 0; step < 9; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *now = QApplication::focusWidget();
        reached << now->objectName();
        // What a screen reader says of it: its name, or the text of the
        // verse's box, which has none.
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(now);
        const QString name = read->text(QAccessible::Name);
        QAccessibleTextInterface *text = read->textInterface();
        names << (name.isEmpty() && text ? text->text(0, text->characterCount()) : name);
        // The keyboard's place is seen: the label reached is drawn with a focus mark.
        if (auto *label = qobject_cast<ReadingOrderLabel *>(now)) {
            const QImage focused = label->grab().toImage();
            label->clearFocus();
            QVERIFY2(label->grab().toImage() != focused, qPrintable(now->objectName()));
            label->setFocus(Qt::TabFocusReason);
        }
    }
    QCOMPARE(reached,
             (QStringList{u"lblBookName"_s, u"lblPrkRes"_s, u"lblPskRes"_s, u"lblParasha"_s, u"lblOpeningPskInSeder"_s,
                          u"lblMsg"_s, u"txtVerseText"_s, u"optFullText"_s, u"cmdBack"_s}));
    // Each result with its caption; its text, which is copied, the bare value.
    QCOMPARE(names.mid(0, 3), (QStringList{u"הפסוק המבוקש נמצא בספר בראשית"_s, u"בפרק כז"_s, u"בפסוק 5"_s}));
    QCOMPARE(shown(verses, u"lblPrkRes"_s), u"כז"_s);
    // The opening box lays its lines out left to right; it is read from
    // right to left.
    // The parasha and aliyah of the verse of the Torah beside the result.
    QCOMPARE(names[3], u"פרשת תולדות, עלייה חמישית"_s);
    QCOMPARE(names.mid(4, 2),
             (QStringList{q(logicalOrder(u(shown(verses, u"lblOpeningPskInSeder"_s)))), shown(verses, u"lblMsg"_s)}));
    // The verse by its consonants, which the speech synthesiser reads; its
    // text is the form shown.
    const QString consonants = u"ורבקה שמעת בדבר יצחק אל־עשו בנו וילך עשו השדה לצוד ציד להביא׃"_s;
    QCOMPARE(names[6], consonants);
    QCOMPARE(control<QPlainTextEdit>(verses, u"txtVerseText"_s)->toPlainText(),
             q(verseText(verseLine(1, 27, 5), TextForm::Full)));
    QCOMPARE(names[7], u"טעמים וניקוד"_s);
}

// Both main windows are read as main windows, and each list of options as
// the frame that holds it.
void LookTest::windowsAndListsReadAsTheyAre_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("frame");
    QTest::newRow("direction") << u"optPrkToSdr"_s << u" בחר מה ברצונך לעשות :"_s;
    QTest::newRow("seder-book") << u"optS_Books24"_s << u"בחר את הספר :"_s;
    QTest::newRow("chapter-book") << u"optP_Books39"_s << u"בחר את הספר :"_s;
}

void LookTest::windowsAndListsReadAsTheyAre()
{
    QFETCH(QString, option);
    QFETCH(QString, frame);
    Program program;
    // Switches to the chapter-books first, because those options are created when they are first
    // shown and the row for optP_Books39 could not be found before.
    press(&program.start, u"optPrkToSdr"_s);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(control<QWidget>(&program.start, option));
    // The name comes from the accessible parent, so the option has to sit in the tree directly
    // below its frame.
    QCOMPARE(node->parent()->text(QAccessible::Name), frame);
    QCOMPARE(QAccessible::queryAccessibleInterface(&program.start)->role(), QAccessible::Window);
    QWidget *verses = continueWith(program, Direction::ModeSdrToPrk, 1);
    QCOMPARE(QAccessible::queryAccessibleInterface(verses)->role(), QAccessible::Window);
}

// After a Do that found a position a notification appears with the whole
// result, the focus staying on Do; a refusal says it in its message box alone.
void LookTest::resultIsSpokenAfterDoOnly()
{
    Program program;
    QWidget *verses = continueWith(program, Direction::ModeSdrToPrk, 1);
    auto *notice = verses->findChild<QWidget *>(u"spokenNotice"_s);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(notice);
    QCOMPARE(node->role(), QAccessible::Notification);
    QVERIFY(node->state().invisible);
    typeAndPressDo(verses, u"כד"_s, u"5"_s);
    QVERIFY(!node->state().invisible);
    QCOMPARE(node->text(QAccessible::Name),
             u"הפסוק המבוקש נמצא בספר בראשית, בפרק כז, בפסוק 5. "_s + q(MsgNotes(MsgNote::General)).simplified()
                 + u". סדר כד בבראשית פותח ויהי כי-זקן יצחק. פרשת תולדות, עלייה חמישית. "_s
                   u"ורבקה שמעת בדבר יצחק אל־עשו בנו וילך עשו השדה לצוד ציד להביא׃"_s);
    typeAndPressDo(verses, u"99"_s, u"1"_s);
    QCOMPARE(program.messages.shown.size(), 1);
    QVERIFY(node->state().invisible);
}

// The one control that has the keyboard is the one focused node: not the
// menu item chosen by the mouse before, nor the button box of a message box
// beside its button.
void LookTest::onlyTheKeyboardsControlIsFocused()
{
    // Collects the names of all nodes that claim the focus in the window's accessible tree. The
    // comparisons expect a list of one, so a second focused node fails them as surely as a missing
    // one.
    const auto focusedNodes = [](QWidget &window) {
        QStringList focused;
        QList<QAccessibleInterface *> open{QAccessible::queryAccessibleInterface(&window)};
        while (!open.isEmpty()) {
            QAccessibleInterface *node = open.takeLast();
            if (node->state().focused)
                focused << node->text(QAccessible::Name);
            for (int i = 0; i < node->childCount(); ++i)
                open << node->child(i);
        }
        return focused;
    };
    Program program;
    program.start.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.start));
    auto *menu = program.start.findChild<QMenuBar *>();
    // A real mouse click on the first menu entry, since trigger() would open the about box without
    // ever making the entry the menu's current one.
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().front()).center());
    QPointer<QWidget> about = topLevel("frmAbout");
    QVERIFY(about);
    about->close();
    // Closing the about box need not hand the focus back by itself, so the start window is
    // activated again and waited for.
    program.start.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program.start));
    QCOMPARE(focusedNodes(program.start), QStringList{u" בראשית  "_s});

    const auto box = makeMessageBox(MessageKind::Question, u"טקסט"_s, u" Kavmelo"_s);
    box->show();
    box->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(box.get()));
    // Yes, the default button, in Qt's Hebrew.
    QCOMPARE(focusedNodes(*box), QStringList{u"כן"_s});
}

// Makes the QApplication before any slot runs, so qApp is valid in initTestCase. The moc file is
// included below because a class with Q_OBJECT stands in this source file and not in a header.
QTEST_MAIN(LookTest)
#include "test_look.moc"
