/*
 * Feeds both island types dimensions at and beyond their limits. Each case starts from the type's
 * presets, changes a few values and is built from kP1. The NoRoom cases must give a named failure,
 * and are drawn as well to see that its message is printed and nothing enters the drawing. The
 * FiniteDegenerate cases must still give finite polylines, however odd the outline. The last test
 * reads the string table directly to check the messages in both languages.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <variant>

#include "marvo/islands/island_drawing.h"
#include "marvo/islands/island_presets.h"
#include "marvo/islands/parallel_island.h"
#include "marvo/islands/triangle_island.h"
#include "marvo/resources/language.h"
#include "marvo/resources/string_table.h"
#include "tests/marvo/toolkit/scripted_editor.h"

namespace {

using Builder = std::function<IslandBuild(const IslandParameters&, ZcGePoint3d, ZcGePoint3d)>;
using Drawer = std::function<void(const IslandParameters&, ZcGePoint3d, ZcGePoint3d)>;

const ZcGePoint3d kP1{0, 0, 0};
const ZcGePoint3d kP2{10, 0, 0};

// The change runs on top of the type's presets, and P2 is the far end of the arm that starts at
// kP1. The failure is read by the NoRoom tests only; FiniteDegenerate cases leave it as empty
// braces.
struct DegenerateCase {
    const char* name;
    IslandType type;
    std::function<void(IslandParameters&)> change;
    ZcGePoint3d P2;
    IslandFailure failure;
};

// Any type other than Parallel gets the triangle, here and in DrawerOf, so a new island type needs
// a branch in both.
Builder BuilderOf(IslandType type)
{
    if (type == IslandType::Parallel)
        return BuildParallelIsland;
    return BuildTriangleIsland;
}

Drawer DrawerOf(IslandType type)
{
    if (type == IslandType::Parallel)
        return DrawParallelIsland;
    return DrawTriangleIsland;
}

// The presets go in first; applied after the change, they could overwrite the very value a case
// sets.
IslandParameters Parameters(IslandType type, const std::function<void(IslandParameters&)>& change)
{
    IslandParameters parameters;
    ApplyIslandPresets(parameters, type);
    change(parameters);
    return parameters;
}

IslandBuild Build(IslandType type, const std::function<void(IslandParameters&)>& change,
                  ZcGePoint3d P2 = kP2)
{
    return BuilderOf(type)(Parameters(type, change), kP1, P2);
}

// Both tests below run for each case, so a case added to the list checks the build result and the
// printed message together.
class NoRoom : public testing::TestWithParam<DegenerateCase> {};

TEST_P(NoRoom, NamesTheDimensionAndGivesNoPolylines)
{
    const DegenerateCase& c = GetParam();
    const IslandBuild build = Build(c.type, c.change, c.P2);
    ASSERT_TRUE(std::holds_alternative<IslandFailure>(build));
    EXPECT_EQ(std::get<IslandFailure>(build), c.failure);
}

TEST_P(NoRoom, PrintsTheStringTableTextOfTheFailureAndDrawsNothing)
{
    const DegenerateCase& c = GetParam();
    ScriptedEditor editor;
    DrawerOf(c.type)(Parameters(c.type, c.change), kP1, c.P2);
    EXPECT_TRUE(editor.ModelSpaceIds().empty());
    const std::string text = LoadResourceString(IslandFailureMessageId(c.failure));
    // If the string were missing, an empty text would equal an empty transcript and the comparison
    // below would pass with nothing printed.
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(editor.transcript.Text(), text);
}

constexpr auto T = IslandType::Triangle;
constexpr auto P = IslandType::Parallel;
// For the cases where only P2 matters: it equals kP1, so the arm has no direction.
const auto kUnchanged = [](IslandParameters&) {};

// Some limits differ by type. A slant of "1:0" fails for the triangle, while the parallel island
// draws it; a length of 0 fails for the parallel island, while the triangle draws it. The radius
// picks the edge that fails: the triangle reports the inlet at R = 5 and the outlet at R = 7, the
// parallel island at 4 and 5. In "x:y" both numbers read as 0. Sw = -1.25 cancels half of the
// preset S, 2.5 / 2, which leaves the inlet edge on the axis.
INSTANTIATE_TEST_SUITE_P(
    RoundaboutIslands, NoRoom,
    testing::Values(
        DegenerateCase{"TriangleCoincidentPoints", T, kUnchanged, kP1, IslandFailure::NoDirection},
        DegenerateCase{"ParalellCoincidentPoints", P, kUnchanged, kP1, IslandFailure::NoDirection},
        DegenerateCase{"TriangleZeroSlant", T, [](auto& p) { p.A = "0:10"; }, kP2,
                       IslandFailure::Slant},
        DegenerateCase{"ParalellZeroSlant", P, [](auto& p) { p.A = "0:10"; }, kP2,
                       IslandFailure::Slant},
        DegenerateCase{"TriangleNoNumbers", T, [](auto& p) { p.A = "x:y"; }, kP2,
                       IslandFailure::Slant},
        DegenerateCase{"TriangleZeroWidth", T, [](auto& p) { p.S = 0; }, kP2,
                       IslandFailure::Width},
        DegenerateCase{"ParalellZeroWidth", P, [](auto& p) { p.S = 0; }, kP2,
                       IslandFailure::Width},
        DegenerateCase{"ParalellZeroLength", P, [](auto& p) { p.L = 0; }, kP2,
                       IslandFailure::Length},
        DegenerateCase{"TriangleInletMissesTheRoundabout", T, [](auto& p) { p.R = 5; }, kP2,
                       IslandFailure::InletEdge},
        DegenerateCase{"TriangleOutletMissesTheRoundabout", T, [](auto& p) { p.R = 7; }, kP2,
                       IslandFailure::OutletEdge},
        DegenerateCase{"ParalellInletMissesTheRoundabout", P, [](auto& p) { p.R = 4; }, kP2,
                       IslandFailure::InletEdge},
        DegenerateCase{"ParalellOutletMissesTheRoundabout", P, [](auto& p) { p.R = 5; }, kP2,
                       IslandFailure::OutletEdge},
        DegenerateCase{"ParalellInletAlongTheAxis", P, [](auto& p) { p.Sw = -1.25; }, kP2,
                       IslandFailure::InletEdge},
        DegenerateCase{"TriangleVerticalSlant", T, [](auto& p) { p.A = "1:0"; }, kP2,
                       IslandFailure::Slant}),
    [](const testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

// A separate fixture is needed because each suite instantiates its own list of cases.
class FiniteDegenerate : public testing::TestWithParam<DegenerateCase> {};

// Dimensions that only give a self-crossing or collapsed outline are drawn as constructed.
TEST_P(FiniteDegenerate, IsDrawnAsConstructed)
{
    const DegenerateCase& c = GetParam();
    const IslandBuild build = Build(c.type, c.change, c.P2);
    // The streamed message is evaluated only when the assertion fails, when the build does hold a
    // failure, so std::get does not throw.
    ASSERT_TRUE(std::holds_alternative<IslandPolylines>(build))
        << "message " << IslandFailureMessageId(std::get<IslandFailure>(build));
    const IslandPolylines& polylines = std::get<IslandPolylines>(build);
    // An unreadable slant also gives polylines, but an empty list, which would pass the finite
    // check without testing anything.
    EXPECT_FALSE(polylines.empty());
    EXPECT_TRUE(IsFinite(polylines));
}

// These cases sit on or past a limit that the builders do not refuse. A triangle's L of 20 just
// reaches its apex and 25 passes it; the parallel island's L1 of 10 and L2 of 8 do not fit within
// its length.
INSTANTIATE_TEST_SUITE_P(
    RoundaboutIslands, FiniteDegenerate,
    testing::Values(
        DegenerateCase{"TriangleLongerThanItsApex", T, [](auto& p) { p.L = 25; }, kP2, {}},
        DegenerateCase{"TriangleAsLongAsItsApex", T, [](auto& p) { p.L = 20; }, kP2, {}},
        DegenerateCase{"TriangleWithoutLength", T, [](auto& p) { p.L = 0; }, kP2, {}},
        DegenerateCase{"TriangleCornerRadiusBeyondTheWidth", T, [](auto& p) { p.R1 = 2; p.S = 1; },
                       kP2, {}},
        DegenerateCase{"TriangleNegativeSlant", T, [](auto& p) { p.A = "-1:10"; }, kP2, {}},
        DegenerateCase{"TriangleRoadWithoutWidth", T, [](auto& p) { p.Sd = 0; }, kP2, {}},
        DegenerateCase{"TriangleBendsBeyondTheEdges", T, [](auto& p) { p.Rw1 = p.Ru1 = 5000; },
                       kP2, {}},
        DegenerateCase{"ParalellCornerRadiusBeyondTheWidth", P, [](auto& p) { p.R1 = 2; }, kP2,
                       {}},
        DegenerateCase{"ParalellCrossingBeyondTheLength", P, [](auto& p) { p.L1 = 10; p.L2 = 8; },
                       kP2, {}},
        DegenerateCase{"ParalellVerticalSlant", P, [](auto& p) { p.A = "1:0"; }, kP2, {}},
        DegenerateCase{"ParalellRoadWithoutWidth", P, [](auto& p) { p.Sd = 0; }, kP2, {}},
        DegenerateCase{"ParalellBendsBeyondTheEdges", P, [](auto& p) { p.Rw1 = p.Ru1 = 5000; },
                       kP2, {}}),
    [](const testing::TestParamInfo<DegenerateCase>& info) { return info.param.name; });

struct SharpCase {
    IslandType type;
    std::vector<std::pair<std::size_t, std::size_t>> corners;  // polyline, vertex
};

// Without a corner radius the fillet has no length; its corner stays sharp.
TEST(RoundaboutIslands, ZeroCornerRadiusLeavesSharpCorners)
{
    // The pairs index straight into the build result, so they depend on the order in which each
    // builder emits its polylines and vertices.
    for (const SharpCase& c : {SharpCase{T, {{0, 0}, {0, 4}}},
                               SharpCase{P, {{3, 0}, {3, 2}, {3, 4}, {3, 6}}}}) {
        SCOPED_TRACE(c.type == T ? "Triangle" : "Paralell");
        const IslandBuild build = Build(c.type, [](IslandParameters& p) {
            p.R1 = 0;
            p.L1 = 0;
        });
        ASSERT_TRUE(std::holds_alternative<IslandPolylines>(build));
        const IslandPolylines& polylines = std::get<IslandPolylines>(build);
        // A bulge of 0 is a straight segment. The comparison is exact, since a tiny leftover arc
        // would still be an arc.
        for (const auto& [polyline, vertex] : c.corners)
            EXPECT_EQ(polylines[polyline].vertices[vertex].bulge, 0.0);
    }
}

// Reads the rows themselves, since LoadResourceString takes only an id and gives no choice of
// language. The first row with the id wins, and an unknown id gives null.
const char* TextOf(int id, Language language)
{
    for (const StringRow& row : StringRows()) {
        if (row.id == id)
            return language == Language::Polish ? row.polish : row.english;
    }
    return nullptr;
}

// Both builds say each failure in a line of its own.
TEST(RoundaboutIslands, EveryFailureHasItsOwnLineInBothLanguages)
{
    for (const Language language : {Language::English, Language::Polish}) {
        // The set compares the characters, not the pointers, so two rows with equal text count as
        // one.
        std::set<std::string_view> texts;
        for (const IslandFailure failure :
             {IslandFailure::NoDirection, IslandFailure::Slant, IslandFailure::Width,
              IslandFailure::Length, IslandFailure::InletEdge, IslandFailure::OutletEdge}) {
            const char* text = TextOf(IslandFailureMessageId(failure), language);
            // This has to stop the test, because building a string_view from a null pointer is
            // undefined.
            ASSERT_NE(text, nullptr) << IslandFailureMessageId(failure);
            const std::string_view line(text);
            EXPECT_TRUE(line.starts_with('\n')) << line;
            EXPECT_GT(line.size(), 1u);
            // The search starts at 1 to step over the leading newline; a second one would split
            // the message over two lines.
            EXPECT_EQ(line.find('\n', 1), std::string_view::npos) << line;
            texts.insert(line);
        }
        // Six failures went in, so fewer than six texts means two share a message. A new failure
        // has to be added to the list and to this count.
        EXPECT_EQ(texts.size(), 6u);
    }
}

}  // namespace
