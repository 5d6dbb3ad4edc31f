/*
 * Converts between text contents with formatting codes and the characters a reader sees.
 * MTextReader walks the contents once and records for each shown character the byte range that
 * produced it; MTextCharacters exposes that list, and the paragraph and shown-text functions are
 * built on it. MTextEdited uses the byte ranges to put a user's plain edit back into the coded
 * contents without losing the formatting around it. TextCharacters is a separate, smaller decoder
 * that knows just the %% and \U+ codes.
 */
#include "platform/db/mtext_codes.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/sys/utf8.h"

namespace {

constexpr char32_t kNoBreakSpace = 0x00A0;
constexpr char32_t kReplacement = 0xFFFD;

// Decodes one UTF-8 character at pos and advances pos; a malformed byte reads as U+FFFD.
char32_t NextUtf8(std::string_view s, size_t& pos)
{
    // The caller must make sure pos is inside the text. At least one byte is consumed, so loops
    // built on this end even on malformed input.
    const auto lead = static_cast<unsigned char>(s[pos++]);
    if (lead < 0x80) return lead;
    // Counts the continuation bytes the lead byte announces; -1 marks a continuation byte standing
    // where a character should start.
    int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
    if (extra < 0) return kReplacement;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // more bytes. For C5 9B it keeps 5, and the loop makes 5 * 64 + 0x1B = 0x15B, "ś".
    char32_t c = lead & (0x3F >> extra);
    for (; extra > 0; --extra) {
        // pos stays on the byte that does not fit, so that byte is read as the start of the next
        // character.
        if (pos >= s.size() || (static_cast<unsigned char>(s[pos]) & 0xC0) != 0x80)
            return kReplacement;
        c = (c << 6) | (static_cast<unsigned char>(s[pos++]) & 0x3F);
    }
    return c;
}

int HexValue(char c)
{
    // Valid only for hexadecimal digits; UnicodeEscape tests with isxdigit before calling.
    return std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                                                      : std::tolower(static_cast<unsigned char>(c)) - 'a' + 10;
}

// \U+XXXX at pos (just after the backslash): the code point, pos moved past it.
std::optional<char32_t> UnicodeEscape(std::string_view s, size_t& pos)
{
    // Six bytes are needed from the U: "U+0041" gives 0x41, "A". On failure pos is left alone, so
    // the caller can show the text as it stands.
    if (pos + 6 > s.size() || s[pos + 1] != '+') return std::nullopt;
    char32_t c = 0;
    for (size_t i = pos + 2; i < pos + 6; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
        c = c * 16 + static_cast<char32_t>(HexValue(s[i]));
    }
    pos += 6;
    return c;
}

// %%x at pos: the character it stands for (0 for a toggle that shows nothing), pos moved past it.
std::optional<char32_t> PercentCode(std::string_view s, size_t& pos)
{
    if (pos + 2 >= s.size() || s[pos + 1] != '%') return std::nullopt;
    char32_t c = 0;
    switch (std::tolower(static_cast<unsigned char>(s[pos + 2]))) {
    case 'd': c = 0x00B0; break;
    case 'p': c = 0x00B1; break;
    case 'c': c = 0x2300; break;
    case '%': c = '%'; break;
    case 'u':
    case 'o': c = 0; break;
    // An unknown letter leaves pos on the first percent sign, which the callers then show as an
    // ordinary character.
    default: return std::nullopt;
    }
    pos += 3;
    return c;
}

// Reads the contents into the characters they show, each with the bytes that give it.
class MTextReader {
public:
    explicit MTextReader(std::string_view s) : s_(s) {}

    std::vector<MTextCharacter> read()
    {
        while (pos_ < s_.size()) {
            // Fixes the start of the byte range before step() moves pos_. Each step must advance
            // pos_, or this loop would not end.
            from_ = pos_;
            step();
        }
        return shown_;
    }

private:
    // The range ends at pos_, so both functions must be called after pos_ has passed the bytes
    // that give the character.
    void show(char32_t c) { shown_.push_back({c, from_, pos_, false}); }
    void breakParagraph() { shown_.push_back({U'\n', from_, pos_, true}); }

    void step()
    {
        const char c = s_[pos_];
        // A bare brace only groups formatting: it is consumed and shows nothing.
        if (c == '{' || c == '}') {
            ++pos_;
        } else if (c == '\n') {
            ++pos_;
            breakParagraph();
        } else if (c == '\\' && pos_ + 1 < s_.size()) {
            ++pos_;
            escape();
        } else if (c == '%') {
            if (const auto code = PercentCode(s_, pos_)) {
                if (*code != 0) show(*code);
            } else {
                show(NextUtf8(s_, pos_));
            }
        } else {
            show(NextUtf8(s_, pos_));
        }
    }

    void escape()
    {
        const char code = s_[pos_];
        switch (code) {
        case 'P':
        case 'N': ++pos_; breakParagraph(); return;
        case '~': ++pos_; show(kNoBreakSpace); return;
        case '\\':
        case '{':
        case '}': ++pos_; show(static_cast<char32_t>(code)); return;
        case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': ++pos_; return;
        case 'U':
            if (const auto c = UnicodeEscape(s_, pos_)) {
                show(*c);
                return;
            }
            break;
        case 'S': ++pos_; stacked(); return;
        case 'f': case 'F': case 'H': case 'W': case 'C': case 'c': case 'T': case 'Q':
        case 'A': case 'p': skipSetting(); return;
        default: break;
        }
        // For an unknown code or a malformed \U+, only the backslash is shown here; the letter
        // after it is read as ordinary text by the next step.
        show('\\');
    }

