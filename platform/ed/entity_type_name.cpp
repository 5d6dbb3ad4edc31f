/*
 * Finds the type name of an entity from its runtime class. A carried entity answers with the name
 * it holds itself; any other is looked up in an ordered table.
 */
#include "platform/ed/entity_type_name.h"

#include "platform/db/arc.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/carried_object.h"
#include "platform/db/circle.h"
#include "platform/db/hatch.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"

namespace {

// Holds the getter, not the descriptor, so the class is asked for at lookup and not while statics
// are being set up.
struct TypeName {
    const ZcRxClass* (*desc)();
    const char* name;
};

// Most derived first: an attribute definition is also a text.
const TypeName kTypeNames[] = {
    {&ZcDbAttributeDefinition::desc, "ATTDEF"},
    {&ZcDbAttribute::desc, "ATTRIB"},
    {&ZcDbText::desc, "TEXT"},
    {&ZcDbMText::desc, "MTEXT"},
    {&ZcDbPolyline::desc, "LWPOLYLINE"},
    {&ZcDbLine::desc, "LINE"},
    {&ZcDbArc::desc, "ARC"},
    {&ZcDbCircle::desc, "CIRCLE"},
    {&ZcDbLeader::desc, "LEADER"},
    {&ZcDbHatch::desc, "HATCH"},
    {&ZcDbBlockReference::desc, "INSERT"},
};

}  // namespace

std::string EntityTypeName(const ZcDbEntity& entity)
{
    if (const auto* carried = ZcDbCarriedEntity::cast(&entity))
        return carried->dxfName();
    // isKindOf accepts derived classes too, so the first fitting row wins.
    for (const TypeName& type : kTypeNames)
        if (entity.isKindOf(type.desc()))
            return type.name;
    // A class that fits no row still gets a name: that of its runtime class.
    return entity.isA()->name();
}
