/*
 * Drives SignalsCommand with scripted dialog actions and point answers, then inspects the drawing
 * it leaves. A SignalsSession receives the script; settings, if a test needs them, are stored in
 * its database before the command runs. Afterwards the session tells of script errors, drawn
 * entities in order, groups, block contents, printed text and the looks of the dialog. The
 * destination lives in the global lastOptions, which the fixture resets around each test. One test
 * goes further and works out from the drawn geometry where the arrows of each head point.
 */
#include "marvo/signals/signals_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "marvo/frame/command_guard.h"
#include "marvo/frame/command_options.h"
#include "marvo/signals/signal_catalogue.h"
#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/model_space.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/ui/image_list.h"
#include "platform/ui/list_ctrl.h"
#include "tests/marvo/settings/settings_record.h"
#include "tests/marvo/signals/signals_session.h"
#include "tests/marvo/ui/build_run.h"
#include "tests/marvo/ui/plan_content.h"

namespace {

using std::numbers::pi;

// The head at the origin facing +x, then the description line.
constexpr const char* kPointsAndLine = "0,0\n10,0\n2,3\n6,3\nenter\n";

// Selects the row, presses Insert (1), gives the answers and presses Close (2). The answers must
// end with a newline, or the last would run into the Close line. InsertScript(0, "esc\n") gives
// "dialog select 8046 0", "dialog click 1", "esc", "dialog click 2".
std::string InsertScript(int row, const std::string& answers)
{
    return "dialog select 8046 " + std::to_string(row) + "\ndialog click 1\n" + answers +
           "dialog click 2\n";
}

// How many entities the installed template drawing of a head holds.
std::size_t TemplateEntityCount(const std::string& code)
{
    // Declared before the pointer into its model space, so the loaded drawing is destroyed after
    // it.
    const auto loaded =
        readDxfFile(MARVO_SOURCE_DIR "/install/Wzory/Swiatla/" + code + ".dxf");
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace((*loaded)->modelSpaceId(),
                                                             ZcDb::kForRead);
    return modelSpace->entityIds().size();
}

// The settings record up to the signal name tag: scales and grouping as given, the rest default.
void StoreSignalSettings(ZcDbDatabase& database, double signalScale, double descriptionScale,
                         double unitFactor, const std::string& signalNameTag)
{
    // Items are told apart by position: the signal scale is the 5th, the description scale the
    // 7th, the grouping flag the 8th, the unit factor the 9th, the light's description block the
    // 14th and the name tag the 25th. Adding or dropping one shifts the meaning of those behind
    // it.
    StoreSettings(database,
                  {"0", "0", "0", "0", signalScale, "0", descriptionScale, "True", unitFactor, 1.0,
                   short{2}, "P_Description_Vertical", "P_Description_Horizontal",
                   "P_Description_Light", "Symbol", "Destination", "Size", "Irradiation",
                   "Additional", "Symbol", "Length", "Area", "Destination", "Area_of_rm",
                   signalNameTag});
}

class SignalsCommandTest : public testing::Test {
protected:
    // lastOptions outlives a command, so a destination set by one test would otherwise show up in
    // the next.
    void SetUp() override { lastOptions = {}; }
    void TearDown() override { lastOptions = {}; }
};

TEST_F(SignalsCommandTest, InsertsTheHeadAcrossTheDirectionAndADescriptionNamingIt)
{
    lastOptions.destination = 3;
    SignalsSession session(InsertScript(0, kPointsAndLine));
    SignalsCommand();
    ASSERT_EQ(session.Error(), "");

    const std::vector<ZcDbObjectId> drawn = session.Drawn();
    // The order is head, description line, description block; the indexes below rely on it.
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(session.BlockNameOf(drawn[0]), "s_a1");
    {
        const ZcDbObjectPointer<ZcDbBlockReference> head(drawn[0], ZcDb::kForRead);
        EXPECT_EQ(head->position(), ZcGePoint3d(0, 0, 0));
        // Traffic goes along +x, heading 0, and the head is turned a quarter to the left of it.
        EXPECT_DOUBLE_EQ(head->rotation(), pi / 2);
        EXPECT_DOUBLE_EQ(head->scaleFactors().sx, 0.005);
        EXPECT_DOUBLE_EQ(head->scaleFactors().sy, 0.005);
        EXPECT_DOUBLE_EQ(head->scaleFactors().sz, 0.005);
    }
    {
        const ZcDbObjectPointer<ZcDbPolyline> line(drawn[1], ZcDb::kForRead);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->numVerts(), 2u);
    }
    EXPECT_EQ(session.BlockNameOf(drawn[2]), "P_Description_Light");
    {
        const ZcDbObjectPointer<ZcDbBlockReference> description(drawn[2], ZcDb::kForRead);
        EXPECT_EQ(description->position(), ZcGePoint3d(6, 3, 0));
        // A quarter to the right of the heading, so the description stands half a turn from the
        // head.
        EXPECT_DOUBLE_EQ(description->rotation(), -pi / 2);
        EXPECT_EQ(description->scaleFactors().sx, 1.0);
        EXPECT_EQ(description->scaleFactors().sy, 1.0);
        EXPECT_EQ(description->scaleFactors().sz, 1.0);
    }
    // The whole map is compared, so the other attributes must be present and empty, not merely
    // different.
    const std::map<std::string, std::string> expected{
        {"Sygnalizator", "s_a1"}, {"Destination", ""},    {"Sygnalization_group", ""},
        {"Attended_group", ""},   {"Light_type", ""},     {"Lens_diameter", ""},
        {"Light_source", ""}};
    EXPECT_EQ(plan::AttributeTexts(drawn[2]), expected);
    // Exactly one group, with the three entities in the order they were drawn.
    EXPECT_EQ(session.Groups(), (std::vector<std::vector<ZcDbObjectId>>{drawn}));
    EXPECT_EQ(session.BlockContent("s_a1").size(), TemplateEntityCount("s_a1"));

