/*
 * Folds the case of UTF-8 text so that names differing only in case become equal. CaseFolded
 * handles ASCII directly, decodes other characters with DecodeAt, maps them through SimpleCaseFold
 * and encodes the result again. Folding is one character to one character, and bytes that do not
 * decode are copied unchanged.
 */
#include "platform/db/case_fold.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/sys/utf8.h"

namespace {

// Characters first..last, every step-th from first, fold to themselves plus delta. The rows are
// Unicode 14's CaseFolding.txt entries of status C and S for Basic Latin, Latin-1, Latin
// Extended-A and -B, Greek, Cyrillic (with its supplement) and Latin Extended Additional.
struct FoldRun {
    char32_t first;
    char32_t last;
    // Signed, because some characters fold downwards: 0x0178 with -121 gives 0x00FF.
    std::int32_t delta;
    // A step of 2 serves ranges where capital and small letters alternate: 0x0100 folds to 0x0101,
    // and 0x0101 itself is skipped.
    std::uint8_t step;
};

// The rows must stay sorted by first and must not overlap, since SimpleCaseFold does a binary
// search and looks at a single row. Several characters may share a target: 0x03A3 and 0x03C2 both
// become 0x03C3.
constexpr auto kFoldRuns = std::to_array<FoldRun>({
    {0x0041, 0x005A, 32, 1},
    {0x00B5, 0x00B5, 775, 1},
    {0x00C0, 0x00D6, 32, 1},
    {0x00D8, 0x00DE, 32, 1},
    {0x0100, 0x012E, 1, 2},
    {0x0132, 0x0136, 1, 2},
    {0x0139, 0x0147, 1, 2},
    {0x014A, 0x0176, 1, 2},
    {0x0178, 0x0178, -121, 1},
    {0x0179, 0x017D, 1, 2},
    {0x017F, 0x017F, -268, 1},
    {0x0181, 0x0181, 210, 1},
    {0x0182, 0x0184, 1, 2},
    {0x0186, 0x0186, 206, 1},
    {0x0187, 0x0187, 1, 1},
    {0x0189, 0x018A, 205, 1},
    {0x018B, 0x018B, 1, 1},
    {0x018E, 0x018E, 79, 1},
    {0x018F, 0x018F, 202, 1},
    {0x0190, 0x0190, 203, 1},
    {0x0191, 0x0191, 1, 1},
    {0x0193, 0x0193, 205, 1},
    {0x0194, 0x0194, 207, 1},
    {0x0196, 0x0196, 211, 1},
    {0x0197, 0x0197, 209, 1},
    {0x0198, 0x0198, 1, 1},
    {0x019C, 0x019C, 211, 1},
    {0x019D, 0x019D, 213, 1},
    {0x019F, 0x019F, 214, 1},
    {0x01A0, 0x01A4, 1, 2},
    {0x01A6, 0x01A6, 218, 1},
    {0x01A7, 0x01A7, 1, 1},
    {0x01A9, 0x01A9, 218, 1},
    {0x01AC, 0x01AC, 1, 1},
    {0x01AE, 0x01AE, 218, 1},
    {0x01AF, 0x01AF, 1, 1},
    {0x01B1, 0x01B2, 217, 1},
    {0x01B3, 0x01B5, 1, 2},
    {0x01B7, 0x01B7, 219, 1},
    {0x01B8, 0x01B8, 1, 1},
    {0x01BC, 0x01BC, 1, 1},
    {0x01C4, 0x01C4, 2, 1},
    {0x01C5, 0x01C5, 1, 1},
    {0x01C7, 0x01C7, 2, 1},
    {0x01C8, 0x01C8, 1, 1},
    {0x01CA, 0x01CA, 2, 1},
    {0x01CB, 0x01DB, 1, 2},
    {0x01DE, 0x01EE, 1, 2},
    {0x01F1, 0x01F1, 2, 1},
    {0x01F2, 0x01F4, 1, 2},
    {0x01F6, 0x01F6, -97, 1},
    {0x01F7, 0x01F7, -56, 1},
    {0x01F8, 0x021E, 1, 2},
    {0x0220, 0x0220, -130, 1},
    {0x0222, 0x0232, 1, 2},
    {0x023A, 0x023A, 10795, 1},
    {0x023B, 0x023B, 1, 1},
    {0x023D, 0x023D, -163, 1},
    {0x023E, 0x023E, 10792, 1},
    {0x0241, 0x0241, 1, 1},
    {0x0243, 0x0243, -195, 1},
    {0x0244, 0x0244, 69, 1},
    {0x0245, 0x0245, 71, 1},
    {0x0246, 0x024E, 1, 2},
    {0x0345, 0x0345, 116, 1},
    {0x0370, 0x0372, 1, 2},
    {0x0376, 0x0376, 1, 1},
    {0x037F, 0x037F, 116, 1},
    {0x0386, 0x0386, 38, 1},
    {0x0388, 0x038A, 37, 1},
    {0x038C, 0x038C, 64, 1},
    {0x038E, 0x038F, 63, 1},
    {0x0391, 0x03A1, 32, 1},
    {0x03A3, 0x03AB, 32, 1},
    {0x03C2, 0x03C2, 1, 1},
    {0x03CF, 0x03CF, 8, 1},
    {0x03D0, 0x03D0, -30, 1},
    {0x03D1, 0x03D1, -25, 1},
    {0x03D5, 0x03D5, -15, 1},
    {0x03D6, 0x03D6, -22, 1},
    {0x03D8, 0x03EE, 1, 2},
    {0x03F0, 0x03F0, -54, 1},
    {0x03F1, 0x03F1, -48, 1},
    {0x03F4, 0x03F4, -60, 1},
    {0x03F5, 0x03F5, -64, 1},
    {0x03F7, 0x03F7, 1, 1},
    {0x03F9, 0x03F9, -7, 1},
    {0x03FA, 0x03FA, 1, 1},
    {0x03FD, 0x03FF, -130, 1},
    {0x0400, 0x040F, 80, 1},
    {0x0410, 0x042F, 32, 1},
    {0x0460, 0x0480, 1, 2},
    {0x048A, 0x04BE, 1, 2},
    {0x04C0, 0x04C0, 15, 1},
    {0x04C1, 0x04CD, 1, 2},
    {0x04D0, 0x052E, 1, 2},
    {0x1E00, 0x1E94, 1, 2},
    {0x1E9B, 0x1E9B, -58, 1},
    {0x1E9E, 0x1E9E, -7615, 1},
    {0x1EA0, 0x1EFE, 1, 2},
});

// The character at pos and its length in bytes; length 0 when the bytes there are no
// well-formed UTF-8 (a stray continuation, an overlong form, a sequence cut short).
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t pos)
{
    // The caller must pass a pos inside the text, as this byte is read without a check.
    const auto lead = static_cast<unsigned char>(text[pos]);
    if (lead < 0x80)
        return {lead, 1};
    // Lead bytes C0-DF, E0-EF and F0-F4 start sequences of two, three and four bytes.
    const std::size_t length = lead >= 0xF5   ? 0
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC0 ? 2
                                              : 0;
    // Length 0 covers stray continuation bytes (80-BF) and leads from F5 up. The second test stops
    // a sequence cut short from being read past the end.
    if (length == 0 || pos + length > text.size())
        return {0, 0};
    // The mask keeps the lead's payload bits: five for two bytes, four for three, three for four.
    // For C3 84, the lead gives 3, and (3 << 6) | 4 is 0xC4.
    char32_t c = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        c = (c << 6) | (next & 0x3F);
    }
    // Indexed by length, the smallest character that needs that many bytes. C0 80 decodes to 0,
    // which is below 0x80, and is rejected as overlong.
    constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kShortest[length] || c > 0x10FFFF)
        return {0, 0};
    return {c, length};
}

}  // namespace

