/*
 * Exercises the helpers that build and change drawing content: polylines, multiline texts, copied
 * properties, trimmed lines, palette colours and text styles. Tests that need a working drawing
 * create a ScriptedEditor first, and the helpers find its database without being passed it. Tests
 * without one show either that a helper refuses to work or that it needs no drawing. Results are
 * read back by id through object pointers, so an object must be closed before it is opened in a
 * conflicting mode.
 */
#include <gtest/gtest.h>

#include "marvo/toolkit/colors.h"
#include "marvo/toolkit/entity_properties.h"
#include "marvo/toolkit/model_space.h"
#include "marvo/toolkit/text_style.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/palette.h"
#include "platform/db/polyline.h"
#include "platform/db/text_style_table.h"
#include "tests/marvo/toolkit/scripted_editor.h"

namespace {

TEST(PolylineFromPoints, AppendsAnOpenPolylineOfStraightSegments)
{
    ScriptedEditor editor;
    const ZcDbObjectId id = PolylineFromPoints({{0, 0}, {4, 0}, {4, 3}});
    EXPECT_EQ(editor.ModelSpaceIds(), std::vector<ZcDbObjectId>{id});
    ZcDbObjectPointer<ZcDbPolyline> polyline(id, ZcDb::kForRead);
    ASSERT_TRUE(polyline);
    EXPECT_FALSE(polyline->isClosed());
    ASSERT_EQ(polyline->numVerts(), 3u);
    for (const ZcDbPolyline::Vertex& vertex : polyline->vertices()) {
        EXPECT_EQ(vertex.bulge, 0.0);
        // Both widths are expected to be exactly -1, not 0, on every vertex.
        EXPECT_EQ(vertex.startWidth, -1.0);
        EXPECT_EQ(vertex.endWidth, -1.0);
    }
}

TEST(AppendToModelSpace, RefusesWithoutADrawingAndLeavesTheEntityToTheCaller)
{
    // No ScriptedEditor exists here, so there is no working drawing. The unique_ptr keeps the
    // line, because a failed append must not take ownership.
    const auto line = std::make_unique<ZcDbLine>(ZcGePoint3d(0, 0, 0), ZcGePoint3d(1, 0, 0));
    EXPECT_FALSE(AppendToModelSpace(line.get()));
    EXPECT_TRUE(line->objectId().isNull());
}

TEST(CreateMText, IsOnLayerZeroWithTheDrawingsOtherDefaults)
{
    ScriptedEditor editor;
    // A current colour other than the usual one shows that the text takes its colour from the
    // drawing, while its layer is still "0".
    editor.database.setCecolor(ZcCmColor::fromIndex(3));
    const auto mtext = CreateMText("Gdynia", {1, 2, 0}, 2.5);
    EXPECT_EQ(mtext->contents(), "Gdynia");
    EXPECT_EQ(mtext->location(), ZcGePoint3d(1, 2, 0));
    EXPECT_EQ(mtext->textHeight(), 2.5);
    EXPECT_EQ(mtext->layer(), "0");
    EXPECT_EQ(mtext->colorIndex(), 3);
    EXPECT_TRUE(mtext->objectId().isNull());
}

TEST(CopyEntityProperties, CopiesLayerColourLinetypeScaleAndWeight)
{
    ZcDbLine source;
    source.setLayer("Edges");
    source.setColorIndex(5);
    source.setLinetype("Dashed");
    source.setLinetypeScale(2.0);
    source.setLineWeight(35);
    ZcDbCircle target;
    CopyEntityProperties(source, target);
    EXPECT_EQ(target.layer(), "Edges");
    EXPECT_EQ(target.colorIndex(), 5);
    EXPECT_EQ(target.linetype(), "Dashed");
    EXPECT_EQ(target.linetypeScale(), 2.0);
    EXPECT_EQ(target.lineWeight(), 35);
}

TEST(TrimLineToBoundary, CutsTheLineToItsTwoCrossings)
{
    ZcDbLine line({-10, 0, 0}, {10, 0, 0});
    TrimLineToBoundary(line, ZcDbCircle({0, 0, 0}, ZcGeVector3d::kZAxis, 5));
    // Either end may come out on either side, so the test checks that one x is 5 or -5 and that
    // the two add up to 0.
    EXPECT_NEAR(std::abs(line.startPoint().x), 5, 1e-9);
    EXPECT_NEAR(line.startPoint().x + line.endPoint().x, 0, 1e-9);

    // This line starts at the circle's centre and crosses it only at x = 5. With a single crossing
    // the line must stay whole.
    ZcDbLine once({0, 0, 0}, {10, 0, 0});
    TrimLineToBoundary(once, ZcDbCircle({0, 0, 0}, ZcGeVector3d::kZAxis, 5));
    EXPECT_EQ(once.startPoint(), ZcGePoint3d(0, 0, 0));
    EXPECT_EQ(once.endPoint(), ZcGePoint3d(10, 0, 0));
}

// Packs red into the lowest byte, green into the next and blue above it, so Rgb(255, 0, 0) is 255
// and Rgb(0, 0, 255) is 16711680. Each part must be within 0 to 255, or it spills into its
// neighbour.
std::uint32_t Rgb(int red, int green, int blue)
{
    return static_cast<std::uint32_t>(red | green << 8 | blue << 16);
}

TEST(NearestColorIndex, PureRedIsOne)
{
    EXPECT_EQ(NearestColorIndex(Rgb(255, 0, 0)).colorIndex(), 1);
}

TEST(NearestColorIndex, BlackIsThePaletteEntryNearestBlackNeverZero)
{
    const int index = NearestColorIndex(Rgb(0, 0, 0)).colorIndex();
    // The range is asserted first because the index is then narrowed to eight bits for the palette
    // lookup.
    ASSERT_GE(index, 1);
    ASSERT_LE(index, 254);
    const auto brightness = [](ZcCmRgb c) { return c.red + c.green + c.blue; };
    const int found = brightness(PaletteRgb(static_cast<std::uint8_t>(index)));
    for (int i = 1; i <= 254; ++i)
        EXPECT_LE(found, brightness(PaletteRgb(static_cast<std::uint8_t>(i)))) << i;
}

// Counts by symbolKey, the form in which names are compared here, so spellings that share a key
// count as the same style.
int StylesNamed(const ZcDbDatabase& database, const std::string& name)
{
    ZcDbObjectPointer<ZcDbTextStyleTable> table(database.textStyleTableId(), ZcDb::kForRead);
    int count = 0;
    for (const ZcDbObjectId id : table->recordIds()) {
        ZcDbObjectPointer<ZcDbTextStyleTableRecord> style(id, ZcDb::kForRead);
        count += symbolKey(style->getName()) == symbolKey(name);
    }
    return count;
}

TEST(EnsureTextStyle, CreatesTheStyleOnce)
{
    ScriptedEditor editor;
    const ZcDbObjectId first = EnsureTextStyle("Sevrat");
    EXPECT_EQ(EnsureTextStyle("Sevrat"), first);
    EXPECT_EQ(StylesNamed(editor.database, "Sevrat"), 1);
    ZcDbObjectPointer<ZcDbTextStyleTableRecord> style(first, ZcDb::kForRead);
    ASSERT_TRUE(style);
    EXPECT_EQ(style->fileName(), "Sevrata.ttf");
    EXPECT_EQ(style->textSize(), 1.0);
}

TEST(EnsureTextStyle, KeepsTheFontOfAnExistingStyle)
{
    ScriptedEditor editor;
    const ZcDbObjectId existing = EnsureTextStyle("Sevrat");
    {
        // The inner scope closes the style again before EnsureTextStyle and the later read need
        // it.
        ZcDbObjectPointer<ZcDbTextStyleTableRecord> style(existing, ZcDb::kForWrite);
        style->setFileName("arial.ttf");
    }
    EXPECT_EQ(EnsureTextStyle("SEVRAT"), existing);
    ZcDbObjectPointer<ZcDbTextStyleTableRecord> style(existing, ZcDb::kForRead);
    EXPECT_EQ(style->fileName(), "arial.ttf");
}

TEST(EnsureTextStyle, GivesANullIdWithoutADrawing)
{
    EXPECT_TRUE(EnsureTextStyle("Sevrat").isNull());
}

}  // namespace
