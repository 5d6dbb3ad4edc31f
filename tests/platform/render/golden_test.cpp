// Pictures of small drawings compared with stored expected images. MARVO_UPDATE_GOLDENS=1
// rewrites the stored images from the current output (look at each before committing it).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <numbers>
#include <optional>

#include "platform/db/arc.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/carried_object.h"
#include "platform/db/circle.h"
#include "platform/db/font_finder.h"
#include "platform/db/hatch.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/db/sortents_table.h"
#include "platform/db/text.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/render/png_writer.h"
#include "platform/render/renderer.h"
#include "tests/platform/render/golden_picture.h"
#include "tests/platform/render/test_drawing.h"

namespace {

constexpr double kPi = std::numbers::pi;

// Builds a polyline for the caller to add. The bulge and widths of a vertex belong to the segment
// that leaves it, and those left out keep the defaults of Vertex.
ZcDbPolyline* Polyline(std::initializer_list<ZcDbPolyline::Vertex> vertices, bool closed = false)
{
    auto* p = new ZcDbPolyline;
    unsigned i = 0;
    for (const auto& v : vertices) p->addVertexAt(i++, v.point, v.bulge, v.startWidth, v.endWidth);
    p->setClosed(closed);
    return p;
}

// Hands back the same pointer with its own type, so that an entity can be coloured inside the call
// that adds it. Index 0 stands for ByBlock.
template <class T>
T* Colored(T* entity, int colorIndex)
{
    entity->setColorIndex(colorIndex);
    return entity;
}

// The rotation is given in radians and set as a direction: pi/6 becomes (0.87, 0.5). A width of 0
// leaves the lines unwrapped.
ZcDbMText* MText(const char* contents, ZcGePoint3d at, ZcDbMText::AttachmentPoint attachment,
                 double width = 0.0, double rotation = 0.0)
{
    auto* m = new ZcDbMText;
    m->setContents(contents);
    m->setLocation(at);
    m->setTextHeight(2.0);
    m->setAttachment(attachment);
    m->setWidth(width);
    m->setDirection({std::cos(rotation), std::sin(rotation), 0});
    return m;
}

// Makes an entity that is held as raw DXF tags under its kind. The tags are moved out one by one,
// which spends the parameter but not the caller's list, as it came by value.
ZcDbCarriedEntity* Carried(const char* kind, std::vector<ZcDbTag> tags)
{
    auto* e = new ZcDbCarriedEntity(kind);
    std::vector<ZcDbCarriedTag> carried;
    for (auto& t : tags) carried.push_back({ZcDbCarriedTag::kUnknownPart, std::move(t)});
    e->setCarriedTags(std::move(carried));
    return e;
}

void LinesArcsCircles(TestDrawing& d)
{
    d.add(new ZcDbLine({2, 2, 0}, {38, 28, 0}));
    auto* thick = Colored(new ZcDbLine({2, 28, 0}, {38, 2, 0}), 1);
    // Line weights are in hundredths of a millimetre, so this line is 1 mm thick.
    thick->setLineWeight(100);
    d.add(thick);
    d.add(Colored(new ZcDbArc({20, 15, 0}, 8, 0, kPi), 3));
    d.add(Colored(new ZcDbCircle({10, 8, 0}, {0, 0, 1}, 4), 5));
    auto* rgb = new ZcDbCircle({30, 8, 0}, {0, 0, 1}, 4);
    ZcCmColor orange;
    orange.setRGB(255, 128, 0);
    rgb->setColor(orange);
    d.add(rgb);
    // A normal pointing down mirrors the plane's X axis: this arc lands on the right.
    auto* flipped = Colored(new ZcDbArc({-30, 22, 0}, 4, 0, kPi), 6);
    flipped->setNormal({0, 0, -1});
    d.add(flipped);
}

void PolylineWidths(TestDrawing& d)
{
    // The bulge of 1 makes a half circle of radius 4 from (12, 24) down to (12, 16). It runs
    // counter-clockwise, so it cuts into the shape as far as x = 8.
    d.add(Polyline({{{2, 24}, 0.0}, {{12, 24}, 1.0}, {{12, 16}, 0.0}, {{2, 16}, 0.0}}));
    auto* band = Polyline({{{18, 4}}, {{26, 12}, -0.5}, {{34, 4}}, {{38, 10}}});
    // One width holds for the straight segments and for the clockwise arc between them.
    band->setConstantWidth(1.5);
    d.add(Colored(band, 1));
    // A tapering arrow: varying widths are filled, joints mitred.
    d.add(Colored(Polyline({{{3, 4}, 0.0, 2.0, 2.0}, {{10, 8}, 0.0, 2.0, 2.0}, {{14, 8}, 0.0, 4.0, 0.0},
                            {{17, 8}}}),
                  5));
    // Two half circles of radius 4 about (30, 22) make a closed ring. The width grows from 0.5 to
    // 2.5 and shrinks again, so both joints have equal widths on either side.
    auto* ring = Polyline({{{26, 22}, 1.0, 0.5, 2.5}, {{34, 22}, 1.0, 2.5, 0.5}}, true);
    d.add(Colored(ring, 3));
}

void Linetypes(TestDrawing& d)
{
    // A positive length is a dash, a negative one a gap and zero a dot. DASHED repeats every 3
    // units and DASHDOT, which begins with a gap, also every 3.
    d.addLinetype("DASHED", {2.0, -1.0});
    d.addLinetype("DASHDOT", {-0.5, 2.0, -0.5, 0.0});
    const auto line = [&](double y, const char* linetype, double scale) {
        auto* l = new ZcDbLine({2, y, 0}, {38, y, 0});
        l->setLinetype(linetype);
        l->setLinetypeScale(scale);
        d.add(l);
    };
    line(27, "DASHED", 1.0);
    // The scale of 2 stretches the pattern to dashes of 4 and gaps of 2.
    line(23, "DASHED", 2.0);
    line(19, "DASHDOT", 1.0);
    // Short segments: the pattern starts again at every vertex unless generation runs over them.
    for (const bool plinegen : {false, true}) {
        // Each segment is about 3.2 long, hardly more than one pattern of 3. A pattern that starts
        // again at each vertex therefore looks plainly different from one that runs on.
        auto* zigzag = Polyline({{{2, 12}}, {{4.5, 14}}, {{7, 12}}, {{9.5, 14}}, {{12, 12}},
                                 {{14.5, 14}}, {{17, 12}}, {{19.5, 14}}, {{22, 12}}});
        zigzag->setLinetype("DASHED");
        zigzag->setPlinegen(plinegen);
        // The second zigzag moves down by 7, to y from 5 to 7, so that the two do not overlap.
        if (plinegen) zigzag->transformBy(ZcGeMatrix3d::translation({0, -7, 0}));
        d.add(Colored(zigzag, plinegen ? 1 : 5));
    }
    // Here the dashes are bands 1 unit wide, and the pattern runs on around the corner at (38, 4).
    auto* wide = Polyline({{{26, 4}}, {{38, 4}}, {{38, 14}}});
    wide->setConstantWidth(1.0);
    wide->setLinetype("DASHED");
    wide->setPlinegen(true);
    d.add(Colored(wide, 3));
}

// Makes a filled hatch bounded by all the loops given, in their order; the caller adds it to a
// drawing.
ZcDbHatch* SolidHatch(std::vector<ZcDbHatchLoop> loops, int color)
{
    auto* h = new ZcDbHatch;
    h->setPattern(ZcDbHatch::kPreDefined, "SOLID");
    for (const auto& loop : loops) h->appendLoop(loop);
    h->setColorIndex(color);
    return h;
}

ZcDbHatchLoop SquareLoop(double x0, double y0, double x1, double y1)
{
    ZcDbHatchLoop loop;
    loop.type = ZcDbHatchLoop::kPolyline | ZcDbHatchLoop::kExternal;
    // The four corners run counter-clockwise. The first is not repeated, as a polyline loop closes
    // by itself, and without bulges its sides are straight.
    loop.vertices = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return loop;
}

void HatchIslands(TestDrawing& d)
{
    ZcDbHatchLoop hole;
    hole.type = ZcDbHatchLoop::kPolyline;
    // Two vertices with a bulge of 1 each make two half circles, together a full circle of radius
    // 6 about (20, 15).
    hole.vertices = {{14, 15}, {26, 15}};
    hole.bulges = {1.0, 1.0};
    // The corners of the island are 3.6 from the centre of the circle, so it lies wholly inside
    // the hole, and the hole inside the outer square: three levels of nesting.
    ZcDbHatchLoop island = SquareLoop(17, 13, 23, 17);
    d.add(SolidHatch({SquareLoop(4, 3, 36, 27), hole, island}, 4));
    // This loop is made of edges instead of vertices. The line runs from (30, 3) to (38, 3), and
    // the arc of radius 4 about (34, 3) goes from angle 0 to pi, back to the start. The ends have
    // to meet for the half disc to be closed.
    ZcDbHatchLoop edges;
    edges.type = ZcDbHatchLoop::kExternal;
    ZcDbHatchEdge bottom;
    bottom.start = {30, 3};
    bottom.end = {38, 3};
    ZcDbHatchEdge arc;
    arc.type = ZcDbHatchEdge::kCircularArc;
    arc.center = {34, 3};
    arc.radius = 4;
    arc.startAngle = 0;
    arc.endAngle = kPi;
    edges.edges = {bottom, arc};
    d.add(SolidHatch({edges}, 1));
}

void Texts(TestDrawing& d)
{
    // The two lines cross at (20, 15), where the next two texts are attached, so a text on the
    // wrong side of its point is seen at once.
    d.add(new ZcDbLine({20, 0, 0}, {20, 30, 0}));
    d.add(new ZcDbLine({0, 15, 0}, {40, 15, 0}));
    // \P starts a new paragraph. Attached by its top left corner the text hangs below and to the
    // right of the point, while the next one stands above and to the left.
    d.add(Colored(MText("Top left\\Psecond", {20, 15, 0}, ZcDbMText::kTopLeft), 1));
    d.add(Colored(MText("Bottom right", {20, 15, 0}, ZcDbMText::kBottomRight), 5));
    d.add(Colored(MText("Middle", {10, 25, 0}, ZcDbMText::kMiddleCenter, 0.0, kPi / 6), 3));
    // The width of 12 is less than the text needs on one line, so it has to wrap.
    d.add(MText("wrapped into a narrow column", {24, 28, 0}, ZcDbMText::kTopLeft, 12.0));
    auto* text = new ZcDbText({0, 0, 0}, "Centre", 2.0);
    text->setHorizontalMode(ZcDbText::kTextCenter);
    // A centred text is placed by its alignment point; the position (0, 0, 0) given above does not
    // decide where it stands.
    text->setAlignmentPoint({10, 4, 0});
    d.add(Colored(text, 6));
}

// The rotation is in radians. The result is for the caller to add, to the model space or into
// another block.
ZcDbBlockReference* Reference(ZcDbObjectId block, ZcGePoint3d at, double rotation, ZcGeScale3d scale)
{
    auto* r = new ZcDbBlockReference(at, block);
    r->setRotation(rotation);
    r->setScaleFactors(scale);
    return r;
}

void Blocks(TestDrawing& d)
{
    d.addLayer("Signs", 3);
    const ZcDbObjectId flag = d.addBlock("Flag");
    d.add(Colored(Polyline({{{0, 0}}, {{0, 6}}, {{4, 4.5}}, {{0, 3}}}), 0), flag);  // ByBlock
    // The circle has a colour of its own and stays red in each reference, whatever colour the
    // reference gives to the outline.
    d.add(Colored(new ZcDbCircle({0, 0, 0}, {0, 0, 1}, 0.6), 1), flag);
    const ZcDbObjectId pair = d.addBlock("Pair");
    d.add(Reference(flag, {0, 0, 0}, 0, ZcGeScale3d(1)), pair);
    // The two flags of the pair differ in size and colour: this one is half as large and sets 5
    // itself, while the first leaves its colour to what lies above it.
    d.add(Colored(Reference(flag, {6, 0, 0}, 0, ZcGeScale3d(0.5)), 5), pair);
    d.add(Colored(Reference(flag, {4, 4, 0}, 0, ZcGeScale3d(1)), 1));
    d.add(Colored(Reference(flag, {14, 8, 0}, kPi / 4, ZcGeScale3d(1)), 4));
    // With an X scale of -1 the flag, which reaches 4 units to the right in its block, runs from x
    // = 22 to 18.
    d.add(Colored(Reference(flag, {22, 4, 0}, 0, ZcGeScale3d(-1, 1, 1)), 6));  // mirrored
    // Scales multiply through the nesting: the second flag stands at x = 26 + 6 * 1.5 = 35 with a
    // scale of 0.5 * 1.5 = 0.75.
    auto* nested = Reference(pair, {26, 16, 0}, 0, ZcGeScale3d(1.5));
    nested->setLayer("Signs");  // ByBlock entities inside take the nesting reference's layer colour
    const ZcDbObjectId nestedId = d.add(nested);
    // The reference is opened again because the attribute is appended once the reference is in the
    // drawing.
    ZcDbObjectPointer<ZcDbBlockReference> reference(nestedId, ZcDb::kForWrite);
    auto* attribute = new ZcDbAttribute;
    attribute->setTag("CODE");
    attribute->setTextString("E-17a");
    // An attribute is placed in the drawing and not in the block, so neither the insertion point
    // (26, 16) nor the scale of 1.5 moves it.
    attribute->setPosition({26, 12, 0});
    attribute->setHeight(2.0);
    attribute->setColorIndex(0);
    ASSERT_EQ(reference->appendAttribute(attribute), Zcad::eOk);
    attribute->close();
}

void Leaders(TestDrawing& d)
{
    auto* leader = new ZcDbLeader;
    for (const ZcGePoint3d p : {ZcGePoint3d{8, 6, 0}, {20, 20, 0}, {32, 20, 0}})
        leader->appendVertex(p);
    // The arrowhead is 3 units long and sits at the first vertex, (8, 6), pointing away from the
    // rest of the leader.
    leader->setDimasz(3.0);
    d.add(Colored(leader, 1));
    auto* plain = new ZcDbLeader;
    plain->appendVertex({30, 4, 0});
    plain->appendVertex({38, 12, 0});
    plain->disableArrowHead();
    d.add(plain);
}

void DrawOrder(TestDrawing& d)
{
    // Added first, the red square would lie under the blue one where they overlap, x from 12 to 20
    // and y from 10 to 20. Moved to the top it must cover that part, while green still covers
    // blue.
    const ZcDbObjectId red = d.add(SolidHatch({SquareLoop(4, 4, 20, 20)}, 1));
    d.add(SolidHatch({SquareLoop(12, 10, 28, 26)}, 5));
    d.add(SolidHatch({SquareLoop(20, 4, 36, 18)}, 3));
    ZcDbObjectPointer<ZcDbBlockTableRecord> ms(d.db().modelSpaceId(), ZcDb::kForWrite);
    ZcDbSortentsTable* table = nullptr;
    // The last argument asks for the table to be made, as a new drawing may have none yet.
    ASSERT_EQ(ms->getSortentsTable(table, ZcDb::kForWrite, true), Zcad::eOk);
    // The record was needed just to reach the table, so it is closed before the table is changed.
    ms.close();
    EXPECT_EQ(table->moveToTop({red}), Zcad::eOk);
    table->close();
}

void Layers(TestDrawing& d)
{
    d.addLayer("Edges", 1);
    d.addLayer("Off", 3, true);
    // The two flags of addLayer are off and frozen, in this order. The lines drawn on these two
    // layers at y = 15 and y = 10 must not appear.
    d.addLayer("Frozen", 5, false, true);
    const auto line = [&](double y, const char* layer, int color) {
        auto* l = new ZcDbLine({2, y, 0}, {38, y, 0});
        l->setLayer(layer);
        // Index 256 is ByLayer, which a new line already has, so it is left alone.
        if (color != 256) l->setColorIndex(color);
        l->setLineWeight(50);
        d.add(l);
    };
    line(25, "Edges", 256);  // ByLayer: red
    line(20, "Edges", 7);    // index 7: the background's opposite
    line(15, "Off", 256);
    line(10, "Frozen", 256);
    line(5, "0", 256);
}

void CarriedEntities(TestDrawing& d)
{
    // DXF values are kept as text, so the numbers are written out; to_string gives six decimals,
    // enough for a picture of this size.
    const auto tag = [](std::int16_t code, double value) { return ZcDbTag{code, std::to_string(value)}; };
    d.add(Carried("POINT", {tag(10, 4), tag(20, 26)}));
    // The centre is (12, 15) and (8, 4) is the end of the long axis seen from there, 8.9 units
    // away. The ratio of 0.4 makes the short half axis about 3.6, and 0 to 2 pi draws it whole.
    d.add(Colored(Carried("ELLIPSE", {tag(10, 12), tag(20, 15), tag(11, 8), tag(21, 4),
                                      tag(40, 0.4), tag(41, 0), tag(42, 2 * kPi)}),
                  1));
    // Degree 3 with four control points needs 4 + 3 + 1 = 8 knots. Four zeros and four ones make
    // it a single curve that starts at (24, 4) and ends at (38, 4).
    d.add(Colored(Carried("SPLINE", {tag(71, 3), tag(40, 0), tag(40, 0), tag(40, 0), tag(40, 0),
                                     tag(40, 1), tag(40, 1), tag(40, 1), tag(40, 1), tag(10, 24),
                                     tag(20, 4), tag(10, 26), tag(20, 26), tag(10, 36), tag(20, 26),
                                     tag(10, 38), tag(20, 4)}),
                  5));
    // The corners of a SOLID come in a crossed order: the third lies above the first and the
    // fourth above the second. Joined as 1, 2, 4, 3 they give a rectangle; joined as listed they
    // would give a bow tie.
    d.add(Colored(Carried("SOLID", {tag(10, 2), tag(20, 2), tag(11, 8), tag(21, 2), tag(12, 2),
                                    tag(22, 6), tag(13, 8), tag(23, 6)}),
                  3));
}

// A dimension is drawn from the picture block it names: here a measured 30 units with its
// extension lines, dimension line, ticks and value, and a second one along a mirrored plane.
void Dimensions(TestDrawing& d)
{
    const ZcDbObjectId picture = d.addBlock("*D1");
    d.add(new ZcDbLine({5, 5, 0}, {5, 13, 0}), picture);
    d.add(new ZcDbLine({35, 5, 0}, {35, 13, 0}), picture);
    d.add(Colored(new ZcDbLine({5, 12, 0}, {35, 12, 0}), 1), picture);
    d.add(Colored(new ZcDbLine({4, 11, 0}, {6, 13, 0}), 1), picture);
    d.add(Colored(new ZcDbLine({34, 11, 0}, {36, 13, 0}), 1), picture);
    d.add(new ZcDbText({17, 13, 0}, "30.00", 2.0), picture);
    // Code 2 names the block to draw, and it must match the name given to addBlock above.
    d.add(Carried("DIMENSION", {{2, "*D1"}, {70, "32"}}));
    // Drawn at negative x in its plane, whose normal is -Z: it shows at positive x.
    const ZcDbObjectId mirrored = d.addBlock("*D2");
    d.add(new ZcDbLine({-5, 20, 0}, {-5, 26, 0}), mirrored);
    d.add(new ZcDbLine({-35, 20, 0}, {-35, 26, 0}), mirrored);
    d.add(new ZcDbLine({-5, 25, 0}, {-35, 25, 0}), mirrored);
    // Codes 210, 220 and 230 are the normal, here (0, 0, -1). It turns x from -35 to -5 into 5 to
    // 35, inside the window.
    d.add(Colored(Carried("DIMENSION", {{2, "*D2"}, {210, "0"}, {220, "0"}, {230, "-1"}}), 5));
}

// One picture to compare. The name becomes both the end of the test's name and the file name of
// the golden, so it must be unique and hold only letters, digits and underscores.
struct GoldenCase {
    const char* name;
    std::function<void(TestDrawing&)> build;
    Background background = Background::kWhite;
};

// GoogleTest finds this by its name and prints the case's name in messages instead of its bytes.
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.name; }

