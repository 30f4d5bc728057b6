// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/application.h"
#include "ui/frm_choose_sefer.h"
#include "ui/qt_message_boxes.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    prepareApplication(app);

    QtMessageBoxes messages;
    FrmChooseSefer start(programState(), messages);
    start.show();
    return QApplication::exec();
}
