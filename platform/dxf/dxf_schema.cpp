// The file form of every modelled class, declared once: the reader and the writer both walk
// these tables. Variable-length parts have a codec each.
#include <algorithm>
#include <cmath>

#include "platform/db/arc.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/carried_object.h"
#include "platform/db/circle.h"
#include "platform/db/dictionary.h"
#include "platform/db/group.h"
#include "platform/db/hatch.h"
#include "platform/db/layer_table.h"
#include "platform/db/leader.h"
#include "platform/db/line.h"
#include "platform/db/linetype_table.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/regapp_table.h"
#include "platform/db/sortents_table.h"
#include "platform/db/text_style_table.h"
#include "platform/db/xrecord.h"
#include "platform/dxf/dxf_access.h"
#include "platform/dxf/dxf_io.h"

namespace {

// R12 files name the layouts' blocks $MODEL_SPACE and $PAPER_SPACE; later versions, and the
// database, *Model_Space and *Paper_Space. Other names are kept.
std::string layoutBlockName(const std::string& name)
{
    const std::string key = symbolKey(name);
    if (key == "$MODEL_SPACE")
        return "*Model_Space";
    if (key == "$PAPER_SPACE")
        return "*Paper_Space";
    return name;
}

}  // namespace

#define AT(Class, member) [](ZcDbObject* o) -> void* { return &static_cast<Class*>(o)->member; }
#define CODEC(Class, readBody, writeBody)                                                     \
    DxfCodec                                                                                  \
    {                                                                                         \
        [](DxfIn& in, ZcDbObject* object) {                                                   \
            [[maybe_unused]] auto* o = static_cast<Class*>(object);                           \
            [[maybe_unused]] const DxfTag tag = in.current();                                 \
            readBody;                                                                         \
        },                                                                                    \
        [](DxfOut& out, const ZcDbObject* object) {                                           \
            [[maybe_unused]] const auto* o = static_cast<const Class*>(object);               \
            writeBody;                                                                        \
        }                                                                                     \
    }
#define READ_ONLY(Class, readBody)                                                            \
    DxfCodec                                                                                  \
    {                                                                                         \
        [](DxfIn& in, ZcDbObject* object) {                                                   \
            [[maybe_unused]] auto* o = static_cast<Class*>(object);                           \
            [[maybe_unused]] const DxfTag tag = in.current();                                 \
            readBody;                                                                         \
        },                                                                                    \
        nullptr                                                                               \
    }

namespace {

template <class T>
ZcDbObject* make()
{
    return new T;
}

template <class T>
const ZcRxClass* descOf()
{
    return T::desc();
}

DxfField field(std::uint8_t part, std::int16_t code, DxfKind kind, void* (*at)(ZcDbObject*))
{
    return {part, code, kind, at};
}

DxfField optional(std::uint8_t part, std::int16_t code, DxfKind kind, void* (*at)(ZcDbObject*),
                  double defaultValue)
{
    return {part, code, kind, at, defaultValue, true};
}

DxfField codec(std::uint8_t part, std::int16_t code, const DxfCodec& c)
{
    return {part, code, DxfKind::kCodec, nullptr, 0.0, false, &c};
}

// An arc of a hatch edge or of a polyline written in its plane.
void writeEdge(DxfOut& out, const ZcDbHatchEdge& e)
{
    out.integer(72, e.type);
    switch (e.type) {
    case ZcDbHatchEdge::kLine:
        out.point2d(10, e.start.x, e.start.y);
        out.point2d(11, e.end.x, e.end.y);
        return;
    case ZcDbHatchEdge::kCircularArc:
        out.point2d(10, e.center.x, e.center.y);
        out.real(40, e.radius);
        out.real(50, e.startAngle * 180.0 / M_PI);
        out.real(51, e.endAngle * 180.0 / M_PI);
        out.integer(73, e.counterClockwise ? 1 : 0);
        return;
    default:
        for (const ZcDbTag& t : e.other)
            out.tag(t.code, t.value);
    }
}

ZcDbHatchEdge readEdge(DxfIn& in, int type)
{
    ZcDbHatchEdge e;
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
        if (next->code == 72 || next->code == 97 || next->code == 0)
            break;
        in.reader().next(t);
        e.other.push_back({static_cast<std::int16_t>(t.code), std::string(t.value)});
    }
    return e;
}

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
        for (int i = 0; i < count && in.nextIf({10}, t); ++i) {
            loop.vertices.push_back(in.point(t).to2d());
            if (hasBulge)
                loop.bulges.push_back(in.nextIf({42}, t) ? in.real(t) : 0.0);
        }
    } else {
        int count = 0;
        if (in.nextIf({93}, t))
            count = static_cast<int>(in.integer(t));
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
        const bool hasBulge = std::any_of(loop.bulges.begin(), loop.bulges.end(),
                                          [](double b) { return b != 0.0; });
        out.integer(72, hasBulge ? 1 : 0);
        out.integer(73, loop.closed ? 1 : 0);
        out.integer(93, static_cast<long long>(loop.vertices.size()));
        for (std::size_t i = 0; i < loop.vertices.size(); ++i) {
            out.point2d(10, loop.vertices[i].x, loop.vertices[i].y);
            if (hasBulge)
                out.real(42, i < loop.bulges.size() ? loop.bulges[i] : 0.0);
        }
    } else {
        out.integer(93, static_cast<long long>(loop.edges.size()));
        for (const ZcDbHatchEdge& e : loop.edges)
            writeEdge(out, e);
    }
    std::vector<ZcDbObjectId> live;
    for (const ZcDbObjectId& id : loop.sourceIds)
        if (id.isValid() && !id.isErased())
            live.push_back(id);
    out.integer(97, static_cast<long long>(live.size()));
    for (const ZcDbObjectId& id : live)
        out.handle(330, id);
}

