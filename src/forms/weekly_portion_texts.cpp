// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/weekly_portion_texts.h"

using namespace Qt::StringLiterals;

namespace Kavmelo {

QString qtText(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}

QString parashaTitle(const Parasha &parasha)
{
    return u"פרשת "_s + qtText(parasha.nameHe);
}

QString parashaLine(const TorahPortion &portion)
{
    return parashaTitle(*portion.parasha) + u", עלייה "_s + qtText(aliyahOrdinalHe(portion.aliyah));
}

QString parashaLine(int book, int chapter, int verse)
{
    const std::optional<TorahPortion> portion = torahPortionOf(book, chapter, verse);
    return portion ? parashaLine(*portion) : QString();
}

} // namespace Kavmelo
