/*
 * Writes text while tracking the last character and the line break still due after an answer, so
 * that prompt, answer and next message join without missing or doubled breaks.
 */
#include "platform/ed/transcript.h"

#include <ostream>

#include "platform/sys/printable_input.h"

// What was typed is shown as the terminal can show it, and a very long answer cut.
constexpr std::size_t kLongestEcho = 500;

void Transcript::Write(std::string_view text)
{
    if (text.empty())
        return;
    const bool leadingBreak = text.front() == '\n';
    if (afterAnswer_ == AfterAnswer::kBreakOwed && !leadingBreak)
        Emit("\n");
    if (afterAnswer_ == AfterAnswer::kBreakMade && leadingBreak)
        text.remove_prefix(1);
    afterAnswer_ = AfterAnswer::kNothing;
    if (text.empty())
        return;
    Emit(text);
    last_ = text.back();
}

void Transcript::Separate()
{
    // "Length" and "Length:" both become "Length: "; a prompt that ends in a space or a line break
    // stays as it is.
    if (last_ == '\n' || last_ == ' ')
        return;
    Emit(last_ == ':' ? " " : ": ");
    last_ = ' ';
}

void Transcript::AwaitAnswer()
{
    if (!echoAnswers_)
        Separate();
}

void Transcript::Answer(std::string_view echo)
{
    if (!echoAnswers_) {
        afterAnswer_ = AfterAnswer::kBreakMade;
        last_ = '\n';
        return;
    }
    if (!echo.empty()) {
        Separate();
        Emit(PrintableInput(echo, kLongestEcho));
    }
    afterAnswer_ = AfterAnswer::kBreakOwed;
    // The break is owed but not yet written; last_ already counts it, so Separate adds nothing for
    // a prompt without text.
    last_ = '\n';
}

void Transcript::Finish()
{
    if (afterAnswer_ == AfterAnswer::kBreakOwed || (afterAnswer_ == AfterAnswer::kNothing && last_ != '\n'))
        Emit("\n");
    afterAnswer_ = AfterAnswer::kNothing;
    last_ = '\n';
}

void StreamTranscript::Emit(std::string_view text)
{
    out_ << text;
    // Flushed at once, since a prompt without a line break could otherwise sit in the buffer while
    // the program waits for input.
    out_.flush();
}
