#pragma once

#include <string>

// Why a drawing could not be read or written: the file, the line (0 when not about one line) and
// what was wrong or expected.
struct DxfError {
    std::string file;
    int line = 0;
    std::string message;

    // "plan.dxf:120: expected a number for group 10, found 'abc'"
    std::string text() const
    {
        return file + (line > 0 ? ":" + std::to_string(line) : std::string()) + ": " + message;
    }
};
