/*
 * Maps a type name and its group 70 flags to the ordered subclass markers that its groups are
 * written under. POLYLINE, VERTEX and DIMENSION depend on the flags and are worked out bit by bit;
 * other types come from a constant table, and a type found in neither gives an empty list.
 */
#include "platform/dxf/subclass_markers.h"

#include <unordered_map>

namespace {

using Subclasses = std::vector<DxfSubclass>;

// Types of one subclass after AcDbEntity, and symbol table records.
const std::unordered_map<std::string_view, Subclasses>& fixedSubclasses()
{
    // Keys and markers are views of string literals, so the lists copied out of this table stay
    // valid for the whole run.
    static const std::unordered_map<std::string_view, Subclasses> table = {
        {"POINT", {{"AcDbPoint", {}}}},
        {"SOLID", {{"AcDbTrace", {}}}},
        {"TRACE", {{"AcDbTrace", {}}}},
        {"3DFACE", {{"AcDbFace", {}}}},
        {"SHAPE", {{"AcDbShape", {}}}},
        {"VIEWPORT", {{"AcDbViewport", {}}}},
        {"VPORT", {{"AcDbSymbolTableRecord", {}}, {"AcDbViewportTableRecord", {}}}},
        {"VIEW", {{"AcDbSymbolTableRecord", {}}, {"AcDbViewTableRecord", {}}}},
        {"UCS", {{"AcDbSymbolTableRecord", {}}, {"AcDbUCSTableRecord", {}}}},
        {"DIMSTYLE", {{"AcDbSymbolTableRecord", {}}, {"AcDbDimStyleTableRecord", {}}}},
    };
    return table;
}

std::string_view polylineSubclass(int flags)
{
    // The first bit that matches decides: flags 9 (8 + 1) give the 3D polyline, while flags 1
    // match no test and fall through to the 2D one.
    if (flags & 8)
        return "AcDb3dPolyline";
    if (flags & 16)
        return "AcDbPolygonMesh";
    if (flags & 64)
        return "AcDbPolyFaceMesh";
    return "AcDb2dPolyline";
}

std::string_view vertexSubclass(int flags)
{
    // Bit 128 must be tested first, because it changes what bit 64 selects: 192 is a polyface mesh
    // vertex, 128 alone a face record, 64 alone a polygon mesh vertex.
    if (flags & 128)
        return (flags & 64) ? "AcDbPolyFaceMeshVertex" : "AcDbFaceRecord";
    if (flags & 32)
        return "AcDb3dPolylineVertex";
    if (flags & 64)
        return "AcDbPolygonMeshVertex";
    return "AcDb2dVertex";
}

// A dimension's common groups, then those of its kind (the low bits of its type).
Subclasses dimensionSubclasses(int flags)
{
    Subclasses found = {{"AcDbDimension", {1, 2, 3, 10, 20, 30, 11, 21, 31, 12, 22, 32, 41, 42, 51, 52, 53,
                                           70, 71, 72, 73, 74, 75, 210, 220, 230, 280}}};
    // Only the low four bits name the kind; 164 (128 + 32 + 4) is masked to 4, a radial dimension.
    switch (flags & 15) {
    case 0:
        // The aligned part lists its codes here because it is not the last one; in case 1 it is
        // last and takes whatever is left.
        found.push_back({"AcDbAlignedDimension", {13, 23, 33, 14, 24, 34, 50}});
        found.push_back({"AcDbRotatedDimension", {}});
        break;
    case 1: found.push_back({"AcDbAlignedDimension", {}}); break;
    case 2: found.push_back({"AcDb2LineAngularDimension", {}}); break;
    case 3: found.push_back({"AcDbDiametricDimension", {}}); break;
    case 4: found.push_back({"AcDbRadialDimension", {}}); break;
    case 5: found.push_back({"AcDb3PointAngularDimension", {}}); break;
    case 6: found.push_back({"AcDbOrdinateDimension", {}}); break;
    default: break;
    }
    return found;
}

}  // namespace

std::vector<DxfSubclass> subclassesOfR12Type(std::string_view type, int flags)
{
    if (type == "POLYLINE")
        return {{polylineSubclass(flags), {}}};
    if (type == "VERTEX")
        return {{"AcDbVertex", {}}, {vertexSubclass(flags), {}}};
    if (type == "DIMENSION")
        return dimensionSubclasses(flags);
    const auto& fixed = fixedSubclasses();
    const auto found = fixed.find(type);
    return found != fixed.end() ? found->second : Subclasses{};
}
