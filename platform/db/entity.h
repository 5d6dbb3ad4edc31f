#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/color.h"
#include "platform/db/interned_name.h"
#include "platform/db/object.h"
#include "platform/ge/extents.h"
#include "platform/ge/matrix3d.h"
#include "platform/ge/point3d.h"

// Something drawn: the properties every entity has, and the geometric queries.
class ZcDbEntity : public ZcDbObject {
    ZCRX_DECLARE_MEMBERS(ZcDbEntity)
public:
    ZcDbEntity() = default;

    ZcDbObjectId blockId() const { return ownerId(); }

    const InternedName& layerName() const { return layer_; }
    std::string layer() const { return layer_.str(); }
    // The layer record's id in the entity's database; null when not resident or not defined.
    ZcDbObjectId layerId() const;
    Zcad::ErrorStatus setLayer(const char* layerName);
    Zcad::ErrorStatus setLayer(ZcDbObjectId layerId);

    const ZcCmColor& color() const { return color_; }
    int colorIndex() const { return color_.colorIndex(); }
    Zcad::ErrorStatus setColor(const ZcCmColor& color);
    Zcad::ErrorStatus setColorIndex(int index);

    const InternedName& linetypeName() const { return linetype_; }
    std::string linetype() const { return linetype_.str(); }
    Zcad::ErrorStatus setLinetype(const char* linetypeName);
    double linetypeScale() const { return linetypeScale_; }
    Zcad::ErrorStatus setLinetypeScale(double scale);
    // Hundredths of a millimetre; -1 ByLayer, -2 ByBlock, -3 default.
    int lineWeight() const { return lineWeight_; }
    Zcad::ErrorStatus setLineWeight(int weight);
    bool isVisible() const { return visible_; }
    Zcad::ErrorStatus setVisibility(bool visible);

    // Layer, colour, linetype, linetype scale, lineweight and visibility of the other entity.
    Zcad::ErrorStatus setPropertiesFrom(const ZcDbEntity* other);
    // The current layer, colour, linetype, linetype scale and lineweight of the database (the
    // entity's own or the one given).
    Zcad::ErrorStatus setDatabaseDefaults(const ZcDbDatabase* db = nullptr);

    // Geometry.
    virtual Zcad::ErrorStatus getGeomExtents(ZcDbExtents& extents) const;
    virtual Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& xform);
    // Intersection points with another entity, neither extended.
    virtual Zcad::ErrorStatus intersectWith(const ZcDbEntity* other,
                                            std::vector<ZcGePoint3d>& points) const;

protected:
    ZcDbEntity(const ZcDbEntity&) = default;

private:
    friend struct DxfAccess;
    friend class ZcDbDatabase;
    friend class ZcDbBlockTableRecord;
    InternedName layer_{"0"};
    // False for a new entity whose layer nobody set: it takes the drawing's current layer when
    // appended. An entity read from a file or in a database has its layer.
    bool layerGiven_ = false;
    InternedName linetype_{"ByLayer"};
    double linetypeScale_ = 1.0;
    ZcCmColor color_;
    std::int16_t lineWeight_ = -1;
    bool visible_ = true;
};

// Opens an entity by id (eNotThatKindOfClass for other objects).
Zcad::ErrorStatus zcdbOpenZcDbEntity(ZcDbEntity*& entity, ZcDbObjectId id, ZcDb::OpenMode mode,
                                     bool openErased = false);
