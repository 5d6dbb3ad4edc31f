#pragma once

#include <vector>

#include "platform/ge/point2d.h"

class ZcDbPolyline;

// A vertex in the user plane, with the bulge of the segment that starts there.
struct PlaneVertex {
    ZcGePoint2d point;
    double bulge = 0.0;
};

// Makes the polyline run through the vertices given in user coordinates, in the user system's
// plane at user height z: its normal the user system's, its vertices and elevation in its object
// coordinates, the vertices it had before gone.
void SetInUserPlane(ZcDbPolyline& polyline, const std::vector<PlaneVertex>& vertices, double z, bool closed);
