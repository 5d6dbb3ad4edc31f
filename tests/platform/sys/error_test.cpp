#include "platform/sys/error.h"

#include <gtest/gtest.h>

namespace {

// The one line a user reads: the file and the line go first when the error names them.
TEST(Error, TextNamesTheFileAndLineWhenGiven)
{
    const struct {
        Error error;
        const char* text;
    } cases[] = {
        {Error("plan.dxf", 120, "expected a number for group 10, found 'abc'"),
         "plan.dxf:120: expected a number for group 10, found 'abc'"},
        {Error("plan.dxf", 0, "cannot open the file for reading"), "plan.dxf: cannot open the file for reading"},
        {Error("unknown option -x"), "unknown option -x"},
        {Error(), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.error.text(), c.text);
}

}  // namespace
