/*
 * Turns one entity into the text of its listing: a heading, then the lines of its geometry.
 * Geometry chooses by type: lines, block references, texts and multiline texts have writers of
 * their own, and other entities are taken as a plan path of vertices and bulges. From that path,
 * arcs and circles are shown by centre and radius, the others by area, length and vertices. An
 * entity without a path gets the heading alone. Nothing is printed here: the pieces are strings
 * that start with a newline, so they can simply be joined.
 */
#include "commands/entity_listing.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "commands/command_text.h"
#include "commands/number_text.h"
#include "platform/db/arc.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/circle.h"
#include "platform/db/entity_paths.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/mtext_codes.h"
#include "platform/db/object_pointer.h"
#include "platform/db/ocs.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/ed/entity_type_name.h"

namespace {

// Line passes these to snprintf as formats. Both languages therefore need the same number of "%s"
// in the same order, which the compiler does not check, since the format is chosen at run time.
constexpr CommandText kHeading = {"\n%s  Layer: \"%s\"  Handle = %s", "\n%s  Warstwa: \"%s\"  Uchwyt = %s"};
constexpr CommandText kFromPoint = {"from point", "punkt początkowy"};
constexpr CommandText kToPoint = {"to point", "punkt końcowy"};
constexpr CommandText kCentre = {"center point", "środek"};
constexpr CommandText kAtPoint = {"at point", "w punkcie"};
constexpr CommandText kLength = {"\n    Length = %s, Angle in XY Plane = %s", "\n    Długość = %s, Kąt w płaszczyźnie XY = %s"};
constexpr CommandText kRadius = {"\n    radius = %s", "\n    promień = %s"};
constexpr CommandText kAngles = {"\n    start angle = %s, end angle = %s", "\n    kąt początkowy = %s, kąt końcowy = %s"};
constexpr CommandText kArcLength = {"\n    length = %s", "\n    długość = %s"};
constexpr CommandText kCircle = {"\n    circumference = %s, area = %s", "\n    obwód = %s, pole = %s"};
constexpr CommandText kClosed = {"\n    Closed, area = %s, perimeter = %s", "\n    Zamknięta, pole = %s, obwód = %s"};
constexpr CommandText kOpen = {"\n    Open, area = %s, length = %s", "\n    Otwarta, pole = %s, długość = %s"};
constexpr CommandText kConstantWidth = {"\n    Constant width = %s", "\n    Stała szerokość = %s"};
constexpr CommandText kBulge = {"\n      bulge = %s, center X = %s  Y = %s, radius = %s, start angle = %s, end angle = %s",
                                "\n      wybrzuszenie = %s, środek X = %s  Y = %s, promień = %s, kąt początkowy = %s, "
                                "kąt końcowy = %s"};
constexpr CommandText kBlock = {"\n    block name: \"%s\"", "\n    nazwa bloku: \"%s\""};
constexpr CommandText kScale = {"\n    X scale factor = %s, Y scale factor = %s, Z scale factor = %s",
                                "\n    skala X = %s, skala Y = %s, skala Z = %s"};
constexpr CommandText kRotation = {"\n    rotation angle = %s", "\n    kąt obrotu = %s"};
constexpr CommandText kAttribute = {"\n    Attribute: tag \"%s\", value \"%s\"", "\n    Atrybut: etykieta \"%s\", wartość \"%s\""};
constexpr CommandText kStyle = {"\n    style = \"%s\"", "\n    styl = \"%s\""};
constexpr CommandText kText = {"\n    text = \"%s\"", "\n    tekst = \"%s\""};
constexpr CommandText kHeight = {"\n    height = %s", "\n    wysokość = %s"};
constexpr CommandText kWidth = {"\n    width = %s", "\n    szerokość = %s"};

// printf into a string: the texts above with their values.
template <class... Values>
std::string Line(const CommandText& text, const Values&... values)
{
    // The first call only measures: without a buffer, snprintf returns the length less the closing
    // zero. The second is given size + 1, and its zero falls on the string's own terminator. The
    // values must be C strings, since a std::string cannot go through a printf argument list;
    // hence the c_str() at the callers.
    const int size = std::snprintf(nullptr, 0, Localised(text), values...);
    std::string line(size, '\0');
    std::snprintf(line.data(), size + 1, Localised(text), values...);
    return line;
}

std::string Number(double value) { return LengthText(value); }

std::string Point(const CommandText& label, const ZcGePoint3d& p)
{
    return "\n    " + std::string(Localised(label)) + ": X = " + Number(p.x) + "  Y = " + Number(p.y) +
           "  Z = " + Number(p.z);
}

// For points kept in the object system of a normal, as those of block references and single-line
// texts are. Line ends and the location of a multiline text are listed as they stand, without this
// step.
ZcGePoint3d InWorld(const ZcGePoint3d& ocsPoint, const ZcGeVector3d& normal) { return OcsToWcs(normal) * ocsPoint; }

// In radians from -pi to pi. atan2 takes y first and needs no special case for a vertical
// direction, where a quotient would divide by zero.
double AngleOf(const ZcGePoint2d& from, const ZcGePoint2d& to) { return std::atan2(to.y - from.y, to.x - from.x); }

// An arc or circle as the plan shows it: a mirrored one (normal 0,0,-1) is a counter-clockwise
// arc of the world from the other end.
std::string Round(const CurvePath& curve, bool wholeCircle)
{
    // One segment is enough for the centre and radius, because the whole path lies on the same
    // circle; length and area are taken from the full path. Without an arc there, only the heading
    // is listed.
    const std::optional<SegmentArc> first = ArcOf(SegmentAt(curve.path, 0));
    if (!first)
        return {};
    const ZcGePoint2d centre = first->centre;
    std::string shown = Point(kCentre, {centre.x, centre.y, curve.z}) + Line(kRadius, Number(first->radius).c_str());
    const double length = PathLength(curve.path);
    // abs drops the sign of the area, so the direction in which the path runs does not show.
    if (wholeCircle)
        return shown + Line(kCircle, Number(length).c_str(), Number(std::abs(PathArea(curve.path))).c_str());
    // A negative sweep runs clockwise, so the ends are swapped: a path from 90 degrees down to 0
    // is listed with start angle 0 and end angle 90.
    const bool clockwise = first->sweep < 0;
    const ZcGePoint2d start = clockwise ? PathEnd(curve.path) : PathStart(curve.path);
    const ZcGePoint2d end = clockwise ? PathStart(curve.path) : PathEnd(curve.path);
    return shown + Line(kAngles, AngleText(AngleOf(centre, start)).c_str(), AngleText(AngleOf(centre, end)).c_str()) +
           Line(kArcLength, Number(length).c_str());
}

// The vertices of a path with each arc segment's bulge, centre, radius and angles.
std::string Vertices(const CurvePath& curve)
{
    std::string shown;
    const Path2d& path = curve.path;
    for (std::size_t i = 0; i < path.vertices.size(); ++i) {
        const PathVertex& v = path.vertices[i];
        shown += Point(kAtPoint, {v.point.x, v.point.y, curve.z});
        // A bulge belongs to the segment that starts at its vertex, and zero means a straight one.
        // The last vertex of an open path starts no segment, so a bulge kept there is not listed;
        // in a closed path it bends the segment back to the first vertex.
        if (v.bulge == 0 || (!path.closed && i + 1 == path.vertices.size()))
            continue;
        const PathSegment segment = SegmentAt(path, static_cast<int>(i));
        const std::optional<SegmentArc> arc = ArcOf(segment);
        if (!arc)
            continue;
        // Angles are listed counter-clockwise, as in Round. From (0,0) to (2,0) a bulge of 1 is a
        // half circle about (1,0), listed from 180 to 0 degrees; with -1 the ends are swapped and
        // it is listed from 0 to 180. The bulge itself keeps its sign.
        const bool clockwise = arc->sweep < 0;
        shown += Line(kBulge, Number(v.bulge).c_str(), Number(arc->centre.x).c_str(), Number(arc->centre.y).c_str(),
                      Number(arc->radius).c_str(),
                      AngleText(AngleOf(arc->centre, clockwise ? segment.end : segment.start)).c_str(),
                      AngleText(AngleOf(arc->centre, clockwise ? segment.start : segment.end)).c_str());
    }
    return shown;
}

std::string PathListing(const CurvePath& curve)
{
    const Path2d& path = curve.path;
    const std::string area = Number(std::abs(PathArea(path))), length = Number(PathLength(path));
    return Line(path.closed ? kClosed : kOpen, area.c_str(), length.c_str()) + Vertices(curve);
}

std::string LineListing(const ZcDbLine& line)
{
    // The length is taken in space, while the angle uses only x and y, so a line straight up has
    // its full length and the angle 0.
    const ZcGeVector3d delta = line.endPoint() - line.startPoint();
    return Point(kFromPoint, line.startPoint()) + Point(kToPoint, line.endPoint()) +
           Line(kLength, Number(delta.length()).c_str(), AngleText(std::atan2(delta.y, delta.x)).c_str());
}

std::string BlockName(ZcDbObjectId blockId)
{
    const ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead);
    // A block that cannot be opened gives an empty name, so the rest of the reference is still
    // listed.
    return block.openStatus() == Zcad::eOk ? block->getName() : std::string();
}

