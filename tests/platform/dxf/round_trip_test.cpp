#include <gtest/gtest.h>

#include "platform/db/block_table.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/db/text.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"
#include "tests/platform/dxf/dxf_test_support.h"

namespace {

TEST(Lossless, UnmodelledContentSurvivesLoadAndSave)
{
    const std::string in = dataPath("unmodelled_r2000.dxf");
    const std::string out = tempPath("unmodelled_out.dxf");
    const DxfLoadResult loaded = readDxfFile(in);
    ASSERT_TRUE(loaded.ok()) << loaded.error.text();
    ASSERT_FALSE(writeDxfFile(*loaded.database, out));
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
    const DxfLoadResult loaded = readDxfFile(in);
    ASSERT_TRUE(loaded.ok()) << loaded.error.text();
    ASSERT_FALSE(writeDxfFile(*loaded.database, out));
    EXPECT_EQ(runPython("ezdxf_compare.py", in + " " + out), "");
    EXPECT_NE(fileText(out).find("\n 50\n30.0\n"), std::string::npos);
}

TEST(Lossless, SecondSaveIsIdentical)
{
    const DxfLoadResult first = readDxfFile(dataPath("unmodelled_r2000.dxf"));
    ASSERT_TRUE(first.ok());
    std::string a, b;
    ASSERT_FALSE(writeDxfText(*first.database, a, "a.dxf"));
    const DxfLoadResult second = readDxfText(a, "a.dxf");
    ASSERT_TRUE(second.ok()) << second.error.text();
    ASSERT_FALSE(writeDxfText(*second.database, b, "b.dxf"));
    EXPECT_EQ(a, b);
}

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
    ASSERT_FALSE(writeDxfFile(db, out));
    std::string text;
    ASSERT_FALSE(writeDxfText(db, text, out));
    EXPECT_EQ(fileText(out), text);
    const DxfLoadResult loaded = readDxfFile(out);
    ASSERT_TRUE(loaded.ok()) << loaded.error.text();
    ZcDbObjectPointer<ZcDbBlockTableRecord> ms(loaded.database->modelSpaceId(), ZcDb::kForRead);
    ASSERT_EQ(ms->entityIds().size(), std::size_t{kLines});
    ZcDbObjectPointer<ZcDbLine> last(ms->entityIds().back(), ZcDb::kForRead);
    EXPECT_EQ(last->startPoint().x, (kLines - 1) * 1.5);
    EXPECT_EQ(last->endPoint().y, 7.25);
}

TEST(CodePage, OldFilesAreReadThroughTheirCodePageAndWrittenBackInIt)
{
    const DxfLoadResult loaded = readDxfFile(dataPath("r12_ansi1250.dxf"));
    ASSERT_TRUE(loaded.ok()) << loaded.error.text();
    ZcDbDatabase& db = *loaded.database;
    EXPECT_EQ(db.version(), ZcDbDwgVersion::kR12);
    ZcDbObjectPointer<ZcDbBlockTableRecord> ms(db.modelSpaceId(), ZcDb::kForRead);
    auto it = ms->newIterator();
    ZcDbEntity* entity = nullptr;
    ASSERT_EQ(it->getEntity(entity, ZcDb::kForRead), Zcad::eOk);
    auto* text = ZcDbText::cast(entity);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textString(), "Zażółć ń");
    entity->close();
    const std::string out = tempPath("r12_out.dxf");
    ASSERT_FALSE(writeDxfFile(db, out));
    EXPECT_NE(fileText(out).find("Za\xBF\xF3\xB3\xE6 \xF1"), std::string::npos);
    const std::string dump = runPython("ezdxf_dump.py", out);
    EXPECT_NE(dump.find("TEXT Zażółć ń"), std::string::npos) << dump;
}

// An R12 plan saved in a later version: its layouts' blocks ($MODEL_SPACE, $PAPER_SPACE) are
// model and paper space, not ordinary blocks beside them (data/make_ezdxf_drawings.py).
TEST(R12, LayoutBlocksBecomeModelAndPaperSpace)
{
    const DxfLoadResult loaded = readDxfFile(dataPath("ezdxf_r12.dxf"));
    ASSERT_TRUE(loaded.ok()) << loaded.error.text();
    ZcDbDatabase& db = *loaded.database;
    db.setVersion(ZcDbDwgVersion::kR2013);
    std::string text;
    ASSERT_FALSE(writeDxfText(db, text, "r2013.dxf"));
    EXPECT_EQ(text.find("$Model_Space"), std::string::npos);
    EXPECT_EQ(text.find("$Paper_Space"), std::string::npos);
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(db.modelSpaceId(), ZcDb::kForRead);
    EXPECT_EQ(modelSpace->entityIds().size(), 2u);
}

}  // namespace
