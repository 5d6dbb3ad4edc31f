/*
 * Checks that MATCHPROP copies properties from a source entity to the chosen ones and leaves
 * geometry alone. PrepareSources first gives the line and the text distinctive values; then a
 * snapshot of model space is taken, the case's changes are written into it by index, and the
 * result is compared with a second snapshot after the command. Everything rests on the order of
 * model space, since both the preparation and the cases address entities by position. Entities not
 * listed in a case must therefore come out unchanged.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/db/text.h"
#include "platform/db/text_style_table.h"
#include "platform/script/script_runner.h"
#include "tests/commands/command_case.h"

namespace {

// The properties MATCHPROP copies; the text style and height only for texts.
struct Properties {
    std::string layer;
    int color;
    std::string linetype;
    double linetypeScale;
    int lineWeight;
    // Empty for an entity that is not a text. The test uses this to tell texts from the rest when
    // it compares extents.
    std::string textStyle = {};
    double textHeight = 0;

    // Compares the doubles exactly, which suits values that are copied and not computed.
    bool operator==(const Properties&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Properties; without it a failure would not show readable values.
void PrintTo(const Properties& p, std::ostream* out)
{
    *out << p.layer << " " << p.color << " " << p.linetype << " " << p.linetypeScale << " " << p.lineWeight << " "
         << p.textStyle << " " << p.textHeight;
}

Properties PropertiesOf(const ZcDbEntity& entity)
{
    // The last two members keep their defaults here and are filled in below only when a cast to
    // one of the text classes succeeds.
    Properties p{entity.layer(), entity.colorIndex(), entity.linetype(), entity.linetypeScale(), entity.lineWeight()};
    if (const ZcDbText* text = ZcDbText::cast(&entity))
        std::tie(p.textStyle, p.textHeight) = std::pair(text->textStyleName().str(), text->height());
    // The multiline text names its height differently, textHeight instead of height, hence a
    // second branch giving the same pair.
    if (const ZcDbMText* text = ZcDbMText::cast(&entity))
        std::tie(p.textStyle, p.textHeight) = std::pair(text->textStyleName().str(), text->textHeight());
    return p;
}

struct Entity {
    Properties properties;
    ZcDbExtents extents;
};

// Model space in order: 0 line, 1 arc, 2 polyline with a bulge, 3 mirrored arc, 4 circle,
// 5 rotated block reference, 6 text, 7 multiline text, 8 line on the locked layer.
std::vector<Entity> EntitiesOf(const ZcDbDatabase& drawing)
{
    std::vector<Entity> entities;
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(), ZcDb::kForRead);
    for (const ZcDbObjectId id : modelSpace->entityIds())
        if (const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead); entity.openStatus() == Zcad::eOk) {
            ZcDbExtents extents;
            // A failure is recorded but the entity is still added, so later entities keep their
            // index.
            EXPECT_EQ(entity->getGeomExtents(extents), Zcad::eOk);
            entities.push_back({PropertiesOf(*entity.object()), extents});
        }
    return entities;
}

// The sources of the cases: the line gets colour 4, linetype Continuous, scale 2, weight 0.35 mm;
// the text layer "Oś", colour 6, the style "Opisy" and height 4.
void PrepareSources(ZcDbDatabase& drawing)
{
    {
        // The inner block ends the write access to the style table before the text below is given
        // the new style by name.
        const ZcDbObjectPointer<ZcDbTextStyleTable> styles(drawing.textStyleTableId(), ZcDb::kForWrite);
        auto style = std::make_unique<ZcDbTextStyleTableRecord>();
        style->setName("Opisy");
        // If the add fails, the function returns here and the unique_ptr still deletes the record.
        ASSERT_EQ(styles->add(style.get()), Zcad::eOk);
        // Once added, the record must not be deleted by the unique_ptr, so it is released and only
        // closed.
        style.release()->close();
    }
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(), ZcDb::kForRead);
    // Positions 0 and 6 are the line and the text in the order given above EntitiesOf.
    const ZcDbObjectPointer<ZcDbEntity> line(modelSpace->entityIds()[0], ZcDb::kForWrite);
    line->setColorIndex(4);
    line->setLinetype("Continuous");
    line->setLinetypeScale(2);
    line->setLineWeight(35);
    const ZcDbObjectPointer<ZcDbText> text(modelSpace->entityIds()[6], ZcDb::kForWrite);
    text->setLayer("Oś");
    text->setColorIndex(6);
    text->setTextStyle("Opisy");
    text->setHeight(4);
}

// The layer is the line's own, as PrepareSources does not set it. The text members stay empty, so
// this value fits only targets that are not texts.
const Properties kLine = {"KRAWĘDŹ", 4, "Continuous", 2, 35};
// Leaves out style and height, as it is expected on the block reference, which has neither. The
// multiline text in the same case spells out all seven values, with "Opisy" and 4.
const Properties kText = {"Oś", 6, "ByLayer", 1, -1};

struct MatchCase {
    const char* name;
    const char* plugin;  // the build whose words the host speaks; none: English
    const char* script;
    std::vector<std::pair<int, Properties>> changed;  // model space's index, the properties after
    const char* shown = "";                           // a part of the command window
};

// Only entities whose properties end up different are listed. In the case of properties already
// held, the pick at 83,0 meets the circle and the window holds the mirrored arc; the two agree
// already, so the list is empty and no undo step is expected.
const MatchCase kCases[] = {
    {"a line onto an arc, a polyline with a bulge, a mirrored arc and a circle", nullptr,
     "MATCHPROP\npick 5,0\nselect window 14,-6 84,11\nenter\n",
     {{1, kLine}, {2, kLine}, {3, kLine}, {4, kLine}},
     "Select source object: pick 5,0\nSelect destination object(s): select window 14,-6 84,11"},
    {"a text: its style and height onto the multiline text only, the source left", nullptr,
     "MATCHPROP\npick 120.5,0.5\nselect window 90,-10 160,10\nenter\n",
     {{5, kText}, {7, {"Oś", 6, "ByLayer", 1, -1, "Opisy", 4}}}},
    {"a multiline text onto the text", nullptr, "MATCHPROP\npick 140.5,0\nselect crossing 119,0 121,1\nenter\n",
     {{6, {"0", 256, "ByLayer", 1, -1, "Standard", 2.5}}}},
    {"a miss asks again", nullptr, "MATCHPROP\npick 300,300\npick 5,0\nselect window 75,-5 85,5\nenter\n", {{4, kLine}},
     "Select source object: pick 300,300\nNothing found at that point.\nSelect source object: pick 5,0"},
    {"what holds the properties already is left as it is", nullptr,
     "MATCHPROP\npick 83,0\nselect window 55,-1 61,5\nenter\n", {}},
    {"Esc at the source", nullptr, "MATCHPROP\nesc\n", {}},
    {"the Polish build's words", MARVO_PLUGIN_PL, "MATCHPROP\npick 5,0\nselect window 75,-5 85,5\nenter\n", {{4, kLine}},
     "Wybierz obiekt źródłowy: pick 5,0\nWybierz obiekty docelowe: select window 75,-5 85,5"},
};

class MatchPropCommandTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchPropCommandTest, GivesTheSourcesPropertiesAndLeavesTheGeometry)
{
    const MatchCase& c = GetParam();
    const std::unique_ptr<ZcDbDatabase> drawing = MixedEntities();
    PrepareSources(*drawing);
    // Taken after PrepareSources, so that the prepared values count as the starting state and not
    // as changes made by the command.
    std::vector<Entity> expected = EntitiesOf(*drawing);
    // Protects the indexing by position below and shows at once if the drawing gains or loses an
    // entity.
    ASSERT_EQ(expected.size(), 9u);
    for (const auto& [index, properties] : c.changed)
        expected[index].properties = properties;

    const ScriptRun run = RunCommandCase(*drawing, c.script, c.plugin);
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    const std::vector<Entity> entities = EntitiesOf(*drawing);
    ASSERT_EQ(entities.size(), expected.size());
    for (std::size_t i = 0; i < entities.size(); ++i) {
        EXPECT_EQ(entities[i].properties, expected[i].properties) << i << "\n" << run.transcript;
        // A text's extents follow its height; every other entity stays where it was.
        if (!expected[i].properties.textStyle.empty())
            continue;
        // Zero tolerance: the command has no reason to recompute coordinates, so even a rounding
        // difference would mean that it touched the geometry.
        EXPECT_TRUE(entities[i].extents.minPoint().isEqualTo(expected[i].extents.minPoint(), 0)) << i;
        EXPECT_TRUE(entities[i].extents.maxPoint().isEqualTo(expected[i].extents.maxPoint(), 0)) << i;
    }
    ExpectShownAndOneStep(*drawing, run, c.shown, !c.changed.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, MatchPropCommandTest, testing::ValuesIn(kCases), CaseName<MatchCase>);

}  // namespace