char32_t SimpleCaseFold(char32_t c)
{
    // The last run that starts at or before c.
    const auto after = std::ranges::upper_bound(kFoldRuns, c, {}, &FoldRun::first);
    // Characters below the first row have no run before them, and stepping back from begin() would
    // leave the array.
    if (after == kFoldRuns.begin())
        return c;
    const FoldRun& run = *(after - 1);
    // The run found may end before c or step over it. 0x00D7 lies past the run ending at 0x00D6,
    // and 0x0101 leaves remainder 1 in a run of step 2; both are returned unchanged.
    if (c > run.last || (c - run.first) % run.step != 0)
        return c;
    return static_cast<char32_t>(static_cast<std::int32_t>(c) + run.delta);
}

std::string CaseFolded(std::string_view utf8)
{
    std::string folded;
    // Only a starting size, as folding can change the byte count: 0x023A takes two bytes, but its
    // folded form 0x2C65 takes three.
    folded.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        // Names are mostly ASCII: those letters without the table.
        if (const char byte = utf8[pos]; static_cast<unsigned char>(byte) < 0x80) {
            // Must give the same result as the table's first row, which this shortcut bypasses.
            folded += byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte;
            ++pos;
            continue;
        }
        const auto [c, length] = DecodeAt(utf8, pos);
        if (length == 0) {
            // Copies one byte and tries again at the next, so the loop always advances, a valid
            // character after a bad byte is still folded, and names with different bad bytes stay
            // different.
            folded += utf8[pos++];
            continue;
        }
        appendUtf8(folded, SimpleCaseFold(c));
        pos += length;
    }
    return folded;
}
