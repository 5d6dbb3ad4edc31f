// The groups every entity shares, and the curves: lines, circles, arcs, lightweight polylines,
// leaders.
#include <cstdlib>

#include "platform/db/arc.h"
#include "platform/db/block_table.h"
#include "platform/db/carried_object.h"
#include "platform/db/circle.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/dxf/dxf_access.h"
#include "platform/dxf/dxf_schema_rows.h"

namespace {

// Decided by the name of the owning block, not by anything stored on the entity. An entity with no
// owner, or whose owner is not a block record, counts as model space.
bool isPaperSpace(const ZcDbEntity& entity)
{
    const ZcDbObjectId owner = entity.ownerId();
    // The owner's slot is dereferenced next, so an unset id has to leave here.
    if (!owner.isValid())
        return false;
    const auto* block = ZcDbBlockTableRecord::cast(owner.slot()->object.get());
    // rfind with position 0 is a prefix test, so a numbered layout block such as *Paper_Space0
    // matches as well as *Paper_Space.
    return block && symbolKey(block->getName()).rfind("*PAPER_SPACE", 0) == 0;
}

// Paper space entities carry group 67; a block's start keeps the mark its file gave it.
bool paperSpaceMarked(const ZcDbEntity& entity)
{
    // The outer test asks whether a mark was read, not what it says: a mark read as false still
    // wins over the owner's name.
    if (const auto* begin = ZcDbBlockBegin::cast(&entity); begin && begin->paperSpaceAsRead())
        return *begin->paperSpaceAsRead();
    return isPaperSpace(entity);
}

}  // namespace

struct DxfAccess::EntityCodecs {
    // Colour: an index (62, negative for a layer that is off) and a true colour (420).
    static void readColor(DxfIn& in, ZcDbEntity& o, const DxfTag& tag)
    {
        // The sign is dropped, so -3 is stored as colour 3. An index that setColorIndex refuses
        // leaves the entity by layer instead of failing the read.
        if (tag.code == 62) {
            if (!o.color_.setColorIndex(static_cast<int>(std::abs(in.integer(tag)))))
                o.color_.setByLayer();
            return;
        }
        const auto rgb = static_cast<std::uint32_t>(in.integer(tag));
        // An index set by an earlier 62 is kept beside the true colour; without one, 7 goes in.
        // The writer puts 62 before 420 for the same reason.
        o.color_.setRGB(rgb >> 16, rgb >> 8, rgb, o.color_.isByACI() ? o.color_.colorIndex() : 7);
    }
    static void writeColor(DxfOut& out, const ZcDbEntity& o)
    {
        // A true colour also writes its index here, which is all an R12 file gets, since 420 is
        // left out there.
        if (!o.color_.isByLayer())
            out.integer(62, o.color_.colorIndex());
        if (o.color_.isByColor() && !out.isR12())
            out.integer(420, o.color_.rgb());
    }

    // The group states the opposite of the field: 0 is visible, any other value hidden.
    static void readInvisible(DxfIn& in, ZcDbEntity& o, const DxfTag& tag) { o.visible_ = in.integer(tag) == 0; }
    static void writeInvisible(DxfOut& out, const ZcDbEntity& o)
    {
        if (!o.visible_)
            out.integer(60, 1);
    }

    // Nothing is stored on the entity. The mark goes to the reader's state, and writing works it
    // out again from the owning block.
    static void readPaperSpace(DxfIn& in, ZcDbEntity&, const DxfTag& tag) { in.paperSpace = in.integer(tag) != 0; }
    static void writePaperSpace(DxfOut& out, const ZcDbEntity& o)
    {
        if (paperSpaceMarked(o))
            out.integer(67, 1);
    }

    // A lightweight polyline's head: its vertex count (90, which follows from the vertices), flags
    // (70) and constant width (43).
    static void readPolylineHead(DxfIn& in, ZcDbPolyline& o, const DxfTag& tag)
    {
        // Flags 129 set both closed and plinegen; other bits are not kept. The count in 90 is
        // claimed but ignored, because the vertices read decide it.
        if (tag.code == 70) {
            const auto flags = in.integer(tag);
            o.closed_ = flags & 1;
            o.plinegen_ = flags & 128;
        } else if (tag.code == 43) {
            o.constantWidth_ = in.real(tag);
        }
    }
    static void writePolylineHead(DxfOut& out, const ZcDbPolyline& o)
    {
        out.integer(90, o.numVerts());
        out.integer(70, (o.closed_ ? 1 : 0) | (o.plinegen_ ? 128 : 0));
        // Group 43 is written only when one width holds for the whole polyline. The vertex writer
        // asks the same question and writes 40 and 41 in the other case, so a file carries one
        // form or the other.
        double width = 0.0;
        if (o.getConstantWidth(width) == Zcad::eOk)
            out.real(43, width);
    }

