/*
 * Checks how single-line and multi-line text come through a transform: a mirror moves the text but
 * must leave it readable, not reversed. Each table row gives a text, a matrix and the expected
 * points and angle; the parameterized test builds the text, transforms it and compares. A separate
 * test does the same for multi-line text, whose reading direction is a vector.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "platform/db/mtext.h"
#include "platform/db/text.h"

namespace {

constexpr double kDegree = std::numbers::pi / 180;

// Mirrors in the upright planes x = 20 and y = 5.
const ZcGeMatrix3d kMirrorAcrossX20 = ZcGeMatrix3d::mirroring({20, 0, 0}, ZcGeVector3d::kXAxis);
const ZcGeMatrix3d kMirrorAcrossY5 = ZcGeMatrix3d::mirroring({0, 5, 0}, ZcGeVector3d::kYAxis);

struct TextCase {
    const char* name;
    ZcDbText::HorizontalMode mode;
    ZcGePoint3d position, alignment;
    double rotation;  // degrees
    ZcGeMatrix3d xform;
    ZcGePoint3d position2, alignment2;
    double rotation2;
};

// The mirror across x = 20 takes x to 40 - x. A 30 degree slant becomes 150 degrees, and a half
// turn makes it readable at -30. Right-aligned text mirrors its alignment point, 10 to 30, and
// keeps its start 10 to the left, at 20. Aligned text mirrors both points, 0 to 40 and 10 to 30,
// and swaps them.
const TextCase kTexts[] = {
    {"left text mirrored left to right keeps reading from left to right", ZcDbText::kTextLeft,
     {0, 0, 0}, {0, 0, 0}, 0, kMirrorAcrossX20, {40, 0, 0}, {40, 0, 0}, 0},
    {"left text mirrored upside down stays upright", ZcDbText::kTextLeft,
     {0, 0, 0}, {0, 0, 0}, 0, kMirrorAcrossY5, {0, 10, 0}, {0, 10, 0}, 0},
    {"a slanting text's slant is mirrored", ZcDbText::kTextLeft,
     {0, 0, 0}, {0, 0, 0}, 30, kMirrorAcrossX20, {40, 0, 0}, {40, 0, 0}, -30},
    {"an upright text mirrored upside down reads upwards", ZcDbText::kTextLeft,
     {0, 0, 0}, {0, 0, 0}, 90, kMirrorAcrossY5, {0, 10, 0}, {0, 10, 0}, 90},
    {"a right-aligned text keeps its start in its own frame", ZcDbText::kTextRight,
     {0, 0, 0}, {10, 0, 0}, 0, kMirrorAcrossX20, {20, 0, 0}, {30, 0, 0}, 0},
    {"an aligned text reads from its other point", ZcDbText::kTextAlign,
     {0, 0, 0}, {10, 0, 0}, 0, kMirrorAcrossX20, {30, 0, 0}, {40, 0, 0}, 0},
    {"a half turn that is not a mirror leaves the text upside down", ZcDbText::kTextLeft,
     {0, 0, 0}, {0, 0, 0}, 0, ZcGeMatrix3d::rotation(std::numbers::pi, ZcGeVector3d::kZAxis), {0, 0, 0}, {0, 0, 0},
     180},
};

// GoogleTest finds this function by the argument's type, so a failing case prints its name instead
// of raw bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

class TextTransform : public testing::TestWithParam<TextCase> {};

TEST_P(TextTransform, StaysReadableWhenMirrored)
{
    const TextCase& c = GetParam();
    ZcDbText text(c.position, "Łódź", 2.5, c.rotation * kDegree);
    text.setHorizontalMode(c.mode);
    text.setAlignmentPoint(c.alignment);
    ASSERT_EQ(text.transformBy(c.xform), Zcad::eOk);
    EXPECT_TRUE(text.position().isEqualTo(c.position2, 1e-9))
        << text.position().x << ", " << text.position().y;
    EXPECT_TRUE(text.alignmentPoint().isEqualTo(c.alignment2, 1e-9))
        << text.alignmentPoint().x << ", " << text.alignmentPoint().y;
    // Angles a full turn apart count as equal: 180 against -180 degrees leaves a remainder of
    // zero.
    EXPECT_NEAR(std::remainder(text.rotation() - c.rotation2 * kDegree, 2 * std::numbers::pi), 0, 1e-12)
        << text.rotation() / kDegree;
    EXPECT_DOUBLE_EQ(text.height(), 2.5);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextTransform, testing::ValuesIn(kTexts));

TEST(MTextTransform, MirroredLeftToRightKeepsReadingFromLeftToRight)
{
    ZcDbMText text;
    text.setLocation({0, 0, 0});
    text.setContents("ŁÓDŹ");
    // A plain reflection would turn the x axis into (-1, 0, 0), so the direction has to be turned
    // back as well as the location moved.
    ASSERT_EQ(text.transformBy(kMirrorAcrossX20), Zcad::eOk);
    EXPECT_TRUE(text.location().isEqualTo({40, 0, 0}));
    EXPECT_TRUE(text.direction().isEqualTo(ZcGeVector3d::kXAxis)) << text.direction().x;
}

}  // namespace
