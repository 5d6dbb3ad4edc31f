#include "marvo/boards/post_block.h"

#include <array>
#include <memory>

#include "marvo/toolkit/model_space.h"
#include "marvo/toolkit/solid_hatch.h"
#include "platform/db/circle.h"
#include "platform/db/polyline.h"

namespace {

constexpr const char* kPostBlockName = "Slupek1";
constexpr const char* kBlockLayer = "0";
constexpr int kColorByBlock = 0;
constexpr double kPostRadius = 5.0;

// The bar under the post, its upper edge touching the circle's lowest point.
constexpr std::array<ZcGePoint2d, 4> kBarVertices{{{50, -10}, {-50, -10}, {-50, -5}, {50, -5}}};

// Appends the entity, on layer "0" and coloured by the block, to the block being built and
// closes it; its id, or null when refused.
template <class Entity>
ZcDbObjectId AppendByBlock(std::unique_ptr<Entity> entity, ZcDbBlockTableRecord& block)
{
    entity->setLayer(kBlockLayer);
    entity->setColorIndex(kColorByBlock);
    return AppendClosed(std::move(entity), block);
}

std::unique_ptr<ZcDbPolyline> BarOutline()
{
    auto bar = std::make_unique<ZcDbPolyline>(static_cast<unsigned int>(kBarVertices.size()));
    for (const ZcGePoint2d& vertex : kBarVertices)
        bar->addVertexAt(bar->numVerts(), vertex);
    bar->setClosed(true);
    return bar;
}

void DrawPost(ZcDbBlockTableRecord& block)
{
    AppendByBlock(
        std::make_unique<ZcDbCircle>(ZcGePoint3d::kOrigin, ZcGeVector3d::kZAxis, kPostRadius),
        block);
    // The fill reads its boundary, so the outline is closed before the fill is made.
    const ZcDbObjectId bar = AppendByBlock(BarOutline(), block);
    if (!bar.isNull())
        AppendByBlock(MakeSolidHatch({bar}, {}), block);
}

}  // namespace

BlockDefinition PostBlock()
{
    if (BlockDefinition existing = FindBlockDefinition(kPostBlockName, ZcDb::kForRead))
        return existing;
    {
        const BlockDefinition created = GetOrCreateBlockDefinition(kPostBlockName, ZcDb::kForWrite);
        if (!created)
            return {};
        DrawPost(*created.object());
    }
    return FindBlockDefinition(kPostBlockName, ZcDb::kForRead);
}
