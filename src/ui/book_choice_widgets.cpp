// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/book_choice_widgets.h"

#include "forms/book_list_keys.h"
#include "forms/tanakh_yomi_form.h"
#include "forms/weekly_portion_form.h"
#include "qt/core_strings.h"
#include "ui/fonts.h"
#include "ui/frame_style.h"
#include "ui/option_frames.h"
#include "ui/system_colours.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// A column of a book grid and the first book it holds; each column is filled
// from the top, the columns run from right to left.
struct Column
{
    int left;
    int firstBook;
};

struct BookGrid
{
    int firstTop;
    int width;
    int height;
    std::span<const Column> columns;
    int bookCount;
};

constexpr int RowPitch = 480;
constexpr Column SdrColumns[] = {{8280, 1}, {6360, 6}, {3720, 14}, {1440, 19}};
constexpr Column PrkColumns[] = {{8400, 1}, {6720, 6}, {5040, 12}, {3480, 19}, {1920, 27}, {360, 33}};
constexpr BookGrid SdrGrid{2280, 1575, 375, SdrColumns, SdrBookCount};
constexpr BookGrid PrkGrid{2160, 1455, 495, PrkColumns, PrkBookCount};

// The place of book option `book` in twips.
QRect placeInGrid(const BookGrid &grid, int book)
{
    const Column *column = &grid.columns.front();
    for (const Column &c : grid.columns) {
        if (c.firstBook <= book)
            column = &c;
    }
    return {column->left, grid.firstTop + RowPitch * (book - column->firstBook), grid.width, grid.height};
}

// The options lie in the book frame, so that a screen reader entering the
// list speaks its caption, but are placed from the client area's corner.
// Each is described by its place in the list, which the grid does not show
// to a screen reader.
template<std::size_t N>
void addOptions(QGroupBox &frame, QButtonGroup &group, std::array<QRadioButton *, N> &options, const BookGrid &grid,
                Direction mode, const char *name, int firstId)
{
    for (int book = 1; book <= grid.bookCount; ++book) {
        auto *option = new QRadioButton(&frame);
        option->setObjectName(QString::fromLatin1(name) + QString::number(book));
        option->setLayoutDirection(Qt::RightToLeft);
        option->setAccessibleDescription(toQString(bookPlace(mode, book)));
        fillWithSystemColour(*option, QPalette::Button);
        const QRect place = placeInGrid(grid, book);
        option->setGeometry(
            twipsRect(frame, place.left(), place.top(), place.width(), place.height()).translated(-frame.pos()));
        group.addButton(option, firstId + book - 1);
        options[std::size_t(book)] = option;
    }
}

// Created after the buttons, the chapter-book options still follow the
// seder-books in the tab order, as they do in the layout.
void addChapterBookOptions(BookChoiceWidgets &widgets)
{
    addOptions(*widgets.frameBooks, *widgets.books, widgets.optP_Books, PrkGrid, Direction::ModePrkToSdr, "optP_Books",
               SdrBookCount + 1);
    QWidget *previous = widgets.optS_Books.back();
    for (std::size_t book = 1; book <= PrkBookCount; ++book) {
        QWidget::setTabOrder(previous, widgets.optP_Books[book]);
        previous = widgets.optP_Books[book];
    }
}

template<std::size_t N>
void mirrorOptions(const std::array<BookChoiceForm::Option, N> &shown, const std::array<QRadioButton *, N> &options)
{
    for (std::size_t book = 1; book < N; ++book) {
        QRadioButton *option = options[book];
        option->setText(toQString(shown[book].control.text));
        option->setVisible(shown[book].control.visible);
        option->setEnabled(shown[book].control.enabled);
        if (shown[book].checked)
            option->setChecked(true);
    }
}

void mirrorDirection(const BookChoiceForm::DirectionOption &shown, QRadioButton &option)
{
    option.setChecked(shown.checked);
    QFont font = option.font();
    font.setBold(shown.marked);
    option.setFont(font);
    fillWithSystemColour(option, shown.marked ? QPalette::Light : QPalette::Button);
}

QGroupBox *addFrame(QWidget &parent, const char *name, const QString &caption, const QRect &place)
{
    auto *frame = new QGroupBox(caption, &parent);
    frame->setObjectName(QString::fromLatin1(name));
    frame->setLayoutDirection(Qt::RightToLeft);
    frame->setGeometry(place);
    fillWithSystemColour(*frame, QPalette::Button);
    styleFrame(*frame);
    return frame;
}

void addDirectionFrame(BookChoiceWidgets &widgets, const BookChoiceForm &form)
{
    QWidget &client = *widgets.client;
    QGroupBox *frame =
        addFrame(client, "frameOptions", u" בחר מה ברצונך לעשות :"_s, twipsRect(client, 960, 240, 8175, 855));
    // Their own parent makes the two a group of their own.
    widgets.optSdrToPrk = new QRadioButton(toQString(form.optSdrToPrk.caption), frame);
    widgets.optSdrToPrk->setObjectName(u"optSdrToPrk"_s);
    widgets.optSdrToPrk->setGeometry(twipsRect(client, 360, 360, 2895, 400));
    widgets.optPrkToSdr = new QRadioButton(toQString(form.optPrkToSdr.caption), frame);
    widgets.optPrkToSdr->setObjectName(u"optPrkToSdr"_s);
    widgets.optPrkToSdr->setGeometry(twipsRect(client, 3720, 360, 2895, 400));
    chooseByUpAndDown({widgets.optSdrToPrk, widgets.optPrkToSdr});
}

