/*
 * Formats messages and passes them to the transcript; a command error goes there first, then to
 * the listener if the editor state has one.
 */
#include "platform/ed/output.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/ed/editor_state.h"
#include "platform/ed/result_codes.h"

int zcutPrintf(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Measuring uses up an argument list, so it runs on a copy and args stays fresh for the real
    // formatting.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? length : 0, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    WriteToTranscript(text);
    return RTNORM;
}

void ReportCommandError(std::string_view text)
{
    WriteToTranscript(text);
    if (const CommandErrorListener& listener = Editor().commandErrorListener)
        listener(text);
}
