#pragma once

#include <vector>

#include "platform/db/polyline.h"
#include "platform/render/entity_look.h"
#include "platform/render/graphics_sink.h"

class ZcDbEntity;

// What an entity needs to draw itself: where pieces go, the drawing's styles, the block it is
// shown through and its own resolved properties.
struct DrawTarget {
    GraphicsSink& sink;
    DrawingStyles& styles;
    const BlockContext& context;
    const EntityLook& look;
};

// Draws an entity the database models or carries with a picture (block references excepted:
// the walker descends into them). False when the entity has no picture.
bool DrawEntity(const ZcDbEntity& entity, const DrawTarget& target);

// A lightweight or old-style polyline: thin segments stroked with the linetype, a constant width
// stroked as a band, varying widths filled.
struct PolylineShape {
    std::vector<ZcDbPolyline::Vertex> vertices;
    bool closed = false;
    bool plinegen = false;
    double constantWidth = 0.0;
    Affine2d toWorld;
};
void DrawPolylineShape(const PolylineShape& shape, const DrawTarget& target);

// The entities of other programs the database carries (points, ellipses, splines, solids,
// old-style polylines), drawn from their groups. False when the kind has no picture.
bool DrawCarriedEntity(const ZcDbEntity& entity, const DrawTarget& target);

bool DrawText(const ZcDbEntity& entity, const DrawTarget& target);
bool DrawMText(const ZcDbEntity& entity, const DrawTarget& target);
