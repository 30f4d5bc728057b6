// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "ui/accessible_roles.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

void prepareApplication(QApplication &app)
{
    QApplication::setApplicationName(u"Kavmelo"_s);
    // The program ends only when the user answers Yes to the exit question;
    // closing the about box or a message box ends nothing, whatever else is
    // shown.
    QApplication::setQuitOnLastWindowClosed(false);
    // The id of the installed desktop entry, by which the desktop gives the
    // running windows the menu's name and icon.
    QApplication::setDesktopFileName(u"org.kavmelo.Kavmelo"_s);
    // The Yes, No and OK of the message boxes and the copy menu in Hebrew.
    auto *qtTexts = new QTranslator(&app);
    if (qtTexts->load(u"qtbase_he"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    useProgramFonts();
    installAccessibleRoles();
}
