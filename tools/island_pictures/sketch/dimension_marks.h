#pragma once

#include "platform/ge/point3d.h"
#include "platform/ge/vector3d.h"
#include "tools/island_pictures/sketch/sketch_drawing.h"

// The marks that name the dimensions of a sketch: labels, dimension lines, extension lines and
// leaders, sized to read at the picture's scale (drawing units).

// Where a label stands from the point it names; the sides turn with the label.
enum class Beside { Left, Right, Above, Below };

void AddLabel(SketchDrawing& drawing, ZcGePoint3d anchor, const char* text, Beside side,
              double rotation = 0.0);

// A dimension line between two measured points with an arrow at each end, labelled beside the
// point a share `labelAt` of the way from `from`.
void AddDimension(SketchDrawing& drawing, ZcGePoint3d from, ZcGePoint3d to, const char* text,
                  Beside side, double labelAt = 0.5);

// A line from a measured point to a dimension line's end, a little beyond it.
void AddExtensionLine(SketchDrawing& drawing, ZcGePoint3d measured, ZcGePoint3d dimensionEnd);

// A leader from a point on a line or an arc out along direction, with an arrow at the point and
// the label at the far end.
void AddLeader(SketchDrawing& drawing, ZcGePoint3d target, ZcGeVector3d direction,
               const char* text);
