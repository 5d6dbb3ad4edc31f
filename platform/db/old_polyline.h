#pragma once

#include <optional>
#include <vector>

#include "platform/db/polyline.h"

class ZcDbCarriedEntity;

// An old-style polyline as the database carries it (a POLYLINE followed by its VERTEX entities),
// read into the terms of a lightweight polyline. A 3-D polyline keeps its plan view here, at the
// height of its first vertex.
struct OldPolyline {
    std::vector<ZcDbPolyline::Vertex> vertices;
    bool closed = false;
    bool threeD = false;
    double constantWidth = 0.0;
    double elevation = 0.0;
    ZcGeVector3d normal{0, 0, 1};
};

// nullopt for other carried entities and for meshes.
std::optional<OldPolyline> ReadOldPolyline(const ZcDbCarriedEntity& entity);
