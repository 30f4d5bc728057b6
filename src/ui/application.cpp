// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"

#include "ui/fonts.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

using namespace Qt::StringLiterals;

void prepareApplication(QApplication &app)
{
    QApplication::setApplicationName(u"Kavmelo"_s);
    // The Yes, No and OK of the message boxes and the copy menu in Hebrew.
    auto *qtTexts = new QTranslator(&app);
    if (qtTexts->load(u"qtbase_he"_s, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(qtTexts);
    useProgramFonts();
}