    // Shown again after the insertion, and Close stores nothing.
    ASSERT_EQ(session.driver.looks.size(), 3u);
    EXPECT_TRUE(session.driver.looks[2].shown);
    EXPECT_EQ(lastOptions.destination, 3);
}

TEST_F(SignalsCommandTest, AsksThePointsAndTheDescriptionLineAndDoesNotRegenerate)
{
    SignalsSession session(InsertScript(0, kPointsAndLine));
    SignalsCommand();
    ASSERT_EQ(session.Error(), "");
    const std::string& text = session.transcript.Text();
    const char* const kPrompts[] = {"Pick insertion point", "Select direction",
                                    "Pick first point for desription line", "Pick next point"};
    // Each search starts where the previous prompt was found, so the prompts must also come in
    // this order. After a miss the position is npos and the later searches miss as well.
    std::size_t at = 0;
    for (const char* prompt : kPrompts) {
        at = text.find(prompt, at);
        EXPECT_NE(at, std::string::npos) << prompt << " in " << text;
    }
    EXPECT_EQ(text.find("Regenerating"), std::string::npos) << text;
}

TEST_F(SignalsCommandTest, OpensWithTheHeadsAsIconsAndTheRememberedDestinationHidden)
{
    lastOptions.destination = 2;
    SignalsSession session("dialog click 2\n");
    SignalsCommand();
    ASSERT_EQ(session.Error(), "");
    ASSERT_EQ(session.driver.looks.size(), 1u);
    const SignalsLook& look = session.driver.looks[0];
    EXPECT_EQ(look.caption, "Signs");
    EXPECT_EQ(look.insertText, "Insert");
    EXPECT_EQ(look.closeText, "Close");

    // Though hidden, the list is still filled and has the remembered entry selected.
    EXPECT_FALSE(look.destinations.visible);
    EXPECT_EQ(look.destinations.items,
              (std::vector<std::string>{"Existing", "Designed", "Templorary", "Deleted"}));
    EXPECT_EQ(look.destinations.selection, 2);

    const std::vector<M_RoadSign> catalogue = BuildSignalCatalogue();
    // The sizes are asserted first because the loop indexes both lists up to row 29.
    ASSERT_EQ(look.heads.rows.size(), 30u);
    ASSERT_EQ(look.iconIds.size(), 30u);
    for (int row = 0; row < 30; ++row) {
        EXPECT_EQ(look.heads.rows[row].texts[0], catalogue[row].symbol);
        EXPECT_EQ(look.heads.rows[row].image, row);
        // No head is selected at the start, which is why Insert can be pressed without a
        // selection, as a later test does.
        EXPECT_EQ(look.heads.rows[row].state & LVIS_SELECTED, 0u) << row;
        EXPECT_EQ(look.iconIds[row], static_cast<int>(catalogue[row].iconId)) << row;
    }
    EXPECT_EQ(look.heads.rows[0].texts[0], "s_a1");
    EXPECT_EQ(look.heads.rows[29].texts[0], "s_p1");
    EXPECT_EQ(look.iconIds[3], 8080);
    // Rows 5 and 6, s_c4 and s_c5, share one icon.
    EXPECT_EQ(look.iconIds[5], 8054);
    EXPECT_EQ(look.iconIds[6], 8054);
    EXPECT_EQ(look.imageSize, 32);
    EXPECT_EQ(look.imageFlags, ILC_COLOR);
    EXPECT_EQ(look.imageBackground, RGB(40, 0, 0));
    EXPECT_EQ(look.heads.smallImages, nullptr);
    EXPECT_EQ(lastOptions.destination, 2);
}

