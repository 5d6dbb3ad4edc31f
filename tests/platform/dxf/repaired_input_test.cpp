#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/db/layer_table.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"
#include "tests/platform/dxf/dxf_test_support.h"

namespace {

// Content the database does not model that no reader would take back: dropped on reading, with
// one warning naming the line, the group and the value, and never written out.
struct Repair {
    const char* name;
    std::string text;
    const char* warning;
    const char* gone;  // the groups as they must not be written
};

void PrintTo(const Repair& repair, std::ostream* out) { *out << repair.name; }

Expected<std::unique_ptr<ZcDbDatabase>> readCollecting(const std::string& text, std::vector<std::string>& warnings)
{
    Expected<std::unique_ptr<ZcDbDatabase>> read = readDxfText(text, "plan.dxf");
    if (read.ok())
        warnings = (*read)->readWarnings();
    return read;
}

const std::string kHeader = "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n  0\nENDSEC\n";

// A drawing of R2000 with one section after the header.
std::string drawingWith(const std::string& section, const std::string& content)
{
    return kHeader + "  0\nSECTION\n  2\n" + section + "\n" + content + "  0\nENDSEC\n  0\nEOF\n";
}

std::string headerWith(const std::string& variables)
{
    return "  0\nSECTION\n  2\nHEADER\n  9\n$ACADVER\n  1\nAC1015\n" + variables + "  0\nENDSEC\n  0\nEOF\n";
}

// A spline (not modelled) whose groups start at line 15.
std::string splineWith(const std::string& groups)
{
    return drawingWith("ENTITIES", "  0\nSPLINE\n  5\n2A\n100\nAcDbEntity\n  8\n0\n100\nAcDbSpline\n" + groups);
}

class Repairs : public testing::TestWithParam<Repair> {};

TEST_P(Repairs, DropTheGroupWithAWarningAndWriteAWellFormedDrawing)
{
    std::vector<std::string> warnings;
    const auto read = readCollecting(GetParam().text, warnings);
    ASSERT_TRUE(read.ok()) << read.error().text();
    EXPECT_EQ(warnings, std::vector<std::string>{GetParam().warning});
    const Expected<std::string> written = writeDxfText(**read, "out.dxf");
    ASSERT_TRUE(written.ok()) << written.error().text();
    EXPECT_EQ(written->find(GetParam().gone), std::string::npos) << *written;
    std::vector<std::string> again;
    ASSERT_TRUE(readCollecting(*written, again).ok());
    EXPECT_EQ(again, std::vector<std::string>{}) << "what is written is well formed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Repairs,
    testing::Values(
        Repair{"NanUnderFlags", splineWith(" 70\nnan\n"),
               "plan.dxf:26: expected a 16-bit integer for group 70, found 'nan': dropped", " 70\nnan\n"},
        Repair{"RealWithoutExponent", splineWith(" 40\n5e\n"),
               "plan.dxf:26: expected a real number for group 40, found '5e': dropped", " 40\n5e\n"},
        Repair{"DecimalCommaInExtendedData",
               drawingWith("ENTITIES", "  0\nLINE\n  5\n2A\n100\nAcDbEntity\n  8\n0\n100\nAcDbLine\n"
                                       "1001\nOTHERAPP\n1071\n1,5\n"),
               "plan.dxf:28: expected a 32-bit integer for group 1071, found '1,5': dropped", "1071\n1,5\n"},
        Repair{"WordUnderAByteOfAnObject",
               drawingWith("OBJECTS", "  0\nDICTIONARY\n  5\nC\n100\nAcDbDictionary\n"
                                      "  0\nSCALE\n  5\n2B\n100\nAcDbScale\n280\nyes\n"),
               "plan.dxf:28: expected a 16-bit integer for group 280, found 'yes': dropped", "280\nyes\n"},
        Repair{"WordUnderAClassFlag", drawingWith("CLASSES", "  0\nCLASS\n  1\nZZ\n281\nno\n"),
               "plan.dxf:20: expected a 16-bit integer for group 281, found 'no': dropped", "281\nno\n"},
        Repair{"TooLargeForItsGroupInATableRecord",
               drawingWith("TABLES", "  0\nTABLE\n  2\nVPORT\n  5\n8\n 70\n1\n  0\nVPORT\n  5\n30\n"
                                     "  2\n*Active\n 72\n70000\n  0\nENDTAB\n"),
               "plan.dxf:30: expected a 16-bit integer for group 72, found '70000': dropped", " 72\n70000\n"},
        Repair{"YOfAPoint", splineWith(" 10\n1\n 20\nnan\n 30\n0\n"),
               "plan.dxf:28: expected a real number for group 20, found 'nan': the point is dropped",
               " 10\n1\n"},
        Repair{"XWithoutY", splineWith(" 10\n1\n 40\n2\n"),
               "plan.dxf:26: expected a Y (group 20) after the X of group 10 '1': dropped", " 10\n1\n"},
        Repair{"OddBinaryData", splineWith("310\nABC\n"),
               "plan.dxf:26: expected binary data (pairs of hexadecimal digits) for group 310, found 'ABC': "
               "dropped", "310\nABC\n"},
        Repair{"HandleThatIsNoNumber", splineWith("340\nG1\n"),
               "plan.dxf:26: expected a handle (hexadecimal) for group 340, found 'G1': dropped",
               "340\nG1\n"},
        Repair{"ExtendedRecordData",
               drawingWith("OBJECTS", "  0\nDICTIONARY\n  5\nC\n100\nAcDbDictionary\n"
                                      "  0\nXRECORD\n  5\n2B\n100\nAcDbXrecord\n280\n1\n 40\ninf\n"),
               "plan.dxf:30: expected a real number for group 40, found 'inf': dropped", " 40\ninf\n"},
        Repair{"CommonGroupGivenAgainInALaterPart",
               drawingWith("ENTITIES", "  0\nMTEXT\n  5\n2A\n100\nAcDbEntity\n  8\n0\n  6\nByLayer\n100\nAcDbMText\n"
                                       " 10\n0\n 20\n0\n 40\n2.5\n  1\nOstrzeżenie\n  6\n= \n"),
               "plan.dxf:36: MTEXT gives group 6 '= ' again after AcDbEntity: dropped", "  6\n= \n"},
        Repair{"HeaderGroupOfNoVariable", headerWith("  9\n$INSUNITS\n 70\n4\n 70\n5\n"),
               "plan.dxf:14: group 70 '5' belongs to no header variable: dropped", " 70\n5\n"},
        Repair{"HeaderValueThatDoesNotFit", headerWith("  9\n$LUNITS\n 70\n1,5\n"),
               "plan.dxf:12: expected a 16-bit integer for group 70, found '1,5': dropped", "$LUNITS"},
        Repair{"HeaderVariableWithoutValue", headerWith("  9\n$LUNITS\n  9\n$INSUNITS\n 70\n4\n"),
               "plan.dxf:10: the header variable '$LUNITS' has no value: dropped", "$LUNITS"},
        Repair{"HeaderVariableWithoutDollar", headerWith("  9\nLUNITS\n 70\n2\n"),
               "plan.dxf:10: the header variable 'LUNITS' does not start with '$': dropped",
               "LUNITS\n"}),
    [](const auto& info) { return info.param.name; });

// Other readers skip comments: one between a variable and its value would leave the variable
// without a value for them.
TEST(Repairs, ACommentInsideAHeaderVariableDoesNotPartItFromItsValue)
{
    std::vector<std::string> warnings;
    const auto read = readCollecting(headerWith("  9\n$INSUNITS\n999\nmetres\n 70\n6\n"), warnings);
    ASSERT_TRUE(read.ok()) << read.error().text();
    EXPECT_EQ(warnings, std::vector<std::string>{});
    const Expected<std::string> written = writeDxfText(**read, "out.dxf");
    ASSERT_TRUE(written.ok());
    EXPECT_NE(written->find("  9\n$INSUNITS\n 70\n6\n"), std::string::npos) << *written;
}

// Some writers give the common groups after the entity's own marker: other readers take them.
TEST(Repairs, ACommonGroupAfterTheEntitysOwnMarkerIsTheEntitys)
{
    std::vector<std::string> warnings;
    const auto read = readCollecting(
        drawingWith("ENTITIES", "  0\nLINE\n  5\n2A\n100\nAcDbEntity\n100\nAcDbLine\n  8\nKRAWĘDŹ\n"
                                " 10\n0\n 20\n0\n 11\n9\n 21\n0\n"),
        warnings);
    ASSERT_TRUE(read.ok()) << read.error().text();
    EXPECT_EQ(warnings, std::vector<std::string>{});
    const Expected<std::string> written = writeDxfText(**read, "out.dxf");
    ASSERT_TRUE(written.ok());
    EXPECT_NE(written->find("100\nAcDbEntity\n  8\nKRAWĘDŹ\n100\nAcDbLine\n"), std::string::npos) << *written;
}

TEST(Repairs, ValuesOfWhatIsModelledStillStopTheReading)
{
    const auto read = readDxfText(drawingWith("ENTITIES", "  0\nLINE\n  8\n0\n 40\nnan\n 62\nnan\n"), "plan.dxf");
    ASSERT_FALSE(read.ok());
    EXPECT_EQ(read.error().text(), "plan.dxf:22: expected a 16-bit integer for group 62, found 'nan'");
}

// A handle given twice belongs to the object that gives it last, as other readers take it: a
// table's head and one of its records sharing one would otherwise swap in what refers to them.
TEST(Repairs, AHandleGivenTwiceStaysWithTheLastObject)
{
    const std::string text = drawingWith(
        "TABLES", "  0\nTABLE\n  2\nLAYER\n  5\n2\n 70\n1\n  0\nLAYER\n  5\n2\n  2\nRoad\n 70\n0\n  0\nENDTAB\n");
    std::vector<std::string> warnings;
    const auto read = readCollecting(text, warnings);
    ASSERT_TRUE(read.ok()) << read.error().text();
    EXPECT_EQ(warnings, std::vector<std::string>{
                            "plan.dxf:23: handle 2 of LAYER was given before, to TABLE, which takes handle 3"});
    ZcDbObjectId id;
    ASSERT_EQ((*read)->getObjectId(id, ZcDbHandle(2)), Zcad::eOk);
    EXPECT_EQ(id.slot()->object->isA(), ZcDbLayerTableRecord::desc());
}

// Found by fuzzing: ezdxf read these drawings, but not what was written from them ('Invalid DXF
// attribute "layout" for entity TABLE': a layout named the handle a table's head shared with a
// block's record; 'Invalid value = for attribute "linetype"': a multiline text gave its linetype
// again in its own subclass, and the default one written was left out).
class RefusedOutputs : public testing::TestWithParam<const char*> {};

TEST_P(RefusedOutputs, AreWrittenSoOthersReadThem)
{
    const std::string out = tempPath(std::string("refused_") + GetParam());
    const auto read = readDxfFile(dataPath(GetParam()));
    ASSERT_TRUE(read.ok()) << read.error().text();
    ASSERT_FALSE(writeDxfFile(**read, out).failed());
    EXPECT_EQ(runPython("ezdxf_dump.py", out).rfind("audit ", 0), 0u) << "ezdxf reads " << out;
}

INSTANTIATE_TEST_SUITE_P(FoundByFuzzing, RefusedOutputs,
                         testing::Values("handle_of_a_table_given_again_to_a_block_record.dxf",
                                         "linetype_given_again_after_the_multiline_text_subclass.dxf"));

}  // namespace
