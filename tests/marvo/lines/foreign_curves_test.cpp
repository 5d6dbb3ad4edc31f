// Marking lines on curves as other programs draw them: mirrored arcs, edges at an elevation and
// old-style polylines (drawings made by data/make_foreign_curves.py).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/script/script_runner.h"

namespace {

// Each test loads a drawing, marks one curve through Mark and then looks at the drawing itself, so
// Load has to come before the other helpers.
class ForeignCurvesTest : public testing::Test {
protected:
    ForeignCurvesTest()
    {
        const std::filesystem::path registry =
            std::filesystem::temp_directory_path() /
            ("marvo-foreign-" + std::to_string(getpid()) + ".reg");
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before the variable below names it. The process id in its name keeps test
        // processes running side by side apart.
        std::ofstream(registry) << "[SOFTWARE\\VESKOR\\Marvo]\n\"Path\"=\"" MARVO_SOURCE_DIR
                                   "/install\"\n";
        setenv("MARVO_REGISTRY", registry.c_str(), 1);
    }

    void Load(const std::string& name)
    {
        auto loaded = readDxfFile(MARVO_SOURCE_DIR "/tests/marvo/lines/data/" + name);
        // A fatal assertion needs a function returning void, which is why the drawing goes into
        // the member instead of being returned.
        ASSERT_TRUE(loaded.ok()) << name;
        drawing = std::move(*loaded);
    }

    // Marks the P-2A line with the picks given and closes the dialog.
    std::string Mark(const std::string& picks)
    {
        // The picks must end with a line break, or the closing click would run into the last of
        // them. Row 5 of list 8024 is P-2A, and the click on 8023 starts the drawing.
        const ScriptRun run = RunScript(
            *drawing,
            "M_Linie\ndialog select 8024 5\ndialog select 8031 0\ndialog click 8023\n" + picks +
                "dialog click 2\n",
            {.plugins = {MARVO_PLUGIN_EN}});
        EXPECT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
        return run.transcript;
    }

    std::vector<ZcDbObjectId> Polylines()
    {
        // Old-style polylines are not ZcDbPolyline and do not count here; a curve appears once the
        // command has turned it into one.
        std::vector<ZcDbObjectId> found;
        ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing->modelSpaceId(), ZcDb::kForRead);
        for (const ZcDbObjectId id : modelSpace->entityIds())
            if (!id.isErased() && ZcDbObjectPointer<ZcDbPolyline>(id, ZcDb::kForRead))
                found.push_back(id);
        return found;
    }

    // The length the description block gives, empty when nothing was described.
    std::string DescribedLength()
    {
        ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing->modelSpaceId(), ZcDb::kForRead);
        for (const ZcDbObjectId id : modelSpace->entityIds()) {
            ZcDbObjectPointer<ZcDbBlockReference> reference(id, ZcDb::kForRead);
            if (!reference)
                continue;
            for (const ZcDbObjectId attributeId : reference->attributeIds()) {
                ZcDbObjectPointer<ZcDbAttribute> attribute(attributeId, ZcDb::kForRead);
                // The tag is that of the English plug-in, the one Mark loads.
                if (attribute->tag() == "Length")
                    return attribute->textString();
            }
        }
        return {};
    }

    // Null until Load has succeeded.
    std::unique_ptr<ZcDbDatabase> drawing;
};

void ExpectEnds(ZcDbObjectId id, const ZcGePoint3d& start, const ZcGePoint3d& end)
{
    // The pointer is null for an id of another class, and the assertion ends the check before it
    // is used.
    ZcDbObjectPointer<ZcDbPolyline> polyline(id, ZcDb::kForRead);
    ASSERT_TRUE(polyline);
    ZcGePoint3d first, last;
    polyline->getStartPoint(first);
    polyline->getEndPoint(last);
    EXPECT_TRUE(first.isEqualTo(start, 1e-6)) << first.x << ", " << first.y << ", " << first.z;
    EXPECT_TRUE(last.isEqualTo(end, 1e-6)) << last.x << ", " << last.y << ", " << last.z;
}

TEST_F(ForeignCurvesTest, WholeCurvesAreMarkedWhereThePlanShowsThem)
{
    struct Case {
        const char* drawing;
        const char* pick;
        const char* length;
        ZcGePoint3d start, end;
    };
    // The first length is a quarter circle of radius 5 about (-10, 0): 5 * pi / 2 = 7.85, picked
    // at its middle, 45 degrees up. The last is 20 + 5 * pi = 35.71, ending at (20, 10), a
    // diameter above the end of the straight.
    const Case cases[] = {
        // An arc whose normal is (0, 0, -1), mirrored in plan: not its mirror image.
        {"mirrored_arc.dxf", "-13.5355,3.5355", "7.85", {-15, 0, 0}, {-10, 5, 0}},
        // Picked in plan, under the edge drawn at 7.5.
        {"elevated_line.dxf", "15,0", "30.00", {0, 0, 7.5}, {30, 0, 7.5}},
        // An old-style 2-D polyline: 20 straight and a half circle of radius 5.
        {"old_polylines.dxf", "10,0", "35.71", {0, 0, 0}, {20, 10, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drawing);
        Load(c.drawing);
        // The whole curve, described at 40,-10.
        const std::string transcript =
            Mark("pick " + std::string(c.pick) + "\nenter\n40,-10\nenter\n");
        EXPECT_EQ(transcript.find("Error"), std::string::npos) << transcript;
        EXPECT_EQ(DescribedLength(), c.length);
        // The curve, now a polyline, and its marked copy.
        const std::vector<ZcDbObjectId> polylines = Polylines();
        // The checks below index both entries, so the count has to be fatal.
        ASSERT_EQ(polylines.size(), 2u);
        ExpectEnds(polylines[0], c.start, c.end);
        ExpectEnds(polylines[1], c.start, c.end);
    }
}

TEST_F(ForeignCurvesTest, AnOldThreeDimensionalPolylineSaysWhyItCannotBeUsed)
{
    Load("old_polylines.dxf");
    // Nothing follows the pick but the closing click of Mark, so the run completes only if the
    // dialog is back after the refusal.
    const std::string transcript = Mark("pick 10,50\n");
    EXPECT_NE(transcript.find("The object picked is not a line, arc, circle or 2-D polyline: it "
                              "cannot be used."),
              std::string::npos)
        << transcript;
    // The refused pick must not convert anything either, neither the 3-D polyline nor the 2-D one
    // in the same drawing.
    EXPECT_TRUE(Polylines().empty());
    EXPECT_EQ(DescribedLength(), "");
}

}  // namespace