struct DirectionCase {
    const char* points;
    // Expected rotations in radians.
    double head, description;
};

TEST_F(SignalsCommandTest, TheHeadLiesAcrossTheDirectionAndItsDescriptionTheOtherWay)
{
    // The heading is counted from 0 up to a full turn, and the quarter turn is added or taken away
    // without reducing the result. The last case heads 315 degrees, so the head is expected at 405
    // and not 45, and the description at 225.
    const DirectionCase kCases[] = {
        {"0,0\n10,0\n", pi / 2, -pi / 2},
        {"0,0\n0,10\n", pi, 0.0},
        {"5,5\n-5,5\n", 3 * pi / 2, pi / 2},
        {"0,0\n3,-3\n", 7 * pi / 4 + pi / 2, 7 * pi / 4 - pi / 2},
    };
    for (const DirectionCase& c : kCases) {
        SignalsSession session(InsertScript(0, std::string(c.points) + "2,3\n6,3\nenter\n"));
        SignalsCommand();
        ASSERT_EQ(session.Error(), "") << c.points;
        const std::vector<ZcDbObjectId> drawn = session.Drawn();
        ASSERT_EQ(drawn.size(), 3u) << c.points;
        const ZcDbObjectPointer<ZcDbBlockReference> head(drawn[0], ZcDb::kForRead);
        // Compared with a tolerance, since the angles are sums of rounded fractions of pi.
        EXPECT_NEAR(head->rotation(), c.head, 1e-12) << c.points;
        const ZcDbObjectPointer<ZcDbBlockReference> description(drawn[2], ZcDb::kForRead);
        EXPECT_NEAR(description->rotation(), c.description, 1e-12) << c.points;
    }
}

TEST_F(SignalsCommandTest, TheScalesAndTheSignalNameTagComeFromTheSettings)
{
    SignalsSession session(InsertScript(0, kPointsAndLine));
    // Stored before the command runs, because the command reads its settings from the drawing.
    StoreSignalSettings(session.database, 2.0, 1.5, 0.01, "SYGNALIZATOR");
    SignalsCommand();
    ASSERT_EQ(session.Error(), "");
    const std::vector<ZcDbObjectId> drawn = session.Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    const ZcDbObjectPointer<ZcDbBlockReference> head(drawn[0], ZcDb::kForRead);
    // Fits signal scale times unit factor times 5: 2.0 * 0.01 * 5 = 0.1.
    EXPECT_DOUBLE_EQ(head->scaleFactors().sx, 0.1);
    const ZcDbObjectPointer<ZcDbBlockReference> description(drawn[2], ZcDb::kForRead);
    // Fits description scale times unit factor times 1000: 1.5 * 0.01 * 1000 = 15.
    EXPECT_DOUBLE_EQ(description->scaleFactors().sx, 15.0);
    // The tag is stored in capitals and the attribute's is not, yet the name arrives: the two are
    // matched regardless of case.
    EXPECT_EQ(plan::AttributeTexts(drawn[2]).at("Sygnalizator"), "s_a1");
}

TEST_F(SignalsCommandTest, TheDestinationPlaysNoPart)
{
    lastOptions.destination = 1;
    SignalsSession session(InsertScript(0, kPointsAndLine));
    // Four distinct first items and a destination other than the first would show in the result if
    // the command used them, but the entities stay on layer "0".
    StoreSettings(session.database, {"A", "B", "C", "D"});
    SignalsCommand();
    ASSERT_EQ(session.Error(), "");
    ASSERT_EQ(session.Drawn().size(), 3u);
    for (const ZcDbObjectId id : session.Drawn()) {
        const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
        EXPECT_EQ(entity->layer(), "0");
    }
    EXPECT_EQ(plan::AttributeTexts(session.Drawn()[2]).at("Destination"), "");
    EXPECT_EQ(lastOptions.destination, 1);
}

TEST_F(SignalsCommandTest, SC5InsertsItsOwnDrawingUnderTheIconOfSC4)
{
    // Row 6 is s_c5, which has the same icon as row 5, so the icon must not decide which drawing
    // is loaded.
    SignalsSession session(InsertScript(6, kPointsAndLine));
    SignalsCommand();
    ASSERT_EQ(session.Error(), "");
    const std::vector<ZcDbObjectId> drawn = session.Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_EQ(session.BlockNameOf(drawn[0]), "s_c5");
    EXPECT_FALSE(session.HasBlock("s_c4"));
    EXPECT_EQ(session.BlockContent("s_c5").size(), TemplateEntityCount("s_c5"));
    EXPECT_EQ(plan::AttributeTexts(drawn[2]).at("Sygnalizator"), "s_c5");
    EXPECT_EQ(session.driver.looks[0].iconIds[6], 8054);
}

