#pragma once

#include "platform/ge/point3d.h"

class ZcGeMatrix3d;

// An axis-aligned box; empty until the first point is added.
class ZcDbExtents {
public:
    ZcDbExtents() = default;
    ZcDbExtents(const ZcGePoint3d& a, const ZcGePoint3d& b);

    const ZcGePoint3d& minPoint() const { return min_; }
    const ZcGePoint3d& maxPoint() const { return max_; }
    bool isEmpty() const { return empty_; }
    void set(const ZcGePoint3d& a, const ZcGePoint3d& b);
    void addPoint(const ZcGePoint3d& p);
    void addExt(const ZcDbExtents& e);
    // The box around the eight transformed corners.
    void transformBy(const ZcGeMatrix3d& m);
    bool contains(const ZcGePoint3d& p, double tol = 0.0) const;

private:
    ZcGePoint3d min_, max_;
    bool empty_ = true;
};
