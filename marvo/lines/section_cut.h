#pragma once

#include "platform/db/object_id.h"

class ZcDbPolyline;
#include "platform/ge/point3d.h"

// Cuts a polyline of model space (closed) down to its stretch between p1 and p2, in either
// order: the polyline is split at both points, the part joining them is kept and every other
// part erased. The kept part's id; null when no part joins them, every part then erased.
ZcDbObjectId CutToSection(ZcDbObjectId polyline, const ZcGePoint3d& p1, const ZcGePoint3d& p2);

// Cuts a polyline of model space (closed) down to its stretch from p1 to its end; the part
// before p1 is erased. The kept part's id; null when p1 is the end, the polyline then erased.
ZcDbObjectId CutFromPoint(ZcDbObjectId polyline, const ZcGePoint3d& p1);

// A closed polyline (open for write) made open with its closing segment as a last segment back
// to its start, the same path: then a cut can fall on the closing segment too.
void OpenAtStart(ZcDbPolyline& polyline);