TEST_F(SignalsCommandTest, EveryHeadOfTheCatalogueInserts)
{
    const std::vector<M_RoadSign> catalogue = BuildSignalCatalogue();
    std::string script;
    for (std::size_t row = 0; row < catalogue.size(); ++row) {
        // Heads stand 10 units apart, each facing +y, and Esc refuses the description line so that
        // every insertion adds one entity. Row 2 answers "20,0", "20,10", "esc".
        const std::string x = std::to_string(row * 10);
        script += "dialog select 8046 " + std::to_string(row) + "\ndialog click 1\n" + x +
                  ",0\n" + x + ",10\nesc\n";
    }
    SignalsSession session(script + "dialog click 2\n");
    SignalsCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_EQ(session.transcript.Text().find("Error"), std::string::npos)
        << session.transcript.Text();
    const std::vector<ZcDbObjectId> drawn = session.Drawn();
    // One entity per row, so drawn[row] below belongs to catalogue[row].
    ASSERT_EQ(drawn.size(), catalogue.size());
    for (std::size_t row = 0; row < catalogue.size(); ++row) {
        const std::string& code = catalogue[row].symbol;
        EXPECT_EQ(session.BlockNameOf(drawn[row]), code);
        EXPECT_EQ(session.BlockContent(code).size(), TemplateEntityCount(code)) << code;
    }
    // A head without a description still gets a group of its own.
    EXPECT_EQ(session.Groups().size(), catalogue.size());
}

// Where an arrow points, in whole degrees from the direction of traffic, to the driver's left.
enum Bearing {
    // Angles grow counter-clockwise, the way ArrowsOf measures them, so left is positive and right
    // negative.
    kStraight = 0,
    kHalfLeft = 45,
    kLeft = 90,
    kHalfRight = -45,
    kRight = -90,
};

// Where the arrow's lens lies across the traffic, from the head's insertion point.
enum class Side { kLeft, kInLine, kRight };

std::ostream& operator<<(std::ostream& out, Side side)
{
    // Lets GoogleTest print a side as a word when a comparison of arrows fails.
    return out << (side == Side::kLeft ? "left" : side == Side::kRight ? "right" : "in line");
}

// An arrow as the plan shows it, and the number of the head's lenses that carry it.
using ArrowKind = std::pair<int, Side>;
using HeadArrows = std::map<ArrowKind, int>;

struct HeadArrowsCase {
    const char* code;
    // Lenses are counted per kind of arrow. The three lenses of s_c4 each carry an arrow ahead and
    // one to the left, which makes two entries of 3.
    HeadArrows arrows;
};

// The inserted head's top points where the traffic goes, its right-hand side to the driver's
// right. Heads of full circles, figures or public transport bars have no arrows.
const HeadArrowsCase kHeadArrows[] = {
    {"s_a1", {}},
    {"s_b1", {{{kRight, Side::kRight}, 1}}},  // conditional green arrow right of the green
    {"s_c1", {{{kStraight, Side::kInLine}, 3}}},
    {"s_c2", {{{kLeft, Side::kInLine}, 3}}},
    {"s_c3", {{{kRight, Side::kInLine}, 3}}},
    {"s_c4", {{{kStraight, Side::kInLine}, 3}, {{kLeft, Side::kInLine}, 3}}},
    {"s_c5", {{{kStraight, Side::kInLine}, 3}, {{kRight, Side::kInLine}, 3}}},
    {"s_c6", {{{kLeft, Side::kInLine}, 3}, {{kRight, Side::kInLine}, 3}}},
    {"s_c7", {{{kHalfLeft, Side::kInLine}, 3}}},
    {"s_c8", {{{kHalfRight, Side::kInLine}, 3}}},
    {"s_d1", {}},
    {"s_d2", {}},
    {"s_d3", {}},
    {"s_e1", {}},
    {"s_f1", {{{kLeft, Side::kLeft}, 1}}},  // conditional green arrow left of the green
    {"s_g1", {}},
    {"s_g2", {}},
    {"s_g3", {}},
    {"s_g4", {}},
    {"s_g5", {}},
    {"s_g6", {}},
    {"s_h1", {{{kStraight, Side::kInLine}, 1}}},  // the lane is open ahead
    {"s_i1", {{{kStraight, Side::kInLine}, 1}, {{kHalfLeft, Side::kInLine}, 1}}},  // change lane left
    {"s_j1", {}},
    {"s_k1", {}},
    {"s_l1", {}},
    {"s_m1", {{{kLeft, Side::kLeft}, 1}, {{kRight, Side::kRight}, 1}}},
    {"s_n1", {}},
    {"s_o1", {}},
    {"s_p1", {}},
};

