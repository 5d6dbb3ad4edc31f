/*
 * Turns a built island into drawing entities: both draw functions pass their builder's result to
 * Write, which either prints the failure or appends the polylines in order. An empty list draws
 * nothing and prints nothing.
 */
#include "marvo/islands/island_drawing.h"

#include <memory>
#include <string>
#include <variant>

#include "marvo/islands/island_build.h"
#include "marvo/islands/parallel_island.h"
#include "marvo/islands/triangle_island.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/toolkit/model_space.h"
#include "platform/sys/resources.h"

namespace {

void Append(const IslandPolyline& island)
{
    std::unique_ptr<ZcDbPolyline> polyline = MakeDbPolyline(island);
    // On success the drawing owns the entity, so it is released and closed; otherwise the
    // unique_ptr deletes it.
    if (AppendToModelSpace(polyline.get()))
        polyline.release()->close();
}

void Write(const IslandBuild& build)
{
    if (const auto* failure = std::get_if<IslandFailure>(&build)) {
        PrintError(LoadResourceString(IslandFailureMessageId(*failure)));
        return;
    }
    for (const IslandPolyline& polyline : std::get<IslandPolylines>(build))
        Append(polyline);
}

}  // namespace

std::unique_ptr<ZcDbPolyline> MakeDbPolyline(const IslandPolyline& island)
{
    auto polyline = std::make_unique<ZcDbPolyline>(island.vertices.size());
    for (const IslandVertex& vertex : island.vertices) {
        // Index numVerts() is the current end, so the vertices keep their order; a vertex's bulge
        // and widths belong to the segment that starts there.
        polyline->addVertexAt(polyline->numVerts(), vertex.point, vertex.bulge, vertex.startWidth,
                              vertex.endWidth);
    }
    polyline->setClosed(island.closed);
    return polyline;
}

void DrawTriangleIsland(const IslandParameters& parameters, ZcGePoint3d P1, ZcGePoint3d P2)
{
    Write(BuildTriangleIsland(parameters, P1, P2));
}

void DrawParallelIsland(const IslandParameters& parameters, ZcGePoint3d P1, ZcGePoint3d P2)
{
    Write(BuildParallelIsland(parameters, P1, P2));
}
