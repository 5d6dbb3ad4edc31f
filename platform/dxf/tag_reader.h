#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/sys/error.h"

// One group of a file: code, value (a view into the file's text) and the line of its code.
struct DxfTag {
    int code = 0;
    std::string_view value;
    int line = 0;
};

// Scans a file's text group by group without copying. Errors (a code that is not a number, a
// file that ends inside a group) are thrown as DxfReadError.
// How far a reading has come: bytes read of the whole.
using ReadProgress = std::function<void(std::size_t done, std::size_t total)>;
// Told what the reading repaired, one line each ("plan.dxf:120: …").
using ReadWarning = std::function<void(const Error& warning)>;

class DxfTagReader {
public:
    DxfTagReader(std::string_view text, std::string file, ReadProgress progress = {},
                 ReadWarning warning = {})
        : text_(text), file_(std::move(file)), progress_(std::move(progress)),
          warning_(std::move(warning))
    {
    }

    // The next group; false at the end of the text.
    bool next(DxfTag& tag);
    // The group next() would return, without consuming it.
    const DxfTag* peek();
    const std::string& file() const { return file_; }
    [[noreturn]] void fail(int line, const std::string& message) const;
    void warn(int line, const std::string& message) const;

private:
    bool scan(DxfTag& tag);
    std::string_view nextLine();

    std::string_view text_;
    std::string file_;
    ReadProgress progress_;
    ReadWarning warning_;
    std::size_t pos_ = 0;
    int line_ = 0;
    std::size_t scanned_ = 0;
    DxfTag peeked_;
    bool hasPeeked_ = false;
};

struct DxfReadError {
    Error error;
};

// Numbers of a group's value; the reader reports the value when it does not parse.
double parseDxfDouble(const DxfTagReader& reader, const DxfTag& tag);
long long parseDxfInteger(const DxfTagReader& reader, const DxfTag& tag);
// An angle written in degrees, in radians.
double parseDxfAngle(const DxfTagReader& reader, const DxfTag& tag);
// What a value must be and is not for its group code (a real number, an integer of the code's
// width, a handle, binary data); empty when it fits. Any text fits a text group.
std::string dxfValueMisfit(int code, std::string_view value);