// The vertices of the head's polylines in the plan.
std::vector<std::vector<ZcGePoint3d>> PlanPolylines(const SignalsSession& session,
                                                    ZcDbObjectId headId)
{
    const ZcDbObjectPointer<ZcDbBlockReference> head(headId, ZcDb::kForRead);
    // Takes block coordinates to the plan with the head's position, rotation and scale, so the
    // arrows are judged as drawn and not as the template holds them.
    const ZcGeMatrix3d toPlan = head->blockTransform();
    std::vector<std::vector<ZcGePoint3d>> polylines;
    for (const ZcDbObjectId id : session.BlockContent(session.BlockNameOf(headId))) {
        // Opening an entity of another class leaves the pointer null, so lines, circles and the
        // like are passed over.
        const ZcDbObjectPointer<ZcDbPolyline> polyline(id, ZcDb::kForRead);
        if (!polyline)
            continue;
        std::vector<ZcGePoint3d>& points = polylines.emplace_back();
        for (unsigned int index = 0; index < polyline->numVerts(); ++index) {
            ZcGePoint3d point;
            polyline->getPointAt(index, point);
            // transformBy changes the point in place and returns it.
            points.push_back(point.transformBy(toPlan));
        }
    }
    return polylines;
}

// An arrow is a shaft through its lens' centre and a head of two barbs whose middle vertex is
// the shaft's tip; it points from between the barbs to the tip.
HeadArrows ArrowsOf(const SignalsSession& session, ZcDbObjectId headId, double traffic)
{
    const ZcDbObjectPointer<ZcDbBlockReference> head(headId, ZcDb::kForRead);
    // Of unit length, so that the cross product taken for across is a true distance in the plan.
    const ZcGeVector3d along(std::cos(traffic), std::sin(traffic), 0.0);
    const std::vector<std::vector<ZcGePoint3d>> polylines = PlanPolylines(session, headId);
    HeadArrows arrows;
    // Tries each polyline of three vertices as the barbs and looks for a shaft among the others.
    for (const std::vector<ZcGePoint3d>& barbs : polylines) {
        if (barbs.size() != 3)
            continue;
        for (const std::vector<ZcGePoint3d>& shaft : polylines) {
            // The shaft must end at the barbs' middle vertex. The comparison has a tolerance,
            // since both points went through the transformation.
            if (&shaft == &barbs || shaft.size() != 3 || !shaft[2].isEqualTo(barbs[1]))
                continue;
            // From the midpoint between the barb ends to the tip: ends (-1,-1) and (1,-1) with the
            // tip at (0,0) have their midpoint at (0,-1) and point along (0,1).
            const ZcGeVector3d pointing = barbs[1] - (barbs[0] + (barbs[2] - barbs[0]) / 2);
            // Signed angle from the traffic to the arrow. With traffic along +x and an arrow along
            // +y the cross product is positive and the dot product 0, which gives 90 degrees,
            // kLeft.
            const double turn =
                std::atan2(along.crossProduct(pointing).z, along.dotProduct(pointing));
            // How far the shaft's middle vertex, the lens centre, lies from the line of traffic
            // through the insertion point, positive to the left. Within 0.1 units it counts as in
            // line.
            const double across = along.crossProduct(shaft[1] - head->position()).z;
            const Side side = across > 0.1    ? Side::kLeft
                              : across < -0.1 ? Side::kRight
                                              : Side::kInLine;
            // Rounding to whole degrees takes up the error of the transformation, so 44.9999
            // becomes kHalfLeft.
            const int degrees = static_cast<int>(std::lround(turn * 180 / pi));
            // atan2 may return either sign for an arrow against the traffic; both are filed under
            // 180.
            ++arrows[{degrees == -180 ? 180 : degrees, side}];  // half a turn either way
        }
    }
    return arrows;
}

struct TrafficCase {
    const char* name;
    int dx, dy;  // from the insertion point to the direction point
};

