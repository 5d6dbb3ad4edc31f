/*
 * Wraps the host's variable, command and output calls, hiding their result buffers and variadic
 * arguments from callers.
 */
#include "marvo/toolkit/host_commands.h"

#include <string>

#include "platform/ed/host_command.h"
#include "platform/ed/output.h"
#include "platform/ed/sysvars.h"

bool SetSysVarShort(const char* name, std::int16_t value)
{
    resbuf buffer{nullptr, RTSHORT, {}};
    buffer.resval.rint = value;
    zcedSetVar(name, &buffer);
    return true;
}

bool GetSysVarShort(const char* name, std::int16_t& value)
{
    resbuf buffer{nullptr, RTSHORT, {}};
    // The value is read only when the buffer holds a short; otherwise the caller's variable keeps
    // what it had.
    if (zcedGetVar(name, &buffer) == RTNORM && buffer.restype == RTSHORT)
        value = buffer.resval.rint;
    return true;
}

void Regen()
{
    zcedCommand(RTSTR, "REGEN", RTNONE);
}

void PrintInt(int value)
{
    zcutPrintf("%d", value);
}

void PrintText(std::string_view text)
{
    // Passed as an argument, not as the format, so percent signs in the text print as typed.
    zcutPrintf("%s", std::string(text).c_str());
}

void PrintError(std::string_view text)
{
    ReportCommandError(text);
}
