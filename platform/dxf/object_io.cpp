/*
 * Reads and writes single DXF objects from tables: a DxfClass lists the subclass parts of a type
 * and the fields that groups fill. Reading goes from readDxfObject through readGroups, which
 * tracks the current part and hands each group to a field; addReadObject then puts the result in
 * the database. Groups that no field takes are carried on the object with the part they were met
 * in. writeDxfObject goes through the same parts and puts the carried groups back beside the
 * fields. The part numbers are what the two directions share, so a change to one side needs the
 * matching change on the other.
 */
#include "platform/dxf/object_io.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <cstdlib>

#include "platform/db/carried_object.h"
#include "platform/db/dictionary.h"
#include "platform/db/group.h"
#include "platform/db/interned_name.h"
#include "platform/db/sortents_table.h"
#include "platform/db/symbol_table.h"
#include "platform/db/xrecord.h"
#include "platform/dxf/dxf_access.h"
#include "platform/sys/printable_input.h"
#include "platform/dxf/subclass_markers.h"

namespace {

// The part of carried groups met before the first subclass marker. Carried groups are matched by
// number alone, so this value and the next must stay clear of the indexes into a class's parts.
constexpr std::uint8_t kHeaderPart = 0xFE;
// Groups of an R12 file, which has no subclass markers, that no field takes: written where they
// were in R12, and after the modelled parts, under the type's own markers, in later versions.
constexpr std::uint8_t kR12Part = 0xFC;

// The file form of the kinds the database carries: entities know their common groups.
const DxfClass& carriedClass(DxfCarriedKind kind)
{
    // An entity of an unmodelled type borrows the table entry of SEQEND without its name, so its
    // common groups still fill fields. The bare class has no fields or parts, so every group that
    // readGroups doesn't handle itself is carried.
    static const DxfClass kEntity = [] {
        DxfClass c = *dxfClassByName("SEQEND");
        c.dxfName = "";
        return c;
    }();
    static const DxfClass kBare = {"", nullptr, {}, {}, nullptr, false};
    return kind == DxfCarriedKind::kEntity ? kEntity : kBare;
}

std::unique_ptr<ZcDbObject> makeCarried(DxfCarriedKind kind, std::string_view type)
{
    switch (kind) {
    case DxfCarriedKind::kEntity: return std::make_unique<ZcDbCarriedEntity>(std::string(type));
    case DxfCarriedKind::kRecord: return std::make_unique<ZcDbCarriedRecord>(std::string(type));
    case DxfCarriedKind::kObject: break;
    }
    return std::make_unique<ZcDbCarriedObject>(std::string(type));
}

ZcDbTag carriedTag(const DxfTag& tag) { return {static_cast<std::int16_t>(tag.code), std::string(tag.value)}; }

// f.at gives an untyped pointer to the member, and the field's kind alone decides the cast. A kind
// that doesn't match the member's real type in a class table would write over the wrong bytes.
void readField(DxfIn& in, const DxfField& f, ZcDbObject* o, const DxfTag& tag)
{
    switch (f.kind) {
    case DxfKind::kDouble: *static_cast<double*>(f.at(o)) = in.real(tag); return;
    case DxfKind::kAngle: *static_cast<double*>(f.at(o)) = in.angle(tag); return;
    case DxfKind::kInt16: *static_cast<std::int16_t*>(f.at(o)) = static_cast<std::int16_t>(in.integer(tag)); return;
    case DxfKind::kInt32: *static_cast<std::int32_t*>(f.at(o)) = static_cast<std::int32_t>(in.integer(tag)); return;
    case DxfKind::kBool: *static_cast<bool*>(f.at(o)) = in.integer(tag) != 0; return;
    case DxfKind::kString: *static_cast<std::string*>(f.at(o)) = in.text(tag); return;
    case DxfKind::kName: *static_cast<InternedName*>(f.at(o)) = InternedName(tag.value); return;
    case DxfKind::kPoint: *static_cast<ZcGePoint3d*>(f.at(o)) = in.point(tag); return;
    case DxfKind::kVector: *static_cast<ZcGeVector3d*>(f.at(o)) = in.point(tag).asVector(); return;
    case DxfKind::kHandle: *static_cast<ZcDbObjectId*>(f.at(o)) = in.reference(tag); return;
    case DxfKind::kCodec: f.codec->read(in, o, tag); return;
    }
}

// The field a group fills: in the current part, or in any part before the first marker (files
// without subclass markers).
int findField(const DxfClass& cls, int part, int code, const std::bitset<64>& seen)
{
    // A plain field is taken once, a codec field any number of times. With two plain fields for
    // code 40 in a part, the first group 40 fills the first field and the next one the second.
    for (std::size_t i = 0; i < cls.fields.size(); ++i) {
        const DxfField& f = cls.fields[i];
        if (part >= 0 && f.part != part)
            continue;
        if (f.claims(code) && (f.kind == DxfKind::kCodec || !seen[i]))
            return static_cast<int>(i);
    }
    // A codec that lists no codes takes whatever is left, so it is tried only after each field
    // that claims the code has been passed over.
    for (std::size_t i = 0; i < cls.fields.size(); ++i) {
        const DxfField& f = cls.fields[i];
        if (f.codec && f.codec->codes.empty() && (part < 0 || f.part == part))
            return static_cast<int>(i);
    }
    return -1;
}

// Whether a group repeats one that already filled a field of the part (of any part before the
// first marker): the file gives two values for one field.
bool repeatsField(const DxfClass& cls, int part, int code, const std::bitset<64>& seen)
{
    // Asked only after no field would take the group. A repeat is an error rather than a carried
    // group, because writing it back would give the field two values again.
    for (std::size_t i = 0; i < cls.fields.size(); ++i) {
        const DxfField& f = cls.fields[i];
        if (f.code == code && seen[i] && (part < 0 || f.part == part))
            return true;
    }
    return false;
}

// The field of an entity's common part (layer, linetype, colour …) that a group met in a later
// part belongs to; -1 when none does. Other readers take such a group for the common one.
int commonField(const DxfClass& cls, int part, int code)
{
    // Part 0 needs no help, since findField already looks there, and neither does a group before
    // any marker. Whether the common field was filled before is not tested here; readGroups does
    // that.
    if (part <= 0 || cls.parts.empty() || std::string_view(cls.parts[0]) != "AcDbEntity")
        return -1;
    for (std::size_t i = 0; i < cls.fields.size(); ++i)
        if (cls.fields[i].part == 0 && cls.fields[i].claims(code))
            return static_cast<int>(i);
    return -1;
}

int partOfMarker(const DxfClass& cls, std::string_view marker, int current)
{
    // The search starts after the current part, so parts only move forward. Before any marker
    // current is -1 and the search starts at 0. A marker that was already passed is not found, and
    // readGroups then carries it as an unknown subclass.
    for (std::size_t i = static_cast<std::size_t>(current + 1); i < cls.parts.size(); ++i)
        if (marker == cls.parts[i])
            return static_cast<int>(i);
    for (std::size_t i = 0; i < cls.parts.size(); ++i)
        if (marker == cls.parts[i] && static_cast<int>(i) > current)
            return static_cast<int>(i);
    return -1;
}

// Reads an application group up to its closing 102. Reactors and the extension dictionary become
// links of the object, and their braces are not kept because writeOwnership writes new ones. Any
// other group is carried whole, braces included, so that it comes back out unchanged.
void readAppGroup(DxfIn& in, const DxfTag& open, ZcDbObject* o, DxfReadObject& result,
                  std::vector<ZcDbCarriedTag>& carried)
{
    DxfTag t;
    const bool reactors = open.value == "{ACAD_REACTORS";
    const bool xdict = open.value == "{ACAD_XDICTIONARY";
    if (!reactors && !xdict)
        carried.push_back({kHeaderPart, {102, std::string(open.value)}});
    while (in.reader().next(t)) {
        if (t.code == 102) {
            if (!reactors && !xdict)
                carried.push_back({kHeaderPart, {102, std::string(t.value)}});
            return;
        }
        if (t.code == 0)
            in.reader().fail(t.line, "expected the end (102 '}') of group '" + std::string(open.value) + "'");
        if (reactors && t.code == 330) {
            // Null references are dropped here and don't become reactors.
            if (const ZcDbObjectId id = in.reference(t); !id.isNull())
                o->addPersistentReactor(id);
        } else if (xdict && t.code == 360) {
            o->setExtensionDictionary(in.reference(t));
        } else {
            in.keepAsRead(t, [&carried](const DxfTag& kept) { carried.push_back({kHeaderPart, carriedTag(kept)}); });
        }
    }
    (void)result;
}

// Reads the groups of an object of the class into it.
DxfReadObject readGroups(DxfIn& in, const DxfClass& cls, std::string_view type,
                         std::unique_ptr<ZcDbObject> object, int line)
{
    // Each group goes through the tests in order, and the first that fits takes it: extended data,
    // handle, application group, owner, marker, then fields. The order matters, since a group 5 or
    // 330 is special only ahead of the first marker and may fill a field later.
    DxfReadObject result;
    result.line = line;
    result.object = std::move(object);
    ZcDbObject* o = result.object.get();
    std::vector<ZcDbCarriedTag> carried;
    ZcDbTags xdata;
    // One bit for each field of the class, in table order, so a class can't have more than 64
    // fields.
    std::bitset<64> seen;
    int part = -1;  // no marker yet
    bool verbatim = false;  // after an unknown subclass or an embedded object: groups kept as read
    bool embedded = false;
    bool ownerSeen = false;
    // DIMSTYLE gives its handle in group 105, as the format uses group 5 for something else there;
    // writeDxfObject makes the same exception.
    const int handleCode = type == "DIMSTYLE" ? 105 : 5;
    const bool r12 = in.database().version() == ZcDbDwgVersion::kR12;
    // Without markers an R12 object never leaves part -1, so all its unclaimed groups land in
    // kR12Part and can be sorted under subclasses if the drawing is written in a later version.
    const std::uint8_t unmarkedPart = r12 ? kR12Part : kHeaderPart;
    // Cleared for each object, so that nothing left from the one before applies to it.
    in.paperSpace = false;
    DxfTag tag;
    while (true) {
        const DxfTag* next = in.reader().peek();
        // The lines below dereference next, so they count on fail not returning.
        if (!next)
            in.reader().fail(line, "the file ends inside " + std::string(type) + ", expected more groups and EOF");
        if (next->code == 0)
            break;
        in.reader().next(tag);
        // Once 1001 has come, all groups up to the next object are extended data. The non-empty
        // list is the only record of that state.
        if (tag.code == 1001 || !xdata.empty()) {
            if (tag.code < 1000)
                in.reader().fail(tag.line, "expected extended data (group 1000 or above) after group 1001, found group " + std::to_string(tag.code));
            in.keepAsRead(tag, xdata);
            continue;
        }
        // Taken once, and only before a marker; a further group with this code is tried as a
        // field. The error points to tag.line + 1 because a group's value stands on the line after
        // its code.
        if (tag.code == handleCode && result.handle.isNull() && part < 0 && !verbatim) {
            const auto h = ZcDbHandle::fromText(tag.value);
            if (!h)
                in.reader().fail(tag.line + 1, "expected a handle (hexadecimal) for group " + std::to_string(tag.code) + ", found " + QuotedInput(tag.value));
            result.handle = *h;
            continue;
        }
        if (tag.code == 102 && !tag.value.empty() && tag.value.front() == '{') {
            readAppGroup(in, tag, o, result, carried);
            continue;
        }
        // Just the first 330 is the owner. In files after R12 further ones that no field takes are
        // carried in kHeaderPart, and writeLaterOwners puts them back behind the owner.
        if (tag.code == 330 && part < 0 && !ownerSeen && !verbatim) {
            // Owners are kept as read; some writers name owners they never wrote.
            if (const auto h = ZcDbHandle::fromText(tag.value))
                result.owner = in.database().idForHandle(*h);
            ownerSeen = true;
            continue;
        }
        if (tag.code == 100 && r12)
            continue;  // R12 has no subclasses; its readers skip a marker
        // A known marker moves to its part and ends any verbatim stretch. An unknown one sets
        // verbatim and falls through, so that the marker itself is carried ahead of its groups.
        if (tag.code == 100 && !embedded) {
            // A known subclass after an unknown one is read again; the unknown one is carried.
            const int found = partOfMarker(cls, tag.value, part);
            if (found >= 0) {
                part = found;
                verbatim = false;
                continue;
            }
            verbatim = true;
        }
        // Group 101 opens an embedded object, which runs to the end of the entity. Its own markers
        // must not switch parts, hence the separate flag that nothing clears.
        if (tag.code == 101)
            verbatim = embedded = true;
        int index = verbatim ? -1 : findField(cls, part, tag.code, seen);
        if (index < 0 && !verbatim)
            index = commonField(cls, part, tag.code);
        // Suppose a layer (8) was read in the common part: another 8 in a later part ends here and
        // the first one stands. Had the common part given none, the late one would fill the field.
        if (index >= 0 && part > 0 && cls.fields[static_cast<std::size_t>(index)].part == 0 &&
            seen[static_cast<std::size_t>(index)]) {
            // A second value, which the common part's default written would no longer hide.
            in.reader().warn(tag.line + 1, std::string(type) + " gives group " + std::to_string(tag.code) + " " +
                                               QuotedInput(tag.value) + " again after " + cls.parts[0] + ": dropped");
            continue;
        }
        if (index < 0 && !verbatim && repeatsField(cls, part, tag.code, seen))
            in.reader().fail(tag.line, std::string(type) + " gives group " + std::to_string(tag.code) +
                                           " a second time");
        if (index < 0) {
            // Three places for a carried group: with the unknown subclasses, ahead of the markers,
            // or in the current part, where writeDxfObject puts it after that part's fields.
            const std::uint8_t where = verbatim ? ZcDbCarriedTag::kUnknownPart
                                       : part < 0 ? unmarkedPart
                                                  : static_cast<std::uint8_t>(part);
            in.keepAsRead(tag, [&carried, where](const DxfTag& kept) { carried.push_back({where, carriedTag(kept)}); });
            continue;
        }
        seen[static_cast<std::size_t>(index)] = true;
        readField(in, cls.fields[static_cast<std::size_t>(index)], o, tag);
    }
    // A carried record has no name field, so its name comes from its first group 2. The group also
    // stays among the carried ones and is written back from there. This must run before the tags
    // are moved away.
    if (auto* record = ZcDbCarriedRecord::cast(o)) {
        for (const ZcDbCarriedTag& t : carried)
            if (t.tag.code == 2) {
                record->setName(t.tag.value);
                break;
            }
    }
    o->setCarriedTags(std::move(carried));
    if (!xdata.empty())
        o->setXDataTags(std::move(xdata));
    return result;
}

}  // namespace

