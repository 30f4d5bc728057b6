// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QApplication>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

const QString FrankRuehlFace = u"Frank Ruehl CLM"_s;

QFont font(const QString &family, qreal points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    // Nothing of it is taken from the application's font.
    f.setResolveMask(QFont::AllPropertiesResolved);
    return f;
}

} // namespace

QFont frankRuehl(bool bold)
{
    return font(FrankRuehlFace, 20.25, bold);
}

QFont ezraSil()
{
    return font(u"Ezra SIL"_s, 14, false);
}

QFont msSansSerif(qreal points, bool bold)
{
    return font(SansSerifFace, points, bold);
}

QFont narkisim()
{
    // No sans-serif Culmus face sets every note of the message line inside
    // its box at the drawn 9.75 points (13 pixels): the face of the other
    // texts comes closest, two lines needing 30 pixels where the box holds
    // 29, and one pixel smaller it holds them all.
    return font(SansSerifFace, 9, false);
}

void useProgramFonts()
{
    QFont::insertSubstitution(u"FrankRuehl"_s, FrankRuehlFace);
    QFont::insertSubstitution(u"Narkisim"_s, SansSerifFace);
    QFont::insertSubstitutions(u"MS Sans Serif"_s, {SansSerifFace, u"DejaVu Sans"_s});
    QApplication::setFont(msSansSerif(8.25, false));
}

void useWindowFont(QWidget &window)
{
    window.setFont(msSansSerif(8.25, false));
}

} // namespace Kavmelo
