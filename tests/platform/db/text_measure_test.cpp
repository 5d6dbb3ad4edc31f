/*
 * Checks how drawing text is turned into characters, measured and placed. Codes in the contents
 * become shown characters, MeasureLine gives the extent of one line in a font, and MTextBox and
 * TextLineBox build corner points from such extents. Expected corners are computed from WidthOf
 * and not written as fixed numbers, so they follow the font. The fixture sets the font search path
 * before each test that measures.
 */
#include "platform/db/text_measure.h"

#include <gtest/gtest.h>

#include <numbers>

#include "platform/db/font_finder.h"
#include "platform/db/mtext_codes.h"
#include "platform/db/text_layout.h"

namespace {

class TextMeasure : public testing::Test {
protected:
    // MARVO_SOURCE_DIR has to be defined by the build as a string literal, since it is joined to
    // the path at compile time.
    void SetUp() override { SetFontSearchPath({MARVO_SOURCE_DIR "/install/fonts"}); }

    static double WidthOf(std::u32string_view text, double height = 1.0)
    {
        return MeasureLine("Sevrata.ttf", text, height).width;
    }
};

// Corners come from sums and rotations in floating point, hence the tolerance. The z value is not
// compared.
void ExpectCorner(const ZcGePoint3d& actual, double x, double y)
{
    EXPECT_NEAR(actual.x, x, 1e-9);
    EXPECT_NEAR(actual.y, y, 1e-9);
}

TEST(MTextCodes, ShownCharacters)
{
    struct Case {
        const char* contents;
        std::vector<std::u32string> paragraphs;
    };
    // Formatting codes disappear together with their arguments, up to the semicolon. The stacked
    // 1^2 becomes 1/2 and joins the 1 before it, giving 11/2. Empty contents still make one empty
    // paragraph, and a paragraph break at the end adds an empty one.
    const Case cases[] = {
        {"Gdynia", {U"Gdynia"}},
        {"Gdynia\\PSopot", {U"Gdynia", U"Sopot"}},
        {"{\\fArial|b1|i0;\\H2x;\\C1;Gdańsk} 12", {U"Gdańsk 12"}},
        {"a\\~b \\\\ \\{x\\}", {U"a\u00A0b \\ {x}"}},
        {"90%%d %%p0.5 %%c20 100%%%", {U"90\u00B0 \u00B10.5 \u230020 100%"}},
        {"\\U+0141\\U+00F3d\\U+017A", {U"Łódź"}},
        {"\\Lunder\\l \\Oover\\o", {U"under over"}},
        {"1\\S1^2; m", {U"11/2 m"}},
        {"", {U""}},
        {"trailing\\P", {U"trailing", U""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contents);
        EXPECT_EQ(MTextParagraphs(c.contents), c.paragraphs);
    }
    EXPECT_EQ(TextCharacters("%%c50 \\U+00B0"), U"\u230050 \u00B0");
}

// The height is measured on a capital H, from the baseline at 0 up to 2.5. The dot of Ż rises
// above that and the tail of g drops below the baseline.
TEST_F(TextMeasure, HeightIsTheCapitalHeight)
{
    const LineMeasure h = MeasureLine("Sevrata.ttf", U"H", 2.5);
    EXPECT_NEAR(h.top, 2.5, 1e-12);
    EXPECT_NEAR(h.bottom, 0.0, 1e-12);
    EXPECT_GT(h.width, 1.5);
    const LineMeasure accented = MeasureLine("Sevrata.ttf", U"Żg", 2.5);
    EXPECT_GT(accented.top, 2.5);
    EXPECT_LT(accented.bottom, 0.0);
    EXPECT_NEAR(WidthOf(U"HH"), 2.0 * WidthOf(U"H"), 1e-12);
    EXPECT_NEAR(WidthOf(U"H", 3.0), 3.0 * WidthOf(U"H"), 1e-12);
    // The name without extension and in lower case gives the same widths as Sevrata.ttf. The last
    // argument scales the width only, here to a half.
    EXPECT_NEAR(MeasureLine("sevrata", U"H", 1.0, 0.5).width, 0.5 * WidthOf(U"H"), 1e-12);
}

// A font not installed is measured with the shipped one, without a word each time: the host sums
// the replacements up in one line, leaving out the shape fonts of other programs ("txt").
TEST_F(TextMeasure, MissingFontsFallBackQuietlyAndAreSummedUpOnce)
{
    testing::internal::CaptureStderr();
    const double first = MeasureLine("NoSuchRoadFont.ttf", U"Hello", 1.0).width;
    const double second = MeasureLine("NoSuchRoadFont.ttf", U"Hello", 1.0).width;
    EXPECT_EQ(MeasureLine("TXT.SHX", U"Hello", 1.0).width, first);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(first, WidthOf(U"Hello"));
    EXPECT_EQ(second, first);
    // The missing font was measured twice but is named once.
    EXPECT_EQ(FontReplacementSummary(), "Fonts not installed here, replaced: NoSuchRoadFont.ttf → Sevrata.ttf");
}

TEST_F(TextMeasure, MTextBoxFollowsAttachmentAndLines)
{
    const double w = WidthOf(U"H");
    struct Case {
        int attachment;
        double left, bottom;  // lower left corner of a two-line "H\PH" of height 1 at (10, 20)
    };
    // The baselines are 5/3 of the height apart, so two lines of height 1 take 1 + 5/3, about
    // 2.667.
    const double blockHeight = 1.0 + 5.0 / 3.0;
    // Attachment 1 puts the top left corner at the location, 5 the centre and 9 the lower right
    // corner. For 1 the bottom is thus 20 - 2.667 = 17.333.
    const Case cases[] = {
        {1, 10, 20 - blockHeight},
        {5, 10 - w / 2, 20 - blockHeight / 2},
        {9, 10 - w, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attachment);
        MTextFrame text{"H\\PH", "Sevrata.ttf", {10, 20, 0}, 1.0, 0.0, 0.0, c.attachment};
        const TextBox box = MTextBox(text);
        ExpectCorner(box[0], c.left, c.bottom);
        ExpectCorner(box[2], c.left + w, c.bottom + blockHeight);
    }
}

TEST_F(TextMeasure, MTextWrapsAtTheWidthAndTurns)
{
    const double word = WidthOf(U"HH");
    // A width of 2.5 words equals five H. Two words need four H and a space, which fits; three
    // need six H and two spaces, so the third wraps.
    MTextFrame text{"HH HH HH", "Sevrata.ttf", {0, 0, 0}, 1.0, 2.5 * word, 0.0, 1};
    const TextBox wrapped = MTextBox(text);
    ExpectCorner(wrapped[0], 0, -(1.0 + 5.0 / 3.0));  // two lines: "HH HH" and "HH"
    EXPECT_NEAR(wrapped[1].x, WidthOf(U"HH HH"), 1e-9);

    text.width = 0.0;
    text.contents = "H";
    text.rotation = std::numbers::pi / 2;
    const TextBox turned = MTextBox(text);
    // A quarter turn takes (x, y) to (-y, x): the lower left corner (0, -1) goes to (1, 0), and
    // the upper right (w, 0) to (0, w).
    ExpectCorner(turned[0], 1.0, 0.0);  // lower left: one height to the right of the location
    ExpectCorner(turned[2], 0.0, WidthOf(U"H"));
}

TEST_F(TextMeasure, SingleLineAlignments)
{
    const double w = WidthOf(U"HH");
    struct Case {
        int horizontal, vertical;
        double left, bottom;
    };
    // Only the first case uses the position; the others use the alignment point. Horizontal 4
    // centres the text both ways, so its bottom is 6 - 0.5 = 5.5, while vertical 3 hangs it below
    // the point, at 6 - 1 = 5.
    const Case cases[] = {
        {0, 0, 1, 2},          // left on the baseline at the position (1, 2)
        {1, 0, 5 - w / 2, 6},  // centred on the baseline at the alignment point (5, 6)
        {2, 3, 5 - w, 5},      // right, top at the alignment point
        {4, 0, 5 - w / 2, 5.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.horizontal << "/" << c.vertical);
        TextFrame text{"HH", "Sevrata.ttf", {1, 2, 0}, {5, 6, 0}, 1.0, 0.0, 1.0,
                       c.horizontal, c.vertical};
        const TextBox box = TextLineBox(text);
        ExpectCorner(box[0], c.left, c.bottom);
        ExpectCorner(box[2], c.left + w, c.bottom + 1.0);
    }
}

}  // namespace
