#pragma once

#include <numbers>
#include <vector>

#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/db/ocs.h"
#include "platform/db/polyline.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/ucs.h"
#include "platform/script/script_runner.h"
#include "tests/commands/command_case.h"

// Two user systems a script turns to by name, for what is drawn in them (each run starts in the
// world system):
//   TURNUCS  turned a quarter about z, origin (100, 50, 0): user (x, y, z) is world (100 - y, 50 + x, z)
//   FLIPUCS  turned a half about x, origin (10, 0, 2): user (x, y, z) is world (10 + x, -y, 2 - z),
//            its normal (0, 0, -1)
inline void TurnUserSystem()
{
    zcedSetCurrentUCS(ZcGeMatrix3d::translation({100, 50, 0}) *
                      ZcGeMatrix3d::rotation(std::numbers::pi / 2, ZcGeVector3d::kZAxis));
}

inline void FlipUserSystem()
{
    zcedSetCurrentUCS(ZcGeMatrix3d::translation({10, 0, 2}) *
                      ZcGeMatrix3d::rotation(std::numbers::pi, ZcGeVector3d::kXAxis));
}

inline void RegisterUserSystems()
{
    zcedRegCmds()->addCommand("TEST_UCS", "TURNUCS", "TURNUCS", ZCRX_CMD::MODAL, TurnUserSystem);
    zcedRegCmds()->addCommand("TEST_UCS", "FLIPUCS", "FLIPUCS", ZCRX_CMD::MODAL, FlipUserSystem);
}

// The normals of what is drawn in the world system or in TURNUCS, and in FLIPUCS.
inline const ZcGeVector3d kUp(0, 0, 1), kDown(0, 0, -1);

struct WorldVertex {
    ZcGePoint3d point;
    double bulge = 0.0;
};

struct WorldPolyline {
    std::vector<WorldVertex> vertices;
    bool closed = false;
    ZcGeVector3d normal;
};

// The polylines of model space with their vertices in world coordinates.
inline std::vector<WorldPolyline> PolylinesOf(const ZcDbDatabase& drawing)
{
    std::vector<WorldPolyline> polylines;
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(), ZcDb::kForRead);
    for (const ZcDbObjectId id : modelSpace->entityIds()) {
        const ZcDbObjectPointer<ZcDbPolyline> polyline(id, ZcDb::kForRead);
        if (polyline.openStatus() != Zcad::eOk)
            continue;
        WorldPolyline world{{}, polyline->isClosed(), polyline->normal()};
        const ZcGeMatrix3d toWorld = OcsToWcs(polyline->normal());
        for (const ZcDbPolyline::Vertex& v : polyline->vertices())
            world.vertices.push_back({toWorld * ZcGePoint3d(v.point.x, v.point.y, polyline->elevation()), v.bulge});
        polylines.push_back(world);
    }
    return polylines;
}

inline void ExpectSamePolyline(const WorldPolyline& actual, const WorldPolyline& expected)
{
    EXPECT_EQ(actual.closed, expected.closed);
    EXPECT_TRUE(actual.normal.isEqualTo(expected.normal, 1e-12));
    ASSERT_EQ(actual.vertices.size(), expected.vertices.size());
    for (std::size_t i = 0; i < actual.vertices.size(); ++i) {
        EXPECT_TRUE(actual.vertices[i].point.isEqualTo(expected.vertices[i].point, 1e-12))
            << "vertex " << i << " at " << actual.vertices[i].point.x << "," << actual.vertices[i].point.y << ","
            << actual.vertices[i].point.z;
        EXPECT_NEAR(actual.vertices[i].bulge, expected.vertices[i].bulge, 1e-12) << "bulge " << i;
    }
}

// A script that draws polylines, and what it must draw.
struct PolylineCase {
    const char* name;
    const char* plugin;  // the build whose words the host speaks; none: English
    const char* script;
    std::vector<WorldPolyline> polylines;
    const char* shown = "";  // a part of the command window
    // Drawn as it grew and erased again by Undo: a step of undo that leaves nothing.
    bool tookBack = false;
};

// Runs the case's script on a new drawing, the user systems above at hand, and checks the
// polylines it drew, what it showed and its one step of undo.
inline void ExpectPolylinesDrawn(const PolylineCase& c)
{
    RegisterUserSystems();
    ZcDbDatabase drawing;
    const ScriptRun run = RunCommandCase(drawing, c.script, c.plugin);
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    const std::vector<WorldPolyline> polylines = PolylinesOf(drawing);
    ASSERT_EQ(polylines.size(), c.polylines.size()) << run.transcript;
    for (std::size_t i = 0; i < polylines.size(); ++i)
        ExpectSamePolyline(polylines[i], c.polylines[i]);
    ExpectShownAndOneStep(drawing, run, c.shown, !c.polylines.empty() || c.tookBack);
}
