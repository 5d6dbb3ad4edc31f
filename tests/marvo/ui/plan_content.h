#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "marvo/toolkit/block_definitions.h"
#include "marvo/toolkit/model_space.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"

// Blocks of a plan made by the test itself in the working drawing, and what references show.
namespace plan {

// A block holding one closed rectangle between the corners.
inline void DefineRectangleBlock(const std::string& name, const ZcGePoint2d& low,
                                 const ZcGePoint2d& high)
{
    const BlockDefinition block = GetOrCreateBlockDefinition(name, ZcDb::kForWrite);
    auto outline = std::make_unique<ZcDbPolyline>();
    for (const ZcGePoint2d& corner :
         {low, ZcGePoint2d(high.x, low.y), high, ZcGePoint2d(low.x, high.y)})
        outline->addVertexAt(outline->numVerts(), corner);
    outline->setClosed(true);
    AppendToModelSpace(outline.get(), block.object());
    outline.release()->close();
}

// A description block: attribute definitions with their default texts, one a unit above the
// other.
inline void DefineDescriptionBlock(const std::string& name,
                                   const std::vector<std::pair<std::string, std::string>>& tags)
{
    const BlockDefinition block = GetOrCreateBlockDefinition(name, ZcDb::kForWrite);
    double y = 0.0;
    for (const auto& [tag, text] : tags) {
        auto definition = std::make_unique<ZcDbAttributeDefinition>();
        definition->setTag(tag.c_str());
        definition->setTextString(text.c_str());
        definition->setPosition(ZcGePoint3d(0, y++, 0));
        definition->setHeight(0.5);
        AppendToModelSpace(definition.get(), block.object());
        definition.release()->close();
    }
}

// The texts of a reference's attributes by their tags.
inline std::map<std::string, std::string> AttributeTexts(ZcDbObjectId referenceId)
{
    std::map<std::string, std::string> texts;
    const ZcDbObjectPointer<ZcDbBlockReference> reference(referenceId, ZcDb::kForRead);
    for (const ZcDbObjectId id : reference->attributeIds()) {
        const ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForRead);
        texts[attribute->tag()] = attribute->textString();
    }
    return texts;
}

}  // namespace plan
