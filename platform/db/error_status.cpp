/*
 * Turns a status code into its name by using the code as an index into a table, so table and enum
 * must keep the same order.
 */
#include "platform/db/error_status.h"

#include <array>

namespace Zcad {

const char* errorStatusText(ErrorStatus es)
{
    static constexpr std::array kNames = {
        "eOk",           "eNotImplementedYet", "eNotApplicable",   "eInvalidInput",
        "eNullObjectId", "eNullObjectPointer", "eWasOpenForWrite", "eWasOpenForRead",
        "eWasOpenForNotify", "eNotOpenForWrite", "eNotOpenForRead", "eWasNotOpen",
        "eWasErased",    "eNotInDatabase",     "eAlreadyInDb",     "eWrongDatabase",
        "eKeyNotFound",  "eDuplicateKey",      "eDuplicateRecordName", "eNotThatKindOfClass",
        "eRegappIdNotFound", "eInvalidIndex",  "eDegenerateGeometry", "eFileNotFound",
        "eFileAccessErr", "eBadDxfFile", "eSelfReference",
    };
    // Catches a missing name but not two swapped ones, and relies on eSelfReference staying the
    // last status.
    static_assert(kNames.size() == eSelfReference + 1);
    // A negative code becomes a large unsigned index and so gets the fallback text.
    const auto index = static_cast<unsigned>(es);
    return index < kNames.size() ? kNames[index] : "unknown status";
}

}  // namespace Zcad
