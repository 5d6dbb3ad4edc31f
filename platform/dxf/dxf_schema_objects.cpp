// Objects: dictionaries, extended records, groups and draw-order tables.
#include "platform/db/dictionary.h"
#include "platform/db/group.h"
#include "platform/db/sortents_table.h"
#include "platform/db/xrecord.h"
#include "platform/dxf/dxf_access.h"
#include "platform/dxf/dxf_schema_rows.h"

// Turns the variable-length parts of four non-graphical objects into groups and back: dictionary
// entries, group members, draw-order pairs and extended record data. On reading, a codec is
// entered with the group that starts an item and takes any further groups of that item from the
// stream itself. On writing, it walks the object's whole list at once; dictionary entries and
// draw-order pairs whose object is invalid or erased are left out. addObjects binds each pair of
// functions to its starting code and places it among the plain field rows of its class.
struct DxfAccess::ObjectCodecs {
    // A dictionary's entries: a key (3) and the object it names (350, or 360 when owned).
    static void readEntries(DxfIn& in, ZcDbDictionary& o, const DxfTag& tag)
    {
        DxfTag t;
        const std::string key = in.text(tag);
        // Either code is accepted whatever the dictionary's own flag says. A key with neither
        // right behind it adds no entry.
        if (in.nextIf({350, 360}, t))
            o.entries_.push_back({key, in.reference(t)});
    }
    static void writeEntries(DxfOut& out, const ZcDbDictionary& o)
    {
        for (const auto& e : o.entries_) {
            // Key and handle are skipped together, so no key goes out without its object.
            if (!e.id.isValid() || e.id.isErased())
                continue;
            out.tag(3, e.key);
            // The code follows the flag of the dictionary, not the code the entry was read with:
            // an entry read from 350 goes out as 360 when hardOwner_ is set.
            out.handle(o.hardOwner_ ? 360 : 350, e.id);
        }
    }

    // No count precedes the members; each 340 adds one, in file order.
    static void readMembers(DxfIn& in, ZcDbGroup& o, const DxfTag& tag) { o.members_.push_back(in.reference(tag)); }
    static void writeMembers(DxfOut& out, const ZcDbGroup& o)
    {
        for (const ZcDbObjectId& id : o.allEntityIds())
            out.handle(340, id);
    }

    // Draw order: an entity (331) and the handle it sorts as (5).
    static void readSortEntries(DxfIn& in, ZcDbSortentsTable& o, const DxfTag& tag)
    {
        const ZcDbObjectId entity = in.reference(tag);
        DxfTag t;
        // The 5 is taken here with its 331. Without it the entity gets no entry; with text that
        // isn't a handle, the entry is kept with a default handle.
        if (in.nextIf({5}, t))
            o.entries_.push_back({entity, ZcDbHandle::fromText(t.value).value_or(ZcDbHandle())});
    }
    static void writeSortEntries(DxfOut& out, const ZcDbSortentsTable& o)
    {
        for (const auto& e : o.entries_) {
            if (!e.entity.isValid() || e.entity.isErased())
                continue;
            out.handle(331, e.entity);
            out.handle(5, e.sortHandle);
        }
    }

    // An extended record's data: every group up to the next object, as read.
    static void readData(DxfIn& in, ZcDbXrecord& o, const DxfTag& tag)
    {
        // The group that led here is already out of the stream and is the first piece of data, so
        // it is kept before the loop goes on.
        in.keepAsRead(tag, o.data_);
        DxfTag t;
        while (const DxfTag* next = in.reader().peek()) {
            // The 0 is only peeked at, so it stays in the stream to open the next object.
            if (next->code == 0)
                break;
            in.reader().next(t);
            in.keepAsRead(t, o.data_);
        }
    }
    static void writeData(DxfOut& out, const ZcDbXrecord& o)
    {
        for (const ZcDbTag& t : o.data_)
            out.tag(t.code, t.value);
    }
};

void DxfAccess::addObjects(std::vector<DxfClass>& classes)
{
    using C = ObjectCodecs;
    static const DxfCodec entries = makeCodec<ZcDbDictionary, C::readEntries, C::writeEntries>({3});
    static const DxfCodec members = makeCodec<ZcDbGroup, C::readMembers, C::writeMembers>({340});
    static const DxfCodec sortEntries = makeCodec<ZcDbSortentsTable, C::readSortEntries, C::writeSortEntries>({331});
    // No codes are listed because the data has none of its own: readData keeps groups of whatever
    // code.
    static const DxfCodec data = makeCodec<ZcDbXrecord, C::readData, C::writeData>({});

    classes.push_back({"DICTIONARY", descOf<ZcDbDictionary>, {"AcDbDictionary"}, {
        optional(0, 280, DxfKind::kBool, at<&ZcDbDictionary::hardOwner_>, 0),
        field(0, 281, DxfKind::kInt16, at<&ZcDbDictionary::mergeStyle_>),
        codec(0, entries),
    }, make<ZcDbDictionary>, false});
    // The data must stay the last row: readData runs to the end of the object, so the group of a
    // row placed behind it would end up in data_.
    classes.push_back({"XRECORD", descOf<ZcDbXrecord>, {"AcDbXrecord"}, {
        field(0, 280, DxfKind::kInt16, at<&ZcDbXrecord::mergeStyle_>),
        codec(0, data),
    }, make<ZcDbXrecord>, false});
    classes.push_back({"GROUP", descOf<ZcDbGroup>, {"AcDbGroup"}, {
        field(0, 300, DxfKind::kString, at<&ZcDbGroup::description_>),
        field(0, 70, DxfKind::kBool, at<&ZcDbGroup::anonymous_>),
        field(0, 71, DxfKind::kBool, at<&ZcDbGroup::selectable_>),
        codec(0, members),
    }, make<ZcDbGroup>, false});
    classes.push_back({"SORTENTSTABLE", descOf<ZcDbSortentsTable>, {"AcDbSortentsTable"}, {
        field(0, 330, DxfKind::kHandle, at<&ZcDbSortentsTable::block_>),
        codec(0, sortEntries),
    }, make<ZcDbSortentsTable>, false});
}
