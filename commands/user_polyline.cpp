#include "commands/user_polyline.h"

#include "commands/model_space.h"
#include "commands/world_points.h"
#include "platform/db/polyline.h"

void SetInUserPlane(ZcDbPolyline& polyline, const std::vector<PlaneVertex>& vertices, double z, bool closed)
{
    while (polyline.numVerts() > 0)
        polyline.removeVertexAt(polyline.numVerts() - 1);
    polyline.setNormal(UserNormal());
    // The user plane is the object plane turned about the normal: bulges keep their sense.
    for (const PlaneVertex& vertex : vertices) {
        const ZcGePoint3d inPlane = InObjectSystem({vertex.point.x, vertex.point.y, z});
        polyline.setElevation(inPlane.z);
        polyline.addVertexAt(polyline.numVerts(), inPlane.to2d(), vertex.bulge);
    }
    polyline.setClosed(closed);
}
