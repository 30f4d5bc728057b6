// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's version information, as the build records it.
struct VersionInfo
{
    QString productName;
    int major = 0;
    int minor = 0;
    int revision = 0;
    QString description;
    QString contact;
    QString rights;
    QString distribution;
};

// What the about box frmAbout shows.
struct AboutTexts
{
    QString caption;
    QString lblTitle;
    QString lblVersion;
    QString lblDescription;
    QString lblEmail;
    QString lblDisclaimer;
};

AboutTexts AboutBoxTexts(const VersionInfo &info);
