// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Kavmelo {

// Longer lines are malformed; they are read past without being stored, so
// that no input holds more than this in memory.
inline constexpr std::size_t MaxBatchLineBytes = std::size_t{64} * 1024;

// One line of a batch, without its line end.
struct BatchLine
{
    std::string_view text; // empty when tooLong
    std::int64_t number = 0; // from 1
    bool tooLong = false;
};

// Cuts the standard input of a batch into lines as its parts arrive. A line
// ends at LF, CR LF or a lone CR (old Mac files); a line that ends at a CR is
// handed on at once, and an LF right after it belongs to the same line end.
// A byte-order mark at the start of the input is dropped before the lines
// are cut, so that it counts against no line's length; anywhere else it is
// text. A line that lies whole in one part is handed on where it lies; only
// a line that runs on into the next part is kept until it ends.
class BatchInput
{
public:
    using Take = std::function<void(const BatchLine &)>;

    // The next part of the input; each line it completes goes to `take`.
    void feed(std::string_view bytes, const Take &take);
    // The end of the input: a last line without a line end goes to `take`.
    void finish(const Take &take);

private:
    void keep(std::string_view part);
    void endLine(std::string_view text, const Take &take);

    std::string m_pending;
    std::int64_t m_lineNumber = 0;
    std::size_t m_markSeen = 0; // bytes of a byte-order mark matched at the start
    bool m_atStart = true;
    bool m_tooLong = false;
    bool m_afterCr = false;
};

} // namespace Kavmelo
