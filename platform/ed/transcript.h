#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

// The command window: prompts, answers and messages in the order they happen. A text that
// starts with a line break after an answer does not leave an empty line, as on the host.
class Transcript {
public:
    virtual ~Transcript() = default;

    // Prompts and messages exactly as given.
    void Write(std::string_view text);
    // The prompt just written waits for the user's typing: it gets its separator now when the
    // typing shows on the same line.
    void AwaitAnswer();
    // The answer given to the prompt just written, which ends the line. Not written when the
    // user's own typing already shows it.
    void Answer(std::string_view echo);
    // Ends an unfinished line (end of the run).
    void Finish();

protected:
    explicit Transcript(bool echoAnswers) : echoAnswers_(echoAnswers) {}
    virtual void Emit(std::string_view text) = 0;

private:
    // What stands between a prompt and its answer: "Length: 4", "Direction[Right/Up]<Right>: u".
    void Separate();

    // After an answer: the line break the answer owes (echoed) or the one the user's Enter
    // already made (not echoed); a text's own leading line break takes its place.
    enum class AfterAnswer { kNothing, kBreakOwed, kBreakMade };

    bool echoAnswers_;
    AfterAnswer afterAnswer_ = AfterAnswer::kNothing;
    char last_ = '\n';
};

// Kept in memory (tests, the in-process script runner).
class StringTranscript : public Transcript {
public:
    StringTranscript() : Transcript(true) {}
    const std::string& Text() const { return text_; }

private:
    void Emit(std::string_view text) override { text_ += text; }
    std::string text_;
};

// Written to a stream (the command-line host's standard output).
class StreamTranscript : public Transcript {
public:
    StreamTranscript(std::ostream& out, bool echoAnswers) : Transcript(echoAnswers), out_(out) {}

private:
    void Emit(std::string_view text) override;
    std::ostream& out_;
};
