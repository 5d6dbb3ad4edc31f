/*
 * Checks how text is made fit to show on one line: controls and broken bytes escaped, long values
 * cut.
 */
#include "platform/sys/printable_input.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct PrintableCase {
    std::string input;
    std::size_t most;
    std::string shown;
};

TEST(PrintableInput, EscapesControlsAndBrokenBytesAndCutsLongValues)
{
    // The limit counts characters, not bytes: Łódź is 4 characters in 7 bytes. The ellipsis comes
    // on top of it.
    const PrintableCase kCases[] = {
        {"LINE", 60, "LINE"},
        {"Łódź", 60, "Łódź"},
        {"a\x1b[2Jb", 60, "a\\x1B[2Jb"},
        {"tab\there\r\n", 60, "tab\\there\\r\\n"},
        {"\x7f", 60, "\\x7F"},
        {"bad \xff\xc3 utf", 60, "bad \\xFF\\xC3 utf"},
        {"ŁódźŁódź", 4, "Łódź…"},
        {std::string(10'000'000, 'x'), 60, std::string(60, 'x') + "…"},
    };
    for (const PrintableCase& c : kCases)
        EXPECT_EQ(PrintableInput(c.input, c.most), c.shown) << c.shown;
}

}  // namespace