std::string ReferenceListing(const ZcDbBlockReference& reference)
{
    const ZcGeScale3d& scale = reference.scaleFactors();
    // Only the position is converted to world; the rotation is shown as the reference keeps it,
    // about its own normal.
    std::string shown = Line(kBlock, BlockName(reference.blockTableRecord()).c_str()) +
                        Point(kAtPoint, InWorld(reference.position(), reference.normal())) +
                        Line(kScale, Number(scale.sx).c_str(), Number(scale.sy).c_str(), Number(scale.sz).c_str()) +
                        Line(kRotation, AngleText(reference.rotation()).c_str());
    // Attributes are objects of their own, opened one at a time; one that cannot be read is left
    // out and the others still appear.
    for (const ZcDbObjectId id : reference.attributeIds())
        if (const ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForRead); attribute.openStatus() == Zcad::eOk)
            shown += Line(kAttribute, attribute->tag().c_str(), attribute->textString().c_str());
    return shown;
}

std::string TextListing(const ZcDbText& text)
{
    // Only text that is both left and baseline aligned is placed by its position. Any other is
    // placed by its alignment point: a text centred on (5,5) lists that point, not the left end of
    // its baseline.
    const bool aligned = text.horizontalMode() != ZcDbText::kTextLeft || text.verticalMode() != ZcDbText::kTextBase;
    return Line(kStyle, text.textStyleName().str().c_str()) + Line(kText, text.textString().c_str()) +
           Point(kAtPoint, InWorld(aligned ? text.alignmentPoint() : text.position(), text.normal())) +
           Line(kHeight, Number(text.height()).c_str()) + Line(kRotation, AngleText(text.rotation()).c_str());
}

