/*
 * Reads and changes the properties that drawn objects share. Layer and linetype are held as names
 * rather than ids, so layerId has to look the name up in the database's layer table on each call.
 * The single setters go through setField, after a check of the value where one applies, while the
 * two bulk setters check once for write access and then assign the fields directly.
 */
#include "platform/db/entity.h"

#include "platform/db/curve.h"
#include "platform/db/database.h"
#include "platform/db/layer_table.h"

ZCRX_DEFINE_MEMBERS(ZcDbEntity, ZcDbObject)
ZCRX_DEFINE_MEMBERS(ZcDbCurve, ZcDbEntity)

Zcad::ErrorStatus zcdbOpenZcDbEntity(ZcDbEntity*& entity, ZcDbObjectId id, ZcDb::OpenMode mode,
                                     bool openErased)
{
    return zcdbOpenObject(entity, id, mode, openErased);
}

ZcDbObjectId ZcDbEntity::layerId() const
{
    ZcDbLayerTable* table = nullptr;
    if (!database() || database()->getLayerTable(table, ZcDb::kForRead) != Zcad::eOk)
        return {};
    ZcDbObjectId id;
    table->getAt(layer_.str(), id);
    table->close();
    return id;
}

Zcad::ErrorStatus ZcDbEntity::setLayer(const char* layerName)
{
    if (!layerName || !*layerName)
        return Zcad::eInvalidInput;
    if (const auto es = setField(layer_, InternedName(layerName)); es != Zcad::eOk)
        return es;
    // Reached only when the field was accepted, so a refused change neither marks the layer as
    // given nor adds one to the table.
    layerGiven_ = true;
    if (database())
        AddLayerIfMissing(*database(), layerName);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEntity::setLayer(ZcDbObjectId layerId)
{
    ZcDbLayerTableRecord* layer = nullptr;
    if (const auto es = zcdbOpenObject(layer, layerId, ZcDb::kForRead); es != Zcad::eOk)
        return es;
    // Copied while the record is open, since the name is needed after close.
    const std::string name = layer->getName();
    layer->close();
    return setLayer(name.c_str());
}

Zcad::ErrorStatus ZcDbEntity::setColor(const ZcCmColor& color)
{
    return setField(color_, color);
}

Zcad::ErrorStatus ZcDbEntity::setColorIndex(int index)
{
    ZcCmColor c;
    if (!c.setColorIndex(index))
        return Zcad::eInvalidInput;
    return setColor(c);
}

Zcad::ErrorStatus ZcDbEntity::setLinetype(const char* linetypeName)
{
    if (!linetypeName || !*linetypeName)
        return Zcad::eInvalidInput;
    return setField(linetype_, InternedName(linetypeName));
}

Zcad::ErrorStatus ZcDbEntity::setLinetypeScale(double scale)
{
    return scale > 0 ? setField(linetypeScale_, scale) : Zcad::eInvalidInput;
}

Zcad::ErrorStatus ZcDbEntity::setLineWeight(int weight)
{
    // Values from 0 up are real widths, so 25 means 0.25 mm and 212 is refused. The range also
    // fits the 16-bit field.
    return weight >= -3 && weight <= 211
               ? setField(lineWeight_, static_cast<std::int16_t>(weight))
               : Zcad::eInvalidInput;
}

Zcad::ErrorStatus ZcDbEntity::setVisibility(bool visible)
{
    return setField(visible_, visible);
}

Zcad::ErrorStatus ZcDbEntity::setPropertiesFrom(const ZcDbEntity* other)
{
    if (!other)
        return Zcad::eNullObjectPointer;
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    layer_ = other->layer_;
    // Set whatever the other entity's flag says, so that appending this entity later does not swap
    // in the current layer.
    layerGiven_ = true;
    color_ = other->color_;
    linetype_ = other->linetype_;
    linetypeScale_ = other->linetypeScale_;
    lineWeight_ = other->lineWeight_;
    visible_ = other->visible_;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbEntity::setDatabaseDefaults(const ZcDbDatabase* db)
{
    // The database given comes first, then the entity's own, then the working one.
    if (!db)
        db = database() ? database() : zcdbWorkingDatabase();
    if (!db)
        return Zcad::eNotInDatabase;
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    layer_ = db->clayer();
    layerGiven_ = true;
    color_ = db->cecolor();
    linetype_ = db->celtype();
    linetypeScale_ = db->celtscale();
    lineWeight_ = static_cast<std::int16_t>(db->celweight());
    return Zcad::eOk;
}
