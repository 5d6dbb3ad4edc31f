#pragma once

#include <vector>

#include "platform/db/curve.h"
#include "platform/ge/point2d.h"

// A lightweight polyline: 2-D vertices in its plane, each with the bulge (tan of a quarter of the
// included angle, positive counter-clockwise) and widths of the segment that starts there. A width
// of -1 means the constant width applies.
class ZcDbPolyline : public ZcDbCurve {
    ZCRX_DECLARE_MEMBERS(ZcDbPolyline)
public:
    struct Vertex {
        ZcGePoint2d point;
        double bulge = 0.0;
        double startWidth = -1.0;
        double endWidth = -1.0;

        bool operator==(const Vertex&) const = default;
    };

    ZcDbPolyline() = default;
    explicit ZcDbPolyline(unsigned int reservedVertices) { vertices_.reserve(reservedVertices); }

    unsigned int numVerts() const { return static_cast<unsigned int>(vertices_.size()); }
    // Inserts before index (index == numVerts appends).
    Zcad::ErrorStatus addVertexAt(unsigned int index, const ZcGePoint2d& point, double bulge = 0.0,
                                  double startWidth = -1.0, double endWidth = -1.0);
    Zcad::ErrorStatus removeVertexAt(unsigned int index);
    Zcad::ErrorStatus getPointAt(unsigned int index, ZcGePoint2d& point) const;
    // The vertex in world coordinates (elevation and normal applied).
    Zcad::ErrorStatus getPointAt(unsigned int index, ZcGePoint3d& point) const;
    Zcad::ErrorStatus setPointAt(unsigned int index, const ZcGePoint2d& point);
    Zcad::ErrorStatus getBulgeAt(unsigned int index, double& bulge) const;
    Zcad::ErrorStatus setBulgeAt(unsigned int index, double bulge);
    Zcad::ErrorStatus getWidthsAt(unsigned int index, double& startWidth, double& endWidth) const;
    Zcad::ErrorStatus setWidthsAt(unsigned int index, double startWidth, double endWidth);
    const std::vector<Vertex>& vertices() const { return vertices_; }

    bool isClosed() const { return closed_; }
    Zcad::ErrorStatus setClosed(bool closed);
    bool hasPlinegen() const { return plinegen_; }
    Zcad::ErrorStatus setPlinegen(bool on);
    // The constant width; -1 when the vertices carry their own widths.
    Zcad::ErrorStatus getConstantWidth(double& width) const;
    double constantWidth() const { return constantWidth_; }
    Zcad::ErrorStatus setConstantWidth(double width);
    double elevation() const { return elevation_; }
    Zcad::ErrorStatus setElevation(double z);
    const ZcGeVector3d& normal() const { return normal_; }
    Zcad::ErrorStatus setNormal(const ZcGeVector3d& n);
    double thickness() const { return thickness_; }
    Zcad::ErrorStatus setThickness(double t);

    // Takes the vertices, closed flag, widths, elevation and normal of an old-style 2-D polyline;
    // eNotApplicable for any other entity (3-D polylines and meshes included).
    Zcad::ErrorStatus convertFrom(const ZcDbEntity& polyline2d);

    Zcad::ErrorStatus getOffsetCurves(double distance,
                                      std::vector<std::unique_ptr<ZcDbEntity>>& out) const override;
    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& xform) override;

protected:
    ZcDbPolyline(const ZcDbPolyline&) = default;

private:
    friend struct DxfAccess;
    std::vector<Vertex> vertices_;
    ZcGeVector3d normal_{0, 0, 1};
    double constantWidth_ = 0.0;
    double elevation_ = 0.0;
    double thickness_ = 0.0;
    bool closed_ = false;
    bool plinegen_ = false;
};