QGroupBox *addBookFrame(QWidget &client)
{
    QGroupBox *frame = addFrame(client, "frameBooks", u"בחר את הספר :"_s, twipsRect(client, 240, 1320, 9855, 5055));
    struct Heading
    {
        const char *name;
        QString text;
        int left;
        int width;
    };
    const Heading headings[] = {
        {"lblTora", u"תורה"_s, 8400, 1215},
        {"lblNeviem", u"נביאים"_s, 6480, 1215},
        {"lblCtovim", u"כתובים"_s, 2640, 1455},
    };
    QFont font = msSansSerif(9.75, true);
    font.setUnderline(true);
    for (const Heading &h : headings) {
        auto *label = new QLabel(h.text, frame);
        label->setObjectName(QString::fromLatin1(h.name));
        label->setFont(font);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        label->setGeometry(twipsRect(client, h.left, 480, h.width, 375));
    }
    return frame;
}

void addButtons(BookChoiceWidgets &widgets)
{
    QWidget &client = *widgets.client;
    widgets.cmdGoToChoosePasuk = new QPushButton(u"המשך לבחירת הפסוק"_s, &client);
    widgets.cmdGoToChoosePasuk->setObjectName(u"cmdGoToChoosePasuk"_s);
    widgets.cmdGoToChoosePasuk->setGeometry(twipsRect(client, 6600, 6600, 1935, 495));
    // Enter presses the focused button, as Space does.
    widgets.cmdGoToChoosePasuk->setAutoDefault(true);

    widgets.cmdEnd = new QPushButton(u"צא מהתוכנית"_s, &client);
    widgets.cmdEnd->setObjectName(u"cmdEnd"_s);
    widgets.cmdEnd->setGeometry(twipsRect(client, 2160, 6600, 1695, 495));
    widgets.cmdEnd->setAutoDefault(true);
}

// The reading view and the search by words, each a window of its own: the
// window's fixed layout has no room for them.
void addReadingEntries(QMainWindow &window, BookChoiceWidgets &widgets)
{
    widgets.mnuRead = window.menuBar()->addAction(u"קריאה"_s);
    widgets.mnuRead->setObjectName(u"mnuRead"_s);
    widgets.mnuSearch = window.menuBar()->addAction(u"חיפוש פסוק"_s);
    widgets.mnuSearch->setObjectName(u"mnuSearch"_s);
}

} // namespace

BookChoiceWidgets buildBookChoiceWidgets(QMainWindow &window, const BookChoiceForm &form)
{
    window.setObjectName(u"frmChooseSefer"_s);
    window.setWindowTitle(toQString(BookChoiceCaption));
    centreWhenShown(window);
    useWindowFont(window);

    BookChoiceWidgets widgets;
    widgets.mnuAbout = window.menuBar()->addAction(u"אודות"_s);
    widgets.mnuAbout->setObjectName(u"mnuAbout"_s);
    widgets.mnuTanakhYomi = window.menuBar()->addAction(toQString(TanakhYomiMenuCaption));
    widgets.mnuTanakhYomi->setObjectName(u"mnuTanakhYomi"_s);
    widgets.mnuWeeklyPortion = window.menuBar()->addAction(toQString(WeeklyPortionMenuCaption));
    widgets.mnuWeeklyPortion->setObjectName(u"mnuWeeklyPortion"_s);
    addReadingEntries(window, widgets);
    window.menuBar()->setLayoutDirection(Qt::RightToLeft);

    widgets.client = new QWidget(&window);
    widgets.client->setFixedSize(twipsSize(*widgets.client, 10290, 7305));
    // Qt paints its own application workspace, the area behind documents,
    // with the dark shade of the palette.
    fillWithSystemColour(*widgets.client, QPalette::Dark);
    window.setCentralWidget(widgets.client);
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    addDirectionFrame(widgets, form);
    widgets.frameBooks = addBookFrame(*widgets.client);
    // All 63 options form one group, the hidden list included.
    widgets.books = new QButtonGroup(&window);
    addOptions(*widgets.frameBooks, *widgets.books, widgets.optS_Books, SdrGrid, Direction::ModeSdrToPrk, "optS_Books",
               1);
    addButtons(widgets);
    return widgets;
}

void mirrorBookChoice(BookChoiceWidgets &widgets, const BookChoiceForm &form)
{
    const auto shown = [](const BookChoiceForm::Option &option) { return option.control.visible; };
    if (!widgets.optP_Books.back() && std::any_of(form.optP_Books.begin() + 1, form.optP_Books.end(), shown))
        addChapterBookOptions(widgets);
    mirrorOptions(form.optS_Books, widgets.optS_Books);
    if (widgets.optP_Books.back())
        mirrorOptions(form.optP_Books, widgets.optP_Books);
    mirrorDirection(form.optSdrToPrk, *widgets.optSdrToPrk);
    mirrorDirection(form.optPrkToSdr, *widgets.optPrkToSdr);
    tabToChosen(widgets.books->buttons());
    tabToChosen({widgets.optSdrToPrk, widgets.optPrkToSdr});
}

} // namespace Kavmelo
