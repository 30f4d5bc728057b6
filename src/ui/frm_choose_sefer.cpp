// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_choose_sefer.h"

#include "ui/fonts.h"
#include "ui/frame_style.h"
#include "ui/frm_about.h"
#include "ui/frm_input_psk.h"
#include "ui/program_end.h"
#include "ui/system_colours.h"
#include "ui/twips.h"
#include "ui/version_info.h"
#include "ui/window_placement.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <span>

using namespace Qt::StringLiterals;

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

template<std::size_t N>
void addOptions(QWidget &client, QButtonGroup &group, std::array<QRadioButton *, N> &options, const BookGrid &grid,
                const char *name, int firstId)
{
    for (int book = 1; book <= grid.bookCount; ++book) {
        auto *option = new QRadioButton(&client);
        option->setObjectName(QString::fromLatin1(name) + QString::number(book));
        option->setLayoutDirection(Qt::RightToLeft);
        fillWithSystemColour(*option, QPalette::Button);
        const QRect place = placeInGrid(grid, book);
        option->setGeometry(twipsRect(client, place.left(), place.top(), place.width(), place.height()));
        group.addButton(option, firstId + book - 1);
        options[book] = option;
    }
}

template<std::size_t N>
void mirrorOptions(const std::array<BookChoiceForm::Option, N> &shown, const std::array<QRadioButton *, N> &options)
{
    for (std::size_t book = 1; book < N; ++book) {
        QRadioButton *option = options[book];
        option->setText(shown[book].control.text);
        option->setVisible(shown[book].control.visible);
        option->setEnabled(shown[book].control.enabled);
        if (shown[book].checked)
            option->setChecked(true);
    }
}

// Tab reaches a group of options at its chosen option, and the arrows move
// the choice inside the group. Qt gives the tab stop to the option that last
// had the focus, which after a change of direction is a hidden book.
void tabToChosen(const QList<QAbstractButton *> &group)
{
    for (QAbstractButton *option : group)
        option->setFocusPolicy(option->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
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

} // namespace

FrmChooseSefer::FrmChooseSefer(ProgramState &state, MessageBoxes &messages)
    : QMainWindow(nullptr, MainWindowFlags), m_state(state), m_messages(messages)
{
    setObjectName(u"frmChooseSefer"_s);
    setWindowTitle(BookChoiceCaption);
    centreWhenShown(*this);
    useWindowFont(*this);

    QAction *mnuAbout = menuBar()->addAction(u"אודות"_s, this, &FrmChooseSefer::showAbout);
    mnuAbout->setObjectName(u"mnuAbout"_s);
    menuBar()->setLayoutDirection(Qt::RightToLeft);

    auto *client = new QWidget(this);
    client->setFixedSize(twipsSize(*client, 10290, 7305));
    // Qt paints its own application workspace, the area behind documents,
    // with the dark shade of the palette.
    fillWithSystemColour(*client, QPalette::Dark);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    addDirectionFrame(*client);
    addBookFrame(*client);
    addBookOptions(*client);
    addButtons(*client);

    LoadBookChoice(m_form, m_state);
    mirror();
    m_optS_Books[1]->setFocus();
}

FrmChooseSefer::~FrmChooseSefer()
{
    delete m_about;
}

void FrmChooseSefer::addDirectionFrame(QWidget &client)
{
    QGroupBox *frame =
        addFrame(client, "frameOptions", u" בחר מה ברצונך לעשות :"_s, twipsRect(client, 960, 240, 8175, 855));
    // Their own parent makes the two a group of their own.
    m_optSdrToPrk = new QRadioButton(m_form.optSdrToPrk.caption, frame);
    m_optSdrToPrk->setObjectName(u"optSdrToPrk"_s);
    m_optSdrToPrk->setGeometry(twipsRect(client, 360, 360, 2895, 400));
    m_optPrkToSdr = new QRadioButton(m_form.optPrkToSdr.caption, frame);
    m_optPrkToSdr->setObjectName(u"optPrkToSdr"_s);
    m_optPrkToSdr->setGeometry(twipsRect(client, 3720, 360, 2895, 400));
    connect(m_optSdrToPrk, &QRadioButton::clicked, this, [this] { chooseDirection(ModeSdrToPrk); });
    connect(m_optPrkToSdr, &QRadioButton::clicked, this, [this] { chooseDirection(ModePrkToSdr); });
}

void FrmChooseSefer::addBookFrame(QWidget &client)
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
}

