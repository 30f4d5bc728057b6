// SPDX-License-Identifier: GPL-3.0-or-later
// What any Qt Widgets program pays before its first window: the application
// object, the platform and one empty window the size of the book choice
// window. The start-up of the real program is measured against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kavmelo"));
    // 10290 × 7305 twips at 96 dots per inch.
    window.setFixedSize(686, 487);
    window.show();
    return app.exec();
}
