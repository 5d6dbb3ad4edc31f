/*
 * Feeds the DXF reader broken text and makes the DXF writer fail, then checks the error that comes
 * back. Reader cases are rows of a table: each text goes through readDxfText under the name
 * plan.dxf and must fail at a stated line with a stated phrase. Writer cases put an old file at
 * the target, arrange a reason to fail and save over it; the old file must survive with nothing
 * left beside it. Two single tests cover a name already taken beside the target, which must not
 * stop a save, and a full device.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/db/block_table.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"
#include "tests/platform/dxf/dxf_test_support.h"

namespace {

struct BadInput {
    const char* name;
    const char* text;
    int line;
    // Only a part of the message is searched for, so the wording around it may change without
    // breaking the case.
    const char* expected;
};

constexpr const char* kLineInEntities =
    "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n";

class BadInputs : public testing::TestWithParam<BadInput> {};

TEST_P(BadInputs, GiveOneErrorWithFileLineAndWhatWasExpected)
{
    const auto result = readDxfText(GetParam().text, "plan.dxf");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().file(), "plan.dxf");
    EXPECT_EQ(result.error().line(), GetParam().line);
    EXPECT_NE(result.error().message().find(GetParam().expected), std::string::npos) << result.error().text();
}

// The lambda at the end turns the first field of each row into the test's name, so it must be
// unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadInputs,
    testing::Values(
        BadInput{"NotDxf", "Dear road designer,\nthis is a letter.\n", 1, "expected a group code"},
        BadInput{"NotDxfButNumbers", "  0\nHELLO\n", 1, "not a DXF drawing"},
        BadInput{"Empty", "", 0, "truncated"},
        BadInput{"TruncatedInsideGroup", "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n", 7,
                 "expected its value"},
        BadInput{"TruncatedAfterEntity",
                 "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n1.0\n", 5,
                 "the file ends inside LINE"},
        BadInput{"BadNumber",
                 "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 10\n1,5\n  0\nENDSEC\n  0\nEOF\n",
                 10, "expected a real number for group 10, found '1,5'"},
        BadInput{"BadInteger",
                 "  0\nSECTION\n  2\nENTITIES\n  0\nLINE\n  8\n0\n 62\nred\n  0\nENDSEC\n  0\nEOF\n",
                 10, "expected a 16-bit integer for group 62"},
        BadInput{"DanglingHandle",
                 "  0\nSECTION\n  2\nOBJECTS\n  0\nDICTIONARY\n  5\nC\n100\nAcDbDictionary\n"
                 "  3\nV_Znaki\n350\nABC\n  0\nENDSEC\n  0\nEOF\n",
                 14, "no object has handle ABC"},
        BadInput{"UndefinedBlock",
                 "  0\nSECTION\n  2\nENTITIES\n  0\nINSERT\n  8\n0\n  2\nNOWHERE\n 10\n0\n 20\n0\n"
                 "  0\nENDSEC\n  0\nEOF\n",
                 10, "block 'NOWHERE' is not defined"},
        // Terminal escape sequences in a file never reach the user's terminal.
        BadInput{"EscapeSequenceInASectionMarker", "  0\nSECTION\n  2\nENTITIES\n  0\nENDSEC\n  0\nSEC\x1B[31m\n",
                 7, "found 'SEC\\x1B[31m'"},
        BadInput{"EscapeSequenceInABlockName",
                 "  0\nSECTION\n  2\nENTITIES\n  0\nINSERT\n  8\n0\n  2\nB\x1B]0;x\x07\n 10\n0\n 20\n0\n"
                 "  0\nENDSEC\n  0\nEOF\n",
                 10, "block 'B\\x1B]0;x\\x07' is not defined"}),
    [](const auto& info) { return info.param.name; });

TEST(BadInput, MissingFileIsReported)
{
    const auto result = readDxfFile("/nonexistent/plan.dxf");
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(result.error().text(), "/nonexistent/plan.dxf: cannot open the file for reading: No such file or directory");
}

TEST(SaveSafety, ALeftoverOfAnOlderSaveIsNoObstacle)
{
    const std::string path = tempPath("kept.dxf");
    // A folder now occupies the name "kept.dxf.saving", so a save that had to create a file of
    // exactly that name would fail.
    std::filesystem::create_directories(path + ".saving");
    ZcDbDatabase db;
    EXPECT_FALSE(writeDxfFile(db, path).failed());
    EXPECT_TRUE(readDxfFile(path).ok());
    // A plain remove throws on a folder that is not empty, so this also fails the test if the save
    // put something inside.
    std::filesystem::remove(path + ".saving");
}

TEST(SaveSafety, AFullDiskIsReported)
{
    ZcDbDatabase db;
    // On Linux /dev/full can be opened, but writing to it fails with "No space left on device", so
    // the error arises while writing, not while opening.
    const Error error = writeDxfFile(db, "/dev/full");
    ASSERT_TRUE(error.failed());
    EXPECT_EQ(error.text(), "/dev/full: cannot save: writing failed: No space left on device");
}

struct FailedSave {
    const char* name;
    // Prepares the drawing and the old file so that saving fails.
    void (*arrange)(ZcDbDatabase& db, const std::string& path);
    const char* reason;
};

void makeReadOnly(ZcDbDatabase&, const std::string& path)
{
    // The default option replaces all permission bits, leaving read access for the owner alone. A
    // later run can still delete the file, since that depends on the folder's permissions.
    std::filesystem::permissions(path, std::filesystem::perms::owner_read);
}

void addLineEndingAtNaN(ZcDbDatabase& db, const std::string&)
{
    ZcDbObjectPointer<ZcDbBlockTableRecord> ms(db.modelSpaceId(), ZcDb::kForWrite);
    // Only the X of the end point is NaN. DXF writes that coordinate as group 11, the group the
    // expected reason names.
    auto* line = new ZcDbLine({0, 0, 0}, {NAN, 0, 0});
    ZcDbObjectId id;
    // A failed ASSERT here leaves only this helper, not the test that called it; the test then
    // goes on to save the drawing.
    ASSERT_EQ(ms->appendZcDbEntity(id, line), Zcad::eOk);
    line->close();
}

void addTextWithALineBreak(ZcDbDatabase& db, const std::string&)
{
    ZcDbObjectPointer<ZcDbBlockTableRecord> ms(db.modelSpaceId(), ZcDb::kForWrite);
    auto* text = new ZcDbMText;
    // DXF gives each value one line, so a raw line break would make "second" look like the next
    // group code.
    text->setContents("first\nsecond");
    ZcDbObjectId id;
    ASSERT_EQ(ms->appendZcDbEntity(id, text), Zcad::eOk);
    text->close();
}

class FailedSaves : public testing::TestWithParam<FailedSave> {};

// Names of files the save left beside the target.
std::vector<std::string> leftBeside(const std::filesystem::path& path)
{
    // Matches the target's name followed by a dot: for "a.dxf" it finds "a.dxf.saving" but not
    // "a.dxf" itself.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(path.parent_path()))
        if (const std::string name = entry.path().filename().string();
            name.starts_with(path.filename().string() + "."))
            left.push_back(name);
    return left;
}

TEST_P(FailedSaves, ReportTheReasonKeepTheOldFileAndLeaveNoTemporaryFile)
{
    const std::string path = tempPath(std::string("failed_save_") + GetParam().name + ".dxf");
    // The read-only case leaves its file behind, and a second run could not open that file for
    // writing, so it is removed first.
    std::filesystem::remove(path);
    // The stream is a temporary that closes at the end of this statement, so the old text is on
    // disk before arrange changes the file's permissions.
    std::ofstream(path) << "the old plan\n";
    ZcDbDatabase db;
    GetParam().arrange(db, path);
    const Error error = writeDxfFile(db, path);
    ASSERT_TRUE(error.failed());
    // The error must name the target the caller asked for, not a temporary file.
    EXPECT_EQ(error.file(), path);
    EXPECT_NE(error.message().find(GetParam().reason), std::string::npos) << error;
    // symlink_status does not follow links, so a link put in place of the file would fail here
    // even if it led to the same text.
    ASSERT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    EXPECT_EQ(fileText(path), "the old plan\n");
    EXPECT_EQ(leftBeside(path), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedSaves,
    testing::Values(FailedSave{"ReadOnlyFile", makeReadOnly, "the file is read-only"},
                    FailedSave{"NonFiniteNumber", addLineEndingAtNaN, "group 11 is not a finite number"},
                    FailedSave{"LineBreakInAText", addTextWithALineBreak, "group 1 holds a line break"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
