/*
 * Checks that point prompts take and return world coordinates while the user works in a rotated
 * system. The editor's answers and recorded base points are in user coordinates, so both
 * directions of the conversion can be seen.
 */
#include "marvo/toolkit/point_input.h"

#include <gtest/gtest.h>

#include <numbers>

#include "platform/ed/ucs.h"
#include "tests/marvo/toolkit/scripted_editor.h"

namespace {

// Compares with a small tolerance because a rotation by pi / 2 leaves rounding residue in floating
// point.
void ExpectNear(const ZcGePoint3d& actual, const ZcGePoint3d& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-12);
    EXPECT_NEAR(actual.y, expected.y, 1e-12);
    EXPECT_NEAR(actual.z, expected.z, 1e-12);
}

TEST(GetPointUcs, ReturnsWorldPointsUnderARotatedUserSystem)
{
    ScriptedEditor editor;
    zcedSetCurrentUCS(ZcGeMatrix3d::rotation(std::numbers::pi / 2, ZcGeVector3d::kZAxis));
    editor.Point(1, 0);
    ZcGePoint3d point;
    ASSERT_EQ(GetPointUcs(point, ZcGePoint3d(0, 2, 0), "\nPoint"), RTNORM);
    // The user's x axis points along world y, so the typed (1, 0) is world (0, 1), and the world
    // base (0, 2) is shown as (2, 0).
    ExpectNear(point, {0, 1, 0});
    // The rubber band starts at the base as the user sees it.
    ASSERT_TRUE(editor.requests[0].base.has_value());
    ExpectNear(*editor.requests[0].base, {2, 0, 0});
}

TEST(GetPointUcs, LeavesThePointOnEnterOrCancel)
{
    ScriptedEditor editor;
    editor.Enter().Cancel();
    ZcGePoint3d point(7, 8, 9);
    EXPECT_EQ(GetPointUcs(point, std::nullopt, "\nPoint"), RTERROR);
    EXPECT_EQ(GetPointUcs(point, std::nullopt, "\nPoint"), RTERROR);
    ExpectNear(point, {7, 8, 9});
}

TEST(GetPointById, ShowsThePromptOfTheStringTable)
{
    ScriptedEditor editor;
    editor.Point(3, 4);
    ZcGePoint3d point;
    EXPECT_EQ(GetPointById(point, std::nullopt, 8023), RTNORM);
    EXPECT_EQ(editor.requests[0].prompt, "\nPick insertion point");
    EXPECT_FALSE(editor.requests[0].base.has_value());
}

}  // namespace
