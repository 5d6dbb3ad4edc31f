#pragma once

#include <string>
#include <vector>

#include "platform/db/entity.h"
#include "platform/ge/point2d.h"

// One boundary loop of a hatch: either a polyline (vertices with bulges) or a list of edges, in
// the hatch's plane; plus the ids of the entities it was built from.
struct ZcDbHatchEdge {
    enum Type : std::int16_t { kLine = 1, kCircularArc = 2, kEllipticArc = 3, kSpline = 4 };
    Type type = kLine;
    ZcGePoint2d start, end;  // line
    ZcGePoint2d center;      // arc
    double radius = 0.0, startAngle = 0.0, endAngle = 0.0;
    bool counterClockwise = true;
    ZcDbTags other;  // ellipse and spline edges, as read

    bool operator==(const ZcDbHatchEdge&) const = default;
};

struct ZcDbHatchLoop {
    // Loop type bits (group 92).
    enum Type : std::int32_t { kDefault = 0, kExternal = 1, kPolyline = 2, kDerived = 4,
                               kTextbox = 8, kOutermost = 16 };
    std::int32_t type = kDefault;
    bool isPolyline() const { return type & kPolyline; }
    // Polyline loops.
    std::vector<ZcGePoint2d> vertices;
    std::vector<double> bulges;  // empty when every bulge is 0
    bool closed = true;
    // Edge loops.
    std::vector<ZcDbHatchEdge> edges;
    std::vector<ZcDbObjectId> sourceIds;

    bool operator==(const ZcDbHatchLoop&) const = default;
};

// A hatch; the plug-in uses solid fills. Loops taken from boundary entities keep their ids, and an
// associative hatch is a persistent reactor of each of them.
class ZcDbHatch : public ZcDbEntity {
    ZCRX_DECLARE_MEMBERS(ZcDbHatch)
public:
    enum HatchPatternType : std::int16_t { kUserDefined = 0, kPreDefined = 1, kCustomDefined = 2 };
    enum HatchStyle : std::int16_t { kNormal = 0, kOuter = 1, kIgnore = 2 };

    ZcDbHatch() = default;

    const std::string& patternName() const { return patternName_; }
    // The pattern's line families as the file gave them (53 angle, 43/44 base, 45/46 offset, 79
    // count, 49 dashes); empty for a solid fill.
    const ZcDbTags& patternLines() const { return patternLines_; }
    HatchPatternType patternType() const { return static_cast<HatchPatternType>(patternType_); }
    // "SOLID" makes the hatch a solid fill.
    Zcad::ErrorStatus setPattern(HatchPatternType type, const char* name);
    bool isSolidFill() const { return solidFill_; }
    bool associative() const { return associative_; }
    Zcad::ErrorStatus setAssociative(bool on);
    HatchStyle hatchStyle() const { return static_cast<HatchStyle>(style_); }
    Zcad::ErrorStatus setHatchStyle(HatchStyle style);
    double elevation() const { return elevation_; }
    Zcad::ErrorStatus setElevation(double z);
    const ZcGeVector3d& normal() const { return normal_; }
    Zcad::ErrorStatus setNormal(const ZcGeVector3d& n);

    // A loop from boundary entities (lines, arcs, circles, polylines) of the hatch's database:
    // one polyline gives a polyline loop, anything else an edge loop. The entities must be
    // closable for read.
    Zcad::ErrorStatus appendLoop(std::int32_t loopType, const std::vector<ZcDbObjectId>& ids);
    // A loop given by its geometry.
    Zcad::ErrorStatus appendLoop(const ZcDbHatchLoop& loop);
    int numLoops() const { return static_cast<int>(loops_.size()); }
    const std::vector<ZcDbHatchLoop>& loops() const { return loops_; }
    Zcad::ErrorStatus getLoopAt(int index, ZcDbHatchLoop& loop) const;
    Zcad::ErrorStatus removeLoopAt(int index);
    // An associative hatch in a database becomes a reactor of its boundary entities (called when
    // it is appended).
    void attachToBoundaries();
    // A copy placed away from its boundaries forgets them: the loops keep their geometry, the
    // hatch is no longer associative. For a hatch not yet in a database.
    Zcad::ErrorStatus detachFromBoundaries();
    // Checks the loops can be filled (every loop closed, at least one loop).
    Zcad::ErrorStatus evaluateHatch(bool underEstimate = false);

    Zcad::ErrorStatus transformBy(const ZcGeMatrix3d& xform) override;

protected:
    ZcDbHatch(const ZcDbHatch&) = default;

private:
    friend struct DxfAccess;
    std::vector<ZcDbHatchLoop> loops_;
    std::string patternName_ = "SOLID";
    ZcGeVector3d normal_{0, 0, 1};
    double elevation_ = 0.0;
    double patternAngle_ = 0.0;
    double patternScale_ = 1.0;
    double pixelSize_ = 0.0;
    ZcDbTags patternLines_;  // definition lines of a non-solid pattern, as read
    ZcDbTags seeds_;
    std::int16_t patternType_ = kPreDefined;
    std::int16_t style_ = kNormal;
    std::int16_t patternDouble_ = 0;
    bool solidFill_ = true;
    bool associative_ = false;
};
