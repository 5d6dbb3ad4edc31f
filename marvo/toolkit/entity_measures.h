#pragma once

#include "platform/ge/point3d.h"

class ZcDbCurve;
class ZcDbEntity;

// The width in X of an entity's extents; the entity is open for read.
double ExtentsWidth(const ZcDbEntity& entity);

// True when the curve joins p and q, in either direction, each end within 0.0001.
bool LineHasEnds(const ZcDbCurve& curve, const ZcGePoint3d& p, const ZcGePoint3d& q);