    // Its vertices: a point each, with its widths and bulge.
    static void readPolylineVertices(DxfIn& in, ZcDbPolyline& o, const DxfTag& tag)
    {
        // Widths and bulges follow their vertex: given before the first one, they belong to none.
        if (tag.code != 10)
            in.reader().fail(tag.line, "LWPOLYLINE gives group " + std::to_string(tag.code) +
                                           " before its first vertex (group 10)");
        // One call takes a whole run of vertices. Each pass reads a point, then its widths and
        // bulge in whatever order they come, and the next 10 starts another vertex.
        DxfTag t = tag;
        do {
            ZcDbPolyline::Vertex v;
            v.point = in.point(t).to2d();
            DxfTag a;
            // 91 is taken but its value dropped. Left out of the list, it would end the vertex,
            // and a bulge after it would come back as the codec's first group and be refused
            // above.
            while (in.nextIf({40, 41, 42, 91}, a)) {
                if (a.code == 40) v.startWidth = in.real(a);
                if (a.code == 41) v.endWidth = in.real(a);
                if (a.code == 42) v.bulge = in.real(a);
            }
            o.vertices_.push_back(v);
        } while (in.nextIf({10}, t));
    }
    static void writePolylineVertices(DxfOut& out, const ZcDbPolyline& o)
    {
        double constant = 0.0;
        const bool ownWidths = o.getConstantWidth(constant) != Zcad::eOk;
        for (const auto& v : o.vertices_) {
            out.point2d(10, v.point.x, v.point.y);
            if (ownWidths) {
                // A negative width means the vertex has none of its own and takes the constant
                // one. With a constant width of 0.5, a vertex holding -1 and 2 writes 40 as 0.5
                // and 41 as 2.
                out.real(40, v.startWidth < 0 ? o.constantWidth_ : v.startWidth);
                out.real(41, v.endWidth < 0 ? o.constantWidth_ : v.endWidth);
            }
            if (v.bulge != 0.0)
                out.real(42, v.bulge);
        }
    }

    // A leader's vertices: their count (76), then a point each (10).
    static void readLeaderVertices(DxfIn& in, ZcDbLeader& o, const DxfTag& tag)
    {
        DxfTag t = tag;
        // The codec may be entered at the count or straight at a point. Only after a 76 is the
        // next group fetched, so a list without a count keeps its first point. The count is not
        // checked: 76 giving 3 before two points yields two vertices.
        if (tag.code == 76 && !in.nextIf({10}, t))
            return;
        do
            o.vertices_.push_back(in.point(t));
        while (in.nextIf({10}, t));
    }
    static void writeLeaderVertices(DxfOut& out, const ZcDbLeader& o)
    {
        out.integer(76, o.numVertices());
        for (const ZcGePoint3d& p : o.vertices_)
            out.point(10, p);
    }
};

// Puts the shared rows, all in part 0, ahead of the class's own, which number their parts from 1.
// A part is an index into the class's marker list, so that list has to start with AcDbEntity.
std::vector<DxfField> DxfAccess::entityRows(std::vector<DxfField> own)
{
    using C = EntityCodecs;
    // The rows point at their codecs and outlive this call, so the codecs are static; locals would
    // leave those pointers dangling.
    static const DxfCodec paperSpace = makeCodec<ZcDbEntity, C::readPaperSpace, C::writePaperSpace>({67});
    static const DxfCodec color = makeCodec<ZcDbEntity, C::readColor, C::writeColor>({62, 420});
    static const DxfCodec invisible = makeCodec<ZcDbEntity, C::readInvisible, C::writeInvisible>({60});
    // The order here is the order in the file. The layer is written for every entity, while a line
    // weight of -1 or a linetype scale of 1 is left out.
    std::vector<DxfField> rows = {
        codec(0, paperSpace),
        field(0, 8, DxfKind::kName, at<&ZcDbEntity::layer_>),
        optional(0, 6, DxfKind::kName, at<&ZcDbEntity::linetype_>, 0),
        codec(0, color),
        optional(0, 370, DxfKind::kInt16, at<&ZcDbEntity::lineWeight_>, -1),
        optional(0, 48, DxfKind::kDouble, at<&ZcDbEntity::linetypeScale_>, 1),
        codec(0, invisible),
    };
    rows.insert(rows.end(), own.begin(), own.end());
    return rows;
}

