// SPDX-License-Identifier: GPL-3.0-or-later
#include "forms/about_texts.h"

using namespace Qt::StringLiterals;

namespace Kavmelo {

AboutTexts aboutBoxTexts(const VersionInfo &info)
{
    AboutTexts texts;
    texts.caption = u" אודות"_s + info.productName;
    texts.lblVersion = u"גירסה  "_s + QString::number(info.major) + u'.' + QString::number(info.minor) + u'.'
        + QString::number(info.revision);
    texts.lblTitle = info.productName;
    texts.titleName = texts.lblTitle.trimmed() + u' ' + texts.lblVersion;
    texts.lblDescription = info.description;
    // Laid out left to right: the address at the left, the caption ending in
    // its colon at the right.
    texts.lblEmail = info.contact + u"     "_s + u":לקבלת עדכוני התוכנה ולהארות "_s;
    texts.lblDisclaimer = info.rights + u"\r\n"_s + info.distribution;
    return texts;
}

} // namespace Kavmelo
