/*
 * Checks the mapping between canvas pixels and drawing points, and the zoom, pan and fit built on
 * it. Each test starts from the same view and looks at the new view an operation returns, mostly
 * by mapping a pixel back to the drawing.
 */
#include "hosts/studio/view_transform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Shows 400 by 300 drawing units: x from -100 to 300 and y from -100 to 200.
ViewTransform View()
{
    ViewTransform view;
    view.centre = {100, 50};
    view.unitsPerPixel = 0.5;
    view.width = 800;
    view.height = 600;
    return view;
}

TEST(ViewTransform, PixelsAndDrawingPointsMapBothWays)
{
    const ViewTransform view = View();
    // The corner is 400 pixels left of the centre and 300 above it: 100 - 400 * 0.5 = -100 and 50
    // + 300 * 0.5 = 200.
    const ZcGePoint2d topLeft = view.ToDrawing(0, 0);
    EXPECT_DOUBLE_EQ(topLeft.x, -100);  // y grows downwards on the canvas
    EXPECT_DOUBLE_EQ(topLeft.y, 200);
    EXPECT_DOUBLE_EQ(view.PixelX({100, 50}), 400);
    EXPECT_DOUBLE_EQ(view.PixelY({100, 50}), 300);
    const Box2d window = view.Window();
    EXPECT_DOUBLE_EQ(window.width(), 400);
    EXPECT_DOUBLE_EQ(window.height(), 300);
}

TEST(ViewTransform, ZoomKeepsThePointUnderTheCursor)
{
    const ViewTransform view = View();
    const ZcGePoint2d under = view.ToDrawing(123, 456);
    const ViewTransform zoomed = view.ZoomedAbout(123, 456, 2.0);
    EXPECT_DOUBLE_EQ(zoomed.unitsPerPixel, 0.25);
    const ZcGePoint2d stillUnder = zoomed.ToDrawing(123, 456);
    EXPECT_NEAR(stillUnder.x, under.x, 1e-9);
    EXPECT_NEAR(stillUnder.y, under.y, 1e-9);
}

TEST(ViewTransform, PanMovesTheDrawingWithTheDrag)
{
    const ViewTransform view = View();
    const ZcGePoint2d grabbed = view.ToDrawing(10, 20);
    // A drag by (30, -40) takes the pixel (10, 20) to (40, -20), where the grabbed point must now
    // be.
    const ZcGePoint2d dropped = view.Panned(30, -40).ToDrawing(40, -20);
    EXPECT_NEAR(dropped.x, grabbed.x, 1e-9);
    EXPECT_NEAR(dropped.y, grabbed.y, 1e-9);
}

TEST(ViewTransform, FittingShowsTheWholeAreaAndKeepsTheViewForAnEmptyOrBrokenOne)
{
    const ViewTransform view = View();
    // The width decides: 1600 units over 800 pixels need at least 2 units per pixel, the height
    // only 0.5.
    const ViewTransform fitted = view.Fitted({0, 0, 1600, 300, false});
    const Box2d window = fitted.Window();
    EXPECT_LE(window.minX, 0);
    EXPECT_GE(window.maxX, 1600);
    EXPECT_LE(window.minY, 0);
    EXPECT_GE(window.maxY, 300);
    EXPECT_DOUBLE_EQ(fitted.centre.x, 800);

    const double inf = std::numeric_limits<double>::infinity();
    // An empty box and one with an infinite width give no usable scale, so the view must stay as
    // it was.
    for (const Box2d& broken : {Box2d{}, Box2d{0, 0, inf, 1, false}}) {
        const ViewTransform kept = view.Fitted(broken);
        EXPECT_EQ(kept.unitsPerPixel, view.unitsPerPixel);
        EXPECT_EQ(kept.centre.x, view.centre.x);
    }
}

}  // namespace
