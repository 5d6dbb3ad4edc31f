#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/object_pointer.h"
#include "platform/dxf/dxf_reader.h"

// The folder of the commands' test drawings, with the '/' at its end.
inline std::string CommandData() { return std::string(MARVO_SOURCE_DIR) + "/tests/commands/data/"; }

// A test drawing read from that folder; none: a new drawing.
inline std::unique_ptr<ZcDbDatabase> TestDrawing(const char* file)
{
    if (!file)
        return std::make_unique<ZcDbDatabase>();
    Expected<std::unique_ptr<ZcDbDatabase>> read = readDxfFile(CommandData() + file);
    EXPECT_TRUE(read.ok()) << read.error();
    return read.ok() ? std::move(*read) : std::make_unique<ZcDbDatabase>();
}

// The text replaced "{data}" by CommandData().
inline std::string WithDataFolder(std::string text)
{
    for (auto at = text.find("{data}"); at != std::string::npos; at = text.find("{data}"))
        text.replace(at, 6, CommandData());
    return text;
}

struct ShownAttribute {
    std::string tag, value;
    ZcGePoint3d position;
    double height;
    double rotation;
};

// A reference with its position in the object system of its normal, its attributes' in world
// coordinates.
struct ShownReference {
    std::string block;
    ZcGePoint3d position;
    double rotation;
    double scale;  // along x, and along y and z too when uniform
    std::vector<ShownAttribute> attributes;
    ZcGeVector3d normal{0, 0, 1};
    bool uniform = true;
};

// The block references of model space, in order, as they are now.
inline std::vector<ShownReference> ReferencesOf(const ZcDbDatabase& drawing)
{
    std::vector<ShownReference> references;
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(), ZcDb::kForRead);
    for (const ZcDbObjectId id : modelSpace->entityIds()) {
        const ZcDbObjectPointer<ZcDbBlockReference> reference(id, ZcDb::kForRead);
        if (!reference)
            continue;
        const ZcDbObjectPointer<ZcDbBlockTableRecord> block(reference->blockTableRecord(), ZcDb::kForRead);
        const ZcGeScale3d& scale = reference->scaleFactors();
        ShownReference shown{block->getName(), reference->position(), reference->rotation(), scale.sx, {},
                             reference->normal(), scale.sy == scale.sx && scale.sz == scale.sx};
        for (const ZcDbObjectId attributeId : reference->attributeIds()) {
            const ZcDbObjectPointer<ZcDbAttribute> attribute(attributeId, ZcDb::kForRead);
            shown.attributes.push_back({attribute->tag(), attribute->textString(), attribute->position(),
                                        attribute->height(), attribute->rotation()});
        }
        references.push_back(std::move(shown));
    }
    return references;
}

// The same within 1e-12.
inline void ExpectReference(const ShownReference& shown, const ShownReference& expected)
{
    EXPECT_EQ(shown.block, expected.block);
    EXPECT_TRUE(shown.position.isEqualTo(expected.position, 1e-12)) << shown.position.x << "," << shown.position.y;
    EXPECT_NEAR(shown.rotation, expected.rotation, 1e-12);
    EXPECT_NEAR(shown.scale, expected.scale, 1e-12);
    EXPECT_TRUE(shown.normal.isEqualTo(expected.normal, 1e-12));
    EXPECT_EQ(shown.uniform, expected.uniform);
    ASSERT_EQ(shown.attributes.size(), expected.attributes.size());
    for (std::size_t i = 0; i < shown.attributes.size(); ++i) {
        const ShownAttribute& a = shown.attributes[i];
        const ShownAttribute& e = expected.attributes[i];
        EXPECT_EQ(a.tag, e.tag) << i;
        EXPECT_EQ(a.value, e.value) << e.tag;
        EXPECT_TRUE(a.position.isEqualTo(e.position, 1e-12)) << e.tag << " at " << a.position.x << "," << a.position.y;
        EXPECT_NEAR(a.height, e.height, 1e-12) << e.tag;
        EXPECT_NEAR(a.rotation, e.rotation, 1e-12) << e.tag;
    }
}
