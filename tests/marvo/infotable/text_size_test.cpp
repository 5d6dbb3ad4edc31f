/*
 * Runs TextSizeOf over typed strings: spaces before the number are skipped and whatever follows
 * its digits is dropped.
 */
#include "marvo/infotable/text_size.h"

#include <gtest/gtest.h>

namespace {

struct SizeCase {
    const char* typed;
    int size;
};

TEST(TextSizeOf, IsTheDigitsTheTextBeginsWith)
{
    // A sign, or a value one past the int maximum, gives 0 rather than a clamped number.
    const SizeCase kCases[] = {
        {"102", 102},  {"250", 250}, {"  132", 132}, {"162 mm", 162},
        {"210.5", 210}, {"abc", 0},   {"a102", 0},    {"", 0},
        {"   ", 0},    {"-5", 0},    {"+5", 0},      {"0", 0},
        {"2147483647", 2147483647},  {"2147483648", 0},
    };
    for (const SizeCase& c : kCases)
        EXPECT_EQ(TextSizeOf(c.typed), c.size) << '"' << c.typed << '"';
}

}  // namespace
