/*
 * Places boards as signs by calling PlaceBoard directly, without a dialog, and checks the
 * description block that comes last in the result. Each test first builds a PlacementSession,
 * whose script answers the prompts, since PlaceBoard draws into that session. One test covers
 * position and rotation, a parameterised one the attribute texts, and the last one how attributes
 * are matched by tag.
 */
#include <gtest/gtest.h>

#include <functional>

#include "marvo/boards/board_placement.h"
#include "marvo/settings/drawing_settings.h"
#include "tests/marvo/board_placement/placement_session.h"

namespace {

constexpr const char* kLayer = "Signs";

TEST(BoardDescriptionTest, StandsBesideTheBoardTurnedWithIt)
{
    PlacementSession session(kSignScript);
    const std::vector<ZcDbObjectId> placed =
        PlaceBoard(PlaceNameBoard(), kLayer, DefaultDrawingSettings());
    ASSERT_EQ(session.Error(), "");
    ASSERT_EQ(placed.size(), 4u);

    // The fourth entity is the description. Turned by 270 degrees, the board has its height along
    // x, so 131.325 is 130 plus 1.325, half of 2.65.
    const ZcDbObjectPointer<ZcDbBlockReference> description(placed[3], ZcDb::kForRead);
    // Half the 2.65 board height beyond the board's side, at its mid-height.
    ExpectPoint(description->position(), {131.325, 76.175, 0});
    ExpectAngle(description->rotation(), 270);
    EXPECT_NEAR(description->scaleFactors().sx, 1.0, kTolerance);
    EXPECT_NEAR(description->scaleFactors().sy, 1.0, kTolerance);
    EXPECT_NEAR(description->scaleFactors().sz, 1.0, kTolerance);
    EXPECT_EQ(description->layer(), kLayer);
}

// The board comes from a function, so it is built inside the test while its session exists, not
// when the table is initialised.
struct DescriptionCase {
    const char* name;
    std::function<SignBoard(const PlacementSession&)> board;
    const char* destination;
    std::map<std::string, std::string> attributes;
};

// Takes a session just to fit DescriptionCase::board; the board does not depend on it.
SignBoard PlaceName(const PlacementSession& session)
{
    return PlaceNameBoard();
}

SignBoard DirectionRight(const PlacementSession& session)
{
    return DirectionBoard(false);
}

// The destination is cut to four characters, so "Designed" gives "Desi", and "Ab" stays whole. In
// UTF-8 "Żółt" takes seven bytes; a cut at four bytes would leave "Żó". A place-name board has no
// size, but its Size attribute is still there, with an empty text.
const DescriptionCase kDescriptionCases[] = {
    {"PlaceNameBoard", PlaceName, "Designed",
     {{"Symbol", "E-17a"}, {"Destination", "Desi"}, {"Size", ""},
      {"Irradiation", "I Generation"}, {"Additional", "Gdynia"}}},
    {"DirectionBoard", DirectionRight, "Existing",
     {{"Symbol", "E-5"}, {"Destination", "Exis"}, {"Size", "W"},
      {"Irradiation", "I Generation"}, {"Additional", "Gdynia"}}},
    // Four characters, not four bytes.
    {"PolishDestination", PlaceName, "Żółty pas",
     {{"Symbol", "E-17a"}, {"Destination", "Żółt"}, {"Size", ""},
      {"Irradiation", "I Generation"}, {"Additional", "Gdynia"}}},
    {"ShortDestination", PlaceName, "Ab",
     {{"Symbol", "E-17a"}, {"Destination", "Ab"}, {"Size", ""},
      {"Irradiation", "I Generation"}, {"Additional", "Gdynia"}}},
};

// GoogleTest finds this by the argument's type, so it must stay in the same namespace as
// DescriptionCase. Without it a failure would print the raw bytes of the case.
void PrintTo(const DescriptionCase& c, std::ostream* os)
{
    *os << c.name;
}

class DescriptionAttributesTest : public testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionAttributesTest, CarryTheBoardsData)
{
    const DescriptionCase& c = GetParam();
    PlacementSession session(kSignScript);
    SignBoard board = c.board(session);
    // Replaces the text the board was built with, so the same board serves several destinations.
    board.destinationText = c.destination;
    const std::vector<ZcDbObjectId> placed = PlaceBoard(board, kLayer, DefaultDrawingSettings());
    ASSERT_EQ(session.Error(), "");
    ASSERT_EQ(placed.size(), 4u);
    // Compares the whole map, so an extra attribute fails as well as a missing one.
    EXPECT_EQ(plan::AttributeTexts(placed[3]), c.attributes);
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Boards, DescriptionAttributesTest, testing::ValuesIn(kDescriptionCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardDescriptionTest, TagsMatchWithoutRegardToCaseAndOtherAttributesKeepTheirTexts)
{
    PlacementSession session(kSignScript);
    // Defined before PlaceBoard runs, so the description uses this block. The dashes show up in
    // the result if an attribute is not filled in, and "Remark" matches none of the board's data.
    plan::DefineDescriptionBlock("P_Description_Vertical", {{"SYMBOL", "-"},
                                                            {"destination", "-"},
                                                            {"sIZE", "-"},
                                                            {"IRRADIATION", "-"},
                                                            {"additional", "-"},
                                                            {"Remark", "kept"}});
    SignBoard board = DirectionBoard(true);
    board.destinationText = "Temporary";
    board.generationText = "II Generation";
    const std::vector<ZcDbObjectId> placed = PlaceBoard(board, kLayer, DefaultDrawingSettings());
    ASSERT_EQ(session.Error(), "");
    ASSERT_EQ(placed.size(), 4u);

    // The keys are spelled as in the block: matching ignores case but must not rewrite the tags,
    // and the map itself does tell case apart.
    const std::map<std::string, std::string> expected{
        {"SYMBOL", "E-5"}, {"destination", "Temp"}, {"sIZE", "W"},
        {"IRRADIATION", "II Generation"}, {"additional", "Gdynia"}, {"Remark", "kept"}};
    EXPECT_EQ(plan::AttributeTexts(placed[3]), expected);
}

}  // namespace
