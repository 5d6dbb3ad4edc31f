/*
 * Plays the COPY command from scripts and checks what it adds to model space. The table covers the
 * prompts, the displacement and the Undo and Exit options, with each new entity compared as a line
 * of text. The two tests after it open the copy itself and look at what such a line leaves out:
 * colour, linetype, line weight, extended data, and who owns a block reference's attributes. Both
 * find the copy as the last entity of model space, so they rely on new entities being appended
 * there.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/db/resbuf.h"
#include "tests/commands/placing_case.h"

namespace {

// Displacements are measured from the base point and not from the copy before: with the base 0,0
// the answers 0,10, 0,20, u and 0,30 leave copies at 10 and 30, the one at 20 being taken back.
// Enter at the first second point uses the base point itself as the displacement, so 5,5 moves the
// line from 0,0 to 5,5. An Undo with nothing to take back only gives a message, and the command
// goes on to accept 0,20.
const PlacingCase kCases[] = {
    {"everything copied down",
     nullptr,
     "COPY\n" SELECT_EVERYTHING "0,0\n0,-50\nenter\n",
     {"LINE KRAWĘDŹ 0,-50 10,-50", "ARC Oś c 20,-50 r 5 a 0..90 n 0,0,1 from 25,-50 to 20,-45",
      "LWPOLYLINE Oś 30,-50 b1 40,-50 50,-50 50,-40", "ARC 0 c -60,-50 r 4 a 0..90 n 0,0,-1 from 56,-50 to 60,-46",
      "CIRCLE 0 c 80,-50 r 3", "INSERT 0 ZNAK at 100,-50 rot 30 scale 2,2,1 [OPIS żółw at 101,-51.732051 h 1 rot 30]",
      "TEXT 0 Kołobrzeg at 120,-50 h 2.5 rot 0", "MTEXT 0 ŁÓDŹ at 140,-50 h 2.5 dir 1,0,0"},
     "Specify base point: 0,0\nSpecify second point or <use first point as displacement>: 0,-50\n"
     "Specify second point or [Exit/Undo] <Exit>: \n"},
    {"several copies, the last but one taken back", nullptr,
     "COPY\n" SELECT_THE_LINE "0,0\n0,10\n0,20\nu\n0,30\nenter\n",
     {"LINE KRAWĘDŹ 0,10 10,10", "LINE KRAWĘDŹ 0,30 10,30"}},
    {"Enter takes the base point as the displacement", nullptr, "COPY\n" SELECT_THE_LINE "5,5\nenter\n",
     {"LINE KRAWĘDŹ 5,5 15,5"}},
    {"Exit", nullptr, "COPY\n" SELECT_THE_LINE "0,0\n@3,4\nexit\n", {"LINE KRAWĘDŹ 3,4 13,4"}},
    {"a second point at the base point", nullptr, "COPY\n" SELECT_THE_LINE "1,1\n1,1\nenter\n", {},
     "The displacement is zero: no copy is made."},
    {"Enter with the base point at the origin", nullptr, "COPY\n" SELECT_THE_LINE "0,0\nenter\n", {},
     "The displacement is zero: no copy is made."},
    {"Undo with no copy left", nullptr, "COPY\n" SELECT_THE_LINE "0,0\n0,10\nu\nu\n0,20\nenter\n",
     {"LINE KRAWĘDŹ 0,20 10,20"}, "There is no copy to take back."},
    {"Esc at the second point", nullptr, "COPY\n" SELECT_THE_LINE "0,0\nesc\n", {}},
    {"a flat block of another program; an old-style polyline carried as read", nullptr,
     "COPY\nselect all\nenter\n0,0\n0,-10\nenter\n",
     {"LINE KRAWĘDŹ 20,-10 30,-10", "INSERT 0 FLAT at 40,-10 rot 0 scale 1,1,0"}, "Objects that cannot be copied: 1",
     "other_programs.dxf"},
    {"the Polish build's undo and exit", MARVO_PLUGIN_PL, "COPY\n" SELECT_THE_LINE "0,0\n0,10\n0,20\nc\n0,30\nw\n",
     {"LINE KRAWĘDŹ 0,10 10,10", "LINE KRAWĘDŹ 0,30 10,30"},
     "Określ drugi punkt lub <użyj pierwszego punktu jako przemieszczenia>: 0,10\n"
     "Określ drugi punkt lub [Wyjdź/Cofaj] <Wyjdź>: 0,20\nOkreśl drugi punkt lub [Wyjdź/Cofaj] <Wyjdź>: c\n"},
};

class CopyCommandTest : public testing::TestWithParam<PlacingCase> {};

TEST_P(CopyCommandTest, CopiesTheObjectsExactly) { ExpectPlacing(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cases, CopyCommandTest, testing::ValuesIn(kCases), CaseName<PlacingCase>);

// The newest entity of model space.
ZcDbObjectId LastEntity(const ZcDbDatabase& drawing)
{
    // Model space must hold at least one entity, since back() of an empty list is undefined.
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(), ZcDb::kForRead);
    return modelSpace->entityIds().back();
}

TEST(CopyCommand, CopiesKeepEveryProperty)
{
    const std::unique_ptr<ZcDbDatabase> drawing = TestDrawing("mixed_entities.dxf");
    ZcDbObjectId lineId = LastEntity(*drawing);  // the line on the locked layer, unlocked below
    {
        // The inner scope closes the line again before COPY runs and has to open it.
        ZcDbObjectPointer<ZcDbLine> line(lineId, ZcDb::kForWrite);
        ASSERT_TRUE(line);
        // Extended data starts with a 1001 group naming an application, which has to be registered
        // in the drawing first.
        ASSERT_EQ(zcdbRegApp(*drawing, "MARVO"), Zcad::eOk);
        // The closing 0 ends the argument list. The list built belongs to the caller, so it is
        // released below once setXData has used it.
        resbuf* data = zcutBuildList(1001, "MARVO", 1000, "krawędź jezdni", 1040, 3.5, 0);
        ASSERT_EQ(line->setXData(data), Zcad::eOk);
        zcutRelRb(data);
        // Takes the line off the locked layer, so that the command may select it.
        line->setLayer("KRAWĘDŹ");
        line->setColorIndex(6);
        line->setLinetype("Continuous");
        line->setLinetypeScale(2.5);
        line->setLineWeight(35);
    }
    const ScriptRun run =
        RunCommandCase(*drawing, "COPY\nselect window -1,19 11,21\nenter\n0,0\n0,10\nenter\n", nullptr);
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    const ZcDbObjectPointer<ZcDbLine> line(lineId, ZcDb::kForRead), copy(LastEntity(*drawing), ZcDb::kForRead);
    ASSERT_TRUE(copy);
    // Had nothing been copied, LastEntity would give the original line again and the checks below
    // would compare it with itself.
    ASSERT_NE(copy->objectId(), line->objectId());
    EXPECT_EQ(copy->layer(), "KRAWĘDŹ");
    EXPECT_EQ(copy->colorIndex(), 6);
    EXPECT_EQ(copy->linetype(), "Continuous");
    EXPECT_EQ(copy->linetypeScale(), 2.5);
    EXPECT_EQ(copy->lineWeight(), 35);
    EXPECT_EQ(copy->xDataTags(), line->xDataTags());
    // Two empty lists would also be equal, so this proves that there was data to copy.
    EXPECT_FALSE(copy->xDataTags().empty());
}

TEST(CopyCommand, ACopiedBlockReferenceHasAttributesOfItsOwn)
{
    const std::unique_ptr<ZcDbDatabase> drawing = TestDrawing("mixed_entities.dxf");
    const ScriptRun run =
        RunCommandCase(*drawing, "COPY\nselect window 95,-5 115,10\nenter\n0,0\n0,10\nenter\n", nullptr);
    ASSERT_TRUE(run.completed()) << run.error << "\n" << run.transcript;
    // Without a copy the last entity would still be the line on the locked layer, which does not
    // open as a block reference, and the next check would stop the test.
    const ZcDbObjectPointer<ZcDbBlockReference> copy(LastEntity(*drawing), ZcDb::kForRead);
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->attributeIds().size(), 1u);
    const ZcDbObjectPointer<ZcDbAttribute> attribute(copy->attributeIds()[0], ZcDb::kForRead);
    ASSERT_TRUE(attribute);
    // An attribute still owned by the original reference would show the same tag and text, so the
    // owner is compared as well.
    EXPECT_EQ(attribute->ownerId(), copy->objectId());
    EXPECT_EQ(attribute->tag(), "OPIS");
    EXPECT_EQ(attribute->textString(), "żółw");
    // In DXF the attributes of an INSERT are closed by a SEQEND, so the copy needs one too.
    EXPECT_FALSE(copy->sequenceEndId().isNull());
}

}  // namespace
