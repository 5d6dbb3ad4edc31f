/*
 * Checks two measurements on lines built in memory, without a drawing: the width of the extents
 * and whether two points are a line's ends.
 */
#include "marvo/toolkit/entity_measures.h"

#include <gtest/gtest.h>

#include "platform/db/line.h"

namespace {

TEST(ExtentsWidth, IsTheXSpanOfTheExtents)
{
    EXPECT_DOUBLE_EQ(ExtentsWidth(ZcDbLine({7, 1, 0}, {2, 9, 0})), 5.0);
}

TEST(LineHasEnds, JoinsThePointsInEitherDirectionWithinTheTolerance)
{
    const ZcDbLine line({0, 0, 0}, {10, 0, 0});
    struct Case {
        ZcGePoint3d p, q;
        bool joins;
    };
    // An offset of 0.00009 still joins but 0.0001 does not, so the limit itself is excluded. One
    // point given twice cannot stand for both ends.
    const Case cases[] = {
        {{0, 0, 0}, {10, 0, 0}, true},
        {{10, 0, 0}, {0, 0, 0}, true},
        {{0, 0.00009, 0}, {10, 0, 0}, true},
        {{0, 0.0001, 0}, {10, 0, 0}, false},
        {{0, 0, 0}, {0, 0, 0}, false},
        {{5, 0, 0}, {10, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LineHasEnds(line, c.p, c.q), c.joins) << c.p.y << " " << c.p.x;
}

}  // namespace
