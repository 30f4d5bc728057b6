// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QWindow;

namespace Kavmelo {

struct VersionInfo;

// The about box frmAbout: not modal, destroyed when closed.
class FrmAbout : public QDialog
{
    Q_OBJECT

public:
    explicit FrmAbout(const VersionInfo &info, QWidget *parent = nullptr);

    // Whether `window` is an open about box.
    static bool isAboutBox(const QWindow *window);
};

} // namespace Kavmelo
