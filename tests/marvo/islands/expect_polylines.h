/*
 * Unwraps an island build and compares its polylines with expected figures written by hand.
 * PolylinesOf turns a failure into a test failure, and its result then goes to ExpectPolylines or
 * to a test's own loop.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "marvo/islands/island_build.h"

struct ExpectedVertex {
    double x, y, bulge;
};

struct ExpectedPolyline {
    std::vector<ExpectedVertex> vertices;
    bool closed;
};

// The polylines of a build that must succeed; none when it failed.
inline IslandPolylines PolylinesOf(const IslandBuild& build)
{
    if (const auto* failure = std::get_if<IslandFailure>(&build)) {
        ADD_FAILURE() << "no room, message " << IslandFailureMessageId(*failure);
        // The test goes on after ADD_FAILURE, so callers that index the result must check its size
        // first.
        return {};
    }
    return std::get<IslandPolylines>(build);
}

// Coordinates to four decimals and bulges to six, as the plans print them.
inline void ExpectPolylines(const IslandPolylines& actual,
                            const std::vector<ExpectedPolyline>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // The traces add the polyline and vertex number to a failure message, which otherwise
        // would show only the two values.
        SCOPED_TRACE("polyline " + std::to_string(i));
        EXPECT_EQ(actual[i].closed, expected[i].closed);
        ASSERT_EQ(actual[i].vertices.size(), expected[i].vertices.size());
        for (std::size_t v = 0; v < expected[i].vertices.size(); ++v) {
            SCOPED_TRACE("vertex " + std::to_string(v));
            const IslandVertex& vertex = actual[i].vertices[v];
            // Each tolerance is half a unit of the last printed decimal: 0.00005 for four
            // decimals.
            EXPECT_NEAR(vertex.point.x, expected[i].vertices[v].x, 0.00005);
            EXPECT_NEAR(vertex.point.y, expected[i].vertices[v].y, 0.00005);
            EXPECT_NEAR(vertex.bulge, expected[i].vertices[v].bulge, 0.0000005);
            EXPECT_EQ(vertex.startWidth, -1.0);
            EXPECT_EQ(vertex.endWidth, -1.0);
        }
    }
}
