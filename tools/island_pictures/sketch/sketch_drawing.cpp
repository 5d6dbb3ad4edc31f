/*
 * Builds the in-memory drawing in a fixed order, then files each added entity under a layer. One
 * table holds each layer's name, weight and linetype; the constructor creates the layers from it
 * and LayerName looks names up in it, so the two agree. The dashed linetype is added first because
 * the Axis layer refers to it by name.
 */
#include "tools/island_pictures/sketch/sketch_drawing.h"

#include <string>
#include <vector>

#include "platform/db/layer_table.h"
#include "platform/db/linetype_table.h"
#include "platform/db/object_pointer.h"
#include "platform/db/text_style_table.h"
#include "tools/pictures/model_space.h"

namespace {

struct SketchLayerStyle {
    SketchLayer layer;
    const char* name;
    int lineWeight;  // hundredths of a millimetre
    const char* linetype;
};

constexpr SketchLayerStyle kLayers[] = {
    {SketchLayer::Construction, "Island", 50, "Continuous"},
    {SketchLayer::Axis, "Axis", 18, "Dashed"},
    {SketchLayer::Marks, "Dimensions", 25, "Continuous"},
};

// Dash and gap in drawing units: long enough to read as dashes at the picture's scale.
void AddDashedLinetype(ZcDbDatabase& database)
{
    ZcDbObjectPointer<ZcDbLinetypeTable> table(database.linetypeTableId(), ZcDb::kForWrite);
    auto linetype = std::make_unique<ZcDbLinetypeTableRecord>();
    linetype->setName("Dashed");
    linetype->setDashes({{1.2, {}}, {-0.6, {}}});
    // One repeat is dash plus gap, 1.2 + 0.6 = 1.8; the minus sign above only marks the gap.
    linetype->setPatternLength(1.8);
    // An accepted record belongs to the table, so it is released and closed, not deleted; a
    // refused one is still freed by the unique_ptr.
    if (table->add(linetype.get()) == Zcad::eOk)
        linetype.release()->close();
}

void AddLayers(ZcDbDatabase& database)
{
    ZcDbObjectPointer<ZcDbLayerTable> table(database.layerTableId(), ZcDb::kForWrite);
    for (const SketchLayerStyle& look : kLayers) {
        auto layer = std::make_unique<ZcDbLayerTableRecord>();
        layer->setName(look.name);
        layer->setColor(ZcCmColor::fromIndex(7));
        layer->setLineWeight(look.lineWeight);
        layer->setLinetypeName(look.linetype);
        if (table->add(layer.get()) == Zcad::eOk)
            layer.release()->close();
    }
}

void UseShippedFont(ZcDbDatabase& database)
{
    ZcDbObjectPointer<ZcDbTextStyleTable> styles(database.textStyleTableId(), ZcDb::kForRead);
    ZcDbTextStyleTableRecord* standard = nullptr;
    if (styles->getAt("Standard", standard, ZcDb::kForWrite) != Zcad::eOk)
        return;
    standard->setFileName("Sevrata.ttf");
    standard->close();
}

}  // namespace

const char* LayerName(SketchLayer layer)
{
    for (const SketchLayerStyle& look : kLayers)
        if (look.layer == layer) return look.name;
    // Layer "0" exists in every drawing, so a kind without a table row still gets a valid name.
    return "0";
}

SketchDrawing::SketchDrawing()
{
    AddDashedLinetype(database_);
    AddLayers(database_);
    UseShippedFont(database_);
}

void SketchDrawing::add(std::unique_ptr<ZcDbEntity> entity, SketchLayer layer)
{
    // The layer is set first, because AddToModelSpace takes the entity over and closes it.
    entity->setLayer(LayerName(layer));
    AddToModelSpace(database_, std::move(entity));
}
