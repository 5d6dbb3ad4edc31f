/*
 * Checks the command stack and the dynamic linker that the system registry hands out by name, and
 * the host's own REGEN command run from inside another command. The stack is shared by the whole
 * process, so a test that adds a group also removes it.
 */
#include "platform/ed/command_stack.h"
#include "platform/ed/host_command.h"
#include "platform/ed/rx_registry.h"
#include "tests/platform/ed/editor_fixture.h"

namespace {

void Nothing() {}

std::vector<std::string> Names(const char* group)
{
    std::vector<std::string> names;
    for (const ZcEdCommand* command : zcedRegCmds()->commands())
        if (command->groupName == group)
            names.push_back(command->globalName);
    return names;
}

TEST(CommandStackTest, GroupsKeepRegistrationOrderAndGoWhole)
{
    auto* stack = static_cast<ZcEdCommandStack*>(zcrxSysRegistry()->at("ZCAD_REGISTERED_COMMANDS"));
    ASSERT_EQ(stack, zcedRegCmds());
    EXPECT_EQ(stack->addCommand("G1", "E4", "E4", 1, Nothing), Zcad::eOk);
    EXPECT_EQ(stack->addCommand("G1", "M_Linie", "M_Linie", 1, Nothing), Zcad::eOk);
    // Names are compared without regard to case, so "e4" clashes with "E4". The refused calls
    // leave the group as it was, which the list below confirms.
    EXPECT_EQ(stack->addCommand("G1", "e4", "e4", 1, Nothing), Zcad::eDuplicateKey);
    EXPECT_EQ(stack->addCommand("G1", "", "", 1, Nothing), Zcad::eInvalidInput);
    EXPECT_EQ(Names("G1"), (std::vector<std::string>{"E4", "M_Linie"}));
    ASSERT_NE(stack->lookupCmd("m_linie"), nullptr);
    EXPECT_EQ(stack->lookupCmd("m_linie")->flags, 1);
    EXPECT_EQ(stack->removeGroup("G1"), Zcad::eOk);
    EXPECT_TRUE(Names("G1").empty());
    EXPECT_EQ(stack->lookupCmd("E4"), nullptr);
    EXPECT_EQ(stack->removeGroup("G1"), Zcad::eKeyNotFound);
}

TEST(CommandStackTest, DynamicLinkerUnlocksAndRecordsMdiAwareness)
{
    auto* linker = static_cast<ZcRxDynamicLinker*>(zcrxSysRegistry()->at("DynamicLinker"));
    // Only the address of this variable matters: it stands for an application's identity, and one
    // the linker has not met counts as locked.
    int app = 0;
    EXPECT_TRUE(linker->isApplicationLocked(&app));
    EXPECT_TRUE(linker->unlockApplication(&app));
    EXPECT_FALSE(linker->isApplicationLocked(&app));
    EXPECT_TRUE(zcrxRegisterAppMDIAware(&app));
    EXPECT_TRUE(linker->isAppMDIAware(&app));
    EXPECT_EQ(zcrxSysRegistry()->at("NoSuchService"), nullptr);
}

using HostCommandTest = EditorTest;

TEST_F(HostCommandTest, RegenIsCountedAndShown)
{
    int status = 0, count = 0;
    Body() = [&] {
        status = zcedCommand(RTSTR, "REGEN", RTNONE);
        count = RegenCount();
    };
    const ScriptRun run = Run("TEST\n");
    ASSERT_TRUE(run.completed()) << run.error;
    EXPECT_EQ(status, RTNORM);
    EXPECT_EQ(count, 1);
    // A command called by the program leaves its message but no typed name in the transcript; the
    // last "Command: " is the prompt after TEST has ended.
    EXPECT_EQ(run.transcript, "\nCommand: TEST\nRegenerating model.\nCommand: \n");
}

}  // namespace
