/*
 * Edits a leader's vertices, style and arrowhead, with its arrow size kept apart from the other
 * settings. Single values are changed through setField, while adding or removing a vertex asks
 * checkWritable itself. The size override has no member: dimasz and setDimasz turn the "ACAD"
 * extended data into tags, pick out the code and value pairs between the braces, and work on
 * those.
 */
#include "platform/db/leader.h"

#include "platform/db/resbuf.h"

ZCRX_DEFINE_MEMBERS(ZcDbLeader, ZcDbCurve)

ZcGePoint3d ZcDbLeader::vertexAt(int index) const
{
    // An index out of range gives a default point, which the caller cannot tell from a real vertex
    // without checking the index.
    return index >= 0 && index < numVertices() ? vertices_[index] : ZcGePoint3d();
}

Zcad::ErrorStatus ZcDbLeader::appendVertex(const ZcGePoint3d& p)
{
    // The vector is changed directly, not through setField, so write access has to be asked for
    // first.
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    vertices_.push_back(p);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLeader::setVertexAt(int index, const ZcGePoint3d& p)
{
    if (index < 0 || index >= numVertices())
        return Zcad::eInvalidIndex;
    return setField(vertices_[index], p);
}

Zcad::ErrorStatus ZcDbLeader::removeLastVertex()
{
    if (const auto es = checkWritable(); es != Zcad::eOk)
        return es;
    if (vertices_.empty())
        return Zcad::eInvalidIndex;
    vertices_.pop_back();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLeader::firstVertex(ZcGePoint3d& p) const
{
    if (vertices_.empty())
        return Zcad::eInvalidIndex;
    p = vertices_.front();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLeader::lastVertex(ZcGePoint3d& p) const
{
    if (vertices_.empty())
        return Zcad::eInvalidIndex;
    p = vertices_.back();
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbLeader::enableArrowHead() { return setField(arrowHead_, true); }
Zcad::ErrorStatus ZcDbLeader::disableArrowHead() { return setField(arrowHead_, false); }
Zcad::ErrorStatus ZcDbLeader::setToSplineLeader() { return setField(pathType_, std::int16_t{1}); }
Zcad::ErrorStatus ZcDbLeader::setToStraightLeader() { return setField(pathType_, std::int16_t{0}); }
Zcad::ErrorStatus ZcDbLeader::setDimensionStyle(const char* styleName)
{
    return styleName && *styleName ? setField(dimStyle_, InternedName(styleName))
                                   : Zcad::eInvalidInput;
}
Zcad::ErrorStatus ZcDbLeader::setNormal(const ZcGeVector3d& n) { return setField(normal_, n.normal()); }

namespace {

constexpr int kDimaszCode = 41;

// The style overrides: extended data "ACAD" of the form DSTYLE { code value … }.
ZcDbTags dstyleOverrides(const ZcDbTags& acad)
{
    ZcDbTags pairs;
    bool inside = false;
    // Starts at 1 to skip the application name. The tags ACAD, DSTYLE, {, 41, 2.5, } give the two
    // entries 41 and 2.5; the braces themselves are dropped.
    for (std::size_t i = 1; i < acad.size(); ++i) {
        if (acad[i].code == 1002)
            inside = acad[i].value == "{";
        else if (inside)
            pairs.push_back(acad[i]);
    }
    return pairs;
}

}  // namespace

double ZcDbLeader::dimasz() const
{
    resbuf* chain = xData("ACAD");
    const ZcDbTags pairs = dstyleOverrides(resbufToTags(chain));
    // The tags are used from here on, so the chain is released before the search, which can return
    // early.
    zcutRelRb(chain);
    // Steps by whole pairs, so a value that happens to be 41 is not taken for the code; a last
    // code without a value is ignored.
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        if (pairs[i].code == 1070 && pairs[i].value == std::to_string(kDimaszCode))
            return std::stod(pairs[i + 1].value);
    return 0.0;
}

Zcad::ErrorStatus ZcDbLeader::setDimasz(double size)
{
    if (size < 0)
        return Zcad::eInvalidInput;
    resbuf* chain = xData("ACAD");
    ZcDbTags pairs = dstyleOverrides(resbufToTags(chain));
    zcutRelRb(chain);
    // Other overrides are carried over and the old size is dropped, so code 41 occurs once. With
    // 40=2 and 41=3 stored, setting 5 writes 40=2 and 41=5.
    ZcDbTags kept;
    for (std::size_t i = 0; i + 1 < pairs.size(); i += 2)
        if (!(pairs[i].code == 1070 && pairs[i].value == std::to_string(kDimaszCode)))
            kept.insert(kept.end(), {pairs[i], pairs[i + 1]});
    ZcDbTags acad = {{1001, "ACAD"}, {1000, "DSTYLE"}, {1002, "{"}};
    acad.insert(acad.end(), kept.begin(), kept.end());
    acad.push_back({1070, std::to_string(kDimaszCode)});
    acad.push_back({1040, formatDouble(size)});
    acad.push_back({1002, "}"});
    resbuf* rb = tagsToResbuf(acad);
    const auto es = setXData(rb);
    zcutRelRb(rb);
    return es;
}
