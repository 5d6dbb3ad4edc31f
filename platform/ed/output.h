#pragma once

// printf-formatted output to the command window; returns RTNORM.
int zcutPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));
