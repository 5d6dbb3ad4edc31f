#pragma once

#include <vector>

#include "platform/db/object_id.h"
#include "platform/ge/point2d.h"
#include "platform/ge/point3d.h"

class ZcDbPolyline;

// The picked line, arc, circle or old-style 2-D polyline replaced by an equivalent polyline in
// model space with the same properties (the original is erased); a polyline is returned as it
// is. A curve seen from below (normal (0, 0, -1)) comes out drawn from above, so that its
// vertices are plan points. Closed; a null id, with the reason printed, for any other entity and
// for a curve in a tilted plane, which are left untouched.
ZcDbObjectId ConvertToPolyline(ZcDbObjectId entityId);

// Whether p lies on the polyline segment from a to b with the bulge. A point at b belongs to
// the segment that starts there.
bool PointOnSegment(const ZcGePoint2d& p, const ZcGePoint2d& a, const ZcGePoint2d& b,
                    double bulge);

// Cuts the polyline at the point of it closest to `point`: [the given polyline, now from that
// point to its end, a new polyline from its start to that point]. Within 0.0001 of a vertex the
// cut falls on the vertex, so that neither part gets a segment of no length. Only the given id
// when the point is within 0.001 of an end or on no segment; the polyline is then unchanged.
std::vector<ZcDbObjectId> SplitPolylineAtPoint(ZcDbObjectId polylineId, const ZcGePoint3d& point);

// Keeps vertices 0 … k - 1 of the polyline (open for write).
void TruncatePolyline(ZcDbPolyline& polyline, unsigned int k);
