#pragma once

#include <optional>
#include <vector>

#include "platform/db/object_id.h"
#include "platform/ge/matrix3d.h"
#include "platform/ge/point3d.h"

struct CommandText;

// What the placing commands (MOVE, COPY, ROTATE, SCALE, MIRROR) share. Entities the drawing only
// carries as read, and those a matrix does not suit, are left as they were and counted.

// The objects to place and the base point they are placed by, in user coordinates; none when
// the user selected nothing or gave no point.
struct ObjectsAndBase {
    std::vector<ZcDbObjectId> ids;
    ZcGePoint3d base;
};
std::optional<ObjectsAndBase> AskObjectsAndBasePoint();

// Transforms each entity in place; returns how many could not be. A matrix that changes nothing
// opens nothing, so it leaves no undo step.
int TransformEntities(const std::vector<ZcDbObjectId>& ids, const ZcGeMatrix3d& xform);

// Copies of the entities transformed, each in its entity's block, with every property, extended
// data and a block reference's attributes.
struct Copies {
    std::vector<ZcDbObjectId> ids;
    int notCopied = 0;
};
Copies CopyEntities(const std::vector<ZcDbObjectId>& ids, const ZcGeMatrix3d& xform);

// The message followed by the count, when some entities were left as they were.
void SayHowManyWereLeft(const CommandText& message, int count);