DxfReadObject readDxfObject(DxfIn& in, std::string_view type, DxfCarriedKind carriedKind, int line)
{
    // A BLOCK or SEQEND name in the wrong section stays what its section says.
    if (const DxfClass* modelled = dxfClassByName(type))
        return readGroups(in, *modelled, type, std::unique_ptr<ZcDbObject>(modelled->make()), line);
    return readGroups(in, carriedClass(carriedKind), type, makeCarried(carriedKind, type), line);
}

// Fills an object the caller has already made. Its type must be a modelled one, as the class is
// dereferenced without a test.
DxfReadObject readDxfObject(DxfIn& in, std::unique_ptr<ZcDbObject> object, int line)
{
    const DxfClass& cls = *dxfClassOf(object.get());
    return readGroups(in, cls, cls.dxfName, std::move(object), line);
}

ZcDbObjectId addReadObject(DxfIn& in, DxfReadObject& read)
{
    // If two objects both give handle 1F, the first is moved to a fresh handle and the second gets
    // 1F. The warning is built after the move, so holder.handle() already shows the new one.
    ZcDbDatabase& db = in.database();
    ZcDbObject* o = read.object.get();
    ZcDbObjectId id;
    ZcDbObjectId holder;
    if (!read.handle.isNull() && db.getObjectId(holder, read.handle) == Zcad::eOk) {
        // References that follow name the object that gave the handle last, as other readers
        // take them: a table's head and a record giving one handle would swap otherwise.
        db.moveToFreshHandle(holder);
        in.reader().warn(read.line, "handle " + read.handle.text() + " of " + PrintableInput(dxfTypeName(o)) +
                                        " was given before, to " + PrintableInput(dxfTypeName(holder.slot()->object.get())) +
                                        ", which takes handle " + holder.handle().text());
    }
    // Without a handle, or when the database won't take the one given, the object gets a handle
    // from the database instead of being lost.
    if (read.handle.isNull() || db.addZcDbObjectWithHandle(id, o, read.handle) != Zcad::eOk)
        db.addZcDbObject(id, o);
    // The database holds the object from here on, so the unique_ptr must let go. An owner is set
    // only when one was read; otherwise the one from adding stays.
    read.object.release();
    if (!read.owner.isNull())
        o->setOwnerId(read.owner);
    o->close();
    return id;
}

