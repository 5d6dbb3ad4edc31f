/*
 * Splits a text into groups of two lines, a code and its value, where each value stays a view into
 * the text. Both next and peek draw on scan, which moves the position and line count forward and
 * throws on a malformed group. Values are converted only on request: the parse functions report a
 * bad value through the reader, while dxfValueMisfit applies the same conversions and returns a
 * description instead of throwing.
 */
#include "platform/dxf/tag_reader.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "platform/db/handle.h"
#include "platform/sys/printable_input.h"

std::string_view DxfTagReader::nextLine()
{
    // A last line without a newline runs to the end of the text, and the position then rests at
    // the text's size, which scan takes as the end.
    const std::size_t end = text_.find('\n', pos_);
    std::string_view line = text_.substr(pos_, end == std::string_view::npos ? text_.size() - pos_
                                                                            : end - pos_);
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    // Carriage returns are cut only from the end, so CRLF files read like LF ones; the line is
    // counted before the checks below so that their errors name it.
    while (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    ++line_;
    // Other readers would end the line there.
    if (line.find('\r') != std::string_view::npos)
        fail(line_, "a carriage return inside the line");
    // Text ends at a NUL byte for most programs and for our own writing: what follows would be lost.
    if (line.find('\0') != std::string_view::npos)
        fail(line_, "a NUL byte inside the line");
    return line;
}

namespace {

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// The integers a group code can hold, by the ranges of the format's reference.
struct IntegerRange {
    long long min, max;
    const char* name;
};

bool within(int code, int low, int high) { return code >= low && code <= high; }

IntegerRange RangeOf(int code)
{
    constexpr IntegerRange k16{-32768, 32767, "a 16-bit integer"};
    constexpr IntegerRange k32{-2147483648LL, 2147483647LL, "a 32-bit integer"};
    constexpr IntegerRange k64{std::numeric_limits<long long>::min(),
                               std::numeric_limits<long long>::max(), "an integer"};
    // Codes in neither list get the full 64-bit range, for example 160 to 169. Neighbours can
    // differ: 1070 is 16-bit but 1071 is 32-bit, so a new range must not swallow the single code.
    if (within(code, 60, 79) || within(code, 170, 179) || within(code, 270, 299) ||
        within(code, 370, 389) || within(code, 400, 409) || within(code, 1060, 1070))
        return k16;
    if (within(code, 90, 99) || within(code, 420, 429) || within(code, 440, 459) || code == 1071)
        return k32;
    return k64;
}

enum class ValueType { kText, kReal, kInteger, kHandle, kBytes };

// The type of a group's value, by the ranges of the format's reference.
ValueType TypeOf(int code)
{
    // The ranges of the four typed groups do not overlap, so the order of these tests does not
    // matter. A code that none of them covers, such as 1 or 100, counts as text and is not
    // checked.
    if (within(code, 10, 59) || within(code, 110, 149) || within(code, 210, 239) ||
        within(code, 460, 469) || within(code, 1010, 1059))
        return ValueType::kReal;
    if (within(code, 60, 99) || within(code, 160, 179) || within(code, 270, 299) ||
        within(code, 370, 389) || within(code, 400, 409) || within(code, 420, 429) ||
        within(code, 440, 459) || within(code, 1060, 1071))
        return ValueType::kInteger;
    if (code == 5 || code == 105 || within(code, 320, 369) || within(code, 390, 399) ||
        code == 480 || code == 481 || code == 1005)
        return ValueType::kHandle;
    if (within(code, 310, 319) || code == 1004)
        return ValueType::kBytes;
    return ValueType::kText;
}

std::optional<double> RealOf(std::string_view text)
{
    const std::string_view v = trimmed(text);
    double value = 0.0;
    // The conversion must use up the whole trimmed text, so "1.5x" is refused. It also accepts
    // "inf" and "nan", which is why the finite test follows.
    const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec != std::errc() || ptr != v.data() + v.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long long> IntegerOf(int code, std::string_view text)
{
    const IntegerRange range = RangeOf(code);
    const std::string_view v = trimmed(text);
    long long value = 0;
    const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    bool read = ec == std::errc() && ptr == v.data() + v.size();
    // For "1.0" the integer conversion succeeds but stops at the point, so the text is tried again
    // as a real. Digits that overflow long long do not get this second try.
    if (!read && ec != std::errc::result_out_of_range) {
        // Some writers put reals where integers belong ("1.0").
        double real = 0.0;
        const auto [rptr, rec] = std::from_chars(v.data(), v.data() + v.size(), real);
        // The value must be whole and within the code's range before it is cast: "1e3" becomes
        // 1000, "1.5" is refused.
        read = rec == std::errc() && rptr == v.data() + v.size() && real == std::trunc(real) &&
               real >= static_cast<double>(range.min) && real <= static_cast<double>(range.max);
        value = read ? static_cast<long long>(real) : 0;
    }
    // Plain integers meet the code's range only here; 40000 parses but is refused for a 16-bit
    // code such as 70.
    if (read && value >= range.min && value <= range.max)
        return value;
    return std::nullopt;
}

bool IsHex(std::string_view v)
{
    // An empty text passes, and a space anywhere fails because the value is not trimmed.
    return v.find_first_not_of("0123456789ABCDEFabcdef") == std::string_view::npos;
}

}  // namespace

void DxfTagReader::fail(int line, const std::string& message) const
{
    throw DxfReadError{Error(file_, line, message)};
}

void DxfTagReader::warn(int line, const std::string& message) const
{
    if (warning_)
        warning_(Error(file_, line, message));
}

bool DxfTagReader::scan(DxfTag& tag)
{
    // Told now and then: a call for every group would cost more than reading it.
    if (progress_ && ++scanned_ % 4096 == 0) progress_(pos_, text_.size());
    while (pos_ < text_.size()) {
        // A blank line ends the scan quietly only when nothing follows it; anywhere else it fails
        // below as a missing group code.
        const std::string_view codeText = trimmed(nextLine());
        if (codeText.empty() && pos_ >= text_.size())
            return false;
        tag.line = line_;
        int code = 0;
        const auto [ptr, ec] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
        if (ec != std::errc() || ptr != codeText.data() + codeText.size())
            fail(line_, "expected a group code (an integer), found " + QuotedInput(codeText));
        // Group codes are 16-bit: a larger one would be read back as another code.
        if (code < std::numeric_limits<std::int16_t>::min() ||
            code > std::numeric_limits<std::int16_t>::max())
            fail(line_, "group code " + std::to_string(code) + " is out of range");
        // An empty value still needs its own line: "1\n\n" gives group 1 with an empty value,
        // "1\n" fails here.
        if (pos_ >= text_.size())
            fail(line_, "the file ends after group code " + std::to_string(code) +
                            ", expected its value");
        tag.code = code;
        // The value is kept untrimmed, since spaces can belong to a text; the numeric conversions
        // trim for themselves.
        tag.value = nextLine();
        return true;
    }
    return false;
}

bool DxfTagReader::next(DxfTag& tag)
{
    // A peeked group was already scanned, so it is handed out before the position moves again;
    // otherwise it would be lost.
    if (hasPeeked_) {
        hasPeeked_ = false;
        tag = peeked_;
        return true;
    }
    return scan(tag);
}

const DxfTag* DxfTagReader::peek()
{
    // Repeated peeks return the same group until next takes it. The pointer refers to the reader's
    // own tag, which a later peek overwrites, so copy the tag to keep it longer.
    if (!hasPeeked_)
        hasPeeked_ = scan(peeked_);
    return hasPeeked_ ? &peeked_ : nullptr;
}

double parseDxfDouble(const DxfTagReader& reader, const DxfTag& tag)
{
    const std::optional<double> value = RealOf(tag.value);
    // The tag holds the line of its code and the value stands on the line after, hence the added
    // one.
    if (!value)
        reader.fail(tag.line + 1, "expected a real number for group " + std::to_string(tag.code) +
                                      ", found " + QuotedInput(tag.value));
    return *value;
}

double parseDxfAngle(const DxfTagReader& reader, const DxfTag& tag)
{
    const double degrees = parseDxfDouble(reader, tag);
    // Larger angles would overflow on the way to radians and back.
    if (std::abs(degrees) > std::numeric_limits<double>::max() / 180.0)
        reader.fail(tag.line + 1, "expected an angle in degrees for group " +
                                      std::to_string(tag.code) + ", found " + QuotedInput(tag.value));
    return degrees * M_PI / 180.0;
}

long long parseDxfInteger(const DxfTagReader& reader, const DxfTag& tag)
{
    // The code picks the range, so the same text can pass or fail: "40000" is refused for group 70
    // and accepted for group 90.
    const std::optional<long long> value = IntegerOf(tag.code, tag.value);
    if (!value)
        reader.fail(tag.line + 1, "expected " + std::string(RangeOf(tag.code).name) + " for group " +
                                      std::to_string(tag.code) + ", found " + QuotedInput(tag.value));
    return *value;
}

std::string dxfValueMisfit(int code, std::string_view value)
{
    // Each non-empty result is a phrase naming what was expected, while the empty string means the
    // value fits.
    switch (TypeOf(code)) {
    case ValueType::kReal: return RealOf(value) ? "" : "a real number";
    case ValueType::kInteger: return IntegerOf(code, value) ? "" : RangeOf(code).name;
    // A blank handle names no object, as in the groups the reader models.
    case ValueType::kHandle:
        return trimmed(value).empty() || ZcDbHandle::fromText(value) ? "" : "a handle (hexadecimal)";
    // Two digits make a byte, so "ABC" is refused for its odd length; an empty value fits.
    case ValueType::kBytes: return IsHex(value) && value.size() % 2 == 0 ? "" : "binary data (pairs of hexadecimal digits)";
    case ValueType::kText: break;
    }
    return "";
}
