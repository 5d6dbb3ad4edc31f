/*
 * Converts between the text tags of a drawing file and linked resbuf chains, and classifies group
 * codes. tagsToResbuf() parses each value by the kind zcutResValKind() gives for its code and
 * folds the tags of a point into one node; resbufToTags() walks a chain and writes the values back
 * as text. formatDouble() and the small parsers and hex helpers do the work on single values.
 */
#include "platform/db/tag.h"

#include <charconv>
#include <cstdlib>
#include <cstring>

#include "platform/db/resbuf.h"

ZcDbGroupKind groupKind(int code)
{
    struct Range {
        int first, last;
        ZcDbGroupKind kind;
    };
    // Group code ranges of drawing files.
    static constexpr Range kRanges[] = {
        {10, 59, ZcDbGroupKind::kDouble},      {60, 79, ZcDbGroupKind::kInt16},
        {90, 99, ZcDbGroupKind::kInt32},       {105, 105, ZcDbGroupKind::kHandle},
        {110, 149, ZcDbGroupKind::kDouble},    {160, 169, ZcDbGroupKind::kInt64},
        {170, 179, ZcDbGroupKind::kInt16},     {210, 239, ZcDbGroupKind::kDouble},
        {270, 289, ZcDbGroupKind::kInt16},     {290, 299, ZcDbGroupKind::kBool},
        {310, 319, ZcDbGroupKind::kBinary},    {320, 369, ZcDbGroupKind::kHandle},
        {370, 389, ZcDbGroupKind::kInt16},     {390, 399, ZcDbGroupKind::kHandle},
        {400, 409, ZcDbGroupKind::kInt16},     {420, 429, ZcDbGroupKind::kInt32},
        {440, 449, ZcDbGroupKind::kInt32},     {450, 459, ZcDbGroupKind::kInt32},
        {460, 469, ZcDbGroupKind::kDouble},    {480, 481, ZcDbGroupKind::kHandle},
        {1004, 1004, ZcDbGroupKind::kBinary},  {1005, 1005, ZcDbGroupKind::kHandle},
        {1010, 1059, ZcDbGroupKind::kDouble},  {1060, 1070, ZcDbGroupKind::kInt16},
        {1071, 1071, ZcDbGroupKind::kInt32},
    };
    // Both ends of a range are inclusive. A code in none of them, such as 1 or 8, is a string; 62
    // falls in 60 to 79 and is a 16-bit integer.
    for (const Range& r : kRanges)
        if (code >= r.first && code <= r.last)
            return r.kind;
    return ZcDbGroupKind::kString;
}

// True only for the code that opens a point, its X: 10 qualifies, its Y code 20 does not.
bool isPointCode(int code)
{
    return (code >= 10 && code <= 18) || code == 110 || code == 111 || code == 112 ||
           (code >= 210 && code <= 213) || (code >= 1010 && code <= 1013);
}

std::string formatDouble(double value)
{
    char buf[32];
    // Gives the shortest text that reads back as the same double, which fits in 32 characters. So
    // 2 comes out as "2" and gains ".0" below, while "1e+30", "inf" and "nan" are left alone, the
    // last two because of their n.
    const auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, value);
    std::string text(buf, ptr);
    // Files expect a decimal point in reals.
    if (text.find_first_of(".eEn") == std::string::npos)
        text += ".0";
    return text;
}

namespace {

double parseDouble(const std::string& text)
{
    double v = 0.0;
    // Independent of the locale. On text that is no number, or out of range, v is not written and
    // the result stays 0.0.
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

long long parseInteger(const std::string& text)
{
    long long v = 0;
    const char* begin = text.data();
    // from_chars skips no blanks, so padding as in "    70" is passed over here. The string's
    // closing null ends the loop even when the text is empty or all spaces. Text after the digits
    // is ignored.
    while (*begin == ' ')
        ++begin;
    std::from_chars(begin, text.data() + text.size(), v);
    return v;
}

std::string hexOf(const char* data, int length)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (int i = 0; i < length; ++i) {
        // Without the unsigned cast a byte above 127 could be negative and index outside kHex.
        // Byte 0xAF gives 10 and 15, hence "AF".
        const auto byte = static_cast<unsigned char>(data[i]);
        out += kHex[byte >> 4];
        out += kHex[byte & 15];
    }
    return out;
}

void setBinary(resbuf* rb, const std::string& hex)
{
    // Two digits make a byte, and an odd last digit is dropped: "0AFF" gives the bytes 10 and 255,
    // "0AF" only the 10.
    const auto length = static_cast<std::int32_t>(hex.size() / 2);
    rb->resval.rbinary.clen = length;
    // At least one byte is requested, because malloc(0) may return null.
    rb->resval.rbinary.buf = static_cast<char*>(std::malloc(length > 0 ? length : 1));
    for (std::int32_t i = 0; i < length; ++i)
        rb->resval.rbinary.buf[i] =
            static_cast<char>(std::strtol(hex.substr(2 * i, 2).c_str(), nullptr, 16));
}

}  // namespace