TEST_F(SignalsCommandTest, EveryHeadsArrowsPointWhereItsMeaningSaysAlongTheTraffic)
{
    // Besides the four axis directions, "askew" gives a heading that is no multiple of 45 degrees,
    // where a rotation right only for the simple angles would show.
    const TrafficCase kTraffic[] = {
        {"east", 10, 0},   {"north", 0, 10},     {"west", -10, 0},
        {"south", 0, -10}, {"askew", 3, -4},
    };
    const std::vector<M_RoadSign> catalogue = BuildSignalCatalogue();
    // The expected table and the catalogue are walked with one index, so their lengths must agree
    // first; the codes are then compared row by row.
    ASSERT_EQ(std::size(kHeadArrows), catalogue.size());
    for (const TrafficCase& traffic : kTraffic) {
        std::string script;
        for (std::size_t row = 0; row < catalogue.size(); ++row) {
            // Signed, because traffic to the west makes the first direction point 0 - 10 = -10,
            // which an unsigned row number would turn into a huge value.
            const int x = static_cast<int>(row) * 10;
            script += "dialog select 8046 " + std::to_string(row) + "\ndialog click 1\n" +
                      std::to_string(x) + ",0\n" + std::to_string(x + traffic.dx) + "," +
                      std::to_string(traffic.dy) + "\nesc\n";
        }
        SignalsSession session(script + "dialog click 2\n");
        SignalsCommand();
        ASSERT_EQ(session.Error(), "") << traffic.name;
        const std::vector<ZcDbObjectId> drawn = session.Drawn();
        ASSERT_EQ(drawn.size(), catalogue.size()) << traffic.name;
        // Only its sine and cosine are used, so a negative heading, as for south, needs no
        // correction.
        const double direction = std::atan2(traffic.dy, traffic.dx);
        for (std::size_t row = 0; row < catalogue.size(); ++row) {
            const HeadArrowsCase& c = kHeadArrows[row];
            ASSERT_EQ(catalogue[row].symbol, c.code);
            EXPECT_EQ(ArrowsOf(session, drawn[row], direction), c.arrows)
                << c.code << ", traffic going " << traffic.name;
        }
    }
}

// A block "s_a1" of one line, unlike the template.
void DefineOneLineHead()
{
    // Works on the current drawing, so a session must exist before the call. The definition is
    // closed again on return, before the command needs it.
    const BlockDefinition block = GetOrCreateBlockDefinition("s_a1", ZcDb::kForWrite);
    AppendClosed(std::make_unique<ZcDbLine>(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 0, 0)),
                 *block.object());
}

TEST_F(SignalsCommandTest, AHeadTheDrawingDefinesIsReusedWithoutReadingItsFile)
{
    // The second Insert comes without a select line: the row stays selected between insertions.
    SignalsSession session("dialog select 8046 0\ndialog click 1\n0,0\n10,0\nesc\n"
                           "dialog click 1\n20,0\n30,0\nesc\ndialog click 2\n");
    // This installation lacks the head's template, so an attempt to read it would print an error.
    const OwnInstallation installation({"Wzory/Swiatla/s_a1.dxf"});
    DefineOneLineHead();
    SignalsCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_EQ(session.transcript.Text().find("Error"), std::string::npos)
        << session.transcript.Text();
    const std::vector<ZcDbObjectId> drawn = session.Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(session.BlockNameOf(drawn[0]), "s_a1");
    EXPECT_EQ(session.BlockNameOf(drawn[1]), "s_a1");
    // Still the one line from DefineOneLineHead, after two insertions.
    EXPECT_EQ(session.BlockContent("s_a1").size(), 1u);
}

struct NoTemplateCase {
    const char* name;
    const char* select;  // script lines before Insert
    const char* message;
    bool withPath;  // the message goes on with the path of the file
};

TEST_F(SignalsCommandTest, WithoutAHeadTemplateTheToolkitSaysWhyAndNothingIsInserted)
{
    // With no row selected the block name is empty and is refused as a name, before a path plays a
    // part. Row 1 is s_b1, the template that this installation lacks.
    const NoTemplateCase kCases[] = {
        {"no selection", "", "\nNo template drawing can have the block name \"\".", false},
        {"missing file", "dialog select 8046 1\n", "\nError reading a dwg-file.", true},
    };
    for (const NoTemplateCase& c : kCases) {
        // No description line is asked for after the two points.
        SignalsSession session(std::string(c.select) + "dialog click 1\n0,0\n10,0\n" +
                               "dialog click 2\n");
        const OwnInstallation installation({"Wzory/Swiatla/s_b1.dxf"});
        SignalsCommand();
        ASSERT_EQ(session.Error(), "") << c.name;
        // The path follows the message directly, with no separator.
        const std::string message =
            c.message + (c.withPath ? installation.Path("Wzory/Swiatla/s_b1.dxf") : "");
        EXPECT_EQ(session.Printed(message), 1) << c.name << session.transcript.Text();
        // That line is all: the drawing itself is fine.
        EXPECT_EQ(session.Printed("Drawing corrupt"), 0) << c.name << session.transcript.Text();
        EXPECT_TRUE(session.Drawn().empty()) << c.name;
        EXPECT_TRUE(session.Groups().empty()) << c.name;
        // A failed load must not leave an empty definition behind, which later insertions would
        // take for the head.
        EXPECT_FALSE(session.HasBlock("s_b1")) << c.name;
    }
}