bool isPaperSpace(const ZcDbObject* entity)
{
    const ZcDbObjectId owner = entity->ownerId();
    if (!owner.isValid())
        return false;
    const auto* block = ZcDbBlockTableRecord::cast(owner.slot()->object.get());
    return block && symbolKey(block->getName()).rfind("*PAPER_SPACE", 0) == 0;
}

// Paper space entities carry group 67; a block's start keeps the mark its file gave it.
bool paperSpaceMarked(const ZcDbObject* entity)
{
    if (const auto* begin = ZcDbBlockBegin::cast(entity); begin && begin->paperSpaceAsRead())
        return *begin->paperSpaceAsRead();
    return isPaperSpace(entity);
}

void readTagsUntil(DxfIn& in, ZcDbTags& into, std::initializer_list<int> stopCodes)
{
    DxfTag t;
    while (const DxfTag* next = in.reader().peek()) {
        if (next->code == 0 || next->code == 1001 ||
            std::find(stopCodes.begin(), stopCodes.end(), next->code) != stopCodes.end())
            break;
        in.reader().next(t);
        into.push_back({static_cast<std::int16_t>(t.code), std::string(t.value)});
    }
}

}  // namespace

const std::vector<DxfClass>& DxfAccess::classes()
{
    // Parts shared by several classes.
    static const DxfCodec entityColor = CODEC(ZcDbEntity,
        { if (!o->color_.setColorIndex(static_cast<int>(std::abs(in.integer(tag))))) o->color_.setByLayer(); },
        {
            if (!o->color_.isByLayer())
                out.integer(62, o->color_.colorIndex());
            if (o->color_.isByColor() && !out.isR12())
                out.integer(420, o->color_.rgb());
        });
    static const DxfCodec entityTrueColor = READ_ONLY(ZcDbEntity, {
        const auto rgb = static_cast<std::uint32_t>(in.integer(tag));
        o->color_.setRGB(rgb >> 16, rgb >> 8, rgb, o->color_.isByACI() ? o->color_.colorIndex() : 7);
    });
    static const DxfCodec invisible = CODEC(ZcDbEntity, { o->visible_ = in.integer(tag) == 0; },
                                            { if (!o->visible_) out.integer(60, 1); });
    static const DxfCodec paperSpace = CODEC(ZcDbEntity, { in.paperSpace = in.integer(tag) != 0; },
                                             { if (paperSpaceMarked(o)) out.integer(67, 1); });
    static const DxfCodec recordName = CODEC(ZcDbSymbolTableRecord, { o->name_ = in.text(tag); },
                                             { out.tag(2, o->name_); });

    const auto entity = [&](std::vector<DxfField> own) {
        std::vector<DxfField> rows = {
            codec(0, 67, paperSpace),
            field(0, 8, DxfKind::kName, AT(ZcDbEntity, layer_)),
            optional(0, 6, DxfKind::kName, AT(ZcDbEntity, linetype_), 0),
            codec(0, 62, entityColor),
            codec(0, 420, entityTrueColor),
            optional(0, 370, DxfKind::kInt16, AT(ZcDbEntity, lineWeight_), -1),
            optional(0, 48, DxfKind::kDouble, AT(ZcDbEntity, linetypeScale_), 1),
            codec(0, 60, invisible),
        };
        rows.insert(rows.end(), own.begin(), own.end());
        return rows;
    };

    // Lightweight polyline.
    static const DxfCodec plineCount = CODEC(ZcDbPolyline, {}, { out.integer(90, o->numVerts()); });
    static const DxfCodec plineFlags = CODEC(ZcDbPolyline,
        {
            const auto flags = in.integer(tag);
            o->closed_ = flags & 1;
            o->plinegen_ = flags & 128;
        },
        { out.integer(70, (o->closed_ ? 1 : 0) | (o->plinegen_ ? 128 : 0)); });
    static const DxfCodec plineWidth = CODEC(ZcDbPolyline, { o->constantWidth_ = in.real(tag); },
        {
            double width = 0.0;
            if (o->getConstantWidth(width) == Zcad::eOk)
                out.real(43, width);
        });
    static const DxfCodec plineVertices = CODEC(ZcDbPolyline,
        {
            DxfTag t = tag;
            do {
                ZcDbPolyline::Vertex v;
                v.point = in.point(t).to2d();
                DxfTag a;
                while (in.nextIf({40, 41, 42, 91}, a)) {
                    if (a.code == 40) v.startWidth = in.real(a);
                    if (a.code == 41) v.endWidth = in.real(a);
                    if (a.code == 42) v.bulge = in.real(a);
                }
                o->vertices_.push_back(v);
            } while (in.nextIf({10}, t));
        },
        {
            double constant = 0.0;
            const bool ownWidths = o->getConstantWidth(constant) != Zcad::eOk;
            for (const auto& v : o->vertices_) {
                out.point2d(10, v.point.x, v.point.y);
                if (ownWidths) {
                    out.real(40, v.startWidth < 0 ? o->constantWidth_ : v.startWidth);
                    out.real(41, v.endWidth < 0 ? o->constantWidth_ : v.endWidth);
                }
                if (v.bulge != 0.0)
                    out.real(42, v.bulge);
            }
        });

    // Texts.
    static const DxfCodec alignmentPoint = CODEC(ZcDbText, { o->alignment_ = in.point(tag); },
        {
            if (o->hmode_ != 0 || o->vmode_ != 0)
                out.point(11, o->alignment_);
        });
    const auto textRows = [&](std::vector<DxfField> own) {
        return entity([&] {
            std::vector<DxfField> rows = {
                optional(1, 39, DxfKind::kDouble, AT(ZcDbText, thickness_), 0),
                field(1, 10, DxfKind::kPoint, AT(ZcDbText, position_)),
                field(1, 40, DxfKind::kDouble, AT(ZcDbText, height_)),
                field(1, 1, DxfKind::kString, AT(ZcDbText, text_)),
                optional(1, 50, DxfKind::kAngle, AT(ZcDbText, rotation_), 0),
                optional(1, 41, DxfKind::kDouble, AT(ZcDbText, widthFactor_), 1),
                optional(1, 51, DxfKind::kAngle, AT(ZcDbText, oblique_), 0),
                field(1, 7, DxfKind::kName, AT(ZcDbText, style_)),
                optional(1, 71, DxfKind::kInt16, AT(ZcDbText, generation_), 0),
                optional(1, 72, DxfKind::kInt16, AT(ZcDbText, hmode_), 0),
                codec(1, 11, alignmentPoint),
                optional(1, 210, DxfKind::kVector, AT(ZcDbText, normal_), 1),
            };
            rows.insert(rows.end(), own.begin(), own.end());
            return rows;
        }());
    };

    // Multiline text: contents in chunks of 250 bytes (3 …) and the last chunk (1).
    static const DxfCodec mtextChunk = READ_ONLY(ZcDbMText, { o->contents_ += in.text(tag); });
    static const DxfCodec mtextContents = CODEC(ZcDbMText, { o->contents_ += in.text(tag); },
        {
            std::string_view rest = o->contents_;
            while (rest.size() > 250) {
                std::size_t cut = 250;
                // Never split a UTF-8 sequence.
                while (cut > 0 && (static_cast<unsigned char>(rest[cut]) & 0xC0) == 0x80)
                    --cut;
                out.tag(3, rest.substr(0, cut));
                rest.remove_prefix(cut);
            }
            out.tag(1, rest);
        });
    // The direction as a vector, as an angle, or both, written back in the form it was read;
    // the vector wins when both are given.
    using DirectionForm = ZcDbMText::DirectionForm;
    static const DxfCodec mtextDirection = CODEC(ZcDbMText,
        {
            o->direction_ = in.point(tag).asVector();
            o->directionForm_ = o->directionForm_ == DirectionForm::kAngle ? DirectionForm::kBoth
                                                                           : DirectionForm::kVector;
        },
        {
            if (o->directionForm_ != DirectionForm::kAngle)
                out.point(11, {o->direction_.x, o->direction_.y, o->direction_.z});
        });
    static const DxfCodec mtextRotation = CODEC(ZcDbMText,
        {
            o->angleDegrees_ = in.real(tag);
            if (o->directionForm_ == DirectionForm::kVector) {
                o->directionForm_ = DirectionForm::kBoth;
                return;
            }
            o->directionForm_ = DirectionForm::kAngle;
            const double a = in.angle(tag);
            o->direction_ = ZcGeVector3d(std::cos(a), std::sin(a), 0.0);
        },
        {
            if (o->directionForm_ == DirectionForm::kAngle || o->directionForm_ == DirectionForm::kBoth)
                out.real(50, o->angleDegrees_);
        });

    // Hatch.
    static const DxfCodec hatchElevation = CODEC(ZcDbHatch, { o->elevation_ = in.point(tag).z; },
                                                 { out.point(10, {0, 0, o->elevation_}); });
    static const DxfCodec hatchLoops = CODEC(ZcDbHatch,
        {
            const auto count = in.integer(tag);
            DxfTag t;
            for (long long i = 0; i < count && in.nextIf({92}, t); ++i) {
                ZcDbHatchLoop loop;
                loop.type = static_cast<std::int32_t>(in.integer(t));
                readLoop(in, loop);
                o->loops_.push_back(std::move(loop));
            }
        },
        {
            out.integer(91, static_cast<long long>(o->loops_.size()));
            for (const ZcDbHatchLoop& loop : o->loops_)
                writeLoop(out, loop);
        });
    static const DxfCodec hatchPatternLines = CODEC(ZcDbHatch,
        {
            o->patternLines_.clear();
            readTagsUntil(in, o->patternLines_, {47, 98, 450, 451, 452, 453, 460, 461, 462, 463, 470});
        },
        {
            if (o->solidFill_)
                return;
            out.real(52, o->patternAngle_ * 180.0 / M_PI);
            out.real(41, o->patternScale_);
            out.integer(77, o->patternDouble_);
            long long lines = 0;
            for (const ZcDbTag& t : o->patternLines_)
                lines += t.code == 53;
            out.integer(78, lines);
            for (const ZcDbTag& t : o->patternLines_)
                out.tag(t.code, t.value);
        });
    static const DxfCodec hatchAngle = READ_ONLY(ZcDbHatch, { o->patternAngle_ = in.angle(tag); });
    static const DxfCodec hatchScale = READ_ONLY(ZcDbHatch, { o->patternScale_ = in.real(tag); });
    static const DxfCodec hatchDouble = READ_ONLY(ZcDbHatch, { o->patternDouble_ = static_cast<std::int16_t>(in.integer(tag)); });
    static const DxfCodec hatchSeeds = CODEC(ZcDbHatch,
        {
            o->seeds_.clear();
            const auto count = in.integer(tag);
            DxfTag t;
            for (long long i = 0; i < count && in.nextIf({10}, t); ++i) {
                o->seeds_.push_back({10, std::string(t.value)});
                if (in.nextIf({20}, t))
                    o->seeds_.push_back({20, std::string(t.value)});
            }
        },
        {
            long long count = 0;
            for (const ZcDbTag& t : o->seeds_)
                count += t.code == 10;
            out.integer(98, count);
            for (const ZcDbTag& t : o->seeds_)
                out.tag(t.code, t.value);
        });

    // Block reference.
    static const DxfCodec attribsFollow = CODEC(ZcDbBlockReference, {},
        {
            if (!o->attributeIterator()->done())
                out.integer(66, 1);
        });
    static const DxfCodec blockName = CODEC(ZcDbBlockReference,
        { in.pendingBlockNames.push_back({o, in.text(tag), tag.line + 1}); },
        {
            const ZcDbObjectId id = o->block_;
            const auto* block = id.isValid() ? ZcDbBlockTableRecord::cast(id.slot()->object.get()) : nullptr;
            out.tag(2, block ? block->getName() : std::string());
        });

    // Leader.
    static const DxfCodec leaderCount = CODEC(ZcDbLeader, {}, { out.integer(76, o->numVertices()); });
    static const DxfCodec leaderVertices = CODEC(ZcDbLeader,
        {
            DxfTag t = tag;
            do
                o->vertices_.push_back(in.point(t));
            while (in.nextIf({10}, t));
        },
        {
            for (const ZcGePoint3d& p : o->vertices_)
                out.point(10, p);
        });

    // Symbol table records.
    static const DxfCodec layerColor = CODEC(ZcDbLayerTableRecord,
        {
            const auto index = in.integer(tag);
            o->off_ = index < 0;
            // Colour 0 (by block) means nothing on a layer, but some files hold it: kept as read.
            if (!o->color_.setColorIndex(static_cast<int>(std::abs(index))) || o->color_.isByLayer())
                o->color_.setColorIndex(7);
        },
        {
            out.integer(62, o->off_ ? -o->color_.colorIndex() : o->color_.colorIndex());
            if (o->color_.isByColor() && !out.isR12())
                out.integer(420, o->color_.rgb());
        });
    static const DxfCodec layerTrueColor = READ_ONLY(ZcDbLayerTableRecord, {
        const auto rgb = static_cast<std::uint32_t>(in.integer(tag));
        o->color_.setRGB(rgb >> 16, rgb >> 8, rgb, o->color_.colorIndex());
    });
    static const DxfCodec ltypeAlignment = CODEC(ZcDbLinetypeTableRecord, {}, { out.integer(72, 65); });
    static const DxfCodec ltypeCount = CODEC(ZcDbLinetypeTableRecord, {},
                                             { out.integer(73, o->numDashes()); });
    static const DxfCodec ltypeDashes = CODEC(ZcDbLinetypeTableRecord,
        {
            DxfTag t = tag;
            do {
                ZcDbLinetypeTableRecord::Dash dash;
                dash.length = in.real(t);
                readTagsUntil(in, dash.complexElement, {49});
                o->dashes_.push_back(std::move(dash));
            } while (in.nextIf({49}, t));
        },
        {
            for (const auto& dash : o->dashes_) {
                out.real(49, dash.length);
                if (out.isR12())
                    continue;
                const bool hasType = std::any_of(dash.complexElement.begin(), dash.complexElement.end(),
                                                 [](const ZcDbTag& t) { return t.code == 74; });
                if (!hasType)
                    out.integer(74, 0);
                for (const ZcDbTag& t : dash.complexElement)
                    out.tag(t.code, t.value);
            }
        });
    static const DxfCodec blockBeginName = CODEC(ZcDbBlockBegin, { in.blockName = layoutBlockName(in.text(tag)); },
        {
            const ZcDbObjectId owner = o->ownerId();
            const auto* block = owner.isValid() ? ZcDbBlockTableRecord::cast(owner.slot()->object.get()) : nullptr;
            if (!block)
                return;
            out.tag(2, block->getName());
            // Anonymous and attribute bits follow the block; the others (external reference …)
            // stay as read.
            int flags = block->flags() & ~3;
            flags |= block->isAnonymous() ? 1 : 0;
            flags |= block->hasAttributeDefinitions() ? 2 : 0;
            out.integer(70, flags);
            out.point(10, block->origin());
            out.tag(3, block->getName());
            out.tag(1, block->pathName());
            if (!block->comments().empty() && !out.isR12())
                out.tag(4, block->comments());
        });

    // Objects.
    static const DxfCodec dictEntries = CODEC(ZcDbDictionary,
        {
            DxfTag t;
            const std::string key = in.text(tag);
            if (in.nextIf({350, 360}, t))
                o->entries_.push_back({key, in.reference(t)});
        },
        {
            for (const auto& e : o->entries_) {
                if (!e.id.isValid() || e.id.isErased())
                    continue;
                out.tag(3, e.key);
                out.handle(o->hardOwner_ ? 360 : 350, e.id);
            }
        });
    static const DxfCodec groupMembers = CODEC(ZcDbGroup, { o->members_.push_back(in.reference(tag)); },
        {
            for (const ZcDbObjectId& id : o->allEntityIds())
                out.handle(340, id);
        });
    static const DxfCodec sortentsEntries = CODEC(ZcDbSortentsTable,
        {
            const ZcDbObjectId entity = in.reference(tag);
            DxfTag t;
            if (in.nextIf({5}, t))
                o->entries_.push_back({entity, ZcDbHandle::fromText(t.value).value_or(ZcDbHandle())});
        },
        {
            for (const auto& e : o->entries_) {
                if (!e.entity.isValid() || e.entity.isErased())
                    continue;
                out.handle(331, e.entity);
                out.handle(5, e.sortHandle);
            }
        });
    static const DxfCodec xrecordData = CODEC(ZcDbXrecord,
        {
            o->data_.push_back({static_cast<std::int16_t>(tag.code), in.text(tag)});
            DxfTag t;
            while (const DxfTag* next = in.reader().peek()) {
                if (next->code == 0)
                    break;
                in.reader().next(t);
                o->data_.push_back({static_cast<std::int16_t>(t.code), std::string(t.value)});
            }
        },
        {
            for (const ZcDbTag& t : o->data_)
                out.tag(t.code, t.value);
        });

    static const std::vector<DxfClass> kClasses = {
        {"LINE", descOf<ZcDbLine>, {"AcDbEntity", "AcDbLine"}, entity({
            optional(1, 39, DxfKind::kDouble, AT(ZcDbLine, thickness_), 0),
            field(1, 10, DxfKind::kPoint, AT(ZcDbLine, start_)),
            field(1, 11, DxfKind::kPoint, AT(ZcDbLine, end_)),
            optional(1, 210, DxfKind::kVector, AT(ZcDbLine, normal_), 1),
        }), make<ZcDbLine>, true},
        {"CIRCLE", descOf<ZcDbCircle>, {"AcDbEntity", "AcDbCircle"}, entity({
            optional(1, 39, DxfKind::kDouble, AT(ZcDbCircle, thickness_), 0),
            field(1, 10, DxfKind::kPoint, AT(ZcDbCircle, center_)),
            field(1, 40, DxfKind::kDouble, AT(ZcDbCircle, radius_)),
            optional(1, 210, DxfKind::kVector, AT(ZcDbCircle, normal_), 1),
        }), make<ZcDbCircle>, true},
        {"ARC", descOf<ZcDbArc>, {"AcDbEntity", "AcDbCircle", "AcDbArc"}, entity({
            optional(1, 39, DxfKind::kDouble, AT(ZcDbArc, thickness_), 0),
            field(1, 10, DxfKind::kPoint, AT(ZcDbArc, center_)),
            field(1, 40, DxfKind::kDouble, AT(ZcDbArc, radius_)),
            optional(1, 210, DxfKind::kVector, AT(ZcDbArc, normal_), 1),
            field(2, 50, DxfKind::kAngle, AT(ZcDbArc, startAngle_)),
            field(2, 51, DxfKind::kAngle, AT(ZcDbArc, endAngle_)),
        }), make<ZcDbArc>, true},
        {"LWPOLYLINE", descOf<ZcDbPolyline>, {"AcDbEntity", "AcDbPolyline"}, entity({
            codec(1, 90, plineCount),
            codec(1, 70, plineFlags),
            codec(1, 43, plineWidth),
            optional(1, 38, DxfKind::kDouble, AT(ZcDbPolyline, elevation_), 0),
            optional(1, 39, DxfKind::kDouble, AT(ZcDbPolyline, thickness_), 0),
            codec(1, 10, plineVertices),
            optional(1, 210, DxfKind::kVector, AT(ZcDbPolyline, normal_), 1),
        }), make<ZcDbPolyline>, true},
        {"TEXT", descOf<ZcDbText>, {"AcDbEntity", "AcDbText", "AcDbText"}, textRows({
            optional(2, 73, DxfKind::kInt16, AT(ZcDbText, vmode_), 0),
        }), make<ZcDbText>, true},
        {"ATTRIB", descOf<ZcDbAttribute>, {"AcDbEntity", "AcDbText", "AcDbAttribute"}, textRows({
            field(2, 2, DxfKind::kString, AT(ZcDbAttributeBase, tag_)),
            field(2, 70, DxfKind::kInt16, AT(ZcDbAttributeBase, flags_)),
            optional(2, 73, DxfKind::kInt16, AT(ZcDbAttributeBase, fieldLength_), 0),
            optional(2, 74, DxfKind::kInt16, AT(ZcDbText, vmode_), 0),
        }), make<ZcDbAttribute>, true},
        {"ATTDEF", descOf<ZcDbAttributeDefinition>, {"AcDbEntity", "AcDbText", "AcDbAttributeDefinition"}, textRows({
            field(2, 3, DxfKind::kString, AT(ZcDbAttributeDefinition, prompt_)),
            field(2, 2, DxfKind::kString, AT(ZcDbAttributeBase, tag_)),
            field(2, 70, DxfKind::kInt16, AT(ZcDbAttributeBase, flags_)),
            optional(2, 73, DxfKind::kInt16, AT(ZcDbAttributeBase, fieldLength_), 0),
            optional(2, 74, DxfKind::kInt16, AT(ZcDbText, vmode_), 0),
        }), make<ZcDbAttributeDefinition>, true},
        {"MTEXT", descOf<ZcDbMText>, {"AcDbEntity", "AcDbMText"}, entity({
            field(1, 10, DxfKind::kPoint, AT(ZcDbMText, location_)),
            field(1, 40, DxfKind::kDouble, AT(ZcDbMText, height_)),
            field(1, 41, DxfKind::kDouble, AT(ZcDbMText, width_)),
            field(1, 71, DxfKind::kInt16, AT(ZcDbMText, attachment_)),
            field(1, 72, DxfKind::kInt16, AT(ZcDbMText, flow_)),
            codec(1, 3, mtextChunk),
            codec(1, 1, mtextContents),
            field(1, 7, DxfKind::kName, AT(ZcDbMText, style_)),
            optional(1, 210, DxfKind::kVector, AT(ZcDbMText, normal_), 1),
            codec(1, 11, mtextDirection),
            codec(1, 50, mtextRotation),
            optional(1, 73, DxfKind::kInt16, AT(ZcDbMText, spacingStyle_), 1),
            optional(1, 44, DxfKind::kDouble, AT(ZcDbMText, spacingFactor_), 1),
        }), make<ZcDbMText>, true},
        {"HATCH", descOf<ZcDbHatch>, {"AcDbEntity", "AcDbHatch"}, entity({
            codec(1, 10, hatchElevation),
            field(1, 210, DxfKind::kVector, AT(ZcDbHatch, normal_)),
            field(1, 2, DxfKind::kString, AT(ZcDbHatch, patternName_)),
            field(1, 70, DxfKind::kBool, AT(ZcDbHatch, solidFill_)),
            field(1, 71, DxfKind::kBool, AT(ZcDbHatch, associative_)),
            codec(1, 91, hatchLoops),
            field(1, 75, DxfKind::kInt16, AT(ZcDbHatch, style_)),
            field(1, 76, DxfKind::kInt16, AT(ZcDbHatch, patternType_)),
            codec(1, 52, hatchAngle),
            codec(1, 41, hatchScale),
            codec(1, 77, hatchDouble),
            codec(1, 78, hatchPatternLines),
            optional(1, 47, DxfKind::kDouble, AT(ZcDbHatch, pixelSize_), 0),
            codec(1, 98, hatchSeeds),
        }), make<ZcDbHatch>, true},
        {"INSERT", descOf<ZcDbBlockReference>, {"AcDbEntity", "AcDbBlockReference"}, entity({
            codec(1, 66, attribsFollow),
            codec(1, 2, blockName),
            field(1, 10, DxfKind::kPoint, AT(ZcDbBlockReference, position_)),
            optional(1, 41, DxfKind::kDouble, AT(ZcDbBlockReference, scale_.sx), 1),
            optional(1, 42, DxfKind::kDouble, AT(ZcDbBlockReference, scale_.sy), 1),
            optional(1, 43, DxfKind::kDouble, AT(ZcDbBlockReference, scale_.sz), 1),
            optional(1, 50, DxfKind::kAngle, AT(ZcDbBlockReference, rotation_), 0),
            optional(1, 210, DxfKind::kVector, AT(ZcDbBlockReference, normal_), 1),
        }), make<ZcDbBlockReference>, true},
        {"LEADER", descOf<ZcDbLeader>, {"AcDbEntity", "AcDbLeader"}, entity({
            field(1, 3, DxfKind::kName, AT(ZcDbLeader, dimStyle_)),
            field(1, 71, DxfKind::kBool, AT(ZcDbLeader, arrowHead_)),
            field(1, 72, DxfKind::kInt16, AT(ZcDbLeader, pathType_)),
            field(1, 73, DxfKind::kInt16, AT(ZcDbLeader, annotationType_)),
            field(1, 74, DxfKind::kInt16, AT(ZcDbLeader, hookDirection_)),
            field(1, 75, DxfKind::kBool, AT(ZcDbLeader, hookLine_)),
            optional(1, 40, DxfKind::kDouble, AT(ZcDbLeader, textHeight_), 0),
            optional(1, 41, DxfKind::kDouble, AT(ZcDbLeader, textWidth_), 0),
            codec(1, 76, leaderCount),
            codec(1, 10, leaderVertices),
            optional(1, 77, DxfKind::kInt16, AT(ZcDbLeader, colorOverride_), 0),
            field(1, 340, DxfKind::kHandle, AT(ZcDbLeader, annotation_)),
            optional(1, 210, DxfKind::kVector, AT(ZcDbLeader, normal_), 1),
            field(1, 211, DxfKind::kVector, AT(ZcDbLeader, horizontal_)),
            field(1, 212, DxfKind::kVector, AT(ZcDbLeader, blockOffset_)),
            field(1, 213, DxfKind::kVector, AT(ZcDbLeader, annotationOffset_)),
        }), make<ZcDbLeader>, true},
        {"BLOCK", descOf<ZcDbBlockBegin>, {"AcDbEntity", "AcDbBlockBegin"}, entity({
            codec(1, 2, blockBeginName),
        }), make<ZcDbBlockBegin>, true},
        {"ENDBLK", descOf<ZcDbBlockEnd>, {"AcDbEntity", "AcDbBlockEnd"}, entity({}),
         make<ZcDbBlockEnd>, true},
        {"SEQEND", descOf<ZcDbSequenceEnd>, {"AcDbEntity"}, entity({}), make<ZcDbSequenceEnd>, true},

        {"LAYER", descOf<ZcDbLayerTableRecord>, {"AcDbSymbolTableRecord", "AcDbLayerTableRecord"}, {
            codec(1, 2, recordName),
            field(1, 70, DxfKind::kInt16, AT(ZcDbSymbolTableRecord, flags_)),
            codec(1, 62, layerColor),
            codec(1, 420, layerTrueColor),
            field(1, 6, DxfKind::kName, AT(ZcDbLayerTableRecord, linetype_)),
            optional(1, 370, DxfKind::kInt16, AT(ZcDbLayerTableRecord, lineWeight_), -3),
        }, make<ZcDbLayerTableRecord>, false},
        {"LTYPE", descOf<ZcDbLinetypeTableRecord>, {"AcDbSymbolTableRecord", "AcDbLinetypeTableRecord"}, {
            codec(1, 2, recordName),
            field(1, 70, DxfKind::kInt16, AT(ZcDbSymbolTableRecord, flags_)),
            field(1, 3, DxfKind::kString, AT(ZcDbLinetypeTableRecord, comments_)),
            codec(1, 72, ltypeAlignment),
            codec(1, 73, ltypeCount),
            field(1, 40, DxfKind::kDouble, AT(ZcDbLinetypeTableRecord, patternLength_)),
            codec(1, 49, ltypeDashes),
        }, make<ZcDbLinetypeTableRecord>, false},
        {"STYLE", descOf<ZcDbTextStyleTableRecord>, {"AcDbSymbolTableRecord", "AcDbTextStyleTableRecord"}, {
            codec(1, 2, recordName),
            field(1, 70, DxfKind::kInt16, AT(ZcDbSymbolTableRecord, flags_)),
            field(1, 40, DxfKind::kDouble, AT(ZcDbTextStyleTableRecord, textSize_)),
            field(1, 41, DxfKind::kDouble, AT(ZcDbTextStyleTableRecord, xScale_)),
            field(1, 50, DxfKind::kAngle, AT(ZcDbTextStyleTableRecord, oblique_)),
            field(1, 71, DxfKind::kInt16, AT(ZcDbTextStyleTableRecord, generation_)),
            field(1, 42, DxfKind::kDouble, AT(ZcDbTextStyleTableRecord, priorSize_)),
            field(1, 3, DxfKind::kString, AT(ZcDbTextStyleTableRecord, fileName_)),
            field(1, 4, DxfKind::kString, AT(ZcDbTextStyleTableRecord, bigFontFileName_)),
        }, make<ZcDbTextStyleTableRecord>, false},
        {"APPID", descOf<ZcDbRegAppTableRecord>, {"AcDbSymbolTableRecord", "AcDbRegAppTableRecord"}, {
            codec(1, 2, recordName),
            field(1, 70, DxfKind::kInt16, AT(ZcDbSymbolTableRecord, flags_)),
        }, make<ZcDbRegAppTableRecord>, false},
        {"BLOCK_RECORD", descOf<ZcDbBlockTableRecord>, {"AcDbSymbolTableRecord", "AcDbBlockTableRecord"}, {
            codec(1, 2, recordName),
            field(1, 340, DxfKind::kHandle, AT(ZcDbBlockTableRecord, layout_)),
        }, make<ZcDbBlockTableRecord>, false},

        {"DICTIONARY", descOf<ZcDbDictionary>, {"AcDbDictionary"}, {
            optional(0, 280, DxfKind::kBool, AT(ZcDbDictionary, hardOwner_), 0),
            field(0, 281, DxfKind::kInt16, AT(ZcDbDictionary, mergeStyle_)),
            codec(0, 3, dictEntries),
        }, make<ZcDbDictionary>, false},
        {"XRECORD", descOf<ZcDbXrecord>, {"AcDbXrecord"}, {
            field(0, 280, DxfKind::kInt16, AT(ZcDbXrecord, mergeStyle_)),
            codec(0, -1, xrecordData),
        }, make<ZcDbXrecord>, false},
        {"GROUP", descOf<ZcDbGroup>, {"AcDbGroup"}, {
            field(0, 300, DxfKind::kString, AT(ZcDbGroup, description_)),
            field(0, 70, DxfKind::kBool, AT(ZcDbGroup, anonymous_)),
            field(0, 71, DxfKind::kBool, AT(ZcDbGroup, selectable_)),
            codec(0, 340, groupMembers),
        }, make<ZcDbGroup>, false},
        {"SORTENTSTABLE", descOf<ZcDbSortentsTable>, {"AcDbSortentsTable"}, {
            field(0, 330, DxfKind::kHandle, AT(ZcDbSortentsTable, block_)),
            codec(0, 331, sortentsEntries),
        }, make<ZcDbSortentsTable>, false},
    };
    return kClasses;
}

const DxfClass* dxfClassByName(std::string_view dxfName)
{
    for (const DxfClass& c : DxfAccess::classes())
        if (dxfName == c.dxfName)
            return &c;
    return nullptr;
}

const DxfClass* dxfClassOf(const ZcDbObject* object)
{
    for (const DxfClass& c : DxfAccess::classes())
        if (object->isA() == c.cls())
            return &c;
    return nullptr;
}
