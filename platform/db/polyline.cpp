/*
 * Edits and reads the vertex list and plane properties of a lightweight polyline. Changes go
 * either through checkWritable followed by direct writes, or through setField, and the resulting
 * status is handed back to the caller. A bad index returns eInvalidIndex and leaves both the
 * polyline and the output arguments as they were.
 */
#include "platform/db/polyline.h"

#include "platform/db/ocs.h"

ZCRX_DEFINE_MEMBERS(ZcDbPolyline, ZcDbCurve)

Zcad::ErrorStatus ZcDbPolyline::addVertexAt(unsigned int index, const ZcGePoint2d& point,
                                            double bulge, double startWidth, double endWidth)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    // An index equal to the size is accepted here, because inserting before the end appends.
    if (index > vertices_.size())
        return Zcad::eInvalidIndex;
    vertices_.insert(vertices_.begin() + index, Vertex{point, bulge, startWidth, endWidth});
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::removeVertexAt(unsigned int index)
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    // Unlike insertion, an index equal to the size is refused: there is no vertex there to erase.
    if (index >= vertices_.size())
        return Zcad::eInvalidIndex;
    vertices_.erase(vertices_.begin() + index);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::getPointAt(unsigned int index, ZcGePoint2d& point) const
{
    if (index >= vertices_.size())
        return Zcad::eInvalidIndex;
    point = vertices_[index].point;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::getPointAt(unsigned int index, ZcGePoint3d& point) const
{
    if (index >= vertices_.size())
        return Zcad::eInvalidIndex;
    point = {vertices_[index].point.x, vertices_[index].point.y, elevation_};
    // Vertices are stored in the polyline's own plane. With the Z axis as normal those coordinates
    // are already world ones, so the matrix is needed only for a tilted plane.
    if (!normal_.isEqualTo(ZcGeVector3d::kZAxis)) point = OcsToWcs(normal_) * point;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::setPointAt(unsigned int index, const ZcGePoint2d& point)
{
    // This check has to precede setField, since the call itself already forms a reference to
    // vertices_[index].
    if (index >= vertices_.size())
        return Zcad::eInvalidIndex;
    return setField(vertices_[index].point, point);
}

Zcad::ErrorStatus ZcDbPolyline::getBulgeAt(unsigned int index, double& bulge) const
{
    if (index >= vertices_.size())
        return Zcad::eInvalidIndex;
    bulge = vertices_[index].bulge;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::setBulgeAt(unsigned int index, double bulge)
{
    if (index >= vertices_.size())
        return Zcad::eInvalidIndex;
    return setField(vertices_[index].bulge, bulge);
}

Zcad::ErrorStatus ZcDbPolyline::getWidthsAt(unsigned int index, double& startWidth,
                                            double& endWidth) const
{
    if (index >= vertices_.size())
        return Zcad::eInvalidIndex;
    startWidth = vertices_[index].startWidth;
    endWidth = vertices_[index].endWidth;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::setWidthsAt(unsigned int index, double startWidth, double endWidth)
{
    if (index >= vertices_.size())
        return Zcad::eInvalidIndex;
    // Both widths change together, so one check covers the two direct writes and neither can be
    // applied alone.
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    vertices_[index].startWidth = startWidth;
    vertices_[index].endWidth = endWidth;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::setClosed(bool closed) { return setField(closed_, closed); }
Zcad::ErrorStatus ZcDbPolyline::setPlinegen(bool on) { return setField(plinegen_, on); }

Zcad::ErrorStatus ZcDbPolyline::getConstantWidth(double& width) const
{
    // A single vertex with its own start or end width is enough to refuse, and width is then left
    // unset. A polyline without vertices reports constantWidth_.
    for (const Vertex& v : vertices_)
        if (v.startWidth != -1.0 || v.endWidth != -1.0)
            return Zcad::eNotApplicable;
    width = constantWidth_;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::setConstantWidth(double width)
{
    // Refusing negative values also keeps -1 free as the vertices' marker.
    if (width < 0)
        return Zcad::eInvalidInput;
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    constantWidth_ = width;
    // Individual widths are discarded, as otherwise they would still override the new constant
    // width and getConstantWidth would keep refusing.
    for (Vertex& v : vertices_)
        v.startWidth = v.endWidth = -1.0;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbPolyline::setElevation(double z) { return setField(elevation_, z); }
// The normal is stored at unit length, so (0, 0, 5) compares equal to the Z axis in getPointAt.
Zcad::ErrorStatus ZcDbPolyline::setNormal(const ZcGeVector3d& n) { return setField(normal_, n.normal()); }
Zcad::ErrorStatus ZcDbPolyline::setThickness(double t) { return setField(thickness_, t); }
