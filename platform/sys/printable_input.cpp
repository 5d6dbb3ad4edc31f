/*
 * Walks outside bytes one UTF-8 sequence at a time: a printable sequence is copied whole, anything
 * else is escaped a single byte at a time. QuotedInput is the same walk with a shorter limit and
 * quotes around the result.
 */
#include "platform/sys/printable_input.h"

#include <cstdio>

namespace {

// The length of the UTF-8 sequence that starts at `at`; 0 when none does.
std::size_t SequenceLength(std::string_view text, std::size_t at)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 && lead <= 0xF4 ? 4
                             : lead >= 0xE0                  ? 3
                             : lead >= 0xC2 && lead <= 0xDF  ? 2
                                                             : 0;
    // A sequence cut off by the end of the text counts as none, which also keeps the loop below
    // inside the text.
    if (length == 0 || at + length > text.size())
        return 0;
    for (std::size_t n = 1; n < length; ++n) {
        if ((static_cast<unsigned char>(text[at + n]) & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

std::string Escaped(unsigned char byte)
{
    switch (byte) {
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    default: break;
    }
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02X", byte);
    return text;
}

}  // namespace

std::string QuotedInput(std::string_view value)
{
    return "'" + PrintableInput(value, 40) + "'";
}

std::string PrintableInput(std::string_view input, std::size_t most)
{
    std::string shown;
    std::size_t at = 0;
    // An escaped byte counts as one character towards the limit, although \x1B takes four columns.
    for (std::size_t characters = 0; at < input.size() && characters < most; ++characters) {
        const auto byte = static_cast<unsigned char>(input[at]);
        const std::size_t length = SequenceLength(input, at);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            shown += Escaped(byte);
            // Just this byte is passed over, so a valid character right after a broken lead byte
            // is still shown.
            ++at;
        } else {
            shown.append(input.substr(at, length));
            at += length;
        }
    }
    // Input left over means that the limit ended the loop; exactly `most` characters get no "…".
    if (at < input.size())
        shown += "…";
    return shown;
}
