// Hatches: boundary loops of lines, arcs and polylines, the pattern and its seed points.
#include <algorithm>
#include <cmath>

#include "platform/db/hatch.h"
#include "platform/dxf/dxf_access.h"
#include "platform/dxf/dxf_schema_rows.h"

namespace {

// An edge of a loop, written in the hatch's plane.
void writeEdge(DxfOut& out, const ZcDbHatchEdge& e)
{
    // The type goes first because readLoop consumes this 72 to choose the branch of readEdge that
    // reads the rest.
    out.integer(72, e.type);
    switch (e.type) {
    case ZcDbHatchEdge::kLine:
        out.point2d(10, e.start.x, e.start.y);
        out.point2d(11, e.end.x, e.end.y);
        return;
    case ZcDbHatchEdge::kCircularArc:
        out.point2d(10, e.center.x, e.center.y);
        out.real(40, e.radius);
        // Angles are held in radians and go out in degrees: an arc that ends at pi/2 gets 51 = 90.
        out.real(50, e.startAngle * 180.0 / M_PI);
        out.real(51, e.endAngle * 180.0 / M_PI);
        out.integer(73, e.counterClockwise ? 1 : 0);
        return;
    default:
        // An edge of another type goes out as the groups readEdge kept, in the order they were
        // read, behind the 72 written above.
        for (const ZcDbTag& t : e.other)
            out.tag(t.code, t.value);
    }
}

// Reads what follows an edge's 72, which the caller has already consumed and passes as type.
// Groups are expected in the order writeEdge gives them; one that is absent is skipped and its
// member keeps the value it was constructed with.
ZcDbHatchEdge readEdge(DxfIn& in, int type)
{
    ZcDbHatchEdge e;
    // The number is kept for edges read as raw groups too, since writeEdge needs it for their 72.
    e.type = static_cast<ZcDbHatchEdge::Type>(type);
    DxfTag t;
    if (type == ZcDbHatchEdge::kLine) {
        if (in.nextIf({10}, t))
            e.start = in.point(t).to2d();
        if (in.nextIf({11}, t))
            e.end = in.point(t).to2d();
        return e;
    }
    if (type == ZcDbHatchEdge::kCircularArc) {
        if (in.nextIf({10}, t))
            e.center = in.point(t).to2d();
        if (in.nextIf({40}, t))
            e.radius = in.real(t);
        if (in.nextIf({50}, t))
            e.startAngle = in.angle(t);
        if (in.nextIf({51}, t))
            e.endAngle = in.angle(t);
        if (in.nextIf({73}, t))
            e.counterClockwise = in.integer(t) != 0;
        return e;
    }
    // Ellipse and spline edges end where the next edge (72) or the source count (97) starts.
    while (const DxfTag* next = in.reader().peek()) {
        // Code 0 opens the next object, so stopping there as well keeps a loop that lacks its
        // source count from swallowing that object.
        if (next->code == 72 || next->code == 97 || next->code == 0)
            break;
        // peek left the group in the stream; without this step the loop would look at the same
        // group for ever.
        in.reader().next(t);
        in.keepAsRead(t, e.other);
    }
    return e;
}

// Fills a loop whose type the caller has already set from 92: the type decides isPolyline(), and
// with it which of two layouts is expected. The groups must come in the order writeLoop gives
// them.
void readLoop(DxfIn& in, ZcDbHatchLoop& loop)
{
    DxfTag t;
    if (loop.isPolyline()) {
        bool hasBulge = false;
        int count = 0;
        if (in.nextIf({72}, t))
            hasBulge = in.integer(t) != 0;
        if (in.nextIf({73}, t))
            loop.closed = in.integer(t) != 0;
        if (in.nextIf({93}, t))
            count = static_cast<int>(in.integer(t));
        // Both the count and the next code bound the loop: with a count of 4 but only three 10
        // groups, three vertices are read and the group that follows stays in the stream. Without
        // a 93 the count is 0 and no vertex is read here.
        for (int i = 0; i < count && in.nextIf({10}, t); ++i) {
            loop.vertices.push_back(in.point(t).to2d());
            // Bulges run parallel to vertices, so a vertex without its own 42 gets 0.0; leaving it
            // out would shift later bulges onto the wrong vertices. Without the flag the list
            // stays empty.
            if (hasBulge)
                loop.bulges.push_back(in.nextIf({42}, t) ? in.real(t) : 0.0);
        }
    } else {
        int count = 0;
        if (in.nextIf({93}, t))
            count = static_cast<int>(in.integer(t));
        // In this layout 72 is the type of an edge, not the bulge flag it is for a polyline. Each
        // pass takes one 72 and leaves the rest of the edge to readEdge.
        for (int i = 0; i < count && in.nextIf({72}, t); ++i)
            loop.edges.push_back(readEdge(in, static_cast<int>(in.integer(t))));
    }
    int sources = 0;
    if (in.nextIf({97}, t))
        sources = static_cast<int>(in.integer(t));
    for (int i = 0; i < sources && in.nextIf({330}, t); ++i)
        loop.sourceIds.push_back(in.reference(t));
}

void writeLoop(DxfOut& out, const ZcDbHatchLoop& loop)
{
    out.integer(92, loop.type);
    if (loop.isPolyline()) {
        // The flag is worked out from the values, not remembered from the file: bulges 0, 0, 0.5
        // give 72 = 1 and a 42 for each vertex, while bulges that are all zero give 72 = 0 and no
        // 42.
        const bool hasBulge = std::any_of(loop.bulges.begin(), loop.bulges.end(),
                                          [](double b) { return b != 0.0; });
        out.integer(72, hasBulge ? 1 : 0);
        out.integer(73, loop.closed ? 1 : 0);
        out.integer(93, static_cast<long long>(loop.vertices.size()));
        for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
            out.point2d(10, loop.vertices[i].x, loop.vertices[i].y);
            // The bulge list may be shorter than the vertex list, or empty; vertices past its end
            // count as straight.
            if (hasBulge)
                out.real(42, i < loop.bulges.size() ? loop.bulges[i] : 0.0);
        }
    } else {
        out.integer(93, static_cast<long long>(loop.edges.size()));
        for (const ZcDbHatchEdge& e : loop.edges)
            writeEdge(out, e);
    }
    // The count precedes the handles, so the sources still present are gathered first. With three
    // sources, one of them erased, 97 is 2 and two handles follow.
    std::vector<ZcDbObjectId> live;
    for (const ZcDbObjectId& id : loop.sourceIds)
        if (id.isValid() && !id.isErased())
            live.push_back(id);
    out.integer(97, static_cast<long long>(live.size()));
    for (const ZcDbObjectId& id : live)
        out.handle(330, id);
}

