#pragma once

#include <string>
#include <vector>

#include "platform/db/curve.h"

// A leader: a path of vertices with an arrowhead at the first one. A drawing file needs at least
// two vertices; the writer refuses a leader with fewer.
class ZcDbLeader : public ZcDbCurve {
    ZCRX_DECLARE_MEMBERS(ZcDbLeader)
public:
    ZcDbLeader() = default;

    int numVertices() const { return static_cast<int>(vertices_.size()); }
    const std::vector<ZcGePoint3d>& vertices() const { return vertices_; }
    ZcGePoint3d vertexAt(int index) const;
    Zcad::ErrorStatus appendVertex(const ZcGePoint3d& p);
    Zcad::ErrorStatus setVertexAt(int index, const ZcGePoint3d& p);
    Zcad::ErrorStatus removeLastVertex();
    Zcad::ErrorStatus firstVertex(ZcGePoint3d& p) const;
    Zcad::ErrorStatus lastVertex(ZcGePoint3d& p) const;

    bool hasArrowHead() const { return arrowHead_; }
    Zcad::ErrorStatus enableArrowHead();
    Zcad::ErrorStatus disableArrowHead();
    bool isSplined() const { return pathType_ == 1; }
    Zcad::ErrorStatus setToSplineLeader();
    Zcad::ErrorStatus setToStraightLeader();
    const InternedName& dimensionStyleName() const { return dimStyle_; }
    Zcad::ErrorStatus setDimensionStyle(const char* styleName);
    // Arrowhead size: the leader's override of its dimension style, kept as the drawing keeps it
    // (extended data "ACAD", DSTYLE, group 41); 0 when the style's size applies.
    double dimasz() const;
    Zcad::ErrorStatus setDimasz(double size);
    const ZcGeVector3d& normal() const { return normal_; }
    Zcad::ErrorStatus setNormal(const ZcGeVector3d& n);

    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& xform) override;

protected:
    ZcDbLeader(const ZcDbLeader&) = default;

private:
    friend struct DxfAccess;
    std::vector<ZcGePoint3d> vertices_;
    InternedName dimStyle_{"Standard"};
    ZcGeVector3d normal_{0, 0, 1};
    ZcGeVector3d horizontal_{1, 0, 0};
    ZcGeVector3d blockOffset_, annotationOffset_;
    double textHeight_ = 0.0, textWidth_ = 0.0;
    ZcDbObjectId annotation_;
    std::int16_t pathType_ = 0;
    std::int16_t annotationType_ = 3;
    std::int16_t hookDirection_ = 0;
    std::int16_t colorOverride_ = 0;
    bool arrowHead_ = true;
    bool hookLine_ = false;
};
