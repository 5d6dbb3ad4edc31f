/*
 * Words an error as "plan.dxf:120: message", as "plan.dxf: message" without a line, or as the bare
 * message without a file.
 */
#include "platform/sys/error.h"

std::string Error::text() const
{
    if (file_.empty())
        return message_;
    std::string text = file_;
    if (line_ > 0)
        text += ':' + std::to_string(line_);
    return text + ": " + message_;
}

std::ostream& operator<<(std::ostream& out, const Error& error) { return out << error.text(); }
