// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace Kavmelo {

// The program's version information, as the build records it.
struct VersionInfo
{
    std::u16string productName;
    int major = 0;
    int minor = 0;
    int revision = 0;
    std::u16string description;
    std::u16string contact;
    std::u16string rights;
    std::u16string distribution;
};

// What the about box frmAbout shows.
struct AboutTexts
{
    std::u16string caption;
    std::u16string lblTitle;
    std::u16string lblVersion;
    // What a screen reader calls the title line: the title with the version
    // line under it. Read alone, the product's name would go unspoken, as the
    // box's own title holds it, and so would the version, as too short to be
    // more than a caption.
    std::u16string titleName;
    std::u16string lblDescription;
    std::u16string lblEmail;
    std::u16string lblDisclaimer;
};

AboutTexts aboutBoxTexts(const VersionInfo &info);

} // namespace Kavmelo
