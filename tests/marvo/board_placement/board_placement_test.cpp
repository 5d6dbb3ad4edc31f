/*
 * Runs PlaceBoard in a fresh drawing with scripted picks and checks what lands in model space. A
 * script is read in the order of the prompts: two points for the road axis, the post, then leader
 * points until enter; a board put in place takes only its insertion point. The ids come back in
 * drawing order, post, leader, board and description, and the tests rely on that by index. The
 * session has to be opened first, since the board's block is defined in the drawing it brings.
 * Later suites stop the run at a chosen stage.
 */
#include "marvo/boards/board_placement.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>

#include "marvo/settings/drawing_settings.h"
#include "platform/db/leader.h"
#include "tests/marvo/board_placement/placement_session.h"
#include "tests/marvo/settings/settings_record.h"

namespace {

constexpr const char* kLayer = "Signs";

TEST(BoardPlacementTest, InPlaceTheBoardKeepsItsFullSizeAndNoLayer)
{
    // The single pick is the insertion point; a prompt for an axis or a leader would find the
    // script at its end.
    PlacementSession session("3,4\n");
    SignBoard board = PlaceNameBoard();
    board.insertAsSign = 0;
    const std::vector<ZcDbObjectId> placed = PlaceBoard(board, kLayer, DefaultDrawingSettings());
    ASSERT_EQ(session.Error(), "");

    ASSERT_EQ(placed.size(), 1u);
    // Equal to the whole of model space, so nothing was drawn beyond the ids handed back.
    EXPECT_EQ(session.ModelSpace(), placed);
    EXPECT_EQ(session.BlockNameOf(placed[0]), "E-17a_Gdynia_");
    const ZcDbObjectPointer<ZcDbBlockReference> reference(placed[0], ZcDb::kForRead);
    EXPECT_EQ(reference->position(), ZcGePoint3d(3, 4, 0));
    EXPECT_EQ(reference->scaleFactors(), ZcGeScale3d(1.0));
    EXPECT_EQ(reference->rotation(), 0.0);
    EXPECT_EQ(reference->layer(), "0");
    // The block spans -500 to 500 by 0 to 530, so moving it by (3, 4) gives -497 to 503 and 4 to
    // 534.
    ExpectBox(session.ExtentsOf(placed[0]), {-497, 4}, {503, 534});
}

TEST(BoardPlacementTest, AsASignWithTheDefaultSettingsPlacesPostLeaderBoardAndDescription)
{
    PlacementSession session(kSignScript);
    const SignBoard board = PlaceNameBoard();
    const std::vector<ZcDbObjectId> placed = PlaceBoard(board, kLayer, DefaultDrawingSettings());
    ASSERT_EQ(session.Error(), "");

    ASSERT_EQ(placed.size(), 4u);
    EXPECT_EQ(session.ModelSpace(), placed);
    EXPECT_EQ(session.BlockNameOf(placed[0]), "Slupek1");
    EXPECT_EQ(session.BlockNameOf(placed[2]), "E-17a_Gdynia_");
    EXPECT_EQ(session.BlockNameOf(placed[3]), "P_Description_Vertical");
    for (const ZcDbObjectId id : placed) {
        const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
        EXPECT_EQ(entity->layer(), kLayer);
    }
    {
        const ZcDbObjectPointer<ZcDbBlockReference> post(placed[0], ZcDb::kForRead);
        EXPECT_EQ(post->position(), ZcGePoint3d(100, 50, 0));
        EXPECT_EQ(post->scaleFactors(), ZcGeScale3d(0.02));
    }
    {
        const ZcDbObjectPointer<ZcDbLeader> leader(placed[1], ZcDb::kForRead);
        ASSERT_TRUE(leader);
        // The post's point is the leader's first vertex, so the two picks after it give three
        // vertices; the enter that ends the script adds none.
        const std::vector<ZcGePoint3d> path{{100, 50, 0}, {100, 80, 0}, kLeaderEnd};
        EXPECT_EQ(leader->vertices(), path);
        EXPECT_EQ(leader->dimasz(), 2.5);
    }
    const ZcDbObjectPointer<ZcDbBlockReference> sign(placed[2], ZcDb::kForRead);
    // Scale times block size gives the board's size: 1000 * 0.005 = 5 and 530 * 0.005 = 2.65. The
    // computed factor is compared within the tolerance, but the three factors must equal one
    // another exactly.
    EXPECT_NEAR(sign->scaleFactors().sx, 0.005, kTolerance);
    EXPECT_EQ(sign->scaleFactors().sx, sign->scaleFactors().sy);
    EXPECT_EQ(sign->scaleFactors().sx, sign->scaleFactors().sz);
    // 5 wide and 2.65 high, standing on the leader's end.
    ExpectBox(session.ExtentsOf(placed[2]), {130, 77.5}, {132.65, 82.5});
}

TEST(BoardPlacementTest, AsksTheRoadAxisThePostAndTheLeaderPoints)
{
    PlacementSession session(kSignScript);
    PlaceBoard(PlaceNameBoard(), kLayer, DefaultDrawingSettings());
    ASSERT_EQ(session.Error(), "");
    const std::string& text = session.transcript.Text();
    std::size_t at = 0;
    // The script answers "Pick next point" with (100, 80), (130, 80) and enter, so that prompt is
    // expected three times.
    for (const char* prompt :
         {"Pick first point parallel to road axis", "Pick second point parallel to road axis",
          "Pick insertion point", "Pick next point", "Pick next point", "Pick next point"}) {
        at = text.find(prompt, at);
        ASSERT_NE(at, std::string::npos) << prompt << "\n" << text;
        // One step past the match, or the same "Pick next point" would be found again and pass for
        // the next one.
        ++at;
    }
}

TEST(BoardPlacementTest, TheRoadAxisFromLeftToRightTurnsThePostAQuarterTurnClockwise)
{
    PlacementSession session(kSignScript);
    const std::vector<ZcDbObjectId> placed =
        PlaceBoard(PlaceNameBoard(), kLayer, DefaultDrawingSettings());
    ASSERT_EQ(session.Error(), "");
    ASSERT_FALSE(placed.empty());

    const ZcDbObjectPointer<ZcDbBlockReference> post(placed[0], ZcDb::kForRead);
    EXPECT_NEAR(post->rotation(), -std::numbers::pi / 2, kTolerance);
    // The bar, 2 long and 0.1 deep, runs along the y axis behind the post.
    const ZcDbObjectPointer<ZcDbBlockTableRecord> block(post->blockTableRecord(), ZcDb::kForRead);
    // The bar is the block's second entity, after the circle. At scale 0.02 its box of -50 to 50
    // by -10 to -5 becomes -1 to 1 by -0.2 to -0.1. The turn by -90 degrees takes (x, y) to (y,
    // -x), and the shift to (100, 50) then gives x 99.8 to 99.9 and y 49 to 51.
    ZcDbExtents bar = session.ExtentsOf(block->entityIds()[1]);
    bar.transformBy(post->blockTransform());
    ExpectBox(bar, {99.8, 49}, {99.9, 51});
}

// One leader and where the board must end up. The board's upward direction follows the last
// segment, so its angle is the segment's direction less 90 degrees: 0 - 90 = -90, the same as 270,
// for AlongX, and 180 - 90 = 90 for AgainstX.
struct LeaderCase {
    // Becomes part of the test's name, so it must be unique in its table and hold no spaces or
    // punctuation.
    const char* name;
    const char* leader;  // the points after the post at (100, 50)
    ZcGePoint3d end;
    double boardAngle;  // degrees
    // Corners of the board's box in the drawing. For AlongY the board stands upright on (100,
    // 110): 100 - 2.5 to 100 + 2.5 across and 110 to 110 + 2.65 up. For OneSegmentDown it hangs
    // from the end, y 20 - 2.65 = 17.35 to 20.
    ZcGePoint2d low, high;
};

// The place-name board 5 x 2.65 stands on the end, beyond the last segment.
const LeaderCase kLeaderCases[] = {
    {"AlongX", "100,80\n130,80\nenter\n", {130, 80, 0}, 270, {130, 77.5}, {132.65, 82.5}},
    {"AlongY", "100,80\n100,110\nenter\n", {100, 110, 0}, 0, {97.5, 110}, {102.5, 112.65}},
    {"AgainstX", "130,80\n100,80\nenter\n", {100, 80, 0}, 90, {97.35, 77.5}, {100, 82.5}},
    {"OneSegmentDown", "100,20\nenter\n", {100, 20, 0}, 180, {97.5, 17.35}, {102.5, 20}},
};

// GoogleTest finds this by the argument's type, so it has to stay in the namespace of LeaderCase;
// without it a failure would show the struct's raw bytes.
void PrintTo(const LeaderCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeaderDirectionTest : public testing::TestWithParam<LeaderCase> {};

TEST_P(LeaderDirectionTest, TheBoardStandsBeyondTheLeadersEndAcrossItsLastSegment)
{
    const LeaderCase& c = GetParam();
    // kAxisAndPost ends with a line break, so the leader points follow as lines of their own.
    PlacementSession session(std::string(kAxisAndPost) + c.leader);
    SignBoard board = PlaceNameBoard();
    board.addDescription = 0;
    const std::vector<ZcDbObjectId> placed = PlaceBoard(board, kLayer, DefaultDrawingSettings());
    ASSERT_EQ(session.Error(), "");

    ASSERT_EQ(placed.size(), 3u);
    const ZcDbObjectPointer<ZcDbBlockReference> sign(placed[2], ZcDb::kForRead);
    // The middle of the bottom edge, the block's origin, on the end.
    ExpectPoint(sign->position(), c.end);
    // Compared by cosine and sine, so a rotation of -90 degrees passes for the 270 in the table.
    ExpectAngle(sign->rotation(), c.boardAngle);
    ExpectBox(session.ExtentsOf(placed[2]), c.low, c.high);
}

INSTANTIATE_TEST_SUITE_P(Leaders, LeaderDirectionTest, testing::ValuesIn(kLeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Pins which way round the board stands. Its box alone cannot tell, as it stays the same when the
// board is turned by 180 degrees about its centre.
TEST(BoardPlacementTest, AlongXTheBoardsTextRunsTowardMinusY)
{
    PlacementSession session(kSignScript);
    const std::vector<ZcDbObjectId> placed =
        PlaceBoard(PlaceNameBoard(), kLayer, DefaultDrawingSettings());
    ASSERT_GE(placed.size(), 3u);
    const ZcDbObjectPointer<ZcDbBlockReference> sign(placed[2], ZcDb::kForRead);
    // A vector takes the turn and the scale of the block transform but not its shift, so the
    // block's x axis becomes about (0, -0.005, 0).
    ZcGeVector3d text = ZcGeVector3d::kXAxis;
    text.transformBy(sign->blockTransform());
    EXPECT_NEAR(text.x, 0, kTolerance);
    EXPECT_LT(text.y, 0);
}

// Both blocks have their origin at the square end, with x from 0 to 1000 for right and -1000 to 0
// for left, so the insertion points have to differ for the boxes to match.
TEST(BoardPlacementTest, LeftAndRightPointingBoardsAreCentredOnTheSamePoint)
{
    // One script for each PlaceBoard call; the second call reads on where the first stopped.
    PlacementSession session(std::string(kSignScript) + kSignScript);
    const DrawingSettings settings = DefaultDrawingSettings();
    const std::vector<ZcDbObjectId> right =
        PlaceBoard(DirectionBoard(false), kLayer, settings);
    const std::vector<ZcDbObjectId> left =
        PlaceBoard(DirectionBoard(true), kLayer, settings);
    ASSERT_EQ(session.Error(), "");
    ASSERT_EQ(right.size(), 4u);
    ASSERT_EQ(left.size(), 4u);

    EXPECT_EQ(session.BlockNameOf(left[2]), "E-5_Gdynia_W_");
    // 5 long and 3.25 high, their square ends at opposite sides of the leader.
    ExpectBox(session.ExtentsOf(right[2]), {130, 77.5}, {133.25, 82.5});
    ExpectBox(session.ExtentsOf(left[2]), {130, 77.5}, {133.25, 82.5});
    const ZcDbObjectPointer<ZcDbBlockReference> rightSign(right[2], ZcDb::kForRead);
    const ZcDbObjectPointer<ZcDbBlockReference> leftSign(left[2], ZcDb::kForRead);
    // Turned by -90 degrees, the right board runs down from its origin and the left one up: 82.5 -
    // 5 = 77.5 and 77.5 + 5 = 82.5. In x the origin lies at half the height, 130 + 3.25 / 2 =
    // 131.625.
    ExpectPoint(rightSign->position(), {131.625, 82.5, 0});
    ExpectPoint(leftSign->position(), {131.625, 77.5, 0});
    // Their descriptions are alike too.
    ExpectBox(session.ExtentsOf(right[3]), session.ExtentsOf(left[3]).minPoint().to2d(),
              session.ExtentsOf(left[3]).maxPoint().to2d());
}

TEST(BoardPlacementTest, TheScalesFollowTheSettings)
{
    PlacementSession session(kSignScript);
    DrawingSettings settings = DefaultDrawingSettings();
    // The three scales differ from one another, so a part that took its scale from the wrong
    // setting would show.
    settings.signalScale = 3;
    settings.boardScale = 4;
    settings.descriptionScale = 2;
    settings.unitFactor = 0.002;
    const std::vector<ZcDbObjectId> placed = PlaceBoard(PlaceNameBoard(), kLayer, settings);
    ASSERT_EQ(session.Error(), "");
    ASSERT_EQ(placed.size(), 4u);

    // The post gets 3 * 0.002 * 20 = 0.12, the board 4 * 0.002 * 5 = 0.04 and the description 2 *
    // 0.002 * 1000 = 4. The 0 only fills the leader's place: a leader is no block reference, so
    // the loop passes over index 1.
    const double expected[] = {0.12, 0, 0.04, 4};
    for (const std::size_t i : {0u, 2u, 3u}) {
        const ZcDbObjectPointer<ZcDbBlockReference> reference(placed[i], ZcDb::kForRead);
        EXPECT_NEAR(reference->scaleFactors().sx, expected[i], kTolerance) << i;
        EXPECT_NEAR(reference->scaleFactors().sy, expected[i], kTolerance) << i;
        EXPECT_NEAR(reference->scaleFactors().sz, expected[i], kTolerance) << i;
    }
    // A board 40 x 21.2; its description half a board height beyond its side, at mid-height.
    const ZcDbObjectPointer<ZcDbBlockReference> description(placed[3], ZcDb::kForRead);
    // With the leader along +x the board covers x 130 to 151.2 and y 60 to 100. Half its height is
    // 10.6, which puts the description at x 130 + 10.6 = 140.6 and y 60 - 10.6 = 49.4.
    ExpectPoint(description->position(), {140.6, 49.4, 0});
}

struct CancelCase {
    const char* name;
    const char* script;
    int insertAsSign;
};

// Ways out at the prompts that come before the post is drawn. In place the first prompt already
// asks for the insertion point, so that case needs no axis.
const CancelCase kCancelCases[] = {
    {"FirstPoint", "esc\n", 1},
    {"FirstPointInPlace", "esc\n", 0},
    {"SecondPoint", "0,0\nesc\n", 1},
    {"InsertionPoint", "0,0\n10,0\nesc\n", 1},
    {"EnterAtInsertionPoint", "0,0\n10,0\nenter\n", 1},
};

void PrintTo(const CancelCase& c, std::ostream* os)
{
    *os << c.name;
}

class CancelTest : public testing::TestWithParam<CancelCase> {};

TEST_P(CancelTest, NothingIsPlaced)
{
    PlacementSession session(GetParam().script);
    SignBoard board = PlaceNameBoard();
    board.insertAsSign = GetParam().insertAsSign;
    EXPECT_TRUE(PlaceBoard(board, kLayer, DefaultDrawingSettings()).empty());
    ASSERT_EQ(session.Error(), "");
    // The full list is checked, not just the live entities, so this also rules out something drawn
    // and then erased.
    EXPECT_TRUE(session.ModelSpace().empty());
    // The definition was there before the placement and must outlive the cancel.
    EXPECT_TRUE(FindBlockDefinition(board.blockName, ZcDb::kForRead));
}

INSTANTIATE_TEST_SUITE_P(Prompts, CancelTest, testing::ValuesIn(kCancelCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct EarlyEndCase {
    const char* name;
    const char* leader;  // after the axis and the post
    // Changes the board or the drawing just before PlaceBoard runs; may be left empty.
    std::function<void(SignBoard&, ZcDbDatabase&)> prepare;
    std::size_t placed;
    const char* message;  // printed once; none when empty
};

// Both leaders are good, so post, leader and board are placed and just the description falls away:
// once because the board asks for none, once because the settings stored in the drawing name a
// block that cannot be had. The settings handed to PlaceBoard are the same in both cases.
const EarlyEndCase kEarlyEndCases[] = {
    {"NoDescriptionAsked", "100,80\n130,80\nenter\n",
     [](SignBoard& board, ZcDbDatabase&) { board.addDescription = 0; }, 3, ""},
    {"NoDescriptionBlockToBeHad", "100,80\n130,80\nenter\n",
     [](SignBoard&, ZcDbDatabase& database) {
         StoreSettings(database, {"0", "0", "0", "0", 1.0, "0", 1.0, "True", 0.001, 1.0,
                                  short{2}, "No_Such_Description"});
     },
     3, "Error reading a dwg-file."},
};

void PrintTo(const EarlyEndCase& c, std::ostream* os)
{
    *os << c.name;
}

class EarlyEndTest : public testing::TestWithParam<EarlyEndCase> {};

TEST_P(EarlyEndTest, WhatWasPlacedStaysAndNothingMoreIsDrawn)
{
    const EarlyEndCase& c = GetParam();
    PlacementSession session(std::string(kAxisAndPost) + c.leader);
    SignBoard board = PlaceNameBoard();
    // Calling an empty std::function would throw.
    if (c.prepare)
        c.prepare(board, session.database);
    const std::vector<ZcDbObjectId> placed = PlaceBoard(board, kLayer, DefaultDrawingSettings());
    ASSERT_EQ(session.Error(), "");

    EXPECT_EQ(placed.size(), c.placed);
    // Nothing is taken back here, unlike with a leader that gives no direction.
    EXPECT_EQ(session.ModelSpace(), placed);
    if (*c.message != '\0') {
        EXPECT_EQ(session.Printed(c.message), 1) << session.transcript.Text();
    }
    // A missing template leaves the drawing as sound as it was.
    EXPECT_EQ(session.Printed("Drawing corrupt"), 0) << session.transcript.Text();
}

INSTANTIATE_TEST_SUITE_P(Placements, EarlyEndTest, testing::ValuesIn(kEarlyEndCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoDirectionCase {
    const char* name;
    // The last segment alone counts: 100,80 and then 130,80 twice ends in a segment of length zero
    // although the leader as a whole has length. With a single pick, 100,50 repeats the post's own
    // point and does the same.
    const char* leader;  // after the axis and the post at (100, 50)
};

// A leader of one vertex would not even be written: other programs reject it.
const NoDirectionCase kNoDirectionCases[] = {
    {"EnterAtTheLeadersSecondPoint", "enter\n"},
    {"CancelAtTheLeadersSecondPoint", "esc\n"},
    {"OneSegmentOfZeroLength", "100,50\nenter\n"},
    {"LastSegmentOfZeroLength", "100,80\n130,80\n130,80\nenter\n"},
    {"LastSegmentOfZeroLengthCancelled", "100,80\n100,80\nesc\n"},
};

void PrintTo(const NoDirectionCase& c, std::ostream* os)
{
    *os << c.name;
}

class NoDirectionTest : public testing::TestWithParam<NoDirectionCase> {};

TEST_P(NoDirectionTest, ALeaderGivingTheBoardNoDirectionTakesBackThePostAndSaysWhy)
{
    PlacementSession session(std::string(kAxisAndPost) + GetParam().leader);
    const SignBoard board = PlaceNameBoard();
    EXPECT_TRUE(PlaceBoard(board, kLayer, DefaultDrawingSettings()).empty());
    ASSERT_EQ(session.Error(), "");

    // The post is drawn before the leader is known to be of no use, so it has to be erased again.
    // An erased entity can still be listed by ModelSpace, hence the check on the live ones.
    EXPECT_TRUE(session.LiveModelSpace().empty());
    EXPECT_EQ(session.Printed("\nThe leader needs a last segment of some length to give the board "
                              "its direction: the sign is not placed."),
              1)
        << session.transcript.Text();
    EXPECT_TRUE(FindBlockDefinition(board.blockName, ZcDb::kForRead));
}

INSTANTIATE_TEST_SUITE_P(Leaders, NoDirectionTest, testing::ValuesIn(kNoDirectionCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct OutOfRangeCase {
    const char* name;
    // The PostScale script stops at the post's point, as no leader is asked for once the post is
    // refused.
    const char* script;
    // A pointer to member lets one test body set a different scale in each case.
    double DrawingSettings::* scale;
    // A double reaches about 1.8e308, so 1e308 is still finite when it is passed in; the overflow
    // comes in the arithmetic done with it.
    double value;
    // 0 when the post itself is refused, 2 when post and leader stay without the board, 3 when
    // only the description is left out.
    std::size_t placed;
};

const char* const kCannotPlace = "The board cannot be placed with these scales and points";

// Each would put an infinite coordinate into the drawing.
const OutOfRangeCase kOutOfRangeCases[] = {
    {"PostScale", kAxisAndPost, &DrawingSettings::signalScale, 1e308, 0},
    {"BoardScale", kSignScript, &DrawingSettings::boardScale, 1e308, 2},
    {"DescriptionScale", kSignScript, &DrawingSettings::descriptionScale, 1e308, 3},
};

void PrintTo(const OutOfRangeCase& c, std::ostream* os)
{
    *os << c.name;
}

class OutOfRangeTest : public testing::TestWithParam<OutOfRangeCase> {};

TEST_P(OutOfRangeTest, DrawsNothingMoreAndSaysSoInOneLine)
{
    const OutOfRangeCase& c = GetParam();
    PlacementSession session(c.script);
    DrawingSettings settings = DefaultDrawingSettings();
    settings.*c.scale = c.value;
    const std::vector<ZcDbObjectId> placed = PlaceBoard(PlaceNameBoard(), kLayer, settings);
    ASSERT_EQ(session.Error(), "");

    EXPECT_EQ(placed.size(), c.placed);
    // What was drawn before the refusal stays in the drawing, and nothing half made is left beside
    // it.
    EXPECT_EQ(session.LiveModelSpace(), placed);
    EXPECT_EQ(session.Printed(kCannotPlace), 1) << session.transcript.Text();
}

INSTANTIATE_TEST_SUITE_P(Placements, OutOfRangeTest, testing::ValuesIn(kOutOfRangeCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