// Groups kept as read, after the count (countCode) of those among them that start an item.
void writeCounted(DxfOut& out, int countCode, const ZcDbTags& tags, int itemCode)
{
    // Counts items, not groups: two pattern lines of six groups each, both starting with 53, give
    // 2 although twelve groups are written.
    long long count = 0;
    for (const ZcDbTag& t : tags)
        count += t.code == itemCode;
    out.integer(countCode, count);
    for (const ZcDbTag& t : tags)
        out.tag(t.code, t.value);
}

}  // namespace

// Read and write pairs for the parts of a hatch that a plain field row can't express: counted
// lists, nested loops and groups that depend on other members. addHatch binds each pair to its
// group codes.
struct DxfAccess::HatchCodecs {
    // The elevation: a point whose Z alone counts.
    static void readElevation(DxfIn& in, ZcDbHatch& o, const DxfTag& tag) { o.elevation_ = in.point(tag).z; }
    // Edges, polyline vertices and seed points use code 10 as well, but readLoops and readSeeds
    // take those within their own lists.
    static void writeElevation(DxfOut& out, const ZcDbHatch& o) { out.point(10, {0, 0, o.elevation_}); }

    // The boundary: the count of loops (91), then each loop from its type (92).
    static void readLoops(DxfIn& in, ZcDbHatch& o, const DxfTag& tag)
    {
        const auto count = in.integer(tag);
        DxfTag t;
        // A count larger than the number of loops does no harm to what follows: reading ends at
        // the first group that isn't a 92.
        for (long long i = 0; i < count && in.nextIf({92}, t); ++i) {
            ZcDbHatchLoop loop;
            loop.type = static_cast<std::int32_t>(in.integer(t));
            readLoop(in, loop);
            o.loops_.push_back(std::move(loop));
        }
    }
    static void writeLoops(DxfOut& out, const ZcDbHatch& o)
    {
        out.integer(91, static_cast<long long>(o.loops_.size()));
        for (const ZcDbHatchLoop& loop : o.loops_)
            writeLoop(out, loop);
    }

