// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "conversion/conversion_core.h"
#include "every_verse.h"
#include "forms/verse_form.h"

// The conversion alone, without reading, checking or any text: absolute
// verse, book of the other list, unit of the other division.
inline Conversion ConvertAlone(const TypedPosition &from)
{
    Conversion result;
    qint16 resultAbsolute = 0;
    MapBook(from.mode, from.book, CalcAbsPsk(from.mode, from.book, from.unit, from.verse), result.book, resultAbsolute);
    WalkToUnit(from.mode, resultAbsolute, result.book, result.unit, result.verse);
    return result;
}
