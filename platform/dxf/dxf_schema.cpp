// The file form of every modelled class, declared once: the reader and the writer both walk
// these tables. Each family of classes is declared in a file of its own (dxf_schema_*.cpp).
#include <algorithm>

#include "platform/dxf/dxf_access.h"

bool DxfCodec::claims(int code) const
{
    return std::ranges::find(codes, code) != codes.end();
}

const std::vector<DxfClass>& DxfAccess::classes()
{
    static const std::vector<DxfClass> kClasses = [] {
        std::vector<DxfClass> classes;
        addEntities(classes);
        addTexts(classes);
        addHatch(classes);
        addBlocks(classes);
        addTables(classes);
        addObjects(classes);
        return classes;
    }();
    return kClasses;
}

const DxfClass* dxfClassByName(std::string_view dxfName)
{
    for (const DxfClass& c : DxfAccess::classes())
        if (c.make && dxfName == c.dxfName)
            return &c;
    return nullptr;
}

const DxfClass* dxfClassOf(const ZcDbObject* object)
{
    for (const DxfClass& c : DxfAccess::classes())
        if (object->isA() == c.cls())
            return &c;
    return nullptr;
}
