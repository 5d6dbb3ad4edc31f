#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/db/object.h"

class DxfIn;
class DxfOut;
class ZcDbSymbolTable;
struct DxfTag;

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

// A codec owns a part of several groups: it claims their codes, reads each group it claims (with
// the groups that follow it, for a list), and writes the whole part where its row stands.
struct DxfCodec {
    std::vector<std::int16_t> codes;  // none: every group the class's other fields leave
    void (*read)(DxfIn& in, ZcDbObject* object, const DxfTag& tag);
    void (*write)(DxfOut& out, const ZcDbObject* object);

    bool claims(int code) const;
};

// The part of fields written right after the type, before the handle (a TABLE's name).
constexpr std::uint8_t kDxfLeadPart = 0xFD;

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

    bool claims(int code) const { return codec ? codec->claims(code) : this->code == code; }
};

// The file form of a modelled class: type name, subclass markers in order, fields in the order
// they are written.
struct DxfClass {
    const char* dxfName;
    const ZcRxClass* (*cls)();
    std::vector<const char*> parts;
    std::vector<DxfField> fields;
    ZcDbObject* (*make)();  // nullptr for a TABLE, made from its name
    bool isEntity;
};

// The class of a type name read from a file; nullptr for types the database carries.
const DxfClass* dxfClassByName(std::string_view dxfName);
// The class of an object; nullptr for carried objects.
const DxfClass* dxfClassOf(const ZcDbObject* object);
// The table a TABLE's name (group 2) stands for: the modelled kinds, a plain table for the others.
std::unique_ptr<ZcDbSymbolTable> makeDxfTable(std::string_view name);