namespace {

// Matters only for optional fields, which are left out at their default. Numbers are compared
// exactly, so a value that is merely close is still written. Strings, points and handles have no
// default here and are written even when optional.
bool isDefault(const DxfField& f, const ZcDbObject* object)
{
    auto* o = const_cast<ZcDbObject*>(object);
    switch (f.kind) {
    case DxfKind::kDouble:
    case DxfKind::kAngle: return *static_cast<double*>(f.at(o)) == f.defaultValue;
    case DxfKind::kInt16: return *static_cast<std::int16_t*>(f.at(o)) == f.defaultValue;
    case DxfKind::kInt32: return *static_cast<std::int32_t*>(f.at(o)) == f.defaultValue;
    case DxfKind::kBool: return *static_cast<bool*>(f.at(o)) == (f.defaultValue != 0);
    case DxfKind::kName: {
        const std::string key = symbolKey(static_cast<InternedName*>(f.at(o))->str());
        return key.empty() || key == "BYLAYER";
    }
    case DxfKind::kVector:
        // The default value stands for z alone: with 1, the vector (0, 0, 1) is left out, as for
        // an extrusion direction.
        return *static_cast<ZcGeVector3d*>(f.at(o)) == ZcGeVector3d(0, 0, f.defaultValue);
    default: return false;
    }
}

void writeField(DxfOut& out, const DxfField& f, const ZcDbObject* object)
{
    // Codecs come first and decide for themselves what to write; the optional flag doesn't apply
    // to them.
    if (f.kind == DxfKind::kCodec) {
        f.codec->write(out, object);
        return;
    }
    if (f.optional && isDefault(f, object))
        return;
    auto* o = const_cast<ZcDbObject*>(object);
    switch (f.kind) {
    case DxfKind::kDouble: out.real(f.code, *static_cast<double*>(f.at(o))); return;
    // Angles are held in radians and written in degrees: pi / 2 becomes 90.
    case DxfKind::kAngle: out.real(f.code, *static_cast<double*>(f.at(o)) * 180.0 / M_PI); return;
    case DxfKind::kInt16: out.integer(f.code, *static_cast<std::int16_t*>(f.at(o))); return;
    case DxfKind::kInt32: out.integer(f.code, *static_cast<std::int32_t*>(f.at(o))); return;
    case DxfKind::kBool: out.integer(f.code, *static_cast<bool*>(f.at(o)) ? 1 : 0); return;
    case DxfKind::kString: out.tag(f.code, *static_cast<std::string*>(f.at(o))); return;
    case DxfKind::kName: out.tag(f.code, static_cast<InternedName*>(f.at(o))->str()); return;
    case DxfKind::kPoint: out.point(f.code, *static_cast<ZcGePoint3d*>(f.at(o))); return;
    case DxfKind::kVector: {
        const ZcGeVector3d& v = *static_cast<ZcGeVector3d*>(f.at(o));
        out.point(f.code, {v.x, v.y, v.z});
        return;
    }
    case DxfKind::kHandle: {
        const ZcDbObjectId id = *static_cast<ZcDbObjectId*>(f.at(o));
        // The whole group is left out when its target is gone, so the text doesn't point to an
        // object that isn't written.
        if (id.isValid() && !id.isErased())
            out.handle(f.code, id);
        return;
    }
    case DxfKind::kCodec: return;
    }
}

void writeFields(DxfOut& out, const DxfClass& cls, std::uint8_t part, const ZcDbObject* o)
{
    // Fields come out in table order, so the order within cls.fields is the order of groups in the
    // file.
    for (const DxfField& f : cls.fields)
        if (f.part == part)
            writeField(out, f, o);
}

// Owner groups after the first are written after the owner: before it, reading them again would
// take one of them for the owner.
bool isLaterOwner(const ZcDbCarriedTagView& t) { return t.part == kHeaderPart && t.tag.code == 330; }

void writeCarried(DxfOut& out, const ZcDbObject* o, std::uint8_t part)
{
    // Later owners are held back for writeLaterOwners. R12 output also drops markers and 330
    // references, which that version doesn't have.
    for (const ZcDbCarriedTagView& t : o->carriedTags())
        if (t.part == part && !isLaterOwner(t) && !(out.isR12() && (t.tag.code == 100 || t.tag.code == 330)))
            out.tag(t.tag.code, t.tag.value);
}

void writeLaterOwners(DxfOut& out, const ZcDbObject* o)
{
    for (const ZcDbCarriedTagView& t : o->carriedTags())
        if (isLaterOwner(t))
            out.tag(t.tag.code, t.tag.value);
}

// Groups read from an R12 file, under the subclasses the type has in later versions.
void writeR12Groups(DxfOut& out, const ZcDbObject* o, const std::vector<DxfSubclass>& subclasses)
{
    // Each group goes under the first subclass that lists its code, and the last subclass takes
    // the rest. With the subclasses {8, 62} and {10} and the groups 8, 10, 62, the first gets 8
    // and 62 and the second gets 10. Within a subclass the order read is kept.
    std::vector<ZcDbCarriedTagView> tags;
    for (const ZcDbCarriedTagView& t : o->carriedTags())
        if (t.part == kR12Part)
            tags.push_back(t);
    if (tags.empty())
        return;
    // Modelled types come here with no subclasses: their markers are already out, so the groups
    // join the last part written.
    if (subclasses.empty()) {
        for (const ZcDbCarriedTagView& t : tags)
            out.tag(t.tag.code, t.tag.value);
        return;
    }
    std::vector<bool> written(tags.size(), false);
    for (std::size_t s = 0; s < subclasses.size(); ++s) {
        out.tag(100, subclasses[s].marker);
        const bool last = s + 1 == subclasses.size();
        const auto& codes = subclasses[s].codes;
        for (std::size_t i = 0; i < tags.size(); ++i) {
            if (written[i] || !(last || std::find(codes.begin(), codes.end(), tags[i].tag.code) != codes.end()))
                continue;
            out.tag(tags[i].tag.code, tags[i].tag.value);
            written[i] = true;
        }
    }
}

// Group 70 among the groups read from an R12 file; 0 when there is none.
int r12Flags(const ZcDbObject* o)
{
    for (const ZcDbCarriedTagView& t : o->carriedTags())
        if (t.part == kR12Part && t.tag.code == 70)
            return static_cast<int>(std::strtol(t.tag.value.data(), nullptr, 10));
    return 0;
}

// The reactors and the extension dictionary of an object (files after R12).
void writeOwnership(DxfOut& out, const ZcDbObject* o)
{
    // Dead reactors are filtered out before anything is written, so that no empty pair of braces
    // appears. The codes 330 and 360 below are the ones readAppGroup turns back into links.
    std::vector<ZcDbObjectId> reactors;
    for (const ZcDbObjectId& id : o->getPersistentReactorIds())
        if (id.isValid() && !id.isErased())
            reactors.push_back(id);
    if (!reactors.empty()) {
        out.tag(102, "{ACAD_REACTORS");
        for (const ZcDbObjectId& id : reactors)
            out.handle(330, id);
        out.tag(102, "}");
    }
    const ZcDbObjectId xdict = o->extensionDictionary();
    if (xdict.isValid() && !xdict.isErased()) {
        out.tag(102, "{ACAD_XDICTIONARY");
        out.handle(360, xdict);
        out.tag(102, "}");
    }
}

}  // namespace