TEST_F(SignalsCommandTest, ARefusedPointInsertsNothing)
{
    // Esc and Enter are each tried at the insertion point and at the direction point.
    const char* const kAnswers[] = {"esc\n", "enter\n", "0,0\nesc\n", "0,0\nenter\n"};
    for (const char* answers : kAnswers) {
        SignalsSession session(InsertScript(0, answers));
        SignalsCommand();
        ASSERT_EQ(session.Error(), "") << answers;
        EXPECT_TRUE(session.Drawn().empty()) << answers;
        EXPECT_TRUE(session.Groups().empty()) << answers;
        // The block is not defined until both points have been given.
        EXPECT_FALSE(session.HasBlock("s_a1")) << answers;
    }
}

// A direction point on the insertion point says so, in each build, and inserts nothing; the
// dialog is back for the next try.
TEST_F(SignalsCommandTest, ADirectionPointOnTheInsertionPointSaysWhyAndInsertsNothing)
{
    struct Case {
        const char* plugin;
        const char* points;
        const char* message;
    };
    const char* const english =
        "\nThe two points coincide and give the signal head no direction: nothing drawn.";
    const Case cases[] = {
        {MARVO_PLUGIN_EN, "3,4\n3,4\n", english},
        {MARVO_PLUGIN_PL, "3,4\n3,4\n",
         "\nOba punkty się pokrywają i nie wyznaczają kierunku sygnalizatora: nic nie "
         "narysowano."},
        // One above the other: no direction in the plan either.
        {MARVO_PLUGIN_EN, "3,4,0\n3,4,2\n", english},
    };
    for (const Case& c : cases) {
        // One dialog run with two attempts: the bad pair of points, then a second Insert with the
        // good pair and a description line.
        const BuildRun run = RunInBuild(
            c.plugin, "M_Swiatla\n" + InsertScript(0, c.points + std::string("dialog click 1\n") +
                                                           kPointsAndLine));
        EXPECT_EQ(Occurrences(run.transcript, c.message), 1) << c.points << run.transcript;
        // Head, line and description of the second attempt alone; an entity left by the first
        // would make it four.
        EXPECT_EQ(run.drawn, 3u) << c.points;  // by the second try
    }
}

struct LoneHeadCase {
    const char* name;
    const char* answers;  // after the two points
    const char* groupFlag;
    std::size_t groups;
};

TEST_F(SignalsCommandTest, ADescriptionLineRefusedAtItsFirstPointLeavesTheHeadAlone)
{
    // Esc and Enter at the first point count alike as a refusal. Only the flag decides whether the
    // lone head gets a group.
    const LoneHeadCase kCases[] = {
        {"grouped", "esc\n", "True", 1},
        {"Enter", "enter\n", "True", 1},
        {"grouping off", "esc\n", "false", 0},
    };
    for (const LoneHeadCase& c : kCases) {
        SignalsSession session(InsertScript(0, std::string("0,0\n10,0\n") + c.answers));
        // The record stops at the 8th item, the grouping flag, so the command has to cope with a
        // short one.
        StoreSettings(session.database, {"0", "0", "0", "0", 1.0, "0", 1.0, c.groupFlag});
        SignalsCommand();
        ASSERT_EQ(session.Error(), "") << c.name;
        const std::vector<ZcDbObjectId> drawn = session.Drawn();
        ASSERT_EQ(drawn.size(), 1u) << c.name;
        EXPECT_EQ(session.BlockNameOf(drawn[0]), "s_a1") << c.name;
        const std::vector<std::vector<ZcDbObjectId>> groups = session.Groups();
        ASSERT_EQ(groups.size(), c.groups) << c.name;
        if (c.groups == 1) {
            // The group holds the head and nothing else.
            EXPECT_EQ(groups[0], drawn) << c.name;
        }
    }
}

TEST_F(SignalsCommandTest, ADescriptionLineRefusedAtItsSecondPointPutsTheBlockAtTheFirst)
{
    // Enter at the second point leaves a line of a single point, for which no polyline is drawn,
    // so the description is the second entity and not the third.
    SignalsSession session(InsertScript(0, "0,0\n10,0\n2,3\nenter\n"));
    SignalsCommand();
    ASSERT_EQ(session.Error(), "");
    const std::vector<ZcDbObjectId> drawn = session.Drawn();
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_TRUE(session.ModelSpaceOf<ZcDbPolyline>().empty());
    const ZcDbObjectPointer<ZcDbBlockReference> description(drawn[1], ZcDb::kForRead);
    EXPECT_EQ(description->position(), ZcGePoint3d(2, 3, 0));
    // The group follows what was really drawn, here two entities.
    EXPECT_EQ(session.Groups(), (std::vector<std::vector<ZcDbObjectId>>{drawn}));
}

