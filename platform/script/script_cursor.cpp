/*
 * Hands out the meaningful lines of a script one at a time and keeps the first failure. Take draws
 * raw lines from the supplier until one is neither blank nor a comment; after PutBack the next
 * Take gives that line again with its old number. Once Fail or Reject has set the error, Take
 * gives nothing until ClearError.
 */
#include "platform/script/script_cursor.h"

#include <memory>
#include <sstream>

#include "platform/sys/printable_input.h"

namespace {

std::string Trimmed(std::string_view text)
{
    const auto start = text.find_first_not_of(" \t\r");
    if (start == std::string_view::npos)
        return {};
    const auto end = text.find_last_not_of(" \t\r");
    return std::string(text.substr(start, end - start + 1));
}

}  // namespace

ScriptCursor::ScriptCursor(std::string_view script)
{
    // A std::function must be copyable and a stream is not, hence the shared pointer; the stream
    // also holds its own copy of the script, which may go away after construction.
    auto stream = std::make_shared<std::istringstream>(std::string(script));
    supplier_ = [stream]() -> std::optional<std::string> {
        std::string line;
        if (!std::getline(*stream, line))
            return std::nullopt;
        return line;
    };
}

std::optional<ScriptLine> ScriptCursor::Take()
{
    if (Failed())
        return std::nullopt;
    if (putBack_) {
        putBack_ = false;
        return last_;
    }
    while (std::optional<std::string> raw = supplier_()) {
        // Counted before any line is skipped: after a comment and a blank line, the first line
        // taken has number 3.
        ++lineNumber_;
        // Editors on other systems start a UTF-8 file with a byte-order mark.
        constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
        if (lineNumber_ == 1 && raw->starts_with(kByteOrderMark))
            raw->erase(0, kByteOrderMark.size());
        std::string text = Trimmed(*raw);
        if (text.empty() || text.front() == '#')
            continue;
        last_ = ScriptLine{lineNumber_, std::move(text)};
        return last_;
    }
    return std::nullopt;
}

void ScriptCursor::PutBack()
{
    if (last_)
        putBack_ = true;
}

void ScriptCursor::Reject(const ScriptLine& line, const std::string& waiting, const std::string& expected)
{
    Fail("line " + std::to_string(line.number) + ": \"" + PrintableInput(line.text) + "\" does not fit " +
         waiting + ": " + expected);
}

void ScriptCursor::Fail(std::string message)
{
    // Later failures are often consequences of the first, which is therefore not overwritten.
    if (!Failed())
        error_ = std::move(message);
}

std::string QuotedPrompt(std::string_view prompt)
{
    std::string text;
    for (const char c : prompt)
        if (c != '\n' && c != '\r')
            text += c;
    // A prompt "\nPoint: " comes out as "Point" in quotes, without the colon.
    const std::string trimmed = Trimmed(text);
    const bool colon = !trimmed.empty() && trimmed.back() == ':';
    return "\"" + (colon ? trimmed.substr(0, trimmed.size() - 1) : trimmed) + "\"";
}