bool isObjectsSectionKind(const ZcDbObject* o)
{
    // Both the OBJECTS section and the R12 handle seed rely on this test. A new kind of
    // non-graphical object must be added here, or the writer leaves it out without an error.
    return ZcDbDictionary::cast(o) || ZcDbXrecord::cast(o) || ZcDbGroup::cast(o) ||
           ZcDbSortentsTable::cast(o) || ZcDbCarriedObject::cast(o);
}

std::string_view dxfTypeName(const ZcDbObject* object)
{
    // Carried kinds are asked first, as they bring the type name from the file; the rest take it
    // from their class. An empty name means that no class is known.
    if (const auto* e = ZcDbCarriedEntity::cast(object))
        return e->dxfName();
    if (const auto* r = ZcDbCarriedRecord::cast(object))
        return r->dxfName();
    if (const auto* c = ZcDbCarriedObject::cast(object))
        return c->dxfName();
    const DxfClass* cls = dxfClassOf(object);
    return cls ? cls->dxfName : "";
}

// Writes the groups in an order that readGroups understands: handle, application groups, owner,
// parts, unknown subclasses, extended data. In R12 the parts are still gone through, but without
// markers, ownership or owner.
void writeDxfObject(DxfOut& out, const ZcDbObject* o)
{
    const std::string_view type = dxfTypeName(o);
    const DxfClass* modelled = dxfClassOf(o);
    const DxfClass& cls = modelled ? *modelled
                                   : carriedClass(ZcDbEntity::cast(o) ? DxfCarriedKind::kEntity
                                                                      : DxfCarriedKind::kObject);
    out.setContext(PrintableInput(type) + " " + o->handle().text());
    out.tag(0, type);
    writeFields(out, cls, kDxfLeadPart, o);
    out.handle(type == "DIMSTYLE" ? 105 : 5, o->handle());
    if (!out.isR12())
        writeOwnership(out, o);
    writeCarried(out, o, kHeaderPart);
    if (out.isR12()) {
        // Back in R12 these groups go ahead of the fields, since no marker separates them there.
        writeCarried(out, o, kR12Part);
    } else {
        // The owner must be the first 330 outside braces, because readGroups takes that one for
        // the owner.
        out.handle(330, o->ownerId());
        writeLaterOwners(out, o);
    }
    for (std::size_t part = 0; part < cls.parts.size(); ++part) {
        if (!out.isR12())
            out.tag(100, cls.parts[part]);
        writeFields(out, cls, static_cast<std::uint8_t>(part), o);
        writeCarried(out, o, static_cast<std::uint8_t>(part));
    }
    // Has an effect when a drawing read as R12 is written in a later version. For unmodelled types
    // the subclasses depend on the type name and on group 70.
    if (!out.isR12())
        writeR12Groups(out, o, modelled ? std::vector<DxfSubclass>{} : subclassesOfR12Type(type, r12Flags(o)));
    // Unknown subclasses come after all known parts, even if one stood between them when read.
    // Extended data must be last, as readGroups rejects a code below 1000 after it.
    writeCarried(out, o, ZcDbCarriedTag::kUnknownPart);
    for (const ZcDbTag& t : o->xDataTags())
        out.tag(t.code, t.value);
}
