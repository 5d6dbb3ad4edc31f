#include "platform/sys/error.h"

std::string Error::text() const
{
    if (file_.empty())
        return message_;
    return file_ + (line_ > 0 ? ":" + std::to_string(line_) : std::string()) + ": " + message_;
}

std::ostream& operator<<(std::ostream& out, const Error& error) { return out << error.text(); }
