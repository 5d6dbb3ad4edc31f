// Blocks: the BLOCK and ENDBLK that frame a block's entities, block references and the end of
// their attributes.
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/carried_object.h"
#include "platform/db/symbol_table.h"
#include "platform/dxf/dxf_access.h"
#include "platform/dxf/dxf_schema_rows.h"

namespace {

// R12 files name the layouts' blocks $MODEL_SPACE and $PAPER_SPACE; later versions, and the
// database, *Model_Space and *Paper_Space. Other names are kept.
std::string layoutBlockName(const std::string& name)
{
    const std::string key = symbolKey(name);
    if (key == "$MODEL_SPACE")
        return "*Model_Space";
    if (key == "$PAPER_SPACE")
        return "*Paper_Space";
    return name;
}

}  // namespace

struct DxfAccess::BlockCodecs {
    // The block a BLOCK starts: name (2, repeated as 3), flags (70), origin (10), external file
    // (1) and description (4). They describe the block's record, which the reader finds by the
    // name once they are read; they are written from the record.
    static void readHeader(DxfIn& in, ZcDbBlockBegin&, const DxfTag& tag)
    {
        DxfIn::BlockHeader& header = in.blockHeader;
        switch (tag.code) {
        case 2: header.name = layoutBlockName(in.text(tag)); return;
        case 70: header.flags = static_cast<std::int16_t>(in.integer(tag)); return;
        case 10: header.origin = in.point(tag); return;
        case 1: header.pathName = in.text(tag); return;
        case 4: header.comments = in.text(tag); return;
        default: return;  // 3, the name again
        }
    }
    static void writeHeader(DxfOut& out, const ZcDbBlockBegin& o)
    {
        const ZcDbObjectId owner = o.ownerId();
        const auto* block = owner.isValid() ? ZcDbBlockTableRecord::cast(owner.slot()->object.get()) : nullptr;
        if (!block)
            return;
        out.tag(2, block->getName());
        // Anonymous and attribute bits follow the block; the others (external reference …)
        // stay as read.
        int flags = block->flags() & ~3;
        flags |= block->isAnonymous() ? 1 : 0;
        flags |= block->hasAttributeDefinitions() ? 2 : 0;
        out.integer(70, flags);
        out.point(10, block->origin());
        out.tag(3, block->getName());
        out.tag(1, block->pathName());
        if (!block->comments().empty() && !out.isR12())
            out.tag(4, block->comments());
    }

    // The block a reference inserts (2), resolved once every block is known, after the mark
    // that attributes follow (66, which follows from the attributes).
    static void readInserted(DxfIn& in, ZcDbBlockReference& o, const DxfTag& tag)
    {
        if (tag.code == 2)
            in.pendingBlockNames.push_back({&o, in.text(tag), tag.line + 1});
    }
    static void writeInserted(DxfOut& out, const ZcDbBlockReference& o)
    {
        if (!o.attributeIterator()->done())
            out.integer(66, 1);
        const ZcDbObjectId id = o.block_;
        const auto* block = id.isValid() ? ZcDbBlockTableRecord::cast(id.slot()->object.get()) : nullptr;
        out.tag(2, block ? block->getName() : std::string());
    }
};

void DxfAccess::addBlocks(std::vector<DxfClass>& classes)
{
    using C = BlockCodecs;
    static const DxfCodec header = makeCodec<ZcDbBlockBegin, C::readHeader, C::writeHeader>({2, 70, 10, 3, 1, 4});
    static const DxfCodec inserted = makeCodec<ZcDbBlockReference, C::readInserted, C::writeInserted>({66, 2});

    classes.push_back({"INSERT", descOf<ZcDbBlockReference>, {"AcDbEntity", "AcDbBlockReference"}, entityRows({
        codec(1, inserted),
        field(1, 10, DxfKind::kPoint, at<&ZcDbBlockReference::position_>),
        optional(1, 41, DxfKind::kDouble, at<&ZcDbBlockReference::scale_, &ZcGeScale3d::sx>, 1),
        optional(1, 42, DxfKind::kDouble, at<&ZcDbBlockReference::scale_, &ZcGeScale3d::sy>, 1),
        optional(1, 43, DxfKind::kDouble, at<&ZcDbBlockReference::scale_, &ZcGeScale3d::sz>, 1),
        optional(1, 50, DxfKind::kAngle, at<&ZcDbBlockReference::rotation_>, 0),
        optional(1, 210, DxfKind::kVector, at<&ZcDbBlockReference::normal_>, 1),
    }), make<ZcDbBlockReference>, true});
    classes.push_back({"BLOCK", descOf<ZcDbBlockBegin>, {"AcDbEntity", "AcDbBlockBegin"}, entityRows({
        codec(1, header),
    }), make<ZcDbBlockBegin>, true});
    classes.push_back({"ENDBLK", descOf<ZcDbBlockEnd>, {"AcDbEntity", "AcDbBlockEnd"}, entityRows({}),
                       make<ZcDbBlockEnd>, true});
    classes.push_back({"SEQEND", descOf<ZcDbSequenceEnd>, {"AcDbEntity"}, entityRows({}),
                       make<ZcDbSequenceEnd>, true});
}
