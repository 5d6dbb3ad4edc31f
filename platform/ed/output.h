#pragma once

#include <string_view>

// printf-formatted output to the command window; returns RTNORM.
int zcutPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// An error the running command reports to the user: printed on the command line as zcutPrintf
// prints it, and told to the host, which may stop a script at it. This host's own call: a
// message alone would leave a script run unable to tell a failure from news.
void ReportCommandError(std::string_view text);
