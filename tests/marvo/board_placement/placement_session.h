#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "marvo/boards/sign_board.h"
#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/model_space.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/script/scripted_dialog_driver.h"
#include "tests/marvo/ui/plan_content.h"
#include "tests/marvo/ui/plan_session.h"

// Picks the road axis along +x and the post at (100, 50), then draws the leader up to (100, 80)
// and along +x to (130, 80).
inline constexpr const char* kAxisAndPost = "0,0\n10,0\n100,50\n";
inline constexpr const char* kSignScript = "0,0\n10,0\n100,50\n100,80\n130,80\nenter\n";

// The point where the leader of kSignScript ends.
inline const ZcGePoint3d kLeaderEnd(130, 80, 0);

// A new drawing whose points are picked from a script, with the source tree's installation
// folder, and board blocks of the test's own.
class PlacementSession : public PlanSession<ScriptedDialogDriver> {
public:
    using PlanSession::PlanSession;

    // Model space without what was erased.
    std::vector<ZcDbObjectId> LiveModelSpace() const
    {
        std::vector<ZcDbObjectId> live;
        for (const ZcDbObjectId id : ModelSpace()) {
            if (const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead); entity)
                live.push_back(id);
        }
        return live;
    }

    static ZcDbExtents ExtentsOf(ZcDbObjectId id)
    {
        ZcDbExtents extents;
        const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
        entity->getGeomExtents(extents);
        return extents;
    }
};

// A place-name board whose block, like the drawn ones, spans x -500..500 and y 0..530 with its
// origin at the middle of the bottom edge.
inline SignBoard PlaceNameBoard()
{
    SignBoard board(BoardType::E17a);
    board.SetBoardText("Gdynia");
    plan::DefineRectangleBlock(board.blockName, {-500, 0}, {500, 530});
    return board;
}

// A Huge direction board 1000 long from its square end at x = 0 to its tip, 650 high.
inline SignBoard DirectionBoard(bool pointsLeft)
{
    SignBoard board(BoardType::E5);
    board.pointsLeft = pointsLeft;
    board.SetBoardSize('W');
    board.SetBoardText("Gdynia");
    const double tip = pointsLeft ? -1000 : 1000;
    plan::DefineRectangleBlock(board.blockName, {std::min(0.0, tip), -325},
                                 {std::max(0.0, tip), 325});
    return board;
}

constexpr double kTolerance = 1e-9;

// The angle points the way of `degrees`, whatever turn it is written in.
inline void ExpectAngle(double angle, double degrees)
{
    const double expected = degrees * std::numbers::pi / 180;
    EXPECT_NEAR(std::cos(angle), std::cos(expected), kTolerance) << "angle " << angle;
    EXPECT_NEAR(std::sin(angle), std::sin(expected), kTolerance) << "angle " << angle;
}

inline void ExpectBox(const ZcDbExtents& box, const ZcGePoint2d& low, const ZcGePoint2d& high)
{
    EXPECT_NEAR(box.minPoint().x, low.x, kTolerance);
    EXPECT_NEAR(box.minPoint().y, low.y, kTolerance);
    EXPECT_NEAR(box.maxPoint().x, high.x, kTolerance);
    EXPECT_NEAR(box.maxPoint().y, high.y, kTolerance);
}

inline void ExpectPoint(const ZcGePoint3d& point, const ZcGePoint3d& expected)
{
    EXPECT_NEAR(point.x, expected.x, kTolerance);
    EXPECT_NEAR(point.y, expected.y, kTolerance);
    EXPECT_NEAR(point.z, expected.z, kTolerance);
}
