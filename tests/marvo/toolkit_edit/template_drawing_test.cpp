/*
 * Follows InsertTemplateDrawing through its outcomes: the block is already there, the name is
 * refused, the file cannot be read, the template would contain itself, or the template becomes a
 * block. Each outcome is judged by the returned status, the text in the session's transcript and,
 * where it matters, whether a block was left in the drawing. The tests that need faulty or stray
 * files build them in a folder under the system's temporary directory and remove it at the end.
 * The others use the installed templates or no file at all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/template_drawing.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/dxf/dxf_writer.h"
#include "tests/marvo/settings/plug_in_session.h"

namespace {

const std::string kTemplates = std::string(MARVO_SOURCE_DIR) + "/install/Templates/";

void DefineEmptyBlock(const std::string& name)
{
    // The definition is closed again at the end of this statement, so the call under test can open
    // it. A failed assertion in a helper returns only from the helper, and the test itself runs
    // on.
    ASSERT_TRUE(GetOrCreateBlockDefinition(name, ZcDb::kForWrite));
}

TEST(InsertTemplateDrawing, AnExistingBlockNeverTouchesTheFile)
{
    PlugInSession session;
    DefineEmptyBlock("P_Description_Horizontal");
    // The folder does not exist, so success shows that the block was found before a file was
    // looked for.
    EXPECT_EQ(InsertTemplateDrawing("P_Description_Horizontal", "/no/such/folder/"), Zcad::eOk);
    EXPECT_EQ(session.transcript.Text(), "");
}

// The line naming the file is all: the working drawing is fine, so nothing calls it corrupt.
TEST(InsertTemplateDrawing, AFileThatCannotBeReadIsReportedWithItsPathAlone)
{
    const auto folder = std::filesystem::temp_directory_path() / "marvo-unreadable-templates";
    // A directory with a template's file name: the path exists but cannot be read as a file. The
    // call also creates the parent folder that the next two files need.
    std::filesystem::create_directories(folder / "Folder.dxf");
    std::ofstream(folder / "Empty.dxf");
    // The text breaks off after group code 10, whose value, an x coordinate, should be on the next
    // line.
    std::ofstream(folder / "Cut.dxf") << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n";
    for (const char* name : {"Missing", "Folder", "Empty", "Cut"}) {
        // A new session for each name keeps the transcript down to one message.
        PlugInSession session;
        EXPECT_NE(InsertTemplateDrawing(name, folder.string() + "/"), Zcad::eOk) << name;
        EXPECT_EQ(session.transcript.Text(), "\nError reading a dwg-file." +
                                                 (folder / (std::string(name) + ".dxf")).string())
            << name;
        // A failed read must not leave an empty or partly filled block, which a later call would
        // take for the finished one.
        EXPECT_FALSE(FindBlockDefinition(name, ZcDb::kForRead)) << name;
    }
    std::filesystem::remove_all(folder);
}

TEST(InsertTemplateDrawing, ReadsTheTemplateAsABlockWithItsAttributeDefinitions)
{
    PlugInSession session;
    ASSERT_EQ(InsertTemplateDrawing("P_Description_Horizontal", kTemplates), Zcad::eOk)
        << session.transcript.Text();
    const BlockDefinition block = FindBlockDefinition("P_Description_Horizontal", ZcDb::kForRead);
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->hasAttributeDefinitions());
    EXPECT_EQ(session.transcript.Text(), "");
}

// Names that would reach outside the templates folder, or that no block can have.
TEST(InsertTemplateDrawing, AnUnsafeNameIsAMissingTemplateAndOpensNoFile)
{
    const auto root = std::filesystem::temp_directory_path() / "marvo-unsafe-names";
    std::filesystem::create_directories(root / "Templates");
    // Puts a file exactly where "../outside" leads from the templates folder, so that name cannot
    // fail merely because nothing is there.
    std::ofstream(root / "outside.dxf") << "0\nEOF\n";
    const std::string folder = (root / "Templates").string() + "/";
    // The name with a zero character is built with its length, 3, because a plain literal would
    // end at the "a".
    for (const std::string& name : std::vector<std::string>{
             "../outside", "..", "a/b", "a\\b", std::string("a\0b", 3), "a\nb", "a<b", "a>b",
          "a\"b", "a:b", "a;b", "a?b", "a*b", "a|b", "a,b", "a=b", "a`b", "a\x7f", "",
          "/etc/passwd"}) {
        PlugInSession session;
        EXPECT_EQ(InsertTemplateDrawing(name, folder), Zcad::eInvalidInput);
        const std::string& text = session.transcript.Text();
        EXPECT_TRUE(text.starts_with("\nNo template drawing can have the block name \"")) << text;
        // One line, ended, so that the next prompt starts a line of its own.
        EXPECT_EQ(text.find('\n', 1), text.size() - 1) << text;
        EXPECT_EQ(text.find("Error reading"), std::string::npos) << text;
    }
    std::filesystem::remove_all(root);
}

// Copied in as "Loop", a template whose model space inserts its own block "LOOP" would make a
// block that contains itself.
TEST(InsertTemplateDrawing, ATemplateThatInsertsItsOwnNameIsRefusedWithItsReason)
{
    const auto folder = std::filesystem::temp_directory_path() / "marvo-looping-template";
    std::filesystem::create_directories(folder);
    {
        // The template is built in a database of its own, and the scope ends it before the session
        // starts.
        ZcDbDatabase looping;
        auto block = std::make_unique<ZcDbBlockTableRecord>();
        block->setName("LOOP");
        ZcDbObjectId blockId;
        // The add fills in blockId, which the reference below needs, and the temporary pointer
        // closes the table at the end of the statement.
        ZcDbObjectPointer<ZcDbBlockTable>(looping.blockTableId(), ZcDb::kForWrite)
            ->add(blockId, block.get());
        block.release()->close();
        auto reference = std::make_unique<ZcDbBlockReference>(ZcGePoint3d::kOrigin, blockId);
        ZcDbObjectPointer<ZcDbBlockTableRecord>(looping.modelSpaceId(), ZcDb::kForWrite)
            ->appendZcDbEntity(reference.get());
        reference.release()->close();
        ASSERT_FALSE(writeDxfFile(looping, (folder / "Loop.dxf").string()).failed());
    }
    PlugInSession session;
    EXPECT_NE(InsertTemplateDrawing("Loop", folder.string() + "/"), Zcad::eOk);
    EXPECT_EQ(session.transcript.Text(),
              "\nError inserting a block.\nThe template drawing " + (folder / "Loop.dxf").string() +
                  " inserts a block of its own name: it cannot become that block.");
    EXPECT_FALSE(FindBlockDefinition("Loop", ZcDb::kForRead));
    std::filesystem::remove_all(folder);
}

TEST(IsTemplateName, AcceptsTheNamesOfTheInstalledTemplates)
{
    // Spaces, letters outside ASCII and a dot inside a name are allowed, although the name ".." is
    // refused.
    for (const char* name : {"P_Description_Vertical", "P_Opis_Sygnalizator", "s_a1", "P-8A_K",
                             "Żółta tablica", "a.b"})
        EXPECT_TRUE(IsTemplateName(name)) << name;
}

}  // namespace
