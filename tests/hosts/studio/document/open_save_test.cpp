/*
 * Covers opening and saving through a studio document: what a failed open leaves in place, when a
 * save needs a path, and which version a save writes. The tests share the fixture's document and
 * its scratch files, and each one drives the document through Open, Save or SaveAs before looking
 * at the error, the path, the drawing or the written text.
 */
#include <fstream>

#include "platform/dxf/dxf_reader.h"
#include "tests/hosts/studio/document/document_fixture.h"

namespace {

struct BadOpen {
    const char* name;
    const char* content;  // nullptr: no such file
    const char* message;
};

// One file is never written; the other breaks off after the group code 1, before the value of
// $ACADVER.
const BadOpen kBadOpens[] = {
    {"missing.dxf", nullptr, "missing.dxf"},
    {"broken.dxf", "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\n", "broken.dxf"},
};

TEST_F(StudioDocumentTest, AFailedOpenKeepsTheDrawingAndNamesTheFile)
{
    const std::string road = MARVO_SOURCE_DIR "/examples/sample_road.dxf";
    ASSERT_FALSE(document.Open(road).failed());
    for (const BadOpen& bad : kBadOpens) {
        if (bad.content)
            std::ofstream(File(bad.name)) << bad.content;
        // The address is kept, not the contents: after the failure the document must still hold
        // the same database object, and the working database must still be that object.
        const ZcDbDatabase* kept = &document.drawing();
        const Error error = document.Open(File(bad.name));
        ASSERT_TRUE(error.failed()) << bad.name;
        EXPECT_NE(error.text().find(bad.message), std::string::npos) << error;
        EXPECT_EQ(&document.drawing(), kept);
        EXPECT_EQ(zcdbWorkingDatabase(), kept);
        EXPECT_EQ(document.path(), road);
    }
}

TEST_F(StudioDocumentTest, ANewDrawingNeedsAFileBeforeSave)
{
    EXPECT_EQ(zcdbWorkingDatabase(), &document.drawing());
    EXPECT_TRUE(document.Save().failed());
    ASSERT_FALSE(document.SaveAs(File("new.dxf")).failed());
    // SaveAs gave the document its path, so a plain Save now has somewhere to write.
    EXPECT_FALSE(document.Save().failed());
}

// A save keeps the version the file was read in, and what an independent reader finds in the
// file (checked where it gives every object a handle of the file's own).
TEST_F(StudioDocumentTest, SaveKeepsWhatTheFileHoldsInItsVersion)
{
    const struct {
        const char* drawing;
        const char* version;
        bool outsideCheck;
    } kFiles[] = {
        {"tests/platform/dxf/data/ezdxf_r12.dxf", "AC1009", false},
        {"tests/platform/dxf/data/r12_carried.dxf", "AC1009", false},
        {"examples/sample_road.dxf", "AC1027", true},
    };
    for (const auto& file : kFiles) {
        const std::string original = MARVO_SOURCE_DIR "/" + std::string(file.drawing);
        ASSERT_FALSE(document.Open(original).failed()) << file.drawing;
        const std::string saved = Saved("saved.dxf");
        // The group code is written right-aligned in three columns, hence the two spaces before
        // the 1.
        EXPECT_NE(saved.find(std::string("$ACADVER\n  1\n") + file.version), std::string::npos) << file.drawing;
        if (file.outsideCheck) {
            // The script gets both paths, and the test passes when it prints nothing.
            EXPECT_EQ(runPython("ezdxf_compare.py", original + " " + File("saved.dxf")), "") << file.drawing;
        }
    }
}

TEST_F(StudioDocumentTest, SaveAsRefusesAnOlderVersion)
{
    ASSERT_FALSE(document.Open(MARVO_SOURCE_DIR "/examples/sample_road.dxf").failed());
    const Error error = document.SaveAs(File("old.dxf"), ZcDbDwgVersion::kR12);
    ASSERT_TRUE(error.failed());
    EXPECT_NE(error.text().find("a version can only be raised"), std::string::npos) << error;
    // The refusal has to come before the target is created, so no partial file stays behind.
    EXPECT_FALSE(std::filesystem::exists(File("old.dxf")));
}

}  // namespace
