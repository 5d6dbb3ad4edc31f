#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/db/object.h"

class DxfIn;
class DxfOut;

// How a field's value is held and written.
enum class DxfKind : std::uint8_t {
    kDouble,
    kAngle,     // radians in the database, degrees in the file
    kInt16,
    kInt32,
    kBool,      // a bool written as 0 or 1
    kString,
    kName,      // InternedName
    kPoint,     // ZcGePoint3d: code, code + 10, code + 20
    kVector,    // ZcGeVector3d likewise
    kHandle,    // ZcDbObjectId written as its handle
    kCodec,     // a hand-written codec for a variable-length part
};

// A codec reads the groups of its part starting with the one that selected it, and writes them.
struct DxfCodec {
    void (*read)(DxfIn& in, ZcDbObject* object);
    void (*write)(DxfOut& out, const ZcDbObject* object);
};

// One group of a modelled class: the part (subclass) it belongs to, its code, its kind, where the
// value lives, and its default (optional fields equal to it are not written).
struct DxfField {
    std::uint8_t part;
    std::int16_t code;
    DxfKind kind;
    void* (*at)(ZcDbObject*);
    double defaultValue = 0.0;
    bool optional = false;
    const DxfCodec* codec = nullptr;
};

// The file form of a modelled class: type name, subclass markers in order, fields in the order
// they are written.
struct DxfClass {
    const char* dxfName;
    const ZcRxClass* (*cls)();
    std::vector<const char*> parts;
    std::vector<DxfField> fields;
    ZcDbObject* (*make)();
    bool isEntity;
};

// The class of a type name read from a file; nullptr for types the database carries.
const DxfClass* dxfClassByName(std::string_view dxfName);
// The class of an object; nullptr for carried objects.
const DxfClass* dxfClassOf(const ZcDbObject* object);
