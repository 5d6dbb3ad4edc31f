#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>

#include "platform/db/block_reference.h"
#include "platform/db/carried_object.h"
#include "platform/db/hatch.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/render/renderer.h"
#include "platform/render/viewport_view.h"
#include "tests/platform/render/golden_picture.h"
#include "tests/platform/render/test_drawing.h"

namespace {

// A viewport 10 x 10 centred at (20, 15) on paper showing the model around its origin at 2:1,
// with groups changed or added.
ZcDbCarriedEntity* Viewport(const std::map<int, std::string>& changes = {})
{
    std::map<int, std::string> groups = {{10, "20"}, {20, "15"}, {40, "10"}, {41, "10"}, {12, "0"},
                                         {22, "0"}, {45, "5"},  {68, "1"},  {69, "2"}};
    for (const auto& [code, value] : changes) groups[code] = value;
    std::vector<ZcDbCarriedTag> tags;
    for (const auto& [code, value] : groups)
        tags.push_back({ZcDbCarriedTag::kUnknownPart, {static_cast<std::int16_t>(code), value}});
    auto* viewport = new ZcDbCarriedEntity("VIEWPORT");
    viewport->setCarriedTags(tags);
    return viewport;
}

struct ViewportCase {
    const char* name;
    std::map<int, std::string> changes;
    std::optional<ZcGePoint2d> modelPointOnPaper;  // where model (1, 0) lands; none: no view
};

TEST(ReadViewport, OpensAViewOnlyWithUsableNumbers)
{
    const ViewportCase cases[] = {
        {"plain", {}, ZcGePoint2d{22, 15}},
        {"twisted a quarter turn", {{51, "90"}}, ZcGePoint2d{20, 17}},
        {"the paper space's own", {{69, "1"}}, std::nullopt},
        {"turned off by its flags", {{90, "131072"}}, std::nullopt},
        {"turned off by its status", {{68, "0"}}, std::nullopt},
        {"no width", {{40, "0"}}, std::nullopt},
        {"a height that is no number", {{41, "nan"}}, std::nullopt},
        {"no view height", {{45, "0"}}, std::nullopt},
        {"a view height magnifying beyond reason", {{45, "1e-300"}}, std::nullopt},
        {"a centre at infinity", {{10, "inf"}}, std::nullopt},
    };
    for (const ViewportCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestDrawing drawing;
        const std::unique_ptr<ZcDbCarriedEntity> viewport(Viewport(c.changes));
        const std::optional<ViewportView> view = ReadViewport(*viewport);
        ASSERT_EQ(view.has_value(), c.modelPointOnPaper.has_value());
        if (!view) continue;
        const ZcGePoint2d p = view->modelToPaper().apply({1, 0});
        EXPECT_NEAR(p.x, c.modelPointOnPaper->x, 1e-9);
        EXPECT_NEAR(p.y, c.modelPointOnPaper->y, 1e-9);
    }
}

// Broken viewports drawn first leave the canvas working for the sound one after them; a viewport
// inside a block on paper or in the model space is no window, and none counts as skipped. The
// model space is red everywhere.
TEST(PaperLayout, OnlyTheSoundViewportsOfThePaperItselfAreWindows)
{
    TestDrawing drawing;
    auto* red = new ZcDbHatch;
    ASSERT_EQ(red->setPattern(ZcDbHatch::kPreDefined, "SOLID"), Zcad::eOk);
    ZcDbHatchLoop everywhere;
    everywhere.type = ZcDbHatchLoop::kPolyline | ZcDbHatchLoop::kExternal;
    everywhere.vertices = {{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}};
    red->appendLoop(everywhere);
    red->setColorIndex(1);
    drawing.add(red);
    drawing.add(Viewport());  // the model space looking at itself
    const ZcDbObjectId paper = drawing.db().paperSpaceId();
    for (const auto& broken : {std::map<int, std::string>{{41, "0"}}, {{45, "0"}}, {{45, "1e-300"}}, {{10, "nan"}}})
        drawing.add(Viewport(broken), paper);
    const ZcDbObjectId inset = drawing.addBlock("Inset");
    drawing.add(Viewport({{10, "0"}, {20, "0"}}), inset);
    drawing.add(new ZcDbBlockReference({30, 15, 0}, inset), paper);
    drawing.add(Viewport({{10, "10"}}), paper);

    RenderOptions options;
    options.layout = "layout1";
    options.window = Box2d{0, 0, 40, 30, false};
    options.width = 240;
    options.height = 180;
    const Expected<RenderedImage> rendered = RenderImage(drawing.db(), options);
    ASSERT_TRUE(rendered.ok()) << rendered.error();
    EXPECT_EQ(SkippedSummary(rendered->report.skipped), "");
    EXPECT_EQ(PixelAt(rendered->image.get(), 60, 90), 0xFF0000u);   // paper (10, 15)
    EXPECT_EQ(PixelAt(rendered->image.get(), 180, 90), 0xFFFFFFu);  // paper (30, 15)
}

// Without limits (R12) the page holds the paper space's entities and the viewports' frames, not
// the model beyond them: the 38 x 28 border with the margin around extents (2 % of its width on
// each side), where the twisted viewport's lines would reach x = 50.
TEST(PaperLayout, WithoutLimitsThePageIsWhatThePaperHolds)
{
    const auto loaded = readDxfFile(MARVO_SOURCE_DIR "/tests/platform/render/data/layout_r12.dxf");
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    RenderOptions options;
    options.layout = "Layout1";
    const Expected<RenderedImage> rendered = RenderImage(**loaded, options);
    ASSERT_TRUE(rendered.ok()) << rendered.error();
    EXPECT_NEAR(static_cast<double>(rendered->report.width) / rendered->report.height, 39.52 / 29.52, 0.002);
}

TEST(PaperLayout, AnUnknownNameIsRefusedWithTheLayoutsTheDrawingHas)
{
    const auto loaded = readDxfFile(MARVO_SOURCE_DIR "/tests/platform/render/data/layout.dxf");
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    RenderOptions options;
    options.layout = "Layout9";
    EXPECT_EQ(RenderImage(**loaded, options).error().text(),
              "layout \"Layout9\" is not in the drawing; it has Model, Layout1, Sheet");
}

// LibreCAD writes layouts with an empty paper space and A3 limits: the page is that sheet.
TEST(PaperLayout, ALibreCadLayoutIsItsSheet)
{
    const std::filesystem::path sample = "/usr/share/librecad/library/elektro/capacitor/cap.dxf";
    if (!std::filesystem::exists(sample)) GTEST_SKIP() << "LibreCAD's library is not installed";
    const auto loaded = readDxfFile(sample.string());
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    RenderOptions options;
    options.layout = "Layout1";
    const Expected<RenderedImage> rendered = RenderImage(**loaded, options);
    ASSERT_TRUE(rendered.ok()) << rendered.error();
    EXPECT_NEAR(static_cast<double>(rendered->report.width) / rendered->report.height, 420.0 / 297.0, 0.01);
}

}  // namespace
