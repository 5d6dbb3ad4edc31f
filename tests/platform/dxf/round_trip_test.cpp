/*
 * Loads DXF drawings, writes them back and checks that their content survives, by comparing bytes,
 * by searching the written text and by running Python scripts over the files. Inputs come from
 * dataPath and outputs go to tempPath. Two helpers cut written DXF down to what a test compares:
 * one keeps the markers and group codes of each object, the other the text pieces of an MTEXT.
 * Some tests build a drawing in memory instead, and end the write pointer on model space before
 * the writer runs.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "platform/db/block_table.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/db/text.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"
#include "tests/platform/dxf/dxf_test_support.h"

namespace {

// Each object of the type in a DXF text as its subclass markers and group codes in order, after the
// handle and the owner: "|AcDbEntity 8 |AcDbPoint 10 20 30".
std::vector<std::string> structuresOf(const std::string& text, const std::string& type)
{
    std::istringstream in(text);
    std::vector<std::string> found;
    std::string code, value;
    bool inside = false;
    // DXF text is pairs of lines, a group code and then its value, so both are read in one step
    // and an unpaired last line ends the loop.
    while (std::getline(in, code) && std::getline(in, value)) {
        // std::stoi skips the blanks that pad a code such as "  8" but throws on a line without a
        // number, so the text has to be in step from its first line.
        const int group = std::stoi(code);
        // Code 0 begins the next object and so ends the one before; an object of another type
        // turns collecting off until the type comes round again.
        if (group == 0) {
            inside = value == type;
            if (inside)
                found.emplace_back();
        } else if (inside && group == 100) {
            found.back() += (found.back().empty() ? "|" : " |") + value;
        } else if (inside && !found.back().empty()) {
            // Until the first marker the string is empty, which is how the handle and owner codes
            // are dropped. An object with no marker at all stays in the result as an empty string.
            found.back() += " " + std::to_string(group);
        }
    }
    return found;
}

TEST(Lossless, UnmodelledContentSurvivesLoadAndSave)
{
    const std::string in = dataPath("unmodelled_r2000.dxf");
    const std::string out = tempPath("unmodelled_out.dxf");
    const auto loaded = readDxfFile(in);
    ASSERT_TRUE(loaded.ok()) << loaded.error().text();
    // The first star takes the value out of the result, the second the database it points to.
    ASSERT_FALSE(writeDxfFile(**loaded, out).failed());
    // The script gets both paths in one argument string, and empty output is what counts as a
    // match.
    EXPECT_EQ(runPython("ezdxf_compare.py", in + " " + out), "");
    const std::string written = fileText(out);
    for (const char* kept : {"OTHERAPP", "payload", "4711", "ELLIPSE", "SPLINE", "AcDbEllipse"})
        EXPECT_NE(written.find(kept), std::string::npos) << kept;
    EXPECT_NE(written.find("AC1015"), std::string::npos) << "the version is kept";
}

// A multiline text's direction given as a rotation is written back as that rotation
// (data/make_ezdxf_drawings.py).
TEST(Lossless, MultilineTextRotationIsWrittenBackAsRead)
{
    const std::string in = dataPath("mtext_rotation.dxf");
    const std::string out = tempPath("mtext_rotation_out.dxf");
    const auto loaded = readDxfFile(in);
    ASSERT_TRUE(loaded.ok()) << loaded.error().text();
    ASSERT_FALSE(writeDxfFile(**loaded, out).failed());
    EXPECT_EQ(runPython("ezdxf_compare.py", in + " " + out), "");
    // The leading newline ties " 50" to the start of a line, so this finds the code and its value
    // as a pair and not digits within other data.
    EXPECT_NE(fileText(out).find("\n 50\n30.0\n"), std::string::npos);
    const std::vector<std::string> texts = structuresOf(fileText(out), "MTEXT");
    ASSERT_EQ(texts.size(), 2u);
    // The blanks on both sides keep 41 from matching inside a longer code such as 141 or 410.
    EXPECT_NE(texts[0].find(" 41 "), std::string::npos);
    EXPECT_EQ(texts[1].find(" 41 "), std::string::npos) << "a text read without a width is written without one";
}

// A file written by us, read and written again, gives the same bytes: R12 too, whose block
// records and dictionaries are made afresh at each reading.
TEST(Lossless, SecondSaveIsIdentical)
{
    for (const char* file : {"unmodelled_r2000.dxf", "r12_ansi1250.dxf"}) {
        const auto first = readDxfFile(dataPath(file));
        ASSERT_TRUE(first.ok()) << first.error().text();
        const Expected<std::string> a = writeDxfText(**first, "a.dxf");
        ASSERT_TRUE(a.ok()) << a.error();
        const auto second = readDxfText(*a, "a.dxf");
        ASSERT_TRUE(second.ok()) << second.error().text();
        const Expected<std::string> b = writeDxfText(**second, "b.dxf");
        ASSERT_TRUE(b.ok()) << b.error();
        // The second write is compared with the first, not with the input file, whose layout may
        // differ from ours. The two names differ as well, so the bytes match only if the name does
        // not reach the text.
        EXPECT_EQ(*a, *b) << file;
    }
}

// Long multiline texts are cut into chunks of 250 bytes, never inside a character or a code.
struct MTextCut {
    // Also the suffix of the test's name, where GoogleTest takes no blanks or punctuation.
    const char* name;
    std::string unit;  // what stands at the cut
    std::size_t at;    // where it starts
    // Equal to at when the unit would run past byte 250, otherwise the end of what still fits: 246
    // + 7 = 253 gives 246, but 243 + 7 = 250 gives 250.
    std::size_t firstChunk;
};

class MTextCuts : public testing::TestWithParam<MTextCut> {};

// The values of the chunks (3 …) and the last part (1) of the file's only MTEXT.
std::vector<std::string> mtextChunks(const std::string& dxf)
{
    // Adding 7 skips the matched "\nMTEXT\n" itself, so reading starts on a code line and the
    // pairs stay in step. The text must hold an MTEXT.
    std::istringstream lines(dxf.substr(dxf.find("\nMTEXT\n") + 7));
    std::vector<std::string> chunks;
    for (std::string code, value; std::getline(lines, code) && std::getline(lines, value);) {
        // Codes are compared as text, padding included, so they match only when written three
        // columns wide.
        if (code == "  3" || code == "  1")
            chunks.push_back(value);
        // Code 1 carries the last part; going on would gather the strings of later objects too.
        if (code == "  1")
            break;
    }
    return chunks;
}

TEST_P(MTextCuts, KeepTheUnitWholeAndTheTextExact)
{
    // The 300 trailing bytes force a third chunk in every case. With a 7-byte unit at 246 the
    // length is 553, cut as 246, 250 and 57.
    const std::string contents =
        std::string(GetParam().at, 'a') + GetParam().unit + std::string(300, 'b');
    ZcDbDatabase db;
    {
        // The inner scope ends this write pointer before writeDxfText goes through the drawing.
        ZcDbObjectPointer<ZcDbBlockTableRecord> ms(db.modelSpaceId(), ZcDb::kForWrite);
        auto* text = new ZcDbMText;
        text->setContents(contents.c_str());
        ZcDbObjectId id;
        ASSERT_EQ(ms->appendZcDbEntity(id, text), Zcad::eOk);
        // Once appended the entity belongs to the database, so it is closed here and not deleted.
        text->close();
    }
    const Expected<std::string> first = writeDxfText(db, "mtext.dxf");
    ASSERT_TRUE(first.ok()) << first.error();
    const std::vector<std::string> chunks = mtextChunks(*first);
    ASSERT_EQ(chunks.size(), 3u);
    // This pins where the first cut falls; the next check, that no byte is lost or doubled by
    // cutting.
    EXPECT_EQ(chunks[0], contents.substr(0, GetParam().firstChunk));
    EXPECT_EQ(chunks[0] + chunks[1] + chunks[2], contents);

    const auto loaded = readDxfText(*first, "mtext.dxf");
    ASSERT_TRUE(loaded.ok()) << loaded.error().text();
    const Expected<std::string> second = writeDxfText(**loaded, "mtext.dxf");
    ASSERT_TRUE(second.ok()) << second.error();
    // Equal bytes mean that reading joined the chunks and that writing cut them again at the same
    // places.
    EXPECT_EQ(*second, *first);
}

// Each unit lies at or across the 250-byte limit. In the escaped backslash case the contents hold
// two backslashes and then \U+0142: the pair fills bytes 248 and 249, and the code starts the
// second chunk whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, MTextCuts,
    testing::Values(MTextCut{"UnicodeCode", "\\U+0142", 246, 246},
                    MTextCut{"UnicodeCodeEndingAtTheLimit", "\\U+0142", 243, 250},
                    MTextCut{"MultibyteCode", "\\M+18140", 245, 245},
                    MTextCut{"ParagraphCode", "\\P", 249, 249},
                    MTextCut{"EscapedBackslashBeforeACode", "\\\\\\U+0142", 248, 250},
                    MTextCut{"CaretCode", "^J", 249, 249},
                    MTextCut{"Utf8Character", "\xC5\x82", 249, 249},
                    MTextCut{"FourByteCharacter", "\xF0\x9F\x9A\xA7", 248, 248}),
    [](const auto& info) { return info.param.name; });

TEST(Lossless, DrawingMuchLargerThanTheWriteBufferIsSavedWhole)
{
    constexpr int kLines = 5000;
    ZcDbDatabase db;
    {
        ZcDbObjectPointer<ZcDbBlockTableRecord> ms(db.modelSpaceId(), ZcDb::kForWrite);
        for (int i = 0; i < kLines; ++i) {
            auto* line = new ZcDbLine({i * 1.5, 0, 0}, {i * 1.5, 7.25, 0});
            ZcDbObjectId id;
            ASSERT_EQ(ms->appendZcDbEntity(id, line), Zcad::eOk);
            line->close();
        }
    }
    const std::string out = tempPath("many_lines.dxf");
    ASSERT_FALSE(writeDxfFile(db, out).failed());
    const Expected<std::string> text = writeDxfText(db, out);
    ASSERT_TRUE(text.ok()) << text.error();
    // The file and the text made in memory have to agree to the last byte, so a part lost or
    // repeated between buffers would show here.
    EXPECT_EQ(fileText(out), *text);
    const auto loaded = readDxfFile(out);
    ASSERT_TRUE(loaded.ok()) << loaded.error().text();
    ZcDbObjectPointer<ZcDbBlockTableRecord> ms((*loaded)->modelSpaceId(), ZcDb::kForRead);
    ASSERT_EQ(ms->entityIds().size(), std::size_t{kLines});
    ZcDbObjectPointer<ZcDbLine> last(ms->entityIds().back(), ZcDb::kForRead);
    // The last line has i = 4999, so x is 7498.5. That value and 7.25 are exact in binary, which
    // lets the test compare without a tolerance.
    EXPECT_EQ(last->startPoint().x, (kLines - 1) * 1.5);
    EXPECT_EQ(last->endPoint().y, 7.25);
}

TEST(CodePage, OldFilesAreReadThroughTheirCodePageAndWrittenBackInIt)
{
    const auto loaded = readDxfFile(dataPath("r12_ansi1250.dxf"));
    ASSERT_TRUE(loaded.ok()) << loaded.error().text();
    ZcDbDatabase& db = **loaded;
    EXPECT_EQ(db.version(), ZcDbDwgVersion::kR12);
    ZcDbObjectPointer<ZcDbBlockTableRecord> ms(db.modelSpaceId(), ZcDb::kForRead);
    auto it = ms->newIterator();
    ZcDbEntity* entity = nullptr;
    ASSERT_EQ(it->getEntity(entity, ZcDb::kForRead), Zcad::eOk);
    // The cast gives null for an entity of another class, so the check below also proves the type.
    auto* text = ZcDbText::cast(entity);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textString(), "Zażółć ń");
    entity->close();
    const std::string out = tempPath("r12_out.dxf");
    ASSERT_FALSE(writeDxfFile(db, out).failed());
    // These are the single bytes of code page 1250: BF for ż, F3 for ó, B3 for ł, E6 for ć and F1
    // for ń. In UTF-8 each letter would take two bytes and the search would fail.
    EXPECT_NE(fileText(out).find("Za\xBF\xF3\xB3\xE6 \xF1"), std::string::npos);
    const std::string dump = runPython("ezdxf_dump.py", out);
    EXPECT_NE(dump.find("TEXT Zażółć ń"), std::string::npos) << dump;
}

// An R12 plan saved in a later version: its layouts' blocks ($MODEL_SPACE, $PAPER_SPACE) are
// model and paper space, not ordinary blocks beside them (data/make_ezdxf_drawings.py).
TEST(R12, LayoutBlocksBecomeModelAndPaperSpace)
{
    const auto loaded = readDxfFile(dataPath("ezdxf_r12.dxf"));
    ASSERT_TRUE(loaded.ok()) << loaded.error().text();
    ZcDbDatabase& db = **loaded;
    db.setVersion(ZcDbDwgVersion::kR2013);
    const Expected<std::string> text = writeDxfText(db, "r2013.dxf");
    ASSERT_TRUE(text.ok()) << text.error();
    EXPECT_EQ(text->find("$Model_Space"), std::string::npos);
    EXPECT_EQ(text->find("$Paper_Space"), std::string::npos);
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(db.modelSpaceId(), ZcDb::kForRead);
    // Counting the entities shows that the layout block's contents are in model space itself.
    EXPECT_EQ(modelSpace->entityIds().size(), 2u);
}

// Entities and table records of types we carry without modelling, read from R12, which has no
// subclass markers, get the markers of their type when saved in a later version
// (data/make_ezdxf_drawings.py).
TEST(R12, CarriedObjectsGetTheirSubclassMarkersInLaterVersions)
{
    const std::string in = dataPath("r12_carried.dxf");
    const std::string out = tempPath("r12_carried_r2013.dxf");
    const auto loaded = readDxfFile(in);
    ASSERT_TRUE(loaded.ok()) << loaded.error().text();
    (*loaded)->setVersion(ZcDbDwgVersion::kR2013);
    ASSERT_FALSE(writeDxfFile(**loaded, out).failed());
    const std::string text = fileText(out);
    const struct {
        const char* type;
        const char* structure;
    } expected[] = {
        {"POINT", "|AcDbEntity 8 |AcDbPoint 10 20 30"},
        {"SOLID", "|AcDbEntity 8 6 62 |AcDbTrace 10 20 30 11 21 31 12 22 32 13 23 33"},
        {"3DFACE", "|AcDbEntity 8 |AcDbFace 10 20 30 11 21 31 12 22 32 13 23 33"},
        {"POLYLINE", "|AcDbEntity 8 |AcDb3dPolyline 66 10 20 30 70"},
        {"VERTEX", "|AcDbEntity 8 |AcDbVertex |AcDb3dPolylineVertex 10 20 30 70"},
        {"DIMENSION", "|AcDbEntity 8 |AcDbDimension 2 3 10 20 30 11 21 31 70 1 "
                      "|AcDbAlignedDimension 13 23 33 14 24 34 50 |AcDbRotatedDimension 15 25 35 16 26 36"},
        {"VPORT", "|AcDbSymbolTableRecord |AcDbViewportTableRecord 2 70"},
    };
    for (const auto& e : expected) {
        const std::vector<std::string> found = structuresOf(text, e.type);
        ASSERT_FALSE(found.empty()) << e.type;
        // Only the first object of each type is compared, and only as far as the expected text
        // goes, so codes after it, as in VPORT after 70, do not matter.
        EXPECT_EQ(found.front().substr(0, std::string(e.structure).size()), e.structure) << e.type;
    }
    // rfind with position 0 tries only the start of the output, so this asks whether the dump
    // begins with the audit line.
    EXPECT_EQ(runPython("ezdxf_dump.py", out).rfind("audit ok\n", 0), 0u);
}

}  // namespace
