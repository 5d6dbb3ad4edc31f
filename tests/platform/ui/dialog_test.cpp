/*
 * Runs TestDialog against a QueueDriver and checks the dialog loop from outside: values going to
 * the controls and back, validation messages, notifications, refused actions, hiding for the
 * command line and the ways a run can end. A test queues user actions with Run, which blocks in
 * DoModal until a click or the end of the queue closes the dialog. It then compares the dialog's
 * members and the driver's recordings. The driver is registered globally, so a test that sets it
 * has to clear it again before the driver is destroyed.
 */
#include <gtest/gtest.h>

#include "tests/platform/ui/queue_driver.h"
#include "tests/platform/ui/test_dialog.h"

namespace {

using namespace test_dialog;

const ResourceTable kResources = Resources();

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override { SetDialogDriver(&driver); }
    // The registered pointer refers to a member of this fixture, so it is cleared before the
    // fixture goes away. DialogWithoutDriver also depends on no driver being left behind.
    void TearDown() override { SetDialogDriver(nullptr); }

    // The queue is replaced on each call, but the driver's recordings and the dialog's members
    // carry over to a second run. A list without a closing click still returns, because the driver
    // reports the end of input once the queue is empty.
    int Run(std::initializer_list<DialogAction> actions)
    {
        driver.actions.assign(actions.begin(), actions.end());
        return dialog.DoModal();
    }

    // Members are destroyed in reverse order, so the resources stay loaded for as long as the
    // dialog exists.
    ZcResourceModule module{kResources};
    QueueDriver driver;
    TestDialog dialog;
};

TEST_F(DialogTest, ShowsTheMembersAndReadsThemBackOnOK)
{
    // The blanks around 7 are accepted when the number is read. The width is not touched, so it
    // must come back as the 3.75 it was shown with.
    const int result = Run({DialogAction::SetText(kRadius, "12.5"), DialogAction::SetText(kCount, " 7 "),
                            DialogAction::Check(kFlag, false), DialogAction::Select(kChoice, 2),
                            DialogAction::SetText(kTyped, "Gdynia"), DialogAction::Click(IDOK)});

    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.radius, 12.5);
    EXPECT_EQ(dialog.width, 3.75);
    EXPECT_EQ(dialog.count, 7);
    EXPECT_EQ(dialog.flag, 0);
    EXPECT_EQ(dialog.choice, 2);
    EXPECT_EQ(dialog.typed, "Gdynia");
    EXPECT_TRUE(driver.messages.empty());
    EXPECT_EQ(dialog.FindControl(kWidth)->text, "3.75");
    EXPECT_EQ(dialog.FindControl(kChoice)->text, "C");
}

TEST_F(DialogTest, NumbersAreShownInTheShortestForm)
{
    EXPECT_EQ(FormatDialogNumber(20.0), "20");
    EXPECT_EQ(FormatDialogNumber(3.75), "3.75");
    EXPECT_EQ(FormatDialogNumber(0.5), "0.5");
    EXPECT_EQ(FormatDialogNumber(-1.25), "-1.25");
}

// One faulty entry, the message it must cause and the values that radius and count hold
// afterwards.
struct BadField {
    int controlId;
    const char* text;
    const char* message;
    double radius;  // after the failed read
    int count;
};

class BadFieldTest : public DialogTest, public ::testing::WithParamInterface<BadField> {};

