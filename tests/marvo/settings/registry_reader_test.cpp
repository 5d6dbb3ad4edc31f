/*
 * Checks how the installation path is read from the registry and how a failed read ends a command.
 * Each test sets up a PlugInSession, whose messageBoxes records what the user would have seen, and
 * a TestRegistry built from registry text. ReadInstallPath and RegistryReader are called directly
 * first. The later tests reach the registry through DescriptionBlockH, where a failure travels up
 * as RegistryReadFailed until GuardedCommand stops it.
 */
#include <gtest/gtest.h>

#include "marvo/frame/command_guard.h"
#include "marvo/frame/registry_reader.h"
#include "marvo/toolkit/description_blocks.h"
#include "platform/db/polyline.h"
#include "platform/ui/message_box.h"
#include "tests/marvo/settings/plug_in_session.h"
#include "tests/marvo/settings/registry_file.h"

namespace {

constexpr const char* kErrorCaption = "Błąd podczas operacji na rejestrach";

TEST(ReadInstallPath, ReadsThePathValue)
{
    PlugInSession session;
    const TestRegistry registry = TestRegistry::Installed("/opt/marvo");
    EXPECT_EQ(ReadInstallPath(kInstallKey, kInstallValue), "/opt/marvo");
    EXPECT_TRUE(session.messageBoxes.boxes.empty());
}

TEST(ReadInstallPath, AMissingValueIsShownAndRaisesTheReadFailure)
{
    PlugInSession session;
    const TestRegistry registry("[SOFTWARE\\VESKOR\\Marvo]\n\"Other\"=\"x\"\n");
    // EXPECT_THROW checks just the exception's type, so the inner handler compares the text and
    // then throws again to let the macro see it.
    EXPECT_THROW(
        {
            try {
                ReadInstallPath(kInstallKey, kInstallValue);
            } catch (const RegistryReadFailed& failure) {
                EXPECT_STREQ(failure.what(), "Registry read failed");
                throw;
            }
        },
        RegistryReadFailed);
    ASSERT_EQ(session.messageBoxes.boxes.size(), 1u);
    EXPECT_EQ(session.messageBoxes.boxes[0].text, FormatSystemMessage(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(session.messageBoxes.boxes[0].caption, kErrorCaption);
    EXPECT_EQ(session.messageBoxes.boxes[0].type, MB_OK | MB_ICONERROR);
}

TEST(ReadInstallPath, AMissingKeyShowsTheOpenAndTheReadFailures)
{
    PlugInSession session;
    // The key itself is absent here, so opening fails with ERROR_PATH_NOT_FOUND and the read that
    // follows fails too: two boxes, against one when only the value is missing.
    const TestRegistry registry("[SOFTWARE\\Other]\n\"Path\"=\"/opt\"\n");
    EXPECT_THROW(ReadInstallPath(kInstallKey, kInstallValue), RegistryReadFailed);
    ASSERT_EQ(session.messageBoxes.boxes.size(), 2u);
    EXPECT_EQ(session.messageBoxes.boxes[0].text, FormatSystemMessage(ERROR_PATH_NOT_FOUND));
    EXPECT_EQ(session.messageBoxes.boxes[1].caption, kErrorCaption);
}

TEST(RegistryReader, RefusesASecondOpenAndSaysSoOnlyWhenShowingErrors)
{
    // Session and reader are made anew in each pass, so the box count starts from zero for both
    // settings of the flag.
    for (const bool showErrors : {true, false}) {
        PlugInSession session;
        const TestRegistry registry = TestRegistry::Installed("/opt/marvo");
        RegistryReader reader(HKEY_LOCAL_MACHINE, KEY_READ, showErrors);
        EXPECT_TRUE(reader.Open(kInstallKey));
        EXPECT_FALSE(reader.Open(kInstallKey));
        ASSERT_EQ(session.messageBoxes.boxes.size(), showErrors ? 1u : 0u);
        if (showErrors) {
            EXPECT_EQ(session.messageBoxes.boxes[0].text,
                      "Przed otwarciem nowego klucza, zamknij klucz otwarty wczesniej");
            EXPECT_EQ(session.messageBoxes.boxes[0].caption, "Błąd otwarcia klucza");
        }
        // The refused second open must leave the first key open and readable.
        EXPECT_EQ(reader.ReadString("Path"), "/opt/marvo");
        EXPECT_TRUE(reader.Close());
    }
}

TEST(RegistryReader, AValueOfMoreThan1023BytesCannotBeRead)
{
    PlugInSession session;
    // The limit is tested from both sides: 1023 bytes come back whole, and the added "y" makes
    // 1024, which raises the failure.
    const std::string longest(1023, 'x');
    const TestRegistry registry("[SOFTWARE\\VESKOR\\Marvo]\n\"Fits\"=\"" + longest +
                                "\"\n\"Long\"=\"" + longest + "y\"\n");
    RegistryReader reader(HKEY_LOCAL_MACHINE, KEY_READ, true);
    ASSERT_TRUE(reader.Open(kInstallKey));
    EXPECT_EQ(reader.ReadString("Fits"), longest);
    EXPECT_THROW(reader.ReadString("Long"), RegistryReadFailed);
}

// A command that needs the installation folder and then draws.
void DescribingCommand()
{
    // Comes before the drawing steps, so a failed registry read leaves the function with no
    // polyline made.
    DescriptionBlockH();
    auto polyline = std::make_unique<ZcDbPolyline>();
    ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(
        zcdbWorkingDatabase()->modelSpaceId(), ZcDb::kForWrite);
    // The unique_ptr keeps ownership until the append succeeds; after that the database owns the
    // polyline, which must be closed and not deleted.
    if (modelSpace->appendZcDbEntity(polyline.get()) == Zcad::eOk)
        polyline.release()->close();
}

TEST(GuardedCommand, EndsTheCommandWhenTheRegistryFailsAndDrawsNothingMore)
{
    PlugInSession session;
    const TestRegistry registry("");
    // The exception must end inside the guard, since one that escaped would fail the test. The
    // empty registry lacks the key, hence the open and the read box below.
    GuardedCommand<DescribingCommand>();
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(session.database.modelSpaceId(),
                                                             ZcDb::kForRead);
    EXPECT_TRUE(modelSpace->entityIds().empty());
    EXPECT_EQ(session.messageBoxes.boxes.size(), 2u);
}

TEST(DescriptionBlockH, ADrawingThatDefinesTheBlockNeverReadsTheRegistry)
{
    PlugInSession session;
    const TestRegistry registry("");
    {
        // The inner scope closes the block table and the new record before DescriptionBlockH looks
        // the block up.
        ZcDbObjectPointer<ZcDbBlockTable> blocks(session.database.blockTableId(), ZcDb::kForWrite);
        auto block = std::make_unique<ZcDbBlockTableRecord>();
        block->setName("P_Description_Horizontal");
        ASSERT_EQ(blocks->add(block.get()), Zcad::eOk);
        block.release()->close();
    }
    const BlockDefinition block = DescriptionBlockH();
    ASSERT_TRUE(block);
    EXPECT_EQ(block->getName(), "P_Description_Horizontal");
    EXPECT_TRUE(session.messageBoxes.boxes.empty());
}

}  // namespace