std::string MTextListing(const ZcDbMText& text)
{
    // The contents may mix formatting codes with the words, so they go through MTextShownText
    // first.
    return Line(kStyle, text.textStyleName().str().c_str()) + Line(kText, MTextShownText(text.contents()).c_str()) +
           Point(kAtPoint, text.location()) + Line(kHeight, Number(text.textHeight()).c_str()) +
           Line(kWidth, Number(text.width()).c_str()) + Line(kRotation, AngleText(text.rotation()).c_str());
}

std::string Geometry(const ZcDbEntity& entity)
{
    // cast gives null for another type but also accepts derived classes, so a derived type that
    // needs a listing of its own must be tested before its base.
    if (const auto* line = ZcDbLine::cast(&entity))
        return LineListing(*line);
    if (const auto* reference = ZcDbBlockReference::cast(&entity))
        return ReferenceListing(*reference);
    if (const auto* text = ZcDbText::cast(&entity))
        return TextListing(*text);
    if (const auto* text = ZcDbMText::cast(&entity))
        return MTextListing(*text);
    const std::optional<CurvePath> curve = PlanPathOf(entity);
    // This check must come before Round, which reads segment 0 without looking whether there is
    // one.
    if (!curve || curve->path.vertices.empty())
        return {};
    if (ZcDbArc::cast(&entity) || ZcDbCircle::cast(&entity))
        return Round(*curve, ZcDbCircle::cast(&entity) != nullptr);
    std::string shown = PathListing(*curve);
    // The width goes ahead of the area and the vertices; a width of zero is not mentioned.
    if (const auto* polyline = ZcDbPolyline::cast(&entity); polyline && polyline->constantWidth() > 0)
        shown = Line(kConstantWidth, Number(polyline->constantWidth()).c_str()) + shown;
    return shown;
}

}  // namespace

std::string EntityListing(const ZcDbEntity& entity)
{
    // The c_str() pointers come from temporaries that last to the end of this statement, by which
    // time Line has copied the text.
    return Line(kHeading, EntityTypeName(entity).c_str(), entity.layer().c_str(), entity.handle().text().c_str()) +
           Geometry(entity);
}
