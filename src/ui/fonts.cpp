// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/fonts.h"

#include <QApplication>

using namespace Qt::StringLiterals;

namespace {

QFont font(const QString &family, qreal points, bool bold)
{
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

} // namespace

QFont frankRuehl(bool bold)
{
    // culmus's fontconfig file maps the name to Frank Ruehl CLM.
    return font(u"FrankRuehl"_s, 20.25, bold);
}

QFont msSansSerif(qreal points, bool bold)
{
    return font(u"MS Sans Serif"_s, points, bold);
}

QFont narkisim()
{
    return font(u"Narkisim"_s, 9.75, false);
}

void useProgramFonts()
{
    // Narkisim is a sans serif with modulated strokes, as Nachlieli CLM is;
    // the narrow Miriam CLM stands in for the small Hebrew system font, whose
    // width the prompts of the verse window were laid out for.
    QFont::insertSubstitutions(u"Narkisim"_s, {u"Nachlieli CLM"_s, u"Miriam CLM"_s});
    QFont::insertSubstitutions(u"MS Sans Serif"_s, {u"Miriam CLM"_s, u"DejaVu Sans"_s});
    QApplication::setFont(msSansSerif(8.25, false));
}