    void skipSetting()
    {
        const size_t end = s_.find(';', pos_);
        // A setting without its semicolon swallows the rest of the contents.
        pos_ = end == std::string_view::npos ? s_.size() : end + 1;
    }

    // Every character of a stack is given by the whole stack.
    void stacked()
    {
        // find gives npos without a semicolon, which min turns into the end of the text.
        const size_t end = std::min(s_.find(';', pos_), s_.size());
        std::u32string characters;
        while (pos_ < end) {
            const char32_t c = NextUtf8(s_, pos_);
            characters += c == '^' || c == '#' ? U'/' : c;
        }
        // Moves past the semicolon before showing, so the range covers the whole code: "\S1#2;"
        // shows "1/2", and all three characters carry bytes 0 to 6.
        if (pos_ < s_.size()) ++pos_;
        for (const char32_t c : characters) show(c);
    }

    std::string_view s_;
    size_t pos_ = 0;
    size_t from_ = 0;
    std::vector<MTextCharacter> shown_;
};

// A character typed into contents: the codes that are formatting are escaped.
void AppendTyped(std::string& contents, const MTextCharacter& c)
{
    if (c.paragraphBreak) {
        contents += "\\P";
        return;
    }
    if (c.character == '\\' || c.character == '{' || c.character == '}')
        contents += '\\';
    appendUtf8(contents, c.character);
}

}  // namespace

std::vector<MTextCharacter> MTextCharacters(std::string_view contents) { return MTextReader(contents).read(); }

std::vector<std::u32string> MTextParagraphs(std::string_view contents)
{
    // Starts with one paragraph, so empty contents give one empty paragraph and "a\P" gives "a"
    // and an empty one.
    std::vector<std::u32string> paragraphs(1);
    for (const MTextCharacter& c : MTextCharacters(contents)) {
        if (c.paragraphBreak)
            paragraphs.emplace_back();
        else
            paragraphs.back() += c.character;
    }
    return paragraphs;
}

std::string MTextShownText(std::string_view contents)
{
    // Backslashes and braces go out unescaped, in the plain form that MTextEdited takes as typed.
    std::string shown;
    for (const MTextCharacter& c : MTextCharacters(contents)) {
        if (c.paragraphBreak)
            shown += "\\P";
        else
            appendUtf8(shown, c.character);
    }
    return shown;
}

std::string MTextEdited(std::string_view contents, std::string_view typed)
{
    const std::vector<MTextCharacter> before = MTextCharacters(contents);
    std::vector<MTextCharacter> after;
    for (size_t pos = 0; pos < typed.size();) {
        if (typed.substr(pos, 2) == "\\P") {
            // Typed characters have no place in the contents, so their range stays 0; only the
            // character and the break flag are compared.
            after.push_back({U'\n', 0, 0, true});
            pos += 2;
        } else {
            after.push_back({NextUtf8(typed, pos), 0, 0, false});
        }
    }
    const auto same = [](const MTextCharacter& a, const MTextCharacter& b) {
        return a.paragraphBreak == b.paragraphBreak && a.character == b.character;
    };
    size_t head = 0;
    while (head < before.size() && head < after.size() && same(before[head], after[head])) ++head;
    // The tail may use only what the head has left. Going from "aa" to "aaa", the head takes 2 and
    // the tail 0, so one "a" is inserted; an unbounded tail would count the same characters twice.
    size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           same(before[before.size() - 1 - tail], after[after.size() - 1 - tail]))
        ++tail;
    // The characters changed go and the ones typed come where the first of them was (or just
    // after the character before, so they take its formatting); every code between stays.
    const size_t firstGone = head, endGone = before.size() - tail;
    // With nothing removed and no head, the text goes before the first shown character but after
    // any codes that lead up to it; contents that show nothing get it at their end.
    const size_t insertAt = firstGone < endGone ? before[firstGone].from
                            : head > 0          ? before[head - 1].to
                            : before.empty()    ? contents.size()
                                                : before[0].from;
    std::string edited(contents.substr(0, insertAt));
    for (size_t i = head; i < after.size() - tail; ++i) AppendTyped(edited, after[i]);
    // From here the old bytes are copied except those of the removed characters. Changing "a{b}c"
    // to "ac" drops only the "b" and leaves "a{}c", so the braces stay paired.
    size_t kept = insertAt;
    for (size_t i = firstGone; i < endGone; ++i) {
        if (before[i].from > kept)
            edited += contents.substr(kept, before[i].from - kept);
        kept = std::max(kept, before[i].to);
    }
    edited += contents.substr(kept);
    return edited;
}

std::u32string TextCharacters(std::string_view contents)
{
    // Braces and backslash codes other than \U+ have no meaning here and are shown as they stand.
    std::u32string out;
    size_t pos = 0;
    while (pos < contents.size()) {
        if (contents[pos] == '%')
            if (const auto code = PercentCode(contents, pos)) {
                if (*code != 0) out += *code;
                continue;
            }
        if (contents[pos] == '\\' && pos + 1 < contents.size() && contents[pos + 1] == 'U') {
            // Parses on a copy, because pos must stay on the backslash if the escape is malformed
            // and has to be shown.
            size_t at = pos + 1;
            if (const auto c = UnicodeEscape(contents, at)) {
                out += *c;
                pos = at;
                continue;
            }
        }
        out += NextUtf8(contents, pos);
    }
    return out;
}
