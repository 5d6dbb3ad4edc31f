/*
 * Saves a host variable, zeroes it, and writes the saved value back on destruction.
 */
#include "marvo/deletion/pick_style_scope.h"

#include "marvo/toolkit/host_commands.h"

namespace {

constexpr const char* kPickStyle = "PICKSTYLE";

}  // namespace

PickStyleScope::PickStyleScope()
{
    // Must precede the write, or 0 would be saved.
    GetSysVarShort(kPickStyle, previous_);
    SetSysVarShort(kPickStyle, 0);
}

PickStyleScope::~PickStyleScope()
{
    SetSysVarShort(kPickStyle, previous_);
}
