/*
 * Runs the M_Linie command from scripts and checks the drawing it leaves: the marked section, the
 * pairs of parallel lines, the description block, the group and the messages. A test puts a curve
 * into the fixture's drawing, builds the answers with MarkScript, passes them to Run and reads the
 * entities back with All, Read, DescriptionTexts and Groups. Entities come back in drawing order,
 * so the picked curve precedes what was drawn from it. Tests with several cases replace the
 * drawing before each case, so that nothing of the last one is counted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <map>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "platform/db/arc.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/circle.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/group.h"
#include "platform/db/line.h"
#include "platform/db/linetype_table.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/db/resbuf.h"
#include "platform/db/xrecord.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/script/script_runner.h"
#include "tests/marvo/ui/occurrences.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

std::unique_ptr<ZcDbEntity> MakePolyline(const std::vector<ZcDbPolyline::Vertex>& vertices)
{
    auto polyline = std::make_unique<ZcDbPolyline>();
    // The current vertex count as the index adds each vertex at the end.
    for (const ZcDbPolyline::Vertex& v : vertices)
        polyline->addVertexAt(polyline->numVerts(), v.point, v.bulge);
    return polyline;
}

// A drawing to mark lines in, with the installation folder of the source tree.
class LinesCommandTest : public testing::Test {
protected:
    LinesCommandTest()
    {
        const std::filesystem::path registry =
            std::filesystem::temp_directory_path() / ("marvo-lines-" + std::to_string(getpid()) + ".reg");
        std::ofstream(registry) << "[SOFTWARE\\VESKOR\\Marvo]\n\"Path\"=\"" MARVO_SOURCE_DIR "/install\"\n";
        // Set anew for each test, since each has its own fixture object. A test may therefore
        // point the variable at another folder without affecting the next one.
        setenv("MARVO_REGISTRY", registry.c_str(), 1);
    }

    ZcDbObjectId Add(std::unique_ptr<ZcDbEntity> entity)
    {
        ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing->modelSpaceId(), ZcDb::kForWrite);
        ZcDbObjectId id;
        // The drawing owns the entity once it is appended, so the pointer is released below only
        // after this call.
        EXPECT_EQ(modelSpace->appendZcDbEntity(id, entity.get()), Zcad::eOk);
        entity.release()->close();
        return id;
    }

    ZcDbObjectId AddPolyline(const std::vector<ZcDbPolyline::Vertex>& vertices)
    {
        return Add(MakePolyline(vertices));
    }

    ScriptRun Run(const std::string& script, const char* plugin = MARVO_PLUGIN_EN)
    {
        ScriptRun run = RunScript(*drawing, script, {.plugins = {plugin}});
        // Not a fatal check, since this method returns a value. A script that stops early shows
        // its error and the transcript, and the caller's own checks still run.
        EXPECT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
        return run;
    }

    // Model space entities of a kind, not erased, in drawing order.
    template <class T>
    std::vector<ZcDbObjectId> All()
    {
        std::vector<ZcDbObjectId> found;
        ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing->modelSpaceId(), ZcDb::kForRead);
        for (const ZcDbObjectId id : modelSpace->entityIds()) {
            // The pointer is null when the object is not a T, which makes the class the filter.
            ZcDbObjectPointer<T> entity(id, ZcDb::kForRead);
            if (entity)
                found.push_back(id);
        }
        return found;
    }

    // The attribute texts of the one description block, by tag.
    std::map<std::string, std::string> DescriptionTexts()
    {
        std::map<std::string, std::string> texts;
        const std::vector<ZcDbObjectId> references = All<ZcDbBlockReference>();
        // More than one block is reported but the first is still read; with none the method has to
        // return before front().
        EXPECT_EQ(references.size(), 1u);
        if (references.empty())
            return texts;
        ZcDbObjectPointer<ZcDbBlockReference> reference(references.front(), ZcDb::kForRead);
        for (const ZcDbObjectId id : reference->attributeIds()) {
            ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForRead);
            texts[attribute->tag()] = attribute->textString();
        }
        return texts;
    }

    // The member ids of each group, one list per group. A drawing without a group dictionary gives
    // no groups, not a failure.
    std::vector<std::vector<ZcDbObjectId>> Groups()
    {
        std::vector<std::vector<ZcDbObjectId>> groups;
        ZcDbDictionary* dictionary = nullptr;
        if (drawing->getGroupDictionary(dictionary, ZcDb::kForRead) != Zcad::eOk)
            return groups;
        for (auto entry = dictionary->newIterator(); !entry->done(); entry->next()) {
            ZcDbObjectPointer<ZcDbGroup> group(entry->objectId(), ZcDb::kForRead);
            if (group)
                groups.push_back(group->allEntityIds());
        }
        // A plain pointer does not close itself, unlike the object pointers used elsewhere here.
        dictionary->close();
        return groups;
    }

    // A settings record that turns grouping off.
    void GroupingOff()
    {
        ZcDbObjectPointer<ZcDbDictionary> named(drawing->namedObjectsDictionaryId(), ZcDb::kForWrite);
        // A new object stays open for write once it is in the drawing.
        auto* settings = new ZcDbDictionary();
        ZcDbObjectId id;
        ASSERT_EQ(named->setAt("V_Znaki", settings, id), Zcad::eOk);
        auto* entry = new ZcDbXrecord();
        ASSERT_EQ(settings->setAt("Przeznaczenie", entry, id), Zcad::eOk);
        settings->close();
        // Extended data may only carry the name of a registered application, so this precedes
        // setXData.
        ASSERT_EQ(zcdbRegApp(*drawing, "Marvo"), Zcad::eOk);
        // Pairs of type code and value, ended by the 0. The first pair names the application and
        // the rest are its values in order.
        resbuf* chain = zcutBuildList(1001, "Marvo", 1000, "0", 1000, "0", 1000, "0", 1000, "0",
                                      1040, 1.0, 1000, "0", 1040, 1.0, 1000, "false", 0);
        EXPECT_EQ(entry->setXData(chain), Zcad::eOk);
        // The chain still belongs to this method after setXData and is freed here.
        zcutRelRb(chain);
        entry->close();
    }

    // Destroys the previous drawing, so ids taken from it must not be used afterwards; values
    // copied by Read remain good.
    void NewDrawing() { drawing = std::make_unique<ZcDbDatabase>(); }

    // The example road: its axis and two edges run straight, turn 45 degrees left and run
    // straight on.
    void LoadSampleRoad()
    {
        auto loaded = readDxfFile(MARVO_SOURCE_DIR "/examples/sample_road.dxf");
        // On failure only this helper returns, and the drawing stays the one that was there
        // before.
        ASSERT_TRUE(loaded.ok()) << loaded.error();
        drawing = std::move(*loaded);
    }

    // Starts as an empty drawing, so a test with a single case can add its curve at once.
    std::unique_ptr<ZcDbDatabase> drawing = std::make_unique<ZcDbDatabase>();
};

// A copy of what a polyline holds, not tied to the drawing, so sections from two drawings can be
// compared.
struct Section {
    std::vector<ZcDbPolyline::Vertex> vertices;
    std::string linetype;
    double width = 0.0;
    bool plinegen = false;
    std::string layer;
    int colour = 0;
};

// The id must be that of a polyline, as the pointer is used unchecked; callers pass ids from
// All<ZcDbPolyline>().
Section Read(ZcDbObjectId id)
{
    ZcDbObjectPointer<ZcDbPolyline> polyline(id, ZcDb::kForRead);
    double width = 0.0;
    polyline->getConstantWidth(width);
    return {polyline->vertices(), polyline->linetype(), width, polyline->hasPlinegen(),
            polyline->layer(), polyline->colorIndex()};
}

// Opens the dialog, selects the line type and the destination, draws with the picks given,
// and closes the dialog.
std::string MarkScript(int row, int destination, const std::string& picks)
{
    // The picks must end with a line break, or "dialog click 2" would become part of the last
    // answer. The rows count from 0, 8023 starts the drawing, and the final click needs the dialog
    // to be open again.
    return "M_Linie\ndialog select 8024 " + std::to_string(row) + "\ndialog select 8031 " +
           std::to_string(destination) + "\ndialog click 8023\n" + picks + "dialog click 2\n";
}

// Description line of one point: the block goes there.
constexpr const char* kDescribeAt = "40,-10\nenter\n";

// Rows in the list of line types, counted from 0 in catalogue order.
constexpr int kP2A = 5;
constexpr int kP3A = 7;
constexpr int kP4 = 9;

TEST_F(LinesCommandTest, EnterAtTheFirstPointMarksTheWholeCurve)
{
    struct Case {
        const char* name;
        // A function rather than an entity, since a unique_ptr could not be moved out of the
        // constant table when Add takes it over.
        std::function<std::unique_ptr<ZcDbEntity>()> make;
        const char* pick;
        const char* length;
    };
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. The lengths
    // are 25 + 10 = 35; 10 + 5 * pi = 25.71; the hypotenuse of 30 and 40, which is 50; and 10 * pi
    // / 2 = 15.71.
    const Case cases[] = {
        {"straight polyline", [] { return MakePolyline({{{0, 0}}, {{25, 0}}, {{25, 10}}}); },
         "pick 10,0", "35.00"},
        {"polyline with an arc", [] { return MakePolyline({{{0, 0}}, {{10, 0}, 1}, {{20, 0}}}); },
         "pick 5,0", "25.71"},
        {"line",
         [] { return std::make_unique<ZcDbLine>(ZcGePoint3d(0, 0, 0), ZcGePoint3d(30, 40, 0)); },
         "pick 15,20", "50.00"},
        {"arc", [] { return std::make_unique<ZcDbArc>(ZcGePoint3d(0, 0, 0), 10, 0, kPi / 2); },
         "pick 7.0711,7.0711", "15.71"},
    };
    for (const Case& c : cases) {
        NewDrawing();
        Add(c.make());
        Run(MarkScript(kP2A, 0, std::string(c.pick) + "\nenter\n" + kDescribeAt));
        EXPECT_EQ(DescriptionTexts()["Length"], c.length) << c.name;
        // The picked line or arc must be gone, replaced by a polyline and not left beneath it.
        EXPECT_TRUE(All<ZcDbLine>().empty()) << c.name;
        EXPECT_TRUE(All<ZcDbArc>().empty()) << c.name;
        // The curve, now a polyline, and its marked copy.
        const std::vector<ZcDbObjectId> polylines = All<ZcDbPolyline>();
        ASSERT_EQ(polylines.size(), 2u) << c.name;
        const Section curve = Read(polylines[0]);
        const Section marked = Read(polylines[1]);
        EXPECT_EQ(marked.vertices.size(), curve.vertices.size()) << c.name;
        EXPECT_EQ(marked.linetype, "Continuous") << c.name;
        EXPECT_EQ(marked.width, 0.12) << c.name;
        // With this flag the linetype pattern runs on through the vertices instead of starting
        // again at each.
        EXPECT_TRUE(marked.plinegen) << c.name;
    }
}


TEST_F(LinesCommandTest, ReversedPicksGiveTheSameSectionAndAPositiveLength)
{
    std::vector<Section> sections;
    // The same two points in both orders. The section must follow the curve's direction, not that
    // of the picks, so both runs start at (5, 0) and measure 20 - 5 = 15.
    for (const char* picks : {"5,0\n20,0\n", "20,0\n5,0\n"}) {
        NewDrawing();
        AddPolyline({{{0, 0}}, {{25, 0}}, {{25, 10}}});
        Run(MarkScript(kP2A, 0, std::string("pick 10,0\n") + picks + kDescribeAt));
        EXPECT_EQ(DescriptionTexts()["Length"], "15.00") << picks;
        const std::vector<ZcDbObjectId> polylines = All<ZcDbPolyline>();
        ASSERT_EQ(polylines.size(), 2u);
        // Copied out, because the next round replaces the drawing.
        sections.push_back(Read(polylines[1]));
    }
    ASSERT_EQ(sections[0].vertices.size(), 2u);
    EXPECT_EQ(sections[0].vertices[0].point, ZcGePoint2d(5, 0));
    EXPECT_EQ(sections[0].vertices[1].point, ZcGePoint2d(20, 0));
    EXPECT_EQ(sections[0].vertices, sections[1].vertices);
}

TEST_F(LinesCommandTest, ASectionKeepsTheArcOfTheCurveBetweenThePoints)
{
    AddPolyline({{{0, 0}}, {{10, 0}, 1}, {{20, 0}}});
    // The arc has its centre at (15, 0) and a positive bulge, so it runs counter-clockwise through
    // (15, -5), its lowest point. The first point answers the pick of the curve, the next two
    // bound the stretch.
    Run(MarkScript(kP2A, 0, "pick 15,-5\n5,0\n15,-5\n" + std::string(kDescribeAt)));
    EXPECT_EQ(DescriptionTexts()["Length"], "12.85");  // 5 + a quarter circle of radius 5
    const Section marked = Read(All<ZcDbPolyline>()[1]);
    ASSERT_EQ(marked.vertices.size(), 3u);
    EXPECT_EQ(marked.vertices[0].point, ZcGePoint2d(5, 0));
    EXPECT_EQ(marked.vertices[1].point, ZcGePoint2d(10, 0));
    // Half of the half circle is left, a quarter circle, whose bulge is tan(90 / 4 degrees) =
    // 0.414. Keeping the bulge of 1 would bend the section into a different arc.
    EXPECT_NEAR(marked.vertices[1].bulge, std::tan(kPi / 8), 1e-9);
    EXPECT_NEAR(marked.vertices[2].point.x, 15, 1e-9);
    EXPECT_NEAR(marked.vertices[2].point.y, -5, 1e-9);
}

// A stretch may end on a vertex of the curve, next to one or across one: no segment of its
// section is without length, and each bulge is a part of the curve's own arc.
TEST_F(LinesCommandTest, AStretchEndingAtOrNearAVertexKeepsOnlyTheCurvesOwnSegments)
{
    // The sample road's curve: 45 degrees to the left, bulge tan(45 / 4 degrees).
    const double arcBulge = std::tan(kPi / 16);
    struct Case {
        const char* name;
        const char* curve;  // a point on the picked curve
        const char* from;
        const char* to;
        const char* length;
        std::size_t vertices;
    };
    // The axis turns with radius 50 and the edge at +3.5, on the inside, with 46.5, so the edge's
    // curve is 46.5 * pi / 4 = 36.52 long. Across both ends that makes 30 + 36.52 + 21.21 = 87.73,
    // as (110, 30) counts by its nearest point on the edge. A remnant of 0.00005 beyond a vertex
    // is dropped, leaving 2 vertices, while one of 0.01 stays a segment of its own.
    const Case cases[] = {
        {"edge, along the straight to where the curve starts", "30,3.5", "0,3.5", "60,3.5",
         "60.00", 2},
        {"the same reversed", "30,3.5", "60,3.5", "0,3.5", "60.00", 2},
        {"edge, the curve alone", "30,3.5", "60,3.5", "92.880465,17.119535", "36.52", 2},
        {"the same reversed", "30,3.5", "92.880465,17.119535", "60,3.5", "36.52", 2},
        {"edge, to just short of the curve", "30,3.5", "0,3.5", "59.99,3.5", "59.99", 2},
        {"edge, to just into the curve", "30,3.5", "0,3.5", "60.01,3.5", "60.01", 3},
        {"edge, from a hair into the curve", "30,3.5", "60.00005,3.5", "0,3.5", "60.00", 2},
        {"edge, from a hair short of the curve", "30,3.5", "59.99995,3.5", "92.880465,17.119535",
         "36.52", 2},
        {"edge, across both ends of the curve", "30,3.5", "30,3.5", "110,30", "87.73", 4},
        {"axis, along the straight to the curve", "30,0", "0,0", "60,0", "60.00", 2},
        {"axis, reversed across the curve's start", "30,0", "95.355339,14.644661", "20,0",
         "79.27", 3},
        {"other edge, from the curve back", "30,-3.5", "60,-3.5", "0,-3.5", "60.00", 2},
        {"other edge, a stub of the curve", "30,-3.5", "60,-3.5", "60.01,-3.5", "0.01", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ": " + c.from + " to " + c.to);
        LoadSampleRoad();
        // The sample road has polylines of its own, so the marking is found as the one added at
        // the end.
        const std::size_t before = All<ZcDbPolyline>().size();
        Run(MarkScript(kP2A, 0, "pick " + std::string(c.curve) + "\n" + c.from + "\n" + c.to +
                                    "\n" + kDescribeAt));
        EXPECT_EQ(DescriptionTexts()["Length"], c.length);
        const std::vector<ZcDbObjectId> polylines = All<ZcDbPolyline>();
        ASSERT_EQ(polylines.size(), before + 1);
        const Section marked = Read(polylines.back());
        ASSERT_EQ(marked.vertices.size(), c.vertices);
        // Written as i + 1 < size() because size() - 1 would wrap round for an empty list.
        for (std::size_t i = 0; i + 1 < marked.vertices.size(); ++i) {
            EXPECT_GT(marked.vertices[i].point.distanceTo(marked.vertices[i + 1].point), 0.001)
                << "segment " << i;
            // The road turns left, so a bulge can only be positive, and part of an arc spans a
            // smaller angle and has a smaller bulge than the whole. The 1e-12 allows for rounding.
            const double bulge = marked.vertices[i].bulge;
            EXPECT_TRUE(bulge == 0.0 || (bulge > 0.0 && bulge <= arcBulge + 1e-12))
                << "segment " << i << " bulge " << bulge;
        }
        // The last vertex of an open polyline starts no segment, so no bulge of the curve may
        // remain on it.
        EXPECT_EQ(marked.vertices.back().bulge, 0.0);
    }
}

// On a ring the end is the start: Enter must still mean the whole ring, or from the first point
// on to the end, with the length painted.
TEST_F(LinesCommandTest, EnterOnAClosedCurveMarksTheWholeRingOrFromTheFirstPointOn)
{
    struct Case {
        const char* points;
        const char* length;
    };
    // A circle of radius 10 starts at (10, 0) and runs counter-clockwise.
    const Case cases[] = {
        {"enter\n", "62.83"},
        {"0,10\nenter\n", "47.12"},
        {"10,0\nenter\n", "62.83"},
    };
    // The whole ring is 20 * pi = 62.83. From (0, 10), a quarter of the way round, three quarters
    // are left: 47.12. At (10, 0) the first point is both start and end, and the result must be
    // the full ring and not zero.
    for (const Case& c : cases) {
        NewDrawing();
        Add(std::make_unique<ZcDbCircle>(ZcGePoint3d(0, 0, 0), ZcGeVector3d(0, 0, 1), 10));
        Run(MarkScript(kP2A, 0, std::string("pick 0,-10\n") + c.points + kDescribeAt));
        EXPECT_EQ(DescriptionTexts()["Length"], c.length) << c.points;
        // The ring made a polyline, and the marked section.
        const std::vector<ZcDbObjectId> polylines = All<ZcDbPolyline>();
        ASSERT_EQ(polylines.size(), 2u) << c.points;
        double length = 0.0;
        ZcDbObjectPointer<ZcDbCurve>(polylines[1], ZcDb::kForRead)->getLength(length);
        // Measures the drawn section as well, since the description could be right while the
        // geometry is not. Half a unit of the second decimal allows for the rounding of the text.
        EXPECT_NEAR(length, std::stod(c.length), 0.005) << c.points;
    }
}

TEST_F(LinesCommandTest, AClosedCurveKeepsOnlyTheSectionBetweenThePoints)
{
    Add(std::make_unique<ZcDbCircle>(ZcGePoint3d(0, 0, 0), ZcGeVector3d(0, 0, 1), 10));
    // The points lie at 30 and 150 degrees, (8.66, 5) and (-8.66, 5). The stretch between them is
    // 120 degrees, 20 * pi / 3 = 20.94, and not the longer way round through the circle's start.
    const double c = 10 * std::cos(kPi / 6);
    const std::string a = std::to_string(c) + ",5\n";
    const std::string b = std::to_string(-c) + ",5\n";
    Run(MarkScript(kP2A, 0, "pick 0,10\n" + a + b + kDescribeAt));
    EXPECT_EQ(DescriptionTexts()["Length"], "20.94");  // a third of the circle
    EXPECT_TRUE(All<ZcDbCircle>().empty());
    const std::vector<ZcDbObjectId> polylines = All<ZcDbPolyline>();
    ASSERT_EQ(polylines.size(), 2u);
    const Section marked = Read(polylines[1]);
    ASSERT_GE(marked.vertices.size(), 2u);
    // std::to_string writes six decimals, so the points themselves are only that exact.
    EXPECT_NEAR(marked.vertices.front().point.x, c, 1e-6);
    EXPECT_NEAR(marked.vertices.back().point.x, -c, 1e-6);
}

TEST_F(LinesCommandTest, APickedLineBecomesAPolylineWithItsProperties)
{
    auto line = std::make_unique<ZcDbLine>(ZcGePoint3d(0, 0, 0), ZcGePoint3d(30, 0, 0));
    line->setColorIndex(3);
    line->setLineWeight(50);
    Add(std::move(line));
    // The esc declines the description; only the two polylines matter here.
    Run(MarkScript(kP2A, 0, "pick 15,0\nenter\nesc\n"));
    const std::vector<ZcDbObjectId> polylines = All<ZcDbPolyline>();
    ASSERT_EQ(polylines.size(), 2u);
    // Both the converted curve and the marked copy have to carry the colour and line weight of the
    // line.
    for (const ZcDbObjectId id : polylines) {
        ZcDbObjectPointer<ZcDbPolyline> polyline(id, ZcDb::kForRead);
        EXPECT_EQ(polyline->colorIndex(), 3);
        EXPECT_EQ(polyline->lineWeight(), 50);
    }
}

TEST_F(LinesCommandTest, DoubleContinuousReplacesTheSectionByTwoLines)
{
    AddPolyline({{{0, 0}}, {{25, 0}}});
    Run(MarkScript(kP4, 0, "pick 10,0\nenter\nesc\n"));
    const std::vector<ZcDbObjectId> polylines = All<ZcDbPolyline>();
    ASSERT_EQ(polylines.size(), 3u);  // the curve and the pair; the section is erased
    const Section first = Read(polylines[1]);
    const Section second = Read(polylines[2]);
    // Each line lies 0.24 from the curve. Checking the distance of 0.48 together with the 0.24
    // below proves that the lines are on opposite sides, which the absolute values alone would
    // not.
    EXPECT_NEAR(std::abs(first.vertices[0].point.y - second.vertices[0].point.y), 0.48, 1e-9);
    for (const Section& line : {first, second}) {
        EXPECT_NEAR(std::abs(line.vertices[0].point.y), 0.24, 1e-9);
        EXPECT_EQ(line.width, 0.12);
        EXPECT_EQ(line.linetype, "Continuous");
        EXPECT_TRUE(line.plinegen);
    }
}

TEST_F(LinesCommandTest, TheDashedSideOfP3AIsTheLineNearerThePoint)
{
    // Travel along +X: the positive offset lies on the right, at y = -0.24.
    struct Case {
        const char* side;
        const char* atMinus024;  // the line at y = -0.24
        const char* atPlus024;
    };
    const Case cases[] = {
        {"10,3", "Continuous", "P-6"},
        {"10,-3", "P-6", "Continuous"},
        {"10,0", "P-6", "Continuous"},  // a tie: the positive offset
    };
    for (const Case& c : cases) {
        NewDrawing();
        AddPolyline({{{0, 0}}, {{25, 0}}});
        // For this type one more point is asked for after the section: the side on which the
        // dashed line goes.
        Run(MarkScript(kP3A, 0, "pick 10,0\nenter\n" + std::string(c.side) + "\nesc\n"));
        const std::vector<ZcDbObjectId> polylines = All<ZcDbPolyline>();
        ASSERT_EQ(polylines.size(), 3u);
        // Keyed by whether the line lies above the curve, so the check does not depend on which
        // line of the pair was drawn first.
        std::map<bool, std::string> byside;
        for (const ZcDbObjectId id : {polylines[1], polylines[2]}) {
            const Section line = Read(id);
            byside[line.vertices[0].point.y > 0] = line.linetype;
        }
        EXPECT_EQ(byside[false], c.atMinus024) << c.side;
        EXPECT_EQ(byside[true], c.atPlus024) << c.side;
    }
}

TEST_F(LinesCommandTest, StopLinesOfShapesHaveNoWidthAndTheirLinetypeLoaded)
{
    for (const int row : {18, 21}) {
        NewDrawing();
        AddPolyline({{{0, 0}}, {{25, 0}}});
        Run(MarkScript(row, 0, "pick 10,0\nenter\nesc\n"));
        const Section marked = Read(All<ZcDbPolyline>()[1]);
        EXPECT_EQ(marked.width, 0.0) << row;
        EXPECT_EQ(marked.linetype, row == 18 ? "P-13" : "P-25");
        // A name on the polyline is not enough: the linetype must also have its record in the
        // drawing's table.
        ZcDbObjectPointer<ZcDbLinetypeTable> linetypes(drawing->linetypeTableId(), ZcDb::kForRead);
        EXPECT_TRUE(linetypes->has(marked.linetype));
    }
}

// What ezdxf's audit finds in the saved drawing, one line per error; empty when nothing.
std::string AuditErrors(const ZcDbDatabase& drawing, const std::string& name)
{
    const std::string path = (std::filesystem::temp_directory_path() /
                              (name + "-" + std::to_string(getpid()) + ".dxf")).string();
    // A failed write comes back as text too, so a caller expecting an empty string sees it as an
    // error.
    if (const Error error = writeDxfFile(drawing, path); error.failed())
        return error.text();
    // The path reaches Python as an argument and so needs no quoting inside the script. The 2>&1
    // brings a Python traceback into the result, so an audit that breaks off does not look like
    // one that found nothing.
    const std::string command =
        "/usr/bin/python3 -c 'import sys, ezdxf; [print(e.message) for e in "
        "ezdxf.readfile(sys.argv[1]).audit().errors]' " + path + " 2>&1";
    // Closed with pclose when the function returns; a null pipe is not passed to it.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string out;
    char buffer[512];
    while (pipe && fgets(buffer, sizeof buffer, pipe.get()))
        out += buffer;
    std::filesystem::remove(path);
    return out;
}

TEST_F(LinesCommandTest, ALinetypeThatCannotBeLoadedIsNotSetAndTheUserIsToldOnce)
{
    // An installation folder without its linetype file.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("marvo-no-lin-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path registry = folder / "marvo.reg";
    std::ofstream(registry) << "[SOFTWARE\\VESKOR\\Marvo]\n\"Path\"=\"" << folder.string()
                            << "\"\n";
    // Replaces the folder the fixture named, for the rest of this test.
    setenv("MARVO_REGISTRY", registry.c_str(), 1);
    struct Case {
        int row;
        const char* picks;
        const char* missing;
    };
    const Case cases[] = {
        {0, "pick 10,0\nenter\nesc\n", "P-1A"},
        // The pair's dashed line cannot have its linetype: both lines stay as they were.
        {kP3A, "pick 10,0\nenter\n10,3\nesc\n", "P-6"},
    };
    for (const Case& c : cases) {
        NewDrawing();
        AddPolyline({{{0, 0}}, {{25, 0}}});
        const ScriptRun run = Run(MarkScript(c.row, 0, c.picks));
        // Exactly one message is expected, for a pair of lines as well as for a single one.
        EXPECT_EQ(Occurrences(run.transcript, "\nThe linetype " + std::string(c.missing) +
                                                  " cannot be loaded from " + (folder / "Marvo.lin").string() +
                                                  ": the line keeps the linetype it had."),
                  1)
            << run.transcript;
        const std::vector<ZcDbObjectId> polylines = All<ZcDbPolyline>();
        ASSERT_GE(polylines.size(), 2u) << c.missing;
        // Starts at 1 to pass over the picked curve and look only at what was drawn.
        for (std::size_t i = 1; i < polylines.size(); ++i)
            EXPECT_NE(Read(polylines[i]).linetype, c.missing);
        // The saved file must stand up to a reader of its own, not only look right in memory.
        EXPECT_EQ(AuditErrors(*drawing, "no-linetype"), "") << c.missing;
    }
    std::filesystem::remove_all(folder);
}

TEST_F(LinesCommandTest, TheDescriptionCarriesLengthAreaAndDestination)
{
    struct Case {
        const char* plugin;
        std::map<std::string, std::string> texts;
    };
    // From (5, 0) to (30, 0) is 25 of the curve's 40, and 25 * 0.20 gives an area of 5.00.
    // Destination 2 is the temporary one. The tags depend on the plug-in's language, and comparing
    // whole maps also catches a tag too many.
    const Case cases[] = {
        {MARVO_PLUGIN_EN,
         {{"Symbol", "P-3A"}, {"Length", "25.00"}, {"Area", "5.00"}, {"Area_of_rm", "0.20"},
          {"Destination", "Temp."}}},
        {MARVO_PLUGIN_PL,
         {{"Symbol", "P-3A"}, {"Długość", "25.00"}, {"Powierzchnia", "5.00"},
          {"Powierzchnia_na_mb", "0.20"}, {"Stan", "Tymc."}}},
    };
    for (const Case& c : cases) {
        NewDrawing();
        AddPolyline({{{0, 0}}, {{40, 0}}});
        // After the two ends, 10,1 gives the dashed side and the last two points the description
        // line.
        Run(MarkScript(kP3A, 2, "pick 10,0\n5,0\n30,0\n10,1\n20,5\n30,5\nenter\n"), c.plugin);
        EXPECT_EQ(DescriptionTexts(), c.texts) << c.plugin;
    }
}

TEST_F(LinesCommandTest, GroupsTheMarkingWhenTheSettingsAskForIt)
{
    struct Case {
        int row;
        bool groupingOff;
        std::size_t members;  // of the one group
    };
    const Case cases[] = {
        {kP2A, false, 3},  // section, description line, block
        {kP4, false, 2},   // description line, block
        {kP2A, true, 0},
    };
    for (const Case& c : cases) {
        NewDrawing();
        // The settings have to be in the drawing before the command runs.
        if (c.groupingOff)
            GroupingOff();
        AddPolyline({{{0, 0}}, {{25, 0}}});
        Run(MarkScript(c.row, 0, "pick 10,0\nenter\n20,5\n30,5\nenter\n"));
        const auto groups = Groups();
        if (c.groupingOff) {
            EXPECT_TRUE(groups.empty());
            // There is no group to look into, and the checks below require one.
            continue;
        }
        ASSERT_EQ(groups.size(), 1u) << c.row;
        EXPECT_EQ(groups[0].size(), c.members) << c.row;
        EXPECT_EQ(All<ZcDbBlockReference>().size(), 1u);
    }
}

TEST_F(LinesCommandTest, ARefusedDescriptionLineLeavesTheMarkedLine)
{
    // Refused at its first point: no block, no group.
    AddPolyline({{{0, 0}}, {{25, 0}}});
    // The esc answers the first point of the description, after the section has already been
    // drawn, and must not undo it.
    Run(MarkScript(kP2A, 0, "pick 10,0\nenter\nesc\n"));
    EXPECT_EQ(All<ZcDbPolyline>().size(), 2u);
    EXPECT_TRUE(All<ZcDbBlockReference>().empty());
    EXPECT_TRUE(Groups().empty());

    // Refused at its second point: no description line; the block at its first point.
    NewDrawing();
    AddPolyline({{{0, 0}}, {{25, 0}}});
    Run(MarkScript(kP2A, 0, "pick 10,0\nenter\n20,5\nesc\n"));
    EXPECT_EQ(All<ZcDbPolyline>().size(), 2u);
    const std::vector<ZcDbObjectId> references = All<ZcDbBlockReference>();
    ASSERT_EQ(references.size(), 1u);
    ZcDbObjectPointer<ZcDbBlockReference> reference(references[0], ZcDb::kForRead);
    // The one point given, (20, 5), becomes the place of the block.
    EXPECT_EQ(reference->position(), ZcGePoint3d(20, 5, 0));
    ASSERT_EQ(Groups().size(), 1u);
    EXPECT_EQ(Groups()[0].size(), 2u);  // the section and the block
}

TEST_F(LinesCommandTest, TheNextDialogOpensOnTheLastLineTypeAndDestination)
{
    AddPolyline({{{0, 0}}, {{25, 0}}});
    // The fifth line type and Temporary, closed; then drawn without choosing anything.
    Run("M_Linie\ndialog select 8024 4\ndialog select 8031 2\ndialog click 2\n"
        "M_Linie\ndialog click 8023\npick 10,0\nenter\n20,5\nenter\ndialog click 2\n");
    const Section marked = Read(All<ZcDbPolyline>()[1]);
    // Row 4 is P-1E. The first dialog was closed without drawing, so the choices must be kept on
    // closing and not only on drawing. Both commands run in one script, and so in one run.
    EXPECT_EQ(marked.linetype, "P-1E");
    EXPECT_EQ(DescriptionTexts()["Destination"], "Temp.");
}

TEST_F(LinesCommandTest, NothingPickedDrawsNothingAndTheDialogComesBack)
{
    AddPolyline({{{0, 0}}, {{25, 0}}});
    // The point is far from the curve. Run also checks that the script completed, which takes a
    // dialog that is open again for the closing click.
    const ScriptRun run = Run(MarkScript(kP2A, 0, "pick 100,100\n"));
    EXPECT_NE(run.transcript.find("Error selecting the entity!"), std::string::npos) << run.transcript;
    EXPECT_EQ(All<ZcDbPolyline>().size(), 1u);
}

// Points that mark no stretch say so and draw nothing; the dialog is back for the next try.
TEST_F(LinesCommandTest, CoincidingPointsSayWhyAndDrawNothing)
{
    struct Case {
        const char* plugin;
        const char* picks;
        const char* message;
    };
    const char* const english =
        "\nThe two points coincide on the curve and mark no stretch: nothing drawn.";
    const char* const polish =
        "\nOba punkty pokrywają się na krzywej i nie wyznaczają odcinka: nic nie narysowano.";
    const Case cases[] = {
        {MARVO_PLUGIN_EN, "10,0\n10,0\n", english},
        {MARVO_PLUGIN_PL, "10,0\n10,0\n", polish},
        // Two picks off the curve with one closest point.
        {MARVO_PLUGIN_EN, "10,3\n10,-2\n", english},
        // The first point at the curve's end, and Enter: from the end to the end.
        {MARVO_PLUGIN_EN, "25,0\nenter\n", english},
    };
    for (const Case& c : cases) {
        NewDrawing();
        AddPolyline({{{0, 0}}, {{25, 0}}});
        // The click of MarkScript starts the failing try, and the second click on 8023 starts
        // another from the same dialog, with points 15 apart that must work.
        const ScriptRun run =
            Run(MarkScript(kP2A, 0, std::string("pick 10,0\n") + c.picks +
                                        "dialog click 8023\npick 10,0\n5,0\n20,0\n" +
                                        kDescribeAt),
                c.plugin);
        // Once and no more: the second try must not repeat the message.
        EXPECT_EQ(Occurrences(run.transcript, c.message), 1) << c.picks << run.transcript;
        // The curve and the one section of the second try.
        const std::vector<ZcDbObjectId> polylines = All<ZcDbPolyline>();
        // A third polyline would mean that the failing try had drawn something after all.
        ASSERT_EQ(polylines.size(), 2u) << c.picks;
        EXPECT_EQ(Read(polylines[1]).vertices.size(), 2u) << c.picks;
        EXPECT_EQ(All<ZcDbBlockReference>().size(), 1u) << c.picks;
    }
}

TEST_F(LinesCommandTest, APairThatCannotBeDrawnLeavesTheSectionWithAMessage)
{
    // A half circle of radius 0.2: the inner line of a pair would have no radius left.
    AddPolyline({{{0, 0}, 1}, {{0.4, 0}}});
    // The lines of a pair lie 0.24 from the section, so the inner one would need a radius of 0.2 -
    // 0.24 = -0.04. The pick is the lowest point of the half circle.
    const ScriptRun run = Run(MarkScript(kP4, 0, "pick 0.2,-0.2\nenter\n1,1\nenter\n"));
    EXPECT_NE(run.transcript.find("The two parallel lines cannot be drawn here"), std::string::npos)
        << run.transcript;
    const std::vector<ZcDbObjectId> polylines = All<ZcDbPolyline>();
    ASSERT_EQ(polylines.size(), 2u);  // the curve and its marked section, no lines of a pair
    // The section stays as a single line with the width of the chosen type, and it is still
    // described and grouped.
    EXPECT_EQ(Read(polylines[1]).width, 0.12);
    ASSERT_EQ(Groups().size(), 1u);
    EXPECT_EQ(Groups()[0].size(), 2u);  // the section and the block
}

// An S-bend of radius 0.2: each half of a pair's line comes out only on its outer side.
TEST_F(LinesCommandTest, APairWhoseOffsetWouldCoverOnlyPartOfTheSectionLeavesItSingle)
{
    // The bulges of 1 and -1 bend to opposite sides, so the inner side of the first half is the
    // outer side of the second. Either line of a pair would have a radius of 0.44 in one half and
    // none in the other.
    AddPolyline({{{0, 0}, 1}, {{0.4, 0}, -1}, {{0.8, 0}}});
    const ScriptRun run = Run(MarkScript(kP4, 0, "pick 0.2,-0.2\nenter\n1,1\nenter\n"));
    EXPECT_NE(run.transcript.find("The two parallel lines cannot be drawn here"), std::string::npos)
        << run.transcript;
    const std::vector<ZcDbObjectId> polylines = All<ZcDbPolyline>();
    // Neither line may be drawn in part: the section itself has to remain, with its own width.
    ASSERT_EQ(polylines.size(), 2u);  // the curve and its marked section, no lines of a pair
    EXPECT_EQ(Read(polylines[1]).width, 0.12);
}

}  // namespace