void DxfAccess::addEntities(std::vector<DxfClass>& classes)
{
    using C = EntityCodecs;
    static const DxfCodec polylineHead =
        makeCodec<ZcDbPolyline, C::readPolylineHead, C::writePolylineHead>({90, 70, 43});
    static const DxfCodec polylineVertices =
        makeCodec<ZcDbPolyline, C::readPolylineVertices, C::writePolylineVertices>({10, 40, 41, 42, 91});
    static const DxfCodec leaderVertices =
        makeCodec<ZcDbLeader, C::readLeaderVertices, C::writeLeaderVertices>({76, 10});

    classes.push_back({"LINE", descOf<ZcDbLine>, {"AcDbEntity", "AcDbLine"}, entityRows({
        optional(1, 39, DxfKind::kDouble, at<&ZcDbLine::thickness_>, 0),
        field(1, 10, DxfKind::kPoint, at<&ZcDbLine::start_>),
        field(1, 11, DxfKind::kPoint, at<&ZcDbLine::end_>),
        optional(1, 210, DxfKind::kVector, at<&ZcDbLine::normal_>, 1),
    }), make<ZcDbLine>, true});
    classes.push_back({"CIRCLE", descOf<ZcDbCircle>, {"AcDbEntity", "AcDbCircle"}, entityRows({
        optional(1, 39, DxfKind::kDouble, at<&ZcDbCircle::thickness_>, 0),
        field(1, 10, DxfKind::kPoint, at<&ZcDbCircle::center_>),
        field(1, 40, DxfKind::kDouble, at<&ZcDbCircle::radius_>),
        optional(1, 210, DxfKind::kVector, at<&ZcDbCircle::normal_>, 1),
    }), make<ZcDbCircle>, true});
    // Centre and radius stand under the AcDbCircle marker and the angles under AcDbArc, hence part
    // 2 for 50 and 51. An end angle of pi/2 is written as 90.
    classes.push_back({"ARC", descOf<ZcDbArc>, {"AcDbEntity", "AcDbCircle", "AcDbArc"}, entityRows({
        optional(1, 39, DxfKind::kDouble, at<&ZcDbArc::thickness_>, 0),
        field(1, 10, DxfKind::kPoint, at<&ZcDbArc::center_>),
        field(1, 40, DxfKind::kDouble, at<&ZcDbArc::radius_>),
        optional(1, 210, DxfKind::kVector, at<&ZcDbArc::normal_>, 1),
        field(2, 50, DxfKind::kAngle, at<&ZcDbArc::startAngle_>),
        field(2, 51, DxfKind::kAngle, at<&ZcDbArc::endAngle_>),
    }), make<ZcDbArc>, true});
    // The head comes before the vertices, so the constant width is written ahead of the points.
    classes.push_back({"LWPOLYLINE", descOf<ZcDbPolyline>, {"AcDbEntity", "AcDbPolyline"}, entityRows({
        codec(1, polylineHead),
        optional(1, 38, DxfKind::kDouble, at<&ZcDbPolyline::elevation_>, 0),
        optional(1, 39, DxfKind::kDouble, at<&ZcDbPolyline::thickness_>, 0),
        codec(1, polylineVertices),
        optional(1, 210, DxfKind::kVector, at<&ZcDbPolyline::normal_>, 1),
    }), make<ZcDbPolyline>, true});
    // Codes mean something only within their class: 40 and 41 are the text's height and width
    // here, but vertex widths in LWPOLYLINE.
    classes.push_back({"LEADER", descOf<ZcDbLeader>, {"AcDbEntity", "AcDbLeader"}, entityRows({
        field(1, 3, DxfKind::kName, at<&ZcDbLeader::dimStyle_>),
        field(1, 71, DxfKind::kBool, at<&ZcDbLeader::arrowHead_>),
        field(1, 72, DxfKind::kInt16, at<&ZcDbLeader::pathType_>),
        field(1, 73, DxfKind::kInt16, at<&ZcDbLeader::annotationType_>),
        field(1, 74, DxfKind::kInt16, at<&ZcDbLeader::hookDirection_>),
        field(1, 75, DxfKind::kBool, at<&ZcDbLeader::hookLine_>),
        optional(1, 40, DxfKind::kDouble, at<&ZcDbLeader::textHeight_>, 0),
        optional(1, 41, DxfKind::kDouble, at<&ZcDbLeader::textWidth_>, 0),
        codec(1, leaderVertices),
        optional(1, 77, DxfKind::kInt16, at<&ZcDbLeader::colorOverride_>, 0),
        field(1, 340, DxfKind::kHandle, at<&ZcDbLeader::annotation_>),
        optional(1, 210, DxfKind::kVector, at<&ZcDbLeader::normal_>, 1),
        field(1, 211, DxfKind::kVector, at<&ZcDbLeader::horizontal_>),
        field(1, 212, DxfKind::kVector, at<&ZcDbLeader::blockOffset_>),
        field(1, 213, DxfKind::kVector, at<&ZcDbLeader::annotationOffset_>),
    }), make<ZcDbLeader>, true});
}
