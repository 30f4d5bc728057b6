// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Kavmelo {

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
    // What a screen reader calls the title line: the title with the version
    // line under it. Read alone, the product's name would go unspoken, as the
    // box's own title holds it, and so would the version, as too short to be
    // more than a caption.
    QString titleName;
    QString lblDescription;
    QString lblEmail;
    QString lblDisclaimer;
};

AboutTexts aboutBoxTexts(const VersionInfo &info);

} // namespace Kavmelo
