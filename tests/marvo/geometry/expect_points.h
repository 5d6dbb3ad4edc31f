/*
 * Compares points and vectors coordinate by coordinate within an absolute tolerance, so a failure
 * shows which coordinate is off and the remaining ones are still checked. Failures carry the
 * location of these helpers, so loops over cases may want a SCOPED_TRACE.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/ge/point2d.h"
#include "platform/ge/point3d.h"
#include "platform/ge/vector3d.h"

inline void ExpectNear(const ZcGePoint3d& actual, const ZcGePoint3d& expected, double tol = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

inline void ExpectNear(const ZcGePoint2d& actual, const ZcGePoint2d& expected, double tol = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
}

inline void ExpectNear(const ZcGeVector3d& actual, const ZcGeVector3d& expected, double tol = 1e-9)
{
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}
