#include "marvo/kilometrage/chainage_label.h"

#include <gtest/gtest.h>

namespace {

struct LabelCase {
    double chainage;
    const char* label;
};

TEST(ChainageLabel, WritesKilometresMetresAndTruncatedCentimetres)
{
    const LabelCase kCases[] = {
        {1234.567, "km 1+234.56"},
        {0.0, "km 0+000.00"},
        {400.0, "km 0+400.00"},
        {1234.0625, "km 1+234.06"},
        {5.06, "km 0+005.06"},
        {999.999, "km 0+999.99"},
        {1000.0, "km 1+000.00"},
        {123456.78, "km 123+456.78"},
        // Binary fractions just below the centimetre they stand for.
        {0.29, "km 0+000.29"},
        {0.57, "km 0+000.57"},
        {1.13, "km 0+001.13"},
        {4.35, "km 0+004.35"},
        {1000.0 + 0.29, "km 1+000.29"},
        // A tenth of a millimetre short of a centimetre is still short of it.
        {0.00999, "km 0+000.00"},
        {2.3099, "km 0+002.30"},
    };
    for (const LabelCase& c : kCases)
        EXPECT_EQ(ChainageLabel(c.chainage), c.label) << c.chainage;
}

TEST(ChainageLabel, ANegativeChainageShowsItsSignOnceInFront)
{
    const LabelCase kCases[] = {
        {-30.0, "km -0+030.00"},
        {-1234.5, "km -1+234.50"},
        {-0.29, "km -0+000.29"},
        // Less than a centimetre below zero reads zero, without a sign.
        {-0.004, "km 0+000.00"},
    };
    for (const LabelCase& c : kCases)
        EXPECT_EQ(ChainageLabel(c.chainage), c.label) << c.chainage;
}

}  // namespace
