/*
 * Turns an error code into its message by searching a small fixed table, with a numbered text for
 * codes it does not hold.
 */
#include "platform/sys/system_error.h"

#include <array>
#include <utility>

namespace {

// The array's size is written out and must grow with each entry added.
constexpr std::array<std::pair<LSTATUS, const char*>, 8> kMessages{{
    {ERROR_SUCCESS, "The operation completed successfully."},
    {ERROR_FILE_NOT_FOUND, "The system cannot find the file specified."},
    {ERROR_PATH_NOT_FOUND, "The system cannot find the path specified."},
    {ERROR_ACCESS_DENIED, "Access is denied."},
    {ERROR_INVALID_HANDLE, "The handle is invalid."},
    {ERROR_INVALID_PARAMETER, "The parameter is incorrect."},
    {ERROR_MORE_DATA, "More data is available."},
    {ERROR_BADDB, "The configuration registry database is corrupt."},
}};

}  // namespace

std::string FormatSystemMessage(LSTATUS code)
{
    for (const auto& [known, text] : kMessages) {
        if (known == code)
            return text;
    }
    // For example, code 5 finds "Access is denied.", while 6000 gives "Unknown error 6000."
    return "Unknown error " + std::to_string(code) + ".";
}