TEST_F(SignalsCommandTest, AMissingDescriptionTemplateLeavesTheHeadAloneWithoutAskingTheLine)
{
    // There are no answers for a description line here; had the command asked for one, it would
    // have met the Close line instead of a point.
    SignalsSession session(InsertScript(0, "0,0\n10,0\n"));
    // Reaches to the 14th item, the light's description block, which names a template that does
    // not exist.
    StoreSettings(session.database, {"0", "0", "0", "0", 1.0, "0", 1.0, "True", 0.001, 1.0,
                                     short{2}, "P_Description_Vertical",
                                     "P_Description_Horizontal", "P_Missing"});
    SignalsCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_EQ(session.Printed("\nError reading a dwg-file." MARVO_SOURCE_DIR
                              "/install/Templates/P_Missing.dxf"),
              1)
        << session.transcript.Text();
    EXPECT_EQ(session.Printed("Drawing corrupt"), 0) << session.transcript.Text();
    const std::vector<ZcDbObjectId> drawn = session.Drawn();
    ASSERT_EQ(drawn.size(), 1u);
    // The head was inserted before the description failed, and it stays, in a group of its own.
    EXPECT_EQ(session.Groups(), (std::vector<std::vector<ZcDbObjectId>>{drawn}));
}

TEST_F(SignalsCommandTest, GroupingOffLeavesTheElementsUngrouped)
{
    SignalsSession session(InsertScript(0, kPointsAndLine));
    // Capitals here and small letters in the lone head cases: both spellings switch grouping off.
    StoreSettings(session.database, {"0", "0", "0", "0", 1.0, "0", 1.0, "FALSE"});
    SignalsCommand();
    ASSERT_EQ(session.Error(), "");
    EXPECT_EQ(session.Drawn().size(), 3u);
    EXPECT_TRUE(session.Groups().empty());
}

struct OutOfRangeCase {
    const char* name;
    const char* answers;
    double signalScale, descriptionScale, unitFactor;
    const char* message;
    std::size_t drawn;  // the head and its line are kept when only the description cannot go
};

TEST_F(SignalsCommandTest, ScalesThatWouldWriteInfiniteNumbersDrawNothingMoreAndSaySo)
{
    // A double ends near 1.8e308. In the first case 1e308 * 1e308 overflows, so the head is
    // refused and no line is asked for. In the second the head's scale is small, but 1e308 times
    // the description's factor of 1000 overflows after the head and line are drawn.
    const OutOfRangeCase kCases[] = {
        {"head", "0,0\n10,0\n", 1e308, 1.0, 1e308, "The signal head cannot be placed", 0},
        {"description", kPointsAndLine, 1.0, 1e308, 1.0,
         "The signal head's description cannot be placed", 2},
    };
    for (const OutOfRangeCase& c : kCases) {
        SignalsSession session(InsertScript(0, c.answers));
        StoreSignalSettings(session.database, c.signalScale, c.descriptionScale, c.unitFactor,
                            "Sygnalizator");
        SignalsCommand();
        ASSERT_EQ(session.Error(), "") << c.name;
        EXPECT_EQ(session.Printed(c.message), 1) << c.name << session.transcript.Text();
        const std::vector<ZcDbObjectId> drawn = session.Drawn();
        EXPECT_EQ(drawn.size(), c.drawn) << c.name;
        // With nothing drawn there must be no group; otherwise one group holds the head and its
        // line.
        const std::size_t groups = c.drawn == 0 ? 0u : 1u;
        ASSERT_EQ(session.Groups().size(), groups) << c.name;
        if (groups == 1) {
            EXPECT_EQ(session.Groups()[0], drawn) << c.name;
        }
    }
}

TEST_F(SignalsCommandTest, AnUnreadableInstallationFolderEndsTheCommandWithNothingDrawn)
{
    // The dialog ends after the two points, without its Close button.
    SignalsSession session("dialog select 8046 0\ndialog click 1\n0,0\n10,0\n");
    // With an empty registry the folder of the templates cannot be found, which comes to light
    // when the head's template is needed, after the two points.
    const TestRegistry registry("");
    // The failure passes through SignalsCommand and is stopped by the guard, as it would be in the
    // running plug-in.
    GuardedCommand<SignalsCommand>();
    EXPECT_EQ(session.Error(), "");
    EXPECT_TRUE(session.Drawn().empty());
    // The command ended before the head's block was defined, so the drawing holds no trace of it.
    EXPECT_FALSE(session.HasBlock("s_a1"));
}

}  // namespace
