// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "data/versification.h"
#include "forms/press_decision.h"

#include <QLocale>
#include <QString>

#include <optional>
#include <variant>

namespace Kavmelo {

// A numbering by its name on the command line, "tables", "wlc" or "kjv", and
// the name of a numbering.
std::optional<Numbering> numberingNamed(const QString &name);
QString numberingName(Numbering numbering);

// A press from chapters whose chapter and verse are typed in `numbering`:
// the fields are read as the window reads them, and the verse of the tables
// that holds the one typed is pressed, its unit and verse in letters where
// they were typed so; fields that the window cannot read are refused as the
// window refuses them. A position that the numbering does not have (a
// chapter or verse past its count, a verse that the tables do not count)
// gives the reason in English instead.
std::variant<PressDecision, QString> decideInNumbering(Numbering numbering, qint16 book, const QString &unit,
                                                       const QString &verse, const QLocale &locale);

} // namespace Kavmelo
