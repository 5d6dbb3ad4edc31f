/*
 * Feeds short scripts to RunScript and checks the transcript and the error it gives back. The
 * fixture registers commands that between them ask for a point, a distance and a keyword and open
 * message boxes, so a script line has a prompt or a box that it must fit. The tests cover a script
 * that fits to its end, lines that do not fit, scripts that end too early, and how odd bytes and
 * long lines are shown.
 */
#include <gtest/gtest.h>

#include "platform/db/database.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/input.h"
#include "platform/script/script_runner.h"
#include "platform/ui/dialog.h"
#include "platform/ui/message_box.h"

namespace {

// ASK: a point, a distance and a keyword, as a drawing command asks them.
void AskCommand()
{
    ads_point p;
    if (zcedGetPoint(nullptr, "\nPick next point", p) != RTNORM)
        return;
    ads_real d;
    if (zcedGetDist(nullptr, "\nWidth", &d) != RTNORM)
        return;
    char answer[512];
    zcedInitGet(0, "Yes No");
    zcedGetKword("\nContinue[Yes/No]<Yes>", answer);
}

void QuestionCommand() { MessageBox("Replace the block?", "Marvo", MB_YESNO); }
// A box with only OK needs no script line: the run notes its text in the transcript and goes on.
void NoticeCommand() { MessageBox("Block inserted.", "Marvo", MB_OK); }

class ScriptErrorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        zcedRegCmds()->addCommand("SCRIPTTEST", "ASK", "ASK", 1, AskCommand);
        zcedRegCmds()->addCommand("SCRIPTTEST", "QUESTION", "QUESTION", 1, QuestionCommand);
        zcedRegCmds()->addCommand("SCRIPTTEST", "NOTICE", "NOTICE", 1, NoticeCommand);
    }
    // Removing the group also drops a command that a test added to it, such as COUNT.
    void TearDown() override { zcedRegCmds()->removeGroup("SCRIPTTEST"); }

    ZcDbDatabase db;
};

TEST_F(ScriptErrorTest, AScriptThatFitsRunsToItsEndWithATranscript)
{
    // The comment and the blank line are skipped, so 2.5 reaches the width prompt; a bare return
    // has to be written as the word enter.
    const ScriptRun run = RunScript(db, "# a comment\nASK\n10,0\n\n2.5\nenter\nNOTICE\n");
    EXPECT_TRUE(run.completed()) << run.error;
    EXPECT_EQ(run.transcript,
              "\nCommand: ASK\nPick next point: 10,0\nWidth: 2.5\nContinue[Yes/No]<Yes>"
              "\nCommand: NOTICE\nMarvo: Block inserted.\nCommand: \n");
}

struct ErrorCase {
    const char* script;
    const char* error;
};

TEST_F(ScriptErrorTest, TheFirstLineThatDoesNotFitStopsTheRunWithOneLine)
{
    const ErrorCase cases[] = {
        {"ASK\nYes\n", "line 2: \"Yes\" does not fit the prompt \"Pick next point\": expected a point x,y[,z], enter or esc"},
        {"ASK\n1,2\n\n# width\n2,5.x\n",
         "line 5: \"2,5.x\" does not fit the prompt \"Width\": expected a distance or a point x,y[,z], enter or esc"},
        {"M_Nothing\n", "line 1: \"M_Nothing\" does not fit the prompt \"Command\": unknown command \"M_Nothing\""},
        {"ASK\n10,x\n", "line 2: \"10,x\" does not fit the prompt \"Pick next point\": expected a point x,y[,z], enter or esc"},
        {"ASK\n1,2\n3\n", "the script ended while the prompt \"Continue[Yes/No]<Yes>\" was waiting: expected a keyword "
                          "of Yes/No, enter or esc"},
        {"ASK\ndialog click 1\n", "line 2: \"dialog click 1\" does not fit the prompt \"Pick next point\": no dialog is open"},
        {"ASK\n1,2\n3\nMaybe\n", "line 4: \"Maybe\" does not fit the prompt \"Continue[Yes/No]<Yes>\": expected a keyword "
                                 "of Yes/No, enter or esc"},
        {"QUESTION\n", "the script ended while the message box \"Replace the block?\" was waiting: expected answer yes|no"},
        {"QUESTION\nanswer ok\n", "line 2: \"answer ok\" does not fit the message box \"Replace the block?\": expected answer yes|no"},
        // What the script holds reaches the terminal escaped and cut.
        {"ASK\nx\x1b[2J\n", "line 2: \"x\\x1B[2J\" does not fit the prompt \"Pick next point\": expected a point x,y[,z], enter or esc"},
        {"ASK\n0123456789012345678901234567890123456789012345678901234567890123456789\n",
         "line 2: \"012345678901234567890123456789012345678901234567890123456789…\" does not fit the prompt "
         "\"Pick next point\": expected a point x,y[,z], enter or esc"},
    };
    for (const ErrorCase& c : cases) {
        const ScriptRun run = RunScript(db, c.script);
        EXPECT_FALSE(run.completed()) << c.script;
        EXPECT_EQ(run.error.text(), c.error) << c.script;
    }
}

TEST_F(ScriptErrorTest, AScriptSavedWithAByteOrderMarkRuns)
{
    // Left in place, the three mark bytes would become part of the command name.
    const ScriptRun run = RunScript(db, "\xEF\xBB\xBFNOTICE\n");
    EXPECT_TRUE(run.completed()) << run.error;
    EXPECT_EQ(run.transcript, "\nCommand: NOTICE\nMarvo: Block inserted.\nCommand: \n");
}

// The transcript repeats each line as typed, escaped and cut like an error's quote.
TEST_F(ScriptErrorTest, TheTranscriptShowsAScriptLineEscapedAndCut)
{
    const ScriptRun run = RunScript(db, "ASK" + std::string("\x1b[2J") + std::string(100000, '7') + "\n");
    EXPECT_EQ(run.transcript.find('\x1b'), std::string::npos);
    EXPECT_NE(run.transcript.find("Command: ASK\\x1B[2J777"), std::string::npos) << run.transcript.substr(0, 200);
    EXPECT_LT(run.transcript.size(), 1000u);
}

TEST_F(ScriptErrorTest, LinesAfterAnErrorAreNotRun)
{
    int asked = 0;
    static int* counter = &asked;
    // The lambda captures nothing, so it reaches the test's count through the static pointer.
    zcedRegCmds()->addCommand("SCRIPTTEST", "COUNT", "COUNT", 1, [] { ++*counter; });
    // BAD is no registered command and stops the run between the two COUNT lines, so the count is
    // 1 and not 2.
    const ScriptRun run = RunScript(db, "COUNT\nBAD\nCOUNT\n");
    EXPECT_FALSE(run.completed());
    EXPECT_EQ(asked, 1);
}

}  // namespace