const GoldenCase kCases[] = {
    {"lines_arcs_circles", LinesArcsCircles},
    {"polyline_widths", PolylineWidths},
    {"linetypes", Linetypes},
    {"hatch_islands", HatchIslands},
    {"texts", Texts},
    {"blocks", Blocks},
    {"leaders", Leaders},
    {"draw_order", DrawOrder},
    {"layers", Layers},
    {"layers_on_black", Layers, Background::kBlack},
    {"carried_entities", CarriedEntities},
    {"dimensions", Dimensions},
};

// Serves the table of cases and the single tests below. Those written with TEST_F have no
// parameter and must not call GetParam.
class GoldenPicture : public testing::TestWithParam<GoldenCase> {
protected:
    // Texts are drawn with the fonts of the source tree, so that the pictures do not depend on
    // what is installed on the machine.
    void SetUp() override { SetFontSearchPath({MARVO_SOURCE_DIR "/install/fonts"}); }
};

TEST_P(GoldenPicture, MatchesStoredImage)
{
    const GoldenCase& c = GetParam();
    TestDrawing drawing;
    c.build(drawing);
    RenderOptions options;
    // 40 x 30 units on 240 x 180 pixels give 6 pixels per unit in both directions. The builders
    // above place their entities to fit this window.
    options.window = Box2d{0, 0, 40, 30, false};
    options.width = 240;
    options.height = 180;
    options.background = c.background;
    const Expected<RenderedImage> rendered = RenderImage(drawing.db(), options);
    ASSERT_TRUE(rendered.ok()) << rendered.error();
    const CairoSurface& actual = rendered->image;
    // An entity that the renderer passed over fails here by name, even if the picture happens to
    // match.
    EXPECT_EQ(SkippedSummary(rendered->report.skipped), "");

    ExpectGoldenPicture(actual.get(),
                        std::filesystem::path(MARVO_SOURCE_DIR) / "tests/platform/render/golden" /
                            (std::string(c.name) + ".png"),
                        std::filesystem::path(MARVO_BINARY_DIR) / "render-test-output");
}

