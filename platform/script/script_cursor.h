#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// What a line that does not fit what is waiting does: it stops a script; in a person's session
// it is reported and the same prompt or dialog waits for the next line.
enum class Misfit { kStopRun, kAskAgain };

// One script line with its number in the file (from 1).
struct ScriptLine {
    int number = 0;
    std::string text;  // trimmed
};

// The position in a script, shared by everything that reads it: the input source, the dialog
// driver and the runner take lines in turn. Blank lines and "# comments" are skipped. The first
// line that does not fit stops the run: it is recorded as the error, and every later request
// gets nothing.
class ScriptCursor {
public:
    // Gives the next raw line of the script, none at its end.
    using LineSupplier = std::function<std::optional<std::string>()>;

    explicit ScriptCursor(std::string_view script);
    explicit ScriptCursor(LineSupplier supplier) : supplier_(std::move(supplier)) {}

    // The next line, none at the end of the script or after an error.
    std::optional<ScriptLine> Take();
    // The number of the line last taken; 0 before the first.
    int LineNumber() const { return last_ ? last_->number : 0; }
    // Gives the line just taken back (it belongs to the caller's caller).
    void PutBack();

    // Stops the run at a line: 'line 7: "10,x" does not fit the prompt "…": expected …'.
    void Reject(const ScriptLine& line, const std::string& waiting, const std::string& expected);
    // Stops the run with a message of its own.
    void Fail(std::string message);
    bool Failed() const { return !error_.empty(); }
    const std::string& Error() const { return error_; }
    // Goes on after an error (a person at a prompt tries again).
    void ClearError() { error_.clear(); }

private:
    LineSupplier supplier_;
    int lineNumber_ = 0;
    std::optional<ScriptLine> last_;
    bool putBack_ = false;
    std::string error_;
};

// How a prompt reads in a message: its text without line breaks, quoted.
std::string QuotedPrompt(std::string_view prompt);
