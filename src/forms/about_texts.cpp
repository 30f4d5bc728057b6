// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/about_texts.h"

#include "text/strings.h"

using namespace std::literals;

namespace Kavmelo {

AboutTexts aboutBoxTexts(const VersionInfo &info)
{
    AboutTexts texts;
    texts.caption = u" אודות"s + info.productName;
    texts.lblVersion = u"גירסה  "s + number(info.major) + u'.' + number(info.minor) + u'.' + number(info.revision);
    texts.lblTitle = info.productName;
    texts.titleName = trimmed(texts.lblTitle) + u' ' + texts.lblVersion;
    texts.lblDescription = info.description;
    // Laid out left to right: the address at the left, the caption ending in
    // its colon at the right.
    texts.lblEmail = info.contact + u"     "s + u":לקבלת עדכוני התוכנה ולהארות "s;
    texts.lblDisclaimer = info.rights + u"\r\n"s + info.distribution;
    return texts;
}

} // namespace Kavmelo
