/*
 * Converts handles between 64-bit values and hex text, strictly on reading and in upper case on
 * writing.
 */
#include "platform/db/handle.h"

#include <charconv>

std::optional<ZcDbHandle> ZcDbHandle::fromText(std::string_view hex)
{
    std::uint64_t value = 0;
    const auto* end = hex.data() + hex.size();
    const auto [ptr, ec] = std::from_chars(hex.data(), end, value, 16);
    // The end test refuses trailing characters, as in "1G"; more than 16 significant digits fail
    // as out of range.
    if (hex.empty() || ec != std::errc() || ptr != end)
        return std::nullopt;
    return ZcDbHandle(value);
}

int ZcDbHandle::toChars(char* buf) const
{
    // A 64-bit value takes at most 16 digits. No terminator is written, so callers need the
    // returned length.
    const auto [ptr, ec] = std::to_chars(buf, buf + 17, value_, 16);
    for (char* c = buf; c != ptr; ++c)
        if (*c >= 'a' && *c <= 'f')
            *c = static_cast<char>(*c - 'a' + 'A');
    return static_cast<int>(ptr - buf);
}

std::string ZcDbHandle::text() const
{
    char buf[17];
    return std::string(buf, static_cast<std::size_t>(toChars(buf)));
}