// Reading stops at the bad field: a number out of range is stored first, a text that is no
// number is not, and the fields after it keep their values although their text changed.
TEST_P(BadFieldTest, ShowsTheFrameworksMessageAndStopsThere)
{
    const BadField& bad = GetParam();
    // The bad text is queued last, so for kCount it replaces the valid "9". The exchange reads
    // radius, width, count: with "250" in the radius, radius becomes 250, while width stays 3.75
    // and count stays 5 although their controls show 6 and 9. The dialog stays open after the
    // message, and the end of the queue then cancels it.
    Run({DialogAction::SetText(kWidth, "6"), DialogAction::SetText(kCount, "9"),
         DialogAction::SetText(bad.controlId, bad.text), DialogAction::Click(IDOK)});

    ASSERT_EQ(driver.messages.size(), 1u);
    EXPECT_EQ(driver.messages[0], std::string("Marvo|") + bad.message);
    EXPECT_EQ(driver.messageTypes[0], MB_OK | MB_ICONEXCLAMATION);
    EXPECT_EQ(dialog.radius, bad.radius);
    EXPECT_EQ(dialog.count, bad.count);
    if (bad.controlId == kRadius) {
        EXPECT_EQ(dialog.width, 3.75);
    }
}

// A value too large for its type counts as no number at all: 1e400 exceeds a double and
// 99999999999 a 32-bit int, so they get the plain message without the range and nothing is stored.
// The 250 and the 0 do fit, so they are stored and then fail the range check.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadFieldTest,
    ::testing::Values(BadField{kRadius, "250", "Please enter a number between 0 and 200.", 250.0, 5},
                      BadField{kRadius, "abc", "Please enter a number.", 20.0, 5},
                      BadField{kRadius, "", "Please enter a number.", 20.0, 5},
                      BadField{kRadius, "1e400", "Please enter a number.", 20.0, 5},
                      BadField{kCount, "0", "Please enter an integer between 1 and 50.", 20.0, 0},
                      BadField{kCount, "1.5", "Please enter an integer.", 20.0, 5},
                      BadField{kCount, "99999999999", "Please enter an integer.", 20.0, 5}));

TEST_F(DialogTest, AFailedReadKeepsTheDialogOpen)
{
    const int result = Run({DialogAction::SetText(kRadius, "x"), DialogAction::Click(IDOK),
                            DialogAction::SetText(kRadius, "30"), DialogAction::Click(IDOK)});

    // The first OK fails on "x" and shows the single message; the loop goes on, and the second OK
    // reads 30 and closes the dialog.
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.radius, 30.0);
    EXPECT_EQ(driver.messages.size(), 1u);
}

TEST_F(DialogTest, ActionsFireTheControlsNotifications)
{
    // The flag starts checked. The first Check clears it and fires, the second finds it clear
    // already and fires nothing, and the Click toggles it back on and fires: two BN_CLICKED for
    // three actions. Filling the controls at start-up must not show up in the list either.
    Run({DialogAction::Check(kFlag, false), DialogAction::Check(kFlag, false), DialogAction::Click(kFlag),
         DialogAction::Select(kChoice, 0), DialogAction::SetText(kTyped, "x"), DialogAction::SetText(kRadius, "1")});

    std::vector<std::pair<int, int>> fired;
    for (const Notification& n : dialog.notifications)
        fired.emplace_back(n.controlId, n.code);
    const std::vector<std::pair<int, int>> expected{{kFlag, BN_CLICKED},     {kFlag, BN_CLICKED},
                                                    {kChoice, CBN_SELCHANGE}, {kTyped, CBN_EDITCHANGE},
                                                    {kRadius, EN_CHANGE}};
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(dialog.FindControl(kFlag)->check, BST_CHECKED);
}

