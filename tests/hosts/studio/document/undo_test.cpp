/*
 * Checks undo and redo by comparing saved files as text: a state is saved, a command or a layer
 * switch runs, and after Undo and Redo the file must equal the earlier ones exactly. Saving also
 * clears the modified flag, and the tests rely on that when they check the flag. Other tests cover
 * cancelled commands, the loss of undone steps, and an R12 drawing that can no longer be saved as
 * R12.
 */
#include "tests/hosts/studio/document/document_fixture.h"

namespace {

struct UndoCase {
    const char* name;
    const char* drawing;
    const char* script;
};

// A basket curve from the plug-in, and the built-in commands on an R2013 and on R12 plans
// (one of them full of entities the drawing only carries).
const UndoCase kUndoCases[] = {
    {"BasketCurve", "examples/sample_road.dxf", "M_Koszowa\n1\n10,0\n0,0\n0,10\n"},
    {"Erase", "examples/sample_road.dxf", "ERASE\nselect all\nenter\n"},
    {"Move", "examples/sample_road.dxf", "MOVE\nselect all\nenter\n0,0\n12.5,-4\n"},
    {"MoveOnR12", "tests/platform/dxf/data/ezdxf_r12.dxf", "MOVE\nselect all\nenter\n1,1\n3,2\n"},
    {"EraseCarriedEntities", "tests/platform/dxf/data/r12_carried.dxf", "ERASE\nselect all\nenter\n"},
};

class UndoOfACommand : public StudioDocumentTest, public testing::WithParamInterface<UndoCase> {};

TEST_P(UndoOfACommand, RestoresTheSavedFileByteForByteAndRedoRestoresTheCommandsFile)
{
    OpenWithPlugin(GetParam().drawing);
    const std::string before = Saved("before.dxf");
    Run(GetParam().script);
    EXPECT_TRUE(document.isModified());
    const std::string after = Saved("after.dxf");
    // Without a difference here the undo checks below would pass even if Undo did nothing.
    ASSERT_NE(after, before);

    ASSERT_TRUE(document.Undo());
    // The last save was of the command's result, so going back to the earlier state counts as a
    // change until the next save.
    EXPECT_TRUE(document.isModified());
    EXPECT_EQ(Saved("undone.dxf"), before);
    EXPECT_FALSE(document.isModified());
    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(Saved("redone.dxf"), after);
    // A whole command is one step, so a single Redo uses up all there is.
    EXPECT_FALSE(document.CanRedo());
}

// The name of each row becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Commands, UndoOfACommand, testing::ValuesIn(kUndoCases),
                         [](const testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

TEST_F(StudioDocumentTest, ALayerSwitchIsAStepOfItsOwn)
{
    OpenWithPlugin("examples/sample_road.dxf");
    const std::string before = Saved("before.dxf");
    ASSERT_FALSE(document.SetLayerOn("0", false).failed());
    const std::string off = Saved("off.dxf");
    ASSERT_NE(off, before);
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(Saved("undone.dxf"), before);
    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(Saved("redone.dxf"), off);
}

TEST_F(StudioDocumentTest, ACommandThatChangedNothingLeavesNoStep)
{
    OpenWithPlugin("examples/sample_road.dxf");
    const std::string before = Saved("before.dxf");
    // The scripts cancel at different depths: at the first prompt, after the selection, and after
    // the base point. No save runs inside the loop, so a change left by one script would also show
    // in the next.
    for (const char* cancelled : {"ERASE\nesc\n", "MOVE\nselect all\nenter\nesc\n", "MOVE\nselect all\nenter\n0,0\nesc\n",
                                  "M_Koszowa\nesc\n"}) {
        Run(cancelled);
        EXPECT_FALSE(document.CanUndo()) << cancelled;
        EXPECT_FALSE(document.isModified()) << cancelled;
    }
    EXPECT_EQ(Saved("after.dxf"), before);
}

TEST_F(StudioDocumentTest, UndoneStepsGoWhenANewCommandRuns)
{
    OpenWithPlugin("examples/sample_road.dxf");
    Run("MOVE\nselect all\nenter\n0,0\n1,0\n");
    ASSERT_TRUE(document.Undo());
    Run("ERASE\nselect all\nenter\n");
    // The undone MOVE must be dropped for good: once the ERASE is undone too, no step is left in
    // that direction, which the last check confirms.
    EXPECT_FALSE(document.CanRedo());
    ASSERT_TRUE(document.Undo());
    EXPECT_FALSE(document.CanUndo());
}

// An R12 plan that gained a lightweight polyline cannot be saved as R12; its undo still gives
// the R12 file back, and the newer version saves it.
TEST_F(StudioDocumentTest, AnR12PlanKeepsItsUndoWhenACommandAddsWhatR12CannotHold)
{
    OpenWithPlugin("tests/platform/dxf/data/ezdxf_r12.dxf");
    const std::string before = Saved("before.dxf");
    Run("M_Koszowa\n1\n10,0\n0,0\n0,10\n");
    // With no version given the document stays R12, which has no lightweight polyline.
    const Error refused = document.SaveAs(File("r12.dxf"));
    ASSERT_TRUE(refused.failed());
    EXPECT_NE(refused.text().find("R12 cannot hold"), std::string::npos) << refused;

    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(Saved("undone.dxf"), before);
    ASSERT_TRUE(document.Redo());
    // Raising the version also moves the document itself to the new version and path, not just the
    // written file.
    ASSERT_FALSE(document.SaveAs(File("r2013.dxf"), ZcDbDwgVersion::kR2013).failed());
    EXPECT_EQ(document.drawing().version(), ZcDbDwgVersion::kR2013);
    EXPECT_EQ(document.path(), File("r2013.dxf"));
}

}  // namespace
