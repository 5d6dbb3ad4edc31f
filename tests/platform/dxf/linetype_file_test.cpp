/*
 * Checks the parser of linetype definitions on text in memory, then loading by name from a file
 * into a database.
 */
#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "platform/dxf/linetype_file.h"

namespace {

TEST(ParseLinetypeFile, ReadsNamesDescriptionsAndDashes)
{
    int line = 0;
    // The sample mixes comments, a blank line, CRLF endings, spaces around values, a lowercase "a"
    // and a name without a description; all must be accepted.
    const auto definitions = ParseLinetypeFile(
        ";; comment\n*P-1A,Single dashed 4 m / 8 m\nA,4,-8\n\n*P-25, mark and point \r\n"
        "a, 0.5, -0.25, 0, -0.25\r\n*BARE\nA,1\n",
        line);
    ASSERT_TRUE(definitions);
    ASSERT_EQ(definitions->size(), 3u);
    EXPECT_EQ((*definitions)[0].name, "P-1A");
    EXPECT_EQ((*definitions)[0].description, "Single dashed 4 m / 8 m");
    EXPECT_EQ((*definitions)[0].dashes, (std::vector<double>{4, -8}));
    EXPECT_EQ((*definitions)[1].description, "mark and point");
    EXPECT_EQ((*definitions)[1].dashes, (std::vector<double>{0.5, -0.25, 0, -0.25}));
    EXPECT_EQ((*definitions)[2].name, "BARE");
}

TEST(ParseLinetypeFile, NamesTheFirstLineItCannotRead)
{
    struct Case {
        const char* text;
        int line;
    };
    // In order: a dash that is no number, a pattern not starting with A, a pattern without a name
    // before it, a second name where a pattern is due, and a pattern without dashes.
    for (const Case& c : {Case{"*A,x\nA,4,x\n", 2}, Case{"*A,x\nB,4\n", 2}, Case{"A,4,-8\n", 1},
                          Case{"*A,x\n*B,y\nA,1\n", 2}, Case{"*A,x\nA,\n", 2}}) {
        int line = 0;
        EXPECT_FALSE(ParseLinetypeFile(c.text, line)) << c.text;
        EXPECT_EQ(line, c.line) << c.text;
    }
}

TEST(ParseLinetypeFile, ALinetypeWithoutItsPatternIsRefused)
{
    int line = 0;
    EXPECT_FALSE(ParseLinetypeFile("*A,x\n", line));
}

TEST(LoadLineTypeFile, ReportsAMissingFileAndAMissingName)
{
    ZcDbDatabase database;
    EXPECT_EQ(database.loadLineTypeFile("P-1A", "/no/such/Marvo.lin"), Zcad::eFileNotFound);
    const std::string installed = std::string(MARVO_SOURCE_DIR) + "/install/Marvo.lin";
    EXPECT_EQ(database.loadLineTypeFile("P-99", installed), Zcad::eKeyNotFound);
    // The lowercase name must find P-1A and load it, so the next call meets a duplicate; the order
    // of these two calls matters.
    EXPECT_EQ(database.loadLineTypeFile("p-1a", installed), Zcad::eOk);
    EXPECT_EQ(database.loadLineTypeFile("P-1A", installed), Zcad::eDuplicateRecordName);
}

}  // namespace