// A drawing of data/ drawn 240 x 180 pixels with the options, every entity with a picture.
void ExpectDataFileLooksLikeGolden(const std::string& file, RenderOptions options, const std::string& golden)
{
    const auto loaded = readDxfFile(MARVO_SOURCE_DIR "/tests/platform/render/data/" + file);
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    // The options are a copy, so the size set here does not reach the caller; the window or layout
    // chosen by the caller is kept.
    options.width = 240;
    options.height = 180;
    const auto rendered = RenderImage(**loaded, options);
    ASSERT_TRUE(rendered.ok()) << rendered.error();
    EXPECT_EQ(SkippedSummary(rendered->report.skipped), "");
    ExpectGoldenPicture(rendered->image.get(),
                        std::filesystem::path(MARVO_SOURCE_DIR) / "tests/platform/render/golden" / golden,
                        std::filesystem::path(MARVO_BINARY_DIR) / "render-test-output");
}

// Hatch patterns as another program writes them (data/make_hatch_patterns.py): each line family
// across the boundary, dashed, clipped to it, holes left open.
TEST_F(GoldenPicture, HatchPatternsAreDrawnLineByLine)
{
    RenderOptions options;
    options.window = Box2d{0, 0, 40, 30, false};
    ExpectDataFileLooksLikeGolden("hatch_patterns.dxf", options, "hatch_patterns.png");
}