    // A pattern that is not solid: angle (52), scale (41), double (77), the count of definition
    // lines (78) and the lines as read.
    static void readPattern(DxfIn& in, ZcDbHatch& o, const DxfTag& tag)
    {
        // Called once for each of the four codes, so the order in which they arrive doesn't
        // matter.
        switch (tag.code) {
        case 52: o.patternAngle_ = in.angle(tag); return;
        case 41: o.patternScale_ = in.real(tag); return;
        case 77: o.patternDouble_ = static_cast<std::int16_t>(in.integer(tag)); return;
        default:  // 78, the count of the definition lines that follow
            // Cleared first so that a second 78 replaces the lines and doesn't add to them.
            o.patternLines_.clear();
            // The count in the tag isn't used: the lines run to the first of these codes, and
            // writePattern counts the 53 groups afresh.
            in.readTagsUntil(o.patternLines_, {47, 98, 450, 451, 452, 453, 460, 461, 462, 463, 470});
        }
    }
    static void writePattern(DxfOut& out, const ZcDbHatch& o)
    {
        // A solid fill writes none of the four groups, even if the hatch still holds an angle,
        // scale or lines.
        if (o.solidFill_)
            return;
        out.real(52, o.patternAngle_ * 180.0 / M_PI);
        out.real(41, o.patternScale_);
        out.integer(77, o.patternDouble_);
        writeCounted(out, 78, o.patternLines_, 53);
    }

    // Seed points: their count (98), then each point as read.
    static void readSeeds(DxfIn& in, ZcDbHatch& o, const DxfTag& tag)
    {
        // Seeds replace earlier ones and stay raw groups, so writeSeeds can count and repeat them
        // without converting coordinates.
        o.seeds_.clear();
        const auto count = in.integer(tag);
        DxfTag t;
        for (long long i = 0; i < count && in.nextIf({10}, t); ++i)
            in.keepAsRead(t, o.seeds_);
    }
    static void writeSeeds(DxfOut& out, const ZcDbHatch& o)
    {
        writeCounted(out, 98, o.seeds_, 10);
    }
};

void DxfAccess::addHatch(std::vector<DxfClass>& classes)
{
    using C = HatchCodecs;
    // Codecs must be static: codec() stores their address in the row, and the rows outlive this
    // call.
    static const DxfCodec elevation = makeCodec<ZcDbHatch, C::readElevation, C::writeElevation>({10});
    static const DxfCodec loops = makeCodec<ZcDbHatch, C::readLoops, C::writeLoops>({91});
    static const DxfCodec pattern = makeCodec<ZcDbHatch, C::readPattern, C::writePattern>({52, 41, 77, 78});
    static const DxfCodec seeds = makeCodec<ZcDbHatch, C::readSeeds, C::writeSeeds>({98});

    // The first number of a row is the position of its marker in the list, so 1 means AcDbHatch. A
    // row added after the pattern needs its code in the stop list of readPattern, or the
    // definition lines would swallow its group, as they would 47 and 98 if these weren't listed.
    classes.push_back({"HATCH", descOf<ZcDbHatch>, {"AcDbEntity", "AcDbHatch"}, entityRows({
        codec(1, elevation),
        field(1, 210, DxfKind::kVector, at<&ZcDbHatch::normal_>),
        field(1, 2, DxfKind::kString, at<&ZcDbHatch::patternName_>),
        field(1, 70, DxfKind::kBool, at<&ZcDbHatch::solidFill_>),
        field(1, 71, DxfKind::kBool, at<&ZcDbHatch::associative_>),
        codec(1, loops),
        field(1, 75, DxfKind::kInt16, at<&ZcDbHatch::style_>),
        field(1, 76, DxfKind::kInt16, at<&ZcDbHatch::patternType_>),
        codec(1, pattern),
        optional(1, 47, DxfKind::kDouble, at<&ZcDbHatch::pixelSize_>, 0),
        codec(1, seeds),
    }), make<ZcDbHatch>, true});
}
