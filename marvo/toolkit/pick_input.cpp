/*
 * Gets paths, single entities and selections from the user. Paths are built vertex by vertex: the
 * first point starts an entity in memory, the second puts it into the drawing, and later ones
 * reopen it by id. Entity picks and selections turn the host's entity names into object ids, which
 * stay usable after the selection set is freed.
 */
#include "marvo/toolkit/pick_input.h"

#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/coordinates.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/toolkit/model_space.h"
#include "marvo/toolkit/point_input.h"
#include "platform/db/entity.h"
#include "platform/db/leader.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/ed/input.h"
#include "platform/ed/selection.h"
#include "platform/sys/resources.h"

namespace {

// The two overloads let PickFrom grow a polyline and a leader with the same code.
void AddVertex(ZcDbPolyline& polyline, const ZcGePoint3d& point)
{
    polyline.addVertexAt(polyline.numVerts(), point.to2d(), 0.0, -1.0, -1.0);
}

void AddVertex(ZcDbLeader& leader, const ZcGePoint3d& point)
{
    leader.appendVertex(point);
}

// Asks for the next points from the path's first vertex; the path goes into the drawing with
// its second point and grows by each further one.
template <class Path>
PickedPath<Path> PickFrom(std::unique_ptr<Path> path, ZcGePoint3d last)
{
    ZcGePoint3d next;
    // Without a second point, or when the drawing refuses the path, ownership goes back to the
    // caller and the id stays null.
    if (GetPointById(next, last, ResId::kPromptNextPoint) != RTNORM ||
        !AppendToModelSpace(path.get()))
        return {.id = {}, .firstPointOnly = std::move(path)};
    const ZcDbObjectId id = path->objectId();
    // Closed before the next prompt, so that the path can be drawn and each vertex can reopen it
    // for write.
    path.release()->close();
    // The second point is already picked, so the body runs before the next question. With picks A,
    // B, C and then Enter, the path enters the drawing holding A, and the loop adds B and C.
    do {
        // Lives only within the loop body, so the path is closed again before the condition asks
        // for another point.
        ZcDbObjectPointer<Path> open(id, ZcDb::kForWrite);
        if (open)
            AddVertex(*open.object(), next);
        last = next;
    } while (GetPointById(next, last, ResId::kPromptNextPoint) == RTNORM);
    return {.id = id, .firstPointOnly = nullptr};
}

// A filter of one entity type (group 0), or none for an empty type.
struct ResbufDeleter {
    // The host allocated the chain, so its own function must free it, with everything linked to
    // it.
    void operator()(resbuf* chain) const { zcutRelRb(chain); }
};
using ResbufChain = std::unique_ptr<resbuf, ResbufDeleter>;

ResbufChain TypeFilter(const std::string& type)
{
    if (type.empty())
        return nullptr;
    ResbufChain filter(zcutNewRb(0));
    zcutSetRbString(filter.get(), type.c_str());
    return filter;
}

// Adds to what ids already holds. Members whose name or id cannot be obtained are skipped, so ids
// may grow by less than the length of the set.
void AppendSelectedIds(const ads_name set, std::vector<ZcDbObjectId>& ids)
{
    long length = 0;
    zcedSSLength(set, &length);
    for (long i = 0; i < length; ++i) {
        ads_name entity{};
        ZcDbObjectId id;
        if (zcedSSName(set, i, entity) == RTNORM && zcdbGetObjectId(id, entity) == Zcad::eOk)
            ids.push_back(id);
    }
}

}  // namespace

PickedPath<ZcDbPolyline> PickPolyline()
{
    ZcGePoint3d first;
    // Both members stay empty, which tells the caller that not even a first point was given.
    if (GetPointById(first, std::nullopt, ResId::kPromptDescriptionLine) != RTNORM)
        return {};
    auto polyline = std::make_unique<ZcDbPolyline>();
    AddVertex(*polyline, first);
    return PickFrom(std::move(polyline), first);
}

PickedPath<ZcDbLeader> PickLeader(const ZcGePoint3d& first)
{
    auto leader = std::make_unique<ZcDbLeader>();
    AddVertex(*leader, first);
    return PickFrom(std::move(leader), first);
}

bool PickEntity(ZcDbEntity*& entity, ZcGePoint3d& pickPoint, ZcDb::OpenMode mode)
{
    ads_name name{};
    ads_point picked{};
    const std::string prompt = LoadResourceString(ResId::kPromptSelectObject);
    ZcDbObjectId id;
    if (zcedEntSel(prompt.c_str(), name, picked) != RTNORM ||
        zcdbGetObjectId(id, name) != Zcad::eOk) {
        PrintError("\nError selecting the entity!");
        return false;
    }
    if (zcdbOpenZcDbEntity(entity, id, mode) != Zcad::eOk) {
        PrintError("\nError opening the entity!");
        return false;
    }
    // The host reports the pick in user coordinates. The output is written only once the entity is
    // open, so a failure leaves the caller's point alone.
    pickPoint = UserToWorld(FromAdsPoint(picked));
    return true;
}

int SelectObjects(const char* mode, const std::optional<std::array<ZcGePoint3d, 2>>& points,
                  const std::string& typeFilter, std::vector<ZcDbObjectId>& ids)
{
    // The temporary filter lives until the end of this full expression, so the chain outlasts the
    // call that uses its raw pointer.
    return SelectObjects(mode, points, TypeFilter(typeFilter).get(), ids);
}

int SelectObjects(const char* mode, const std::optional<std::array<ZcGePoint3d, 2>>& points,
                  const resbuf* filter, std::vector<ZcDbObjectId>& ids)
{
    ads_point first{}, second{};
    if (points) {
        ToAdsPoint((*points)[0], first);
        ToAdsPoint((*points)[1], second);
    }
    ads_name set{};
    const int status =
        zcedSSGet(mode, points ? first : nullptr, points ? second : nullptr, filter, set);
    if (status == RTNORM)
        AppendSelectedIds(set, ids);
    // The host allows only a limited number of sets at a time, so the set is freed as soon as its
    // ids are copied.
    zcedSSFree(set);
    return status;
}

ZcGePoint3d PickedPathEnd(const PickedPath<ZcDbPolyline>& line)
{
    ZcGePoint3d end;
    if (line.firstPointOnly) {
        line.firstPointOnly->getEndPoint(end);
        return end;
    }
    // When the polyline cannot be opened, the default-constructed point is returned.
    if (const ZcDbObjectPointer<ZcDbPolyline> polyline(line.id, ZcDb::kForRead); polyline)
        polyline->getEndPoint(end);
    return end;
}
