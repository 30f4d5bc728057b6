// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_input.h"

#include <cstring>
#include <utility>

namespace Kavmelo {

namespace {

constexpr std::string_view ByteOrderMark("\xEF\xBB\xBF");

// The first LF or CR in [from, to), or `to`. Most inputs end their lines in
// LF alone; a part without a CR is searched for LF only.
const char *lineEnd(const char *from, const char *to, bool withCr)
{
    if (!withCr) {
        const auto *lf = static_cast<const char *>(std::memchr(from, '\n', std::size_t(to - from)));
        return lf ? lf : to;
    }
    while (from < to && *from != '\n' && *from != '\r')
        ++from;
    return from;
}

} // namespace

void BatchInput::feed(std::string_view bytes, const Take &take)
{
    const char *at = bytes.data();
    const char *const end = at + bytes.size();
    // The mark may arrive a byte at a time; what turns out not to be one is
    // the start of the first line.
    while (m_atStart && at < end) {
        if (*at != ByteOrderMark[m_markSeen]) {
            m_atStart = false;
            m_pending = ByteOrderMark.substr(0, m_markSeen);
            break;
        }
        ++at;
        m_atStart = ++m_markSeen < ByteOrderMark.size();
    }
    const bool withCr = std::memchr(at, '\r', std::size_t(end - at)) != nullptr;
    while (at < end) {
        if (std::exchange(m_afterCr, false) && *at == '\n') {
            ++at;
            continue;
        }
        const char *const stop = lineEnd(at, end, withCr);
        const std::string_view part(at, std::size_t(stop - at));
        if (stop == end) {
            keep(part);
            return;
        }
        m_afterCr = *stop == '\r';
        if (m_pending.empty() && !m_tooLong) {
            m_tooLong = part.size() > MaxBatchLineBytes;
            endLine(part, take);
        } else {
            keep(part);
            endLine(m_pending, take);
        }
        at = stop + 1;
    }
}

void BatchInput::finish(const Take &take)
{
    if (m_atStart)
        m_pending = ByteOrderMark.substr(0, m_markSeen);
    m_atStart = false;
    if (!m_pending.empty() || m_tooLong)
        endLine(m_pending, take);
}

void BatchInput::keep(std::string_view part)
{
    if (m_tooLong || m_pending.size() + part.size() > MaxBatchLineBytes) {
        m_tooLong = true;
        m_pending.clear();
    } else {
        m_pending.append(part);
    }
}

void BatchInput::endLine(std::string_view text, const Take &take)
{
    take({m_tooLong ? std::string_view() : text, ++m_lineNumber, m_tooLong});
    m_pending.clear(); // keeps its capacity for the next line
    m_tooLong = false;
}

} // namespace Kavmelo
