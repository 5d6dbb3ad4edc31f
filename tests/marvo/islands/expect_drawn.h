/*
 * Checks polylines in the drawing against the built ones with exact comparison, so that writing
 * them may not alter a coordinate or bulge even by rounding.
 */
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "marvo/islands/island_build.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"

// The drawn polylines are the built ones, in their order, vertex for vertex.
inline void ExpectDrawn(const std::vector<ZcDbObjectId>& ids, const IslandPolylines& built)
{
    // The count is asserted so that ids[i] below stays in range. ASSERT returns from this helper
    // only; the calling test carries on.
    ASSERT_EQ(ids.size(), built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
        ZcDbObjectPointer<ZcDbPolyline> polyline(ids[i], ZcDb::kForRead);
        ASSERT_TRUE(polyline);
        EXPECT_EQ(polyline->isClosed(), built[i].closed);
        ASSERT_EQ(polyline->numVerts(), built[i].vertices.size());
        for (std::size_t v = 0; v < built[i].vertices.size(); ++v) {
            const ZcDbPolyline::Vertex& vertex = polyline->vertices()[v];
            EXPECT_EQ(vertex.point, built[i].vertices[v].point);
            EXPECT_EQ(vertex.bulge, built[i].vertices[v].bulge);
            EXPECT_EQ(vertex.startWidth, -1.0);
            EXPECT_EQ(vertex.endWidth, -1.0);
        }
    }
}
