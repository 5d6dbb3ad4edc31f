/*
 * Reads the layer table into plain rows and switches single layers on or off. Both functions reach
 * table and records through object pointers that open them for the length of a scope, and check
 * openStatus() before use. A table that cannot be opened gives an empty list when reading and an
 * error when switching.
 */
#include "hosts/studio/document/drawing_layers.h"

#include "platform/db/database.h"
#include "platform/db/layer_table.h"
#include "platform/db/object_pointer.h"

std::vector<LayerRow> DrawingLayers(const ZcDbDatabase& drawing)
{
    const ZcDbObjectPointer<ZcDbLayerTable> table(drawing.layerTableId(), ZcDb::kForRead);
    if (table.openStatus() != Zcad::eOk)
        return {};
    std::vector<LayerRow> rows;
    for (const std::unique_ptr<ZcDbSymbolTableIterator> it = table->newIterator(); !it->done(); it->step()) {
        ZcDbObjectId id;
        // A record that gives no id or does not open is left out, and the rest are still listed.
        if (it->getRecordId(id) != Zcad::eOk)
            continue;
        const ZcDbObjectPointer<ZcDbLayerTableRecord> layer(id, ZcDb::kForRead);
        if (layer.openStatus() == Zcad::eOk)
            rows.push_back({layer->getName(), layer->color(), !layer->isOff(), layer->isFrozen()});
    }
    return rows;
}

Error SetLayerOn(ZcDbDatabase& drawing, const std::string& name, bool on)
{
    const ZcDbObjectPointer<ZcDbLayerTable> table(drawing.layerTableId(), ZcDb::kForRead);
    ZcDbObjectId id;
    if (table.openStatus() != Zcad::eOk || table->getAt(name, id) != Zcad::eOk)
        return Error("the drawing has no layer \"" + name + "\"");
    // Only the record is opened for writing; finding it by name needs no more than reading the
    // table.
    const ZcDbObjectPointer<ZcDbLayerTableRecord> layer(id, ZcDb::kForWrite);
    if (layer.openStatus() != Zcad::eOk)
        return Error("layer \"" + name + "\" cannot be changed: " + Zcad::errorStatusText(layer.openStatus()));
    (void)layer->setIsOff(!on);
    return {};
}
