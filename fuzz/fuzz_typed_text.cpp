// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes, as a field of a batch line or an argument: the program reads
// them as the tests' own strict reader of UTF-8 does, character for
// character, with an ill-formed part where the other has one. How many
// U+FFFD stand for one ill-formed part is each reader's own choice.
#include "conversion/input_reading.h"
#include "fuzz_check.h"
#include "qt/core_strings.h"
#include "strict_utf8.h"

#include <cstddef>
#include <cstdint>

using namespace Kavmelo;
using namespace Qt::StringLiterals;

namespace {

QString oneReplacementARun(const QString &text)
{
    QString shortened;
    for (const QChar c : text) {
        if (c != QChar::ReplacementCharacter || !shortened.endsWith(QChar::ReplacementCharacter))
            shortened += c;
    }
    return shortened;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(data, qsizetype(size));
    const QString program = oneReplacementARun(toQString(typedText(std::string_view(bytes.data(), size))));
    const QString strict = oneReplacementARun(strictUtf8(bytes));
    require(program == strict, "the program reads bytes as the strict reader does",
            u"program \"%1\", strict \"%2\""_s.arg(program, strict));
    return 0;
}
