#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/object.h"
#include "platform/ge/point3d.h"

class ZcDbEntity;
class ZcDbLeader;
class ZcDbPolyline;
struct resbuf;

// A path the user picked point by point. Once it has a second point it is in the drawing
// (closed; reopen it by id). With only its first point it is not in the drawing and the caller
// owns it. Nothing at all when the first point was not given.
template <class Path>
struct PickedPath {
    ZcDbObjectId id;
    std::unique_ptr<Path> firstPointOnly;
};

// A free polyline for a description line, each vertex drawn as soon as it is picked.
PickedPath<ZcDbPolyline> PickPolyline();

// Where a description goes: the end of the picked line, or its one point when the user stopped
// after the first.
ZcGePoint3d PickedPathEnd(const PickedPath<ZcDbPolyline>& line);

// A leader from the first point, each vertex drawn as soon as it is picked.
PickedPath<ZcDbLeader> PickLeader(const ZcGePoint3d& first);

// Asks the user to pick an entity and opens it (the caller closes it); the pick point in world
// coordinates. Prints what went wrong and returns false when nothing could be opened.
bool PickEntity(ZcDbEntity*& entity, ZcGePoint3d& pickPoint, ZcDb::OpenMode mode);

// Runs the host's selection with the mode text and the two points when given, limited to one
// entity type unless typeFilter is empty ("INSERT"). On 5100 appends the selected ids in order.
int SelectObjects(const char* mode, const std::optional<std::array<ZcGePoint3d, 2>>& points,
                  const std::string& typeFilter, std::vector<ZcDbObjectId>& ids);

// The same with a filter chain of the host's own (nullptr: no filter).
int SelectObjects(const char* mode, const std::optional<std::array<ZcGePoint3d, 2>>& points,
                  const resbuf* filter, std::vector<ZcDbObjectId>& ids);
