// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "ui/accessible_roles.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

namespace Kavmelo {

namespace {

// The program's icon, rendered at each size a desktop draws it, so that
// none is scaled from another.
QIcon programIcon()
{
    QIcon icon;
    QDirIterator sizes(u":/window-icon"_s, QDir::Files, QDirIterator::Subdirectories);
    while (sizes.hasNext())
        icon.addFile(sizes.next());
    return icon;
}

} // namespace

void prepareApplication(QApplication &app)
{
    QApplication::setApplicationName(u"Kavmelo"_s);
    // The program ends only when the user answers Yes to the exit question;
    // closing the about box or a message box ends nothing, whatever else is
    // shown.
    QApplication::setQuitOnLastWindowClosed(false);
    // The id of the installed desktop entry, by which a Wayland desktop gives
    // the running windows the menu's name and icon.
    QApplication::setDesktopFileName(u"org.kavmelo.Kavmelo"_s);
    // Every window, message boxes included, carries the icon of the menu
    // entry; under X11 the desktop finds that entry by the window's class,
    // "Kavmelo", which Qt takes from the application name.
    QApplication::setWindowIcon(programIcon());
    // The Yes, No and OK of the message boxes and the copy menu in Hebrew.
    auto *qtTexts = new QTranslator(&app);
    if (qtTexts->load(u"qtbase_he"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    useProgramFonts();
    installAccessibleRoles();
}

} // namespace Kavmelo
