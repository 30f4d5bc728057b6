// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/weekly_portion_texts.h"

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

QString text(std::u16string_view view)
{
    return QString::fromUtf16(view.data(), qsizetype(view.size()));
}

} // namespace

QString parashaTitle(const Parasha &parasha)
{
    return u"פרשת "_s + text(parasha.nameHe);
}

QString parashaLine(const TorahPortion &portion)
{
    return parashaTitle(*portion.parasha) + u", עלייה "_s + text(aliyahOrdinalHe(portion.aliyah));
}

QString parashaLine(int book, int chapter, int verse)
{
    const std::optional<TorahPortion> portion = torahPortionOf(book, chapter, verse);
    return portion ? parashaLine(*portion) : QString();
}

} // namespace Kavmelo
