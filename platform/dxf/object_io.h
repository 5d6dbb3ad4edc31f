#pragma once

#include <memory>
#include <string_view>

#include "platform/db/object.h"
#include "platform/dxf/dxf_io.h"
#include "platform/dxf/dxf_schema.h"

// One object or entity read from its groups (its "0 TYPE" group already consumed).
struct DxfReadObject {
    std::unique_ptr<ZcDbObject> object;
    ZcDbHandle handle;
    ZcDbObjectId owner;
    int line = 0;
};

// What a type the database does not model becomes, by section.
enum class DxfCarriedKind { kEntity, kObject, kRecord };

DxfReadObject readDxfObject(DxfIn& in, std::string_view type, DxfCarriedKind carried, int line);
// One object read into the given one, of a modelled class (a table made from its name).
DxfReadObject readDxfObject(DxfIn& in, std::unique_ptr<ZcDbObject> object, int line);
// Adds a read object to the drawing under its handle (a fresh one when it has none; the object
// that had it takes a fresh one, with a warning, when it is taken) and closes it.
ZcDbObjectId addReadObject(DxfIn& in, DxfReadObject& read);

// Writes an object or entity with all its groups.
void writeDxfObject(DxfOut& out, const ZcDbObject* object);
// Whether the object belongs in the OBJECTS section.
bool isObjectsSectionKind(const ZcDbObject* object);
// The type name an object is written with.
std::string_view dxfTypeName(const ZcDbObject* object);
