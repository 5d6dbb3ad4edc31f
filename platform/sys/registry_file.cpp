/*
 * Parses the registry text line by line and edits single values in it. Both directions share
 * ParseLine, which sorts a line into blank, key, value or invalid, so an edit finds keys and
 * values exactly as a read does. Reading collects values under the latest key line and gives up at
 * the first invalid line. Editing works on the lines themselves instead of the parsed keys, which
 * is how comments, order and spacing survive.
 */
#include "platform/sys/registry_file.h"

#include <algorithm>
#include <cctype>

namespace {

enum class LineKind { Blank, Key, Value, Invalid };

// One classified line; `kind` tells which of the other members is filled. A default one is
// Invalid, so the parsers return {} to refuse a line.
struct RegistryLine {
    LineKind kind = LineKind::Invalid;
    std::string key;    // Key
    RegistryValue value;  // Value
};

// Removes the carriage return as well, so files with Windows line ends parse the same.
std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Reads a quoted string starting at text[pos] == '"'; pos ends after the closing quote.
std::optional<std::string> ReadQuoted(std::string_view text, size_t& pos)
{
    if (pos >= text.size() || text[pos] != '"')
        return std::nullopt;
    std::string result;
    for (++pos; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (c == '"') {
            ++pos;
            return result;
        }
        // The character after a backslash is taken as it is, whichever it is: \" gives a quote,
        // and \n gives the letter n, not a line break. A backslash at the very end leaves the
        // string unclosed.
        if (c == '\\') {
            if (++pos == text.size())
                return std::nullopt;
        }
        result += text[pos];
    }
    return std::nullopt;
}

// The inverse of ReadQuoted: C:\a becomes "C:\\a", which reads back as C:\a.
std::string Quote(std::string_view text)
{
    std::string result = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\')
            result += '\\';
        result += c;
    }
    return result + '"';
}

RegistryLine ParseValueLine(std::string_view line)
{
    size_t pos = 0;
    auto name = ReadQuoted(line, pos);
    // The equals sign must follow the closing quote directly; a space between them makes the line
    // invalid.
    if (!name || pos >= line.size() || line[pos] != '=')
        return {};
    ++pos;
    auto data = ReadQuoted(line, pos);
    // Nothing may follow the data, not even a comment.
    if (!data || pos != line.size())
        return {};
    return {LineKind::Value, {}, {std::move(*name), std::move(*data)}};
}

RegistryLine ParseLine(std::string_view rawLine)
{
    const std::string_view line = Trim(rawLine);
    if (line.empty() || line.front() == '#' || line.front() == ';')
        return {LineKind::Blank, {}, {}};
    if (line.front() == '[') {
        // The shortest key line is three characters, such as [A]; "[]" names no key.
        if (line.back() != ']' || line.size() < 3)
            return {};
        return {LineKind::Key, std::string(line.substr(1, line.size() - 2)), {}};
    }
    return ParseValueLine(line);
}

// The views point into `text`, which must outlive them. A line break at the end adds no empty
// line: "a\n" gives one line, "a\n\n" two.
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

}  // namespace

bool RegistryNamesEqual(std::string_view a, std::string_view b)
{
    // Passing both ends makes names of different length unequal. tolower needs the casts, as a
    // negative char is outside its range.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// An empty text gives an empty list, which differs from none. A value before the first key line
// belongs nowhere and refuses the text.
std::optional<std::vector<RegistryKeyData>> ParseRegistryText(std::string_view text)
{
    std::vector<RegistryKeyData> keys;
    for (const std::string_view rawLine : SplitLines(text)) {
        RegistryLine line = ParseLine(rawLine);
        switch (line.kind) {
        case LineKind::Blank:
            break;
        case LineKind::Key:
            keys.push_back({std::move(line.key), {}});
            break;
        case LineKind::Value:
            if (keys.empty())
                return std::nullopt;
            keys.back().values.push_back(std::move(line.value));
            break;
        case LineKind::Invalid:
            return std::nullopt;
        }
    }
    return keys;
}

// Replaces the value's line if the key has one, else inserts it after the key's last line, else
// appends key and value at the end.
std::string SetRegistryValueInText(std::string_view text, const std::string& keyPath,
                                   const std::string& name, const std::string& data)
{
    const std::vector<std::string_view> views = SplitLines(text);
    std::vector<std::string> lines(views.begin(), views.end());
    const std::string valueLine = Quote(name) + "=" + Quote(data);

    bool inKey = false;
    std::optional<size_t> endOfKey;  // the line after the key's last line
    size_t i = 0;
    for (; i < lines.size(); ++i) {
        const RegistryLine line = ParseLine(lines[i]);
        if (line.kind == LineKind::Key)
            inKey = RegistryNamesEqual(line.key, keyPath);
        // Blank lines and comments do not move endOfKey, so a new value joins the others ahead of
        // them. With the lines [K], "a"="1", an empty line and [J], endOfKey for K is 2 and the
        // value goes in before the empty line.
        if (!inKey || line.kind == LineKind::Blank)
            continue;
        if (line.kind == LineKind::Value && RegistryNamesEqual(line.value.name, name))
            break;
        endOfKey = i + 1;
    }

    // Stopping short of the end means that the loop broke off at the value's present line.
    if (i < lines.size()) {
        lines[i] = valueLine;
    } else if (endOfKey) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(*endOfKey), valueLine);
    } else {
        lines.push_back("[" + keyPath + "]");
        lines.push_back(valueLine);
    }

    std::string joined;
    for (const auto& line : lines)
        joined += line + "\n";
    return joined;
}
