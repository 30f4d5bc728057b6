// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/numbering_menu.h"

#include "forms/numbering_choice.h"
#include "qt/core_strings.h"
#include "ui/kept_choices.h"

#include <QActionGroup>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// Builds a menu of exclusive, checkable entries over state.numbering. The kept name sets the
// numbering first, and the matching entry starts checked; choosing an entry changes the state and
// keeps its name for the next run to read.
const QString NumberingKey = u"numbering/chosen"_s;

// The object name of an entry, for the tests and the accessibility tree.
QString entryName(Numbering numbering)
{
    return u"mnuNumbering_"_s + toQString(numberingName(numbering));
}

} // namespace

QMenu *addNumberingMenu(QMainWindow &window, ProgramState &state, KeptChoices &choices)
{
    // A name that numberingNamed() does not recognise gives Numbering::Tables. The loop below
    // compares with this value, so it is set first.
    state.numbering =
        numberingNamed(toCore(choices.value(NumberingKey).value_or(QString()))).value_or(Numbering::Tables);
    QMenu *menu = window.menuBar()->addMenu(toQString(NumberingMenuCaption));
    menu->setObjectName(u"mnuNumbering"_s);
    menu->setLayoutDirection(Qt::RightToLeft);
    auto *group = new QActionGroup(menu);
    group->setExclusive(true);
    for (const NumberingEntry &entry : numberingEntries()) {
        QAction *action = menu->addAction(toQString(entry.caption));
        action->setObjectName(entryName(entry.numbering));
        action->setCheckable(true);
        action->setChecked(entry.numbering == state.numbering);
        group->addAction(action);
        const Numbering numbering = entry.numbering;
        // setChecked() does not emit triggered, so building the menu keeps nothing. The references
        // captured here require state and choices to outlive the menu.
        QObject::connect(action, &QAction::triggered, menu, [&state, &choices, numbering] {
            state.numbering = numbering;
            choices.keep(NumberingKey, toQString(numberingName(numbering)));
        });
    }
    return menu;
}

} // namespace Kavmelo