// The caller owns the returned chain; an empty tag list gives null.
resbuf* tagsToResbuf(const ZcDbTags& tags)
{
    resbuf* head = nullptr;
    // tail holds the address of the pointer to fill next, first head and then the last node's
    // rbnext, so the first node needs no special case.
    resbuf** tail = &head;
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const ZcDbTag& tag = tags[i];
        resbuf* rb = zcutNewRb(tag.code);
        switch (zcutResValKind(rb->restype)) {
        case ZcResValKind::kPoint:
            // Codes 10, 20, 30 become one node, and i moves past the tags used. The loop stops at
            // the first code that does not fit: after 10, a 30 without a 20 between them is left
            // to become a node of its own.
            rb->resval.rpoint[0] = parseDouble(tag.value);
            // Y and Z follow with codes +10 and +20 when present.
            for (int axis = 1; axis < 3 && i + 1 < tags.size() &&
                               tags[i + 1].code == tag.code + 10 * axis;
                 ++axis)
                rb->resval.rpoint[axis] = parseDouble(tags[++i].value);
            break;
        case ZcResValKind::kReal: rb->resval.rreal = parseDouble(tag.value); break;
        case ZcResValKind::kShort: rb->resval.rint = static_cast<short>(parseInteger(tag.value)); break;
        case ZcResValKind::kLong: rb->resval.rlong = static_cast<std::int32_t>(parseInteger(tag.value)); break;
        case ZcResValKind::kInt64: rb->resval.rint64 = parseInteger(tag.value); break;
        case ZcResValKind::kBinary: setBinary(rb, tag.value); break;
        case ZcResValKind::kString: zcutSetRbString(rb, tag.value.c_str()); break;
        // The node still joins the chain with its code but no value; resbufToTags() leaves such
        // nodes out.
        case ZcResValKind::kNone: break;
        }
        *tail = rb;
        tail = &rb->rbnext;
    }
    return head;
}

ZcDbTags resbufToTags(const resbuf* chain)
{
    ZcDbTags tags;
    for (const resbuf* rb = chain; rb; rb = rb->rbnext) {
        const std::int16_t code = rb->restype;
        switch (zcutResValKind(rb->restype)) {
        case ZcResValKind::kPoint:
            // A point is written as three tags, even if it was read from two: code 10 gives 10, 20
            // and 30.
            for (int axis = 0; axis < 3; ++axis)
                tags.push_back({static_cast<std::int16_t>(code + 10 * axis),
                                formatDouble(rb->resval.rpoint[axis])});
            break;
        case ZcResValKind::kReal: tags.push_back({code, formatDouble(rb->resval.rreal)}); break;
        case ZcResValKind::kShort: tags.push_back({code, std::to_string(rb->resval.rint)}); break;
        case ZcResValKind::kLong: tags.push_back({code, std::to_string(rb->resval.rlong)}); break;
        case ZcResValKind::kInt64: tags.push_back({code, std::to_string(rb->resval.rint64)}); break;
        case ZcResValKind::kBinary:
            tags.push_back({code, hexOf(rb->resval.rbinary.buf, rb->resval.rbinary.clen)});
            break;
        case ZcResValKind::kString:
            // A null string becomes an empty value, since a std::string must not be built from
            // null.
            tags.push_back({code, rb->resval.rstring ? rb->resval.rstring : ""});
            break;
        case ZcResValKind::kNone: break;
        }
    }
    return tags;
}