TEST_F(DialogTest, SelectingARowMovesSelectionFocusAndMark)
{
    Run({DialogAction::Select(kList, 3), DialogAction::Select(kList, 25)});

    const auto& n = dialog.notifications;
    // The first selection gives a change of row 3 and a click. The second gives the loss on row 3,
    // the gain on row 25 and a click, which makes five, with the loss reported before the gain.
    ASSERT_EQ(n.size(), 5u);
    EXPECT_EQ(n[0].code, LVN_ITEMCHANGED);
    EXPECT_EQ(n[0].item, 3);
    EXPECT_EQ(n[0].oldState, 0u);
    EXPECT_EQ(n[0].newState, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(n[1].code, NM_CLICK);
    EXPECT_EQ(n[2].item, 3);  // row 3 loses the selection
    EXPECT_EQ(n[2].newState, 0u);
    EXPECT_EQ(n[3].item, 25);
    EXPECT_EQ(n[4].code, NM_CLICK);
    EXPECT_EQ(dialog.list.GetSelectionMark(), 25);
    EXPECT_EQ(dialog.list.GetItemState(25, LVIS_SELECTED), LVIS_SELECTED);
    // The list has to scroll until row 25 lies within the page, that is top <= 25 < top + page
    // size.
    const int top = dialog.list.GetTopIndex();
    EXPECT_GT(top, 0);
    EXPECT_LE(top, 25);
    EXPECT_LT(25, top + dialog.list.GetCountPerPage());
}

// An action that must be refused, with the reason without the dialog's id.
struct Refused {
    DialogAction action;
    const char* reason;
};

class RefusedActionTest : public DialogTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(RefusedActionTest, GoesBackToTheDriverWithTheReasonAndChangesNothing)
{
    Run({GetParam().action});

    ASSERT_EQ(driver.refusals.size(), 1u);
    // 100 is the template's id, which QueueDriver puts in front of the reason.
    EXPECT_EQ(driver.refusals[0], std::string("100: ") + GetParam().reason);
    EXPECT_TRUE(dialog.notifications.empty());
    EXPECT_EQ(dialog.FindControl(kChoice)->selection, 1);
}

// The first two reasons spell out the ids in the test dialog, so adding or renumbering a control
// there means changing them here. The static text has id -1 in the template but is not listed and
// cannot be clicked by that id. Selecting -1 is out of range too and does not clear the selection.
INSTANTIATE_TEST_SUITE_P(
    Actions, RefusedActionTest,
    ::testing::Values(
        Refused{DialogAction::Click(99), "no control 99; its controls are 1, 2, 10, 11, 12, 13, 14, 15, 20, 30, 31, "
                                         "40, 50, 60, 70, 71"},
        Refused{DialogAction::Click(-1), "no control -1; its controls are 1, 2, 10, 11, 12, 13, 14, 15, 20, 30, 31, "
                                         "40, 50, 60, 70, 71"},
        Refused{DialogAction::SetText(kHidden, "1"), "edit 13 is hidden"},
        Refused{DialogAction::SetText(kDisabled, "1"), "edit 14 is disabled"},
        Refused{DialogAction::Select(kChoice, 7), "combo box 30 has 3 items (0-2)"},
        Refused{DialogAction::Select(kChoice, -1), "combo box 30 has 3 items (0-2)"},
        Refused{DialogAction::Select(kTyped, 0), "combo box 31 has no items"},
        Refused{DialogAction::Select(kRadius, 0), "edit 10 has no items to select"},
        Refused{DialogAction::Check(kRadius, true), "edit 10 is not a check box"},
        Refused{DialogAction::Click(kPicture), "picture 60 is not a button"},
        Refused{DialogAction::SetText(kChoice, "B"),
                "combo box 30 takes no text; text goes to an edit or a combo box with an edit field"},
        Refused{DialogAction::SetText(kDigits, "12a"), "edit 15 accepts digits only"}));

TEST_F(DialogTest, TheDialogHidesWhileTheCommandLineTakesInput)
{
    Run({DialogAction::Click(kPick), DialogAction::Click(IDOK)});

    // Click(kPick) hides the dialog and shows it again within its handler, so the driver sees two
    // changes but finds the dialog visible both times it is asked.
    EXPECT_EQ(dialog.visibleDuringPick, std::vector<bool>{false});
    EXPECT_EQ(driver.visibleWhenAsked, (std::vector<bool>{true, true}));
    EXPECT_EQ(driver.visibilityChanges, (std::vector<bool>{false, true}));
    EXPECT_EQ(driver.endings, 1);
}

TEST_F(DialogTest, AHiddenDialogTakesNoAction)
{
    // Pick now returns without completing the command. The OK click is refused because the dialog
    // is hidden, and the third request finds the queue empty, which cancels the dialog.
    dialog.stayHidden = true;
    const int result = Run({DialogAction::Click(kPick), DialogAction::Click(IDOK)});

    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(driver.refusals, std::vector<std::string>{"100: the dialog is hidden while the command line takes input"});
    EXPECT_EQ(driver.visibleWhenAsked, (std::vector<bool>{true, false, false}));
}

TEST_F(DialogTest, MessageBoxesAndTheColourDialogGoThroughTheDriver)
{
    // The answer and the colour are set before the run, since a single click on kAsk opens the
    // message box and then the colour dialog inside the same handler.
    driver.answers = {IDNO};
    driver.colour = RGB(255, 0, 0);
    Run({DialogAction::Click(kAsk)});

    EXPECT_EQ(driver.messages, std::vector<std::string>{"Marvo|Draw again?"});
    EXPECT_EQ(driver.messageTypes, std::vector<unsigned>{MB_YESNO | MB_ICONQUESTION});
    EXPECT_EQ(dialog.answer, IDNO);
    EXPECT_EQ(driver.initialColour, RGB(0, 0, 0));
    EXPECT_EQ(dialog.colourResult, IDOK);
    EXPECT_EQ(dialog.colour, RGB(255, 0, 0));
}

TEST_F(DialogTest, ACancelledColourDialogKeepsTheColour)
{
    // The driver's colour is left unset, which stands for Cancel, so GetColor gives back the
    // initial black.
    Run({DialogAction::Click(kAsk)});

    EXPECT_EQ(dialog.colourResult, IDCANCEL);
    EXPECT_EQ(dialog.colour, RGB(0, 0, 0));
}

TEST_F(DialogTest, EndOfInputCancelsWithoutReadingTheControls)
{
    const int result = Run({DialogAction::SetText(kRadius, "55")});

    EXPECT_EQ(result, IDCANCEL);
    // The edit holds "55" by now, but without OK the text is not transferred to the member.
    EXPECT_EQ(dialog.radius, 20.0);
}

TEST_F(DialogTest, CancelEndsTheDialog)
{
    EXPECT_EQ(Run({DialogAction::Click(IDCANCEL), DialogAction::Click(IDOK)}), IDCANCEL);
    // Closing stops the loop at once: the queued OK is not requested.
    EXPECT_EQ(driver.visibleWhenAsked.size(), 1u);
}

TEST_F(DialogTest, RunsAgainFromTheTemplate)
{
    Run({DialogAction::Select(kChoice, 2), DialogAction::Click(IDOK)});
    // This changes the control left over from the first run. The second run builds its controls
    // from the template again, so the caption is "Cancel" once more and the combo has 3 items, not
    // 6. The choice of 2 survives because it lives in the dialog's member.
    dialog.GetDlgItem(IDCANCEL)->SetWindowText("Close");
    Run({DialogAction::Click(IDOK)});

    EXPECT_EQ(dialog.GetDlgItem(IDCANCEL)->GetWindowText(), "Cancel");
    EXPECT_EQ(dialog.choiceCombo.GetCount(), 3);
    EXPECT_EQ(dialog.choice, 2);
}

TEST(DialogWithoutTemplate, FailsWithAMessage)
{
    QueueDriver driver;
    SetDialogDriver(&driver);
    // No resources are loaded in this test, so the template is not found; DoModal reports that
    // through the driver and returns -1.
    CZcUiDialog dialog(999);

    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(driver.messages, std::vector<std::string>{"Marvo|Dialog 999 is not in the loaded resources."});
    SetDialogDriver(nullptr);
}

TEST(DialogWithoutDriver, CannotRun)
{
    const ZcResourceModule module(kResources);
    TestDialog dialog;

    // Resources are loaded here, so it is the lack of a driver that makes DoModal fail. A message
    // box has nobody to answer it and returns 0, which is no button.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_EQ(MessageBox("text", "caption"), 0);
}

}  // namespace