void FrmChooseSefer::addBookOptions(QWidget &client)
{
    // The options lie in front of the book frame but belong to the window, so
    // all 63 form one group, the hidden list included.
    m_books = new QButtonGroup(this);
    addOptions(client, *m_books, m_optS_Books, SdrGrid, "optS_Books", 1);
    addOptions(client, *m_books, m_optP_Books, PrkGrid, "optP_Books", SdrBookCount + 1);
    connect(m_books, &QButtonGroup::idClicked, this, &FrmChooseSefer::selectBook);
}

void FrmChooseSefer::addButtons(QWidget &client)
{
    auto *cmdGoToChoosePasuk = new QPushButton(u"המשך לבחירת הפסוק"_s, &client);
    cmdGoToChoosePasuk->setObjectName(u"cmdGoToChoosePasuk"_s);
    cmdGoToChoosePasuk->setGeometry(twipsRect(client, 6600, 6600, 1935, 495));
    // Enter presses the focused button, as Space does.
    cmdGoToChoosePasuk->setAutoDefault(true);
    connect(cmdGoToChoosePasuk, &QPushButton::clicked, this, &FrmChooseSefer::continueToVerses);

    auto *cmdEnd = new QPushButton(u"צא מהתוכנית"_s, &client);
    cmdEnd->setObjectName(u"cmdEnd"_s);
    cmdEnd->setGeometry(twipsRect(client, 2160, 6600, 1695, 495));
    cmdEnd->setAutoDefault(true);
    connect(cmdEnd, &QPushButton::clicked, this, [this] { askToEndProgram(m_messages); });
}

void FrmChooseSefer::closeEvent(QCloseEvent *event)
{
    // The window has no close box, but a window manager may still offer one.
    event->ignore();
    askToEndProgram(m_messages);
}

void FrmChooseSefer::chooseDirection(Direction mode)
{
    ChooseDirection(m_form, m_state, mode);
    mirror();
}

void FrmChooseSefer::selectBook(int id)
{
    if (id <= SdrBookCount)
        SelectBook(m_form, ModeSdrToPrk, id);
    else
        SelectBook(m_form, ModePrkToSdr, id - SdrBookCount);
    mirror();
}

void FrmChooseSefer::continueToVerses()
{
    ContinueToVerses(m_form, m_state);
    hide();
    if (!m_verses)
        m_verses = std::make_unique<FrmInputPsk>(m_state, m_messages, *this);
    // The about box goes over to the verse window before that appears, so
    // that the window manager gives the keyboard to the window, not the box.
    if (m_about)
        standOver(*m_about, *m_verses);
    showActive(*m_verses);
}

void FrmChooseSefer::showEvent(QShowEvent *event)
{
    // Shown again from the verse window: an open about box comes along.
    if (!event->spontaneous() && m_about)
        standOver(*m_about, *this);
    QMainWindow::showEvent(event);
}

void FrmChooseSefer::showAbout()
{
    // Not modal; choosing it while open shows the same box again.
    if (!m_about) {
        m_about = new FrmAbout(programVersionInfo());
        standOver(*m_about, *this);
    }
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void FrmChooseSefer::mirror()
{
    mirrorOptions(m_form.optS_Books, m_optS_Books);
    mirrorOptions(m_form.optP_Books, m_optP_Books);
    mirrorDirection(m_form.optSdrToPrk, *m_optSdrToPrk);
    mirrorDirection(m_form.optPrkToSdr, *m_optPrkToSdr);
    tabToChosen(m_books->buttons());
    tabToChosen({m_optSdrToPrk, m_optPrkToSdr});
}
