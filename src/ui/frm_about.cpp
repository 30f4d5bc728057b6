// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/frm_about.h"

#include "forms/about_texts.h"
#include "qt/core_strings.h"
#include "ui/fonts.h"
#include "ui/reading_order_label.h"
#include "ui/system_colours.h"
#include "ui/twips.h"
#include "ui/window_placement.h"

#include <QApplication>
#include <QPushButton>
#include <QWindow>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// One line of the etched separator under the contact line.
void addLine(QWidget &box, const QColor &colour, int left, int top, int right, int pixels)
{
    auto *line = new QWidget(&box);
    // The width is the difference of two converted edges, so lines given the same right edge end
    // on the same pixel whatever their left. The thickness is already in pixels and is not
    // converted.
    line->setGeometry(twips(box, left), twips(box, top), twips(box, right) - twips(box, left), pixels);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    // A plain child widget does not paint its palette's Window colour by itself; without this the
    // line would not show.
    line->setAutoFillBackground(true);
}

} // namespace

FrmAbout::FrmAbout(const VersionInfo &info, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"frmAbout"_s);
    // Closing deletes the box, so holders need a pointer that notices: FrmChooseSefer keeps a
    // QPointer and builds a new box once it is null.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(twipsSize(*this, 5730, 3555));
    centreWhenShown(*this);
    useWindowFont(*this);

    // The label table below only views these strings, so they stay in a local that outlasts the
    // loop.
    const AboutTexts texts = aboutBoxTexts(info);
    setWindowTitle(toQString(texts.caption));

    struct Label
    {
        const char *name;
        std::u16string_view text;
        QRect box;
        bool black;
    };
    const Label labels[] = {
        {"lblTitle", texts.lblTitle, twipsRect(*this, 1050, 240, 3885, 480), true},
        {"lblVersion", texts.lblVersion, twipsRect(*this, 1050, 780, 3885, 225), false},
        {"lblDescription", texts.lblDescription, twipsRect(*this, 1050, 1125, 3885, 690), true},
        {"lblEmail", texts.lblEmail, twipsRect(*this, 360, 2040, 4575, 375), false},
        {"lblDisclaimer", texts.lblDisclaimer, twipsRect(*this, 135, 2625, 4140, 825), true},
    };
    for (const Label &l : labels) {
        auto *label = new ReadingOrderLabel(Qt::LeftToRight, Qt::AlignRight, ReadingOrderLabel::Sizing::FixedBox, this);
        label->setObjectName(QString::fromLatin1(l.name));
        label->setBox(l.box);
        label->setStoredText(toQString(l.text));
        if (l.black)
            drawInBlack(*label);
    }
    // Set after the loop because setStoredText names a label anew. The lookup is unchecked and
    // relies on the table's "lblTitle" entry.
    findChild<QLabel *>(u"lblTitle"_s)->setAccessibleName(toQString(texts.titleName));

    addLine(*this, QColor(0x80, 0x80, 0x80), 90, 2445, 5654, 1);
    // Starts 15 twips right of and below the grey line and, created later, lies on top where they
    // overlap.
    addLine(*this, Qt::white, 105, 2460, 5654, 2);

    auto *cmdOK = new QPushButton(u"OK"_s, this);
    cmdOK->setObjectName(u"cmdOK"_s);
    cmdOK->setGeometry(twipsRect(*this, 4440, 2640, 1140, 345));
    cmdOK->setDefault(true);
    // Escape closes a dialog as the cancel button would.
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

bool FrmAbout::isAboutBox(const QWindow *window)
{
    // A focus change to no window passes null, which would otherwise match an about box whose
    // native window does not exist yet.
    if (!window)
        return false;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [window](const QWidget *w) {
        return w->windowHandle() == window && qobject_cast<const FrmAbout *>(w);
    });
}

} // namespace Kavmelo
