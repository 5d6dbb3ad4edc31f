/*
 * Draws small in-memory drawings to files and checks the error texts, the files written and the
 * report of skipped entities. The mapping from drawing to canvas is checked apart from any file,
 * through FitView. Those view tests change one request step by step, so a later check depends on
 * the fields set before it.
 */
#include "platform/render/renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/db/carried_object.h"
#include "platform/db/line.h"
#include "platform/render/canvas_view.h"
#include "tests/platform/render/test_drawing.h"

namespace {

// Creating a folder that already exists is no error, so each test can call this first and run
// alone or in any order.
std::filesystem::path OutputDir()
{
    const auto dir = std::filesystem::path(MARVO_BINARY_DIR) / "render-test-output";
    std::filesystem::create_directories(dir);
    return dir;
}

TEST(Renderer, RefusesWhatItCannotDraw)
{
    TestDrawing drawing;
    EXPECT_EQ(RenderDrawing(drawing.db(), OutputDir() / "plan.bmp", {}).error().text(),
              "\"" + (OutputDir() / "plan.bmp").string() + "\": the picture must be a .png, .svg or .pdf file");
    RenderOptions paper;
    paper.layout = "Sheet";
    EXPECT_EQ(RenderDrawing(drawing.db(), OutputDir() / "plan.png", paper).error().text(),
              "layout \"Sheet\" is not in the drawing; it has Model, Layout1");
    // At 1e-6 drawing units per millimetre a single unit would take a million millimetres of
    // paper.
    RenderOptions huge;
    huge.scale = 1e-6;
    EXPECT_NE(RenderDrawing(drawing.db(), OutputDir() / "plan.png", huge).error().text().find("choose a larger scale"),
              std::string::npos);
    EXPECT_NE(RenderDrawing(drawing.db(), "/nonexistent/folder/plan.pdf", {}).error().text().find("cannot write"),
              std::string::npos);
}

// A dimension's picture block that holds the dimension again would be drawn without end.
TEST(Renderer, ADimensionShowingItsOwnBlockIsRefused)
{
    TestDrawing drawing;
    const ZcDbObjectId picture = drawing.addBlock("*D1");
    auto* dimension = new ZcDbCarriedEntity("DIMENSION");
    dimension->setCarriedTags({{ZcDbCarriedTag::kUnknownPart, {2, "*D1"}}});
    drawing.add(dimension, picture);
    // The dimension inside the block closes the loop; this one in model space is what leads the
    // renderer into the block at all.
    auto* shown = new ZcDbCarriedEntity("DIMENSION");
    shown->setCarriedTags({{ZcDbCarriedTag::kUnknownPart, {2, "*D1"}}});
    drawing.add(shown);
    EXPECT_EQ(RenderDrawing(drawing.db(), OutputDir() / "loop.png", {}).error().text(), "block \"*D1\" inserts itself");
}

TEST(Renderer, WritesEveryFormatAndCountsKindsWithoutAPicture)
{
    TestDrawing drawing;
    drawing.add(new ZcDbLine({0, 0, 0}, {100, 50, 0}));
    // These carry no group 2 naming a picture block, unlike the dimensions in the test above, so
    // they are counted as skipped.
    drawing.add(new ZcDbCarriedEntity("DIMENSION"));
    drawing.add(new ZcDbCarriedEntity("DIMENSION"));
    drawing.add(new ZcDbCarriedEntity("VIEWPORT"));
    RenderOptions options;
    options.scale = 0.5;  // 0.5 units per mm: the 100 x 50 drawing plus margins on about 210 x 110 mm
    for (const char* name : {"plan.png", "plan.svg", "plan.pdf"}) {
        const auto file = OutputDir() / name;
        // A file left by an earlier run would let the size check pass without anything being
        // written.
        std::filesystem::remove(file);
        const Expected<RenderReport> report = RenderDrawing(drawing.db(), file, options);
        ASSERT_TRUE(report.ok()) << name << ": " << report.error();
        EXPECT_GT(std::filesystem::file_size(file), 0u) << name;
        EXPECT_EQ(SkippedSummary(report->skipped),
                  "Skipped 3 entities without a picture: 2 DIMENSION, 1 VIEWPORT");
    }
}

TEST(CanvasView, FitsTheAreaByScaleSizeOrDefault)
{
    ViewRequest request;
    request.area = {0, 0, 200, 100, false};
    CanvasView view = *FitView(request);
    EXPECT_EQ(view.width, 2000);
    EXPECT_EQ(view.height, 1000);
    // 200 units at 1 unit per mm are 200 mm, and 2 canvas units per mm make that 400.
    request.scale = 1.0;
    request.unitsPerMm = 2.0;
    view = *FitView(request);
    EXPECT_EQ(view.width, 400);
    EXPECT_EQ(view.height, 200);
    // A given size keeps the scale and centres the area.
    request.width = 1000;
    request.height = 1000;
    view = *FitView(request);
    const ZcGePoint2d centre = view.worldToCanvas.apply({100, 50});
    EXPECT_DOUBLE_EQ(centre.x, 500);
    EXPECT_DOUBLE_EQ(centre.y, 500);
    // The left edge lies 100 units from the centre at 2 canvas units each: 500 - 200 = 300.
    EXPECT_DOUBLE_EQ(view.worldToCanvas.apply({0, 50}).x, 300);
}

// A sheet is the canvas, its exact size kept; the area fits inside the margin, or at a scale
// keeps that scale, centred either way.
TEST(CanvasView, ASheetIsTheCanvasAndTheAreaSitsInsideItsMargin)
{
    ViewRequest request;
    request.area = {0, 0, 200, 100, false};
    request.pageWidth = 420.5;
    request.pageHeight = 297.25;
    request.margin = 10;
    request.unitsPerMm = 1.0;
    // The width decides the fit: (420.5 - 20) / 200 = 2.0025 per drawing unit, and the height then
    // needs only 200.25 of the 277.25 available.
    CanvasView view = *FitView(request);
    EXPECT_EQ(view.width, 421);
    EXPECT_DOUBLE_EQ(view.pageWidth, 420.5);
    EXPECT_DOUBLE_EQ(view.worldToCanvas.apply({0, 50}).x, 10);  // fills the width inside the margin
    EXPECT_DOUBLE_EQ(view.worldToCanvas.apply({100, 50}).y, 297.25 / 2);
    request.scale = 2.0;  // drawing units per millimetre on paper
    view = *FitView(request);
    EXPECT_DOUBLE_EQ(view.worldToCanvas.apply({200, 50}).x - view.worldToCanvas.apply({0, 50}).x, 100);
}

}  // namespace
