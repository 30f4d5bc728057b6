// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "forms/message_boxes.h"

#include <QHash>
#include <QString>

#include <optional>
#include <string_view>

namespace Kavmelo {

// What the program says, once a run, when a choice cannot be kept for the
// next run.
inline constexpr std::u16string_view UnkeptChoiceNotice =
    u"לא ניתן לשמור את הבחירה לפעם הבאה שהתוכנית תופעל. הבחירה תישאר בתוקף עד לסיום התוכנית.";

// The choices a user makes in the windows that the program remembers for its
// next run: the one store of every remembered choice, with one set of rules.
// They live in the settings file, ~/.config/Kavmelo/Kavmelo.conf (under
// $XDG_CONFIG_HOME where that is set), as lines `name=value` in sections
// `[group]`, for keys "group/name"; a value is a word (letters, digits,
// hyphens), written as it is.
//
// The file is read and written only as a regular file: a FIFO, a device or a
// directory in its place is never opened, and a symbolic link is neither
// followed nor replaced (a link could lead to a file of the user's that is no
// settings file); in each case, as with HOME unset or naming no directory, or
// a directory that cannot be written, the choices are not kept. A choice that
// cannot be kept still holds until the program ends, and the first such
// choice of a run says so in a plain message box.
class KeptChoices
{
public:
    // The program's settings file, through which a failure is told.
    explicit KeptChoices(MessageBoxes &messages);
    // The settings in `file`; none can be kept where `file` is empty.
    KeptChoices(MessageBoxes &messages, QString file);

    // The program's settings file; empty where HOME names no directory.
    static QString programFile();

    // The value chosen in this run, or else the value kept from an earlier
    // one; none where nothing was chosen or the file cannot be read.
    std::optional<QString> value(const QString &key) const;
    // Keeps `value` under `key`; false, the user told once a run, where the
    // file cannot take it.
    bool keep(const QString &key, const QString &value);

private:
    MessageBoxes &m_messages;
    QString m_file;
    QHash<QString, QString> m_chosen;
    bool m_told = false;
};

} // namespace Kavmelo
