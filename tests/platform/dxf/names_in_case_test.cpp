#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/line.h"
#include "platform/db/object_pointer.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/dxf/dxf_writer.h"
#include "tests/platform/dxf/dxf_test_support.h"

namespace {

// What model space shows: each reference's block name and the length of the line it holds.
struct Shown {
    std::string block;
    double length;
    bool operator==(const Shown&) const = default;
};

std::vector<Shown> ShownInModelSpace(const ZcDbDatabase& db)
{
    std::vector<Shown> shown;
    const ZcDbObjectPointer<ZcDbBlockTableRecord> model(db.modelSpaceId(), ZcDb::kForRead);
    for (const ZcDbObjectId id : model->entityIds()) {
        const ZcDbObjectPointer<ZcDbBlockReference> insert(id, ZcDb::kForRead);
        const ZcDbObjectPointer<ZcDbBlockTableRecord> block(insert->blockTableRecord(), ZcDb::kForRead);
        const ZcDbObjectPointer<ZcDbLine> line(block->entityIds().at(0), ZcDb::kForRead);
        shown.push_back({block->getName(), line->startPoint().distanceTo(line->endPoint())});
    }
    return shown;
}

// A drawing of ours whose blocks "…Xeba…" and "…Łeba…" hold lines 1 and 2 long, referenced in
// the order given; the caller then respells X to make a pair that differs only in case.
std::string DrawingWithTwoBlocks(const std::vector<std::string>& order)
{
    ZcDbDatabase db;
    std::vector<ZcDbObjectId> blockIds;
    {
        ZcDbObjectPointer<ZcDbBlockTable> blocks(db.blockTableId(), ZcDb::kForWrite);
        for (const char* name : {"E-17a_Łeba_", "E-17a_Xeba_"}) {
            auto* block = new ZcDbBlockTableRecord;
            block->setName(name);
            ZcDbObjectId id;
            EXPECT_EQ(blocks->add(id, block), Zcad::eOk);
            block->appendZcDbEntity(new ZcDbLine({0, 0, 0}, {blockIds.size() + 1.0, 0, 0}));
            block->close();
            blockIds.push_back(id);
        }
    }
    ZcDbObjectPointer<ZcDbBlockTableRecord> model(db.modelSpaceId(), ZcDb::kForWrite);
    for (const std::string& name : order)
        model->appendZcDbEntity(
            new ZcDbBlockReference({0, 0, 0}, blockIds[name == "E-17a_Łeba_" ? 0 : 1]));
    model.close();
    return *writeDxfText(db, "pair.dxf");
}

std::string Respelt(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.replace(at, from.size(), to);
    return text;
}

struct PairCase {
    const char* name;
    std::string text;
    std::vector<Shown> shown;
    std::string warning;
};

// Drawings written before names were compared without regard to Polish case keep both blocks:
// each reference finds the block of exactly its name, another spelling the first of them.
TEST(NamesDifferingInCase, ADrawingHoldingBothKeepsBothAndWarnsOnce)
{
    const PairCase kCases[] = {
        {"R2013",
         Respelt(DrawingWithTwoBlocks({"E-17a_Xeba_", "E-17a_Łeba_", "E-17a_Xeba_"}), "Xeba", "łeba"),
         {{"E-17a_łeba_", 2}, {"E-17a_Łeba_", 1}, {"E-17a_łeba_", 2}},
         "the BLOCK_RECORD names 'E-17a_Łeba_' and 'E-17a_łeba_' differ only in letter case: "
         "both are kept as read, though other programs may take them for one"},
        // An R12 file has no block records: its BLOCKs alone name the blocks.
        {"R12",
         fileText(dataPath("r12_names_in_case.dxf")),
         {{"E-17a_łeba_", 2}, {"E-17a_Łeba_", 1}, {"E-17a_Łeba_", 1}},
         "pair.dxf:39: the BLOCK_RECORD names 'E-17a_Łeba_' and 'E-17a_łeba_' differ only in "
         "letter case: both are kept as read, though other programs may take them for one"},
    };
    for (const PairCase& c : kCases) {
        const auto read = readDxfText(c.text, "pair.dxf");
        ASSERT_TRUE(read.ok()) << c.name << ": " << read.error();
        EXPECT_EQ(ShownInModelSpace(**read), c.shown) << c.name;
        ASSERT_EQ((*read)->readWarnings().size(), 1u) << c.name;
        EXPECT_TRUE((*read)->readWarnings()[0].starts_with("pair.dxf:")) << c.name;
        EXPECT_TRUE((*read)->readWarnings()[0].ends_with(c.warning))
            << c.name << ": " << (*read)->readWarnings()[0];

        const auto again = readDxfText(*writeDxfText(**read, "again.dxf"), "again.dxf");
        ASSERT_TRUE(again.ok()) << c.name << ": " << again.error();
        EXPECT_EQ(ShownInModelSpace(**again), c.shown) << c.name << ", written back";
    }
}

}  // namespace
