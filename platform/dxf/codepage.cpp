/*
 * Converts drawing text between UTF-8 and a single-byte code page, in both directions through the
 * table of the page's upper 128 characters. Bytes below 0x80 outside an escape pass unchanged. A
 * character the page lacks travels as a \U+XXXX escape, which encodeLegacyText writes and both
 * decoders read through appendUnicodeEscape.
 */
#include "platform/dxf/codepage.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "platform/sys/utf8.h"

namespace {

// A \U+XXXX escape at text[i], appended to out as UTF-8 with i moved to its last character.
// Control characters stay escaped: a line break decoded would end the group's line.
bool appendUnicodeEscape(std::string_view text, std::size_t& i, std::string& out)
{
    // An escape takes seven characters, and the length test comes first so that the later indexes
    // stay inside the text.
    if (text[i] != '\\' || i + 7 > text.size() || (text[i + 1] != 'U' && text[i + 1] != 'u') ||
        text[i + 2] != '+')
        return false;
    unsigned cp = 0;
    const char* begin = text.data() + i + 3;
    const auto [ptr, ec] = std::from_chars(begin, begin + 4, cp, 16);
    // All four digits must be hexadecimal: \U+00E9 gives 0xE9, while \U+12G4 stops at the G and
    // stays plain text.
    if (ec != std::errc() || ptr != begin + 4 || cp < 0x20)
        return false;
    appendUtf8(out, cp);
    i += 6;
    return true;
}

}  // namespace

std::string decodeLegacyText(std::string_view text, std::string_view codePage)
{
    const char16_t* upper = codePageUpperHalf(codePage);
    if (!upper)
        upper = codePageUpperHalf("ANSI_1252");
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (appendUnicodeEscape(text, i, out))
            continue;
        if (byte < 0x80) {
            out += static_cast<char>(byte);
            continue;
        }
        const char16_t cp = upper[byte - 0x80];
        appendUtf8(out, cp ? cp : 0xFFFD);
    }
    return out;
}

std::string decodeUnicodeEscapes(std::string_view utf8)
{
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size(); ++i)
        if (!appendUnicodeEscape(utf8, i, out))
            out += utf8[i];
    return out;
}

std::string encodeLegacyText(std::string_view utf8, std::string_view codePage)
{
    const char16_t* upper = codePageUpperHalf(codePage);
    if (!upper)
        upper = codePageUpperHalf("ANSI_1252");
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out += static_cast<char>(lead);
            ++i;
            continue;
        }
        // Lead byte 0xC3 gives length 2 and mask 0x1F; followed by 0xA9, cp becomes (3 << 6) |
        // 0x29 = 0xE9.
        const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        char32_t cp = lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        const char16_t* byte = std::find(upper, upper + 128, static_cast<char16_t>(cp));
        // The search compares only the low 16 bits, so the range test keeps a character above
        // 0xFFFF from matching an unrelated entry.
        if (cp <= 0xFFFF && byte != upper + 128) {
            out += static_cast<char>(0x80 + (byte - upper));
            continue;
        }
        char buf[16];
        std::snprintf(buf, sizeof buf, "\\U+%04X", static_cast<unsigned>(cp > 0xFFFF ? 0xFFFD : cp));
        out += buf;
    }
    return out;
}