// A sheet as another program writes it (data/make_layout.py), in R2013 with its limits as the
// page and in R12 with its view in extended data: its frame, the whole model at 1:5 in one
// viewport, the middle at 1:2 turned by 30 degrees without the frozen trees in the other.
TEST_F(GoldenPicture, PaperSpaceLayoutShowsTheModelThroughItsViewports)
{
    RenderOptions sheet;
    sheet.layout = "SHEET";
    ExpectDataFileLooksLikeGolden("layout.dxf", sheet, "layout.png");
    RenderOptions r12;
    r12.layout = "layout1";
    r12.window = Box2d{0, 0, 40, 30, false};
    // Both files are held against the same golden, so the two ways of storing the sheet must give
    // one picture. When goldens are rewritten, both calls write it and this one has the last word.
    ExpectDataFileLooksLikeGolden("layout_r12.dxf", r12, "layout.png");
}

// The main job's marked road (data/marked_road.dxf, in metres) at 1:500 on an A3 landscape sheet,
// centred on its extents inside the margin.
TEST_F(GoldenPicture, MarkedRoadOnAnA3SheetAtOneTo500)
{
    const auto loaded = readDxfFile(MARVO_SOURCE_DIR "/tests/platform/render/data/marked_road.dxf");
    ASSERT_TRUE(loaded.ok()) << loaded.error();
    RenderOptions options;
    options.paper = PaperSize{420, 297};
    // At 1:500 a millimetre on paper is 500 mm of road, which is 0.5 m.
    options.scale = 0.5;  // drawing units (metres) per millimetre on paper
    options.dpi = 40;
    const auto rendered = RenderImage(**loaded, options);
    ASSERT_TRUE(rendered.ok()) << rendered.error();
    // 420 mm / 25.4 * 40 dpi is 661.4 pixels and 297 mm gives 467.7, each rounded to the nearest
    // whole pixel.
    EXPECT_EQ(rendered->report.width, 661);
    EXPECT_EQ(rendered->report.height, 468);
    ExpectGoldenPicture(rendered->image.get(),
                        std::filesystem::path(MARVO_SOURCE_DIR) / "tests/platform/render/golden/marked_road_a3.png",
                        std::filesystem::path(MARVO_BINARY_DIR) / "render-test-output");
}

// The generator ends each test's name with that of its case, as in
// Entities/GoldenPicture.MatchesStoredImage/texts, so one picture can be run by a filter.
INSTANTIATE_TEST_SUITE_P(Entities, GoldenPicture, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
