// Symbol tables: the TABLE that heads each table, and the records of layers, linetypes, text
// styles, applications and blocks.
#include <algorithm>
#include <cstdlib>

#include "platform/db/block_table.h"
#include "platform/db/layer_table.h"
#include "platform/db/linetype_table.h"
#include "platform/db/regapp_table.h"
#include "platform/db/text_style_table.h"
#include "platform/dxf/dxf_access.h"
#include "platform/dxf/dxf_schema_rows.h"

namespace {

// Describes symbol tables and their records to the DXF reader and writer. One list of table kinds
// serves twice: makeDxfTable looks a name up in it to build the matching table, and addTables goes
// through it to register the same head for each class. The codecs handle what a plain row can't: a
// record count derived from live records, a layer colour that also carries the off state, and the
// dashes of a linetype. Records of all five kinds share one codec for the name, which works on
// their common base class.
template <class T>
std::unique_ptr<ZcDbSymbolTable> makeTable()
{
    return std::make_unique<T>();
}

// The tables the database models, by name; any other is a plain table.
struct TableKind {
    const char* name;
    // A function and not its result, so the constexpr list holds just addresses known at compile
    // time; addTables passes it on uncalled.
    const ZcRxClass* (*cls)();
    std::unique_ptr<ZcDbSymbolTable> (*make)();
};

// A kind added here is both built by makeDxfTable and given a head by addTables; its records still
// need a class entry of their own.
constexpr TableKind kTableKinds[] = {
    {"BLOCK_RECORD", descOf<ZcDbBlockTable>, makeTable<ZcDbBlockTable>},
    {"LAYER", descOf<ZcDbLayerTable>, makeTable<ZcDbLayerTable>},
    {"LTYPE", descOf<ZcDbLinetypeTable>, makeTable<ZcDbLinetypeTable>},
    {"STYLE", descOf<ZcDbTextStyleTable>, makeTable<ZcDbTextStyleTable>},
    {"APPID", descOf<ZcDbRegAppTable>, makeTable<ZcDbRegAppTable>},
};

}  // namespace

// The comparison is exact, so "layer" doesn't match "LAYER". A name that isn't in the list is
// handed to the plain table, which is how an unmodelled table gets its name.
std::unique_ptr<ZcDbSymbolTable> makeDxfTable(std::string_view name)
{
    for (const TableKind& kind : kTableKinds)
        if (name == kind.name)
            return kind.make();
    return std::make_unique<ZcDbSymbolTable>(std::string(name));
}

struct DxfAccess::TableCodecs {
    // A table's record count (70): written afresh from the records that follow the table, so the
    // count a file gives is passed over.
    static void readRecordCount(DxfIn&, ZcDbSymbolTable&, const DxfTag&) {}
    static void writeRecordCount(DxfOut& out, const ZcDbSymbolTable& o)
    {
        // Counts records that are valid, not erased and have an object: of five ids, one erased
        // and one without an object, 70 is 3. Validity is tested before slot() is followed, so the
        // order of the tests matters.
        out.integer(70, std::ranges::count_if(o.records_, [](ZcDbObjectId id) {
                        return id.isValid() && !id.isErased() && id.slot()->object;
                    }));
    }

    static void readName(DxfIn& in, ZcDbSymbolTableRecord& o, const DxfTag& tag) { o.name_ = in.text(tag); }
    static void writeName(DxfOut& out, const ZcDbSymbolTableRecord& o) { out.tag(2, o.name_); }

    // A layer's colour: an index (62, negative while the layer is off) and a true colour (420).
    static void readLayerColor(DxfIn& in, ZcDbLayerTableRecord& o, const DxfTag& tag)
    {
        // Called separately for 62 and 420. The shifts leave higher bits in place: for 0xFF8000,
        // rgb >> 8 is 0xFF80, whose low byte 0x80 is the green. The current index is passed along
        // so that an index from an earlier 62 accompanies the true colour.
        if (tag.code == 420) {
            const auto rgb = static_cast<std::uint32_t>(in.integer(tag));
            o.color_.setRGB(rgb >> 16, rgb >> 8, rgb, o.color_.colorIndex());
            return;
        }
        // The sign and the size carry separate facts: -3 means colour 3 on a layer that is off. An
        // index that is refused, or that means by layer, becomes 7, since a layer has no other
        // layer to take its colour from.
        const auto index = in.integer(tag);
        o.off_ = index < 0;
        // Colour 0 (by block) means nothing on a layer, but some files hold it: kept as read.
        if (!o.color_.setColorIndex(static_cast<int>(std::abs(index))) || o.color_.isByLayer())
            o.color_.setColorIndex(7);
    }
    static void writeLayerColor(DxfOut& out, const ZcDbLayerTableRecord& o)
    {
        out.integer(62, o.off_ ? -o.color_.colorIndex() : o.color_.colorIndex());
        // The true colour is added to the index, not put in its place, and is left out for R12, so
        // there the index alone remains.
        if (o.color_.isByColor() && !out.isR12())
            out.integer(420, o.color_.rgb());
    }

    // A linetype's pattern: alignment (72, always 'A'), the count of dashes (73, which follows
    // from the dashes), total length (40), then each dash (49) with its complex element.
    static void readDashes(DxfIn& in, ZcDbLinetypeTableRecord& o, const DxfTag& tag)
    {
        // The codec also claims 72 and 73, which pass both tests and are dropped here; writeDashes
        // produces them anew.
        if (tag.code == 40)
            o.patternLength_ = in.real(tag);
        if (tag.code != 49)
            return;
        // The first 49 is already out of the stream, so the loop handles it before it asks for the
        // next. One call thus reads the run of dashes, each with the groups between its 49 and the
        // next.
        DxfTag t = tag;
        do {
            ZcDbLinetypeTableRecord::Dash dash;
            dash.length = in.real(t);
            in.readTagsUntil(dash.complexElement, {49, 100});  // a marker ends the pattern
            o.dashes_.push_back(std::move(dash));
        } while (in.nextIf({49}, t));
    }
    static void writeDashes(DxfOut& out, const ZcDbLinetypeTableRecord& o)
    {
        out.integer(72, 65);
        // Taken from the linetype itself, so it doesn't depend on the 73 that was read.
        out.integer(73, o.numDashes());
        out.real(40, o.patternLength_);
        for (const auto& dash : o.dashes_) {
            out.real(49, dash.length);
            // R12 gets the lengths alone; the groups of complex elements are skipped.
            if (out.isR12())
                continue;
            // A dash read with a 74 has it among its kept groups, and a second one must not be
            // written. A dash without it, such as one read from a file that gives only lengths,
            // gets 74 = 0 to mark it as plain.
            const bool hasType = std::any_of(dash.complexElement.begin(), dash.complexElement.end(),
                                             [](const ZcDbTag& t) { return t.code == 74; });
            if (!hasType)
                out.integer(74, 0);
            for (const ZcDbTag& t : dash.complexElement)
                out.tag(t.code, t.value);
        }
    }
};

void DxfAccess::addTables(std::vector<DxfClass>& classes)
{
    using C = TableCodecs;
    static const DxfCodec recordCount = makeCodec<ZcDbSymbolTable, C::readRecordCount, C::writeRecordCount>({70});
    // One codec serves the five record classes below, since the name lives in their common base.
    static const DxfCodec name = makeCodec<ZcDbSymbolTableRecord, C::readName, C::writeName>({2});
    static const DxfCodec layerColor = makeCodec<ZcDbLayerTableRecord, C::readLayerColor, C::writeLayerColor>({62, 420});
    static const DxfCodec dashes = makeCodec<ZcDbLinetypeTableRecord, C::readDashes, C::writeDashes>({72, 73, 40, 49});

    // Every kind of table has the same head; its name comes before its handle.
    const std::vector<DxfField> tableRows = {
        field(kDxfLeadPart, 2, DxfKind::kString, at<&ZcDbSymbolTable::dxfName_>),
        codec(0, recordCount),
    };
    // No maker is given: the same "TABLE" stands for six classes, and the name of the table
    // decides which one makeDxfTable builds.
    classes.push_back({"TABLE", descOf<ZcDbSymbolTable>, {"AcDbSymbolTable"}, tableRows, nullptr, false});
    for (const TableKind& kind : kTableKinds)
        classes.push_back({"TABLE", kind.cls, {"AcDbSymbolTable"}, tableRows, nullptr, false});

    // The off state has no row of its own; it travels as the sign of 62 in the colour codec.
    classes.push_back({"LAYER", descOf<ZcDbLayerTableRecord>, {"AcDbSymbolTableRecord", "AcDbLayerTableRecord"}, {
        codec(1, name),
        field(1, 70, DxfKind::kInt16, at<&ZcDbSymbolTableRecord::flags_>),
        codec(1, layerColor),
        field(1, 6, DxfKind::kName, at<&ZcDbLayerTableRecord::linetype_>),
        optional(1, 370, DxfKind::kInt16, at<&ZcDbLayerTableRecord::lineWeight_>, -3),
    }, make<ZcDbLayerTableRecord>, false});
    // Length and dashes share one codec because 72, 73, 40 and 49 go out as one run. Code 40 is
    // the pattern length here but the text size in STYLE: a code has meaning only within its
    // class.
    classes.push_back({"LTYPE", descOf<ZcDbLinetypeTableRecord>, {"AcDbSymbolTableRecord", "AcDbLinetypeTableRecord"}, {
        codec(1, name),
        field(1, 70, DxfKind::kInt16, at<&ZcDbSymbolTableRecord::flags_>),
        field(1, 3, DxfKind::kString, at<&ZcDbLinetypeTableRecord::comments_>),
        codec(1, dashes),
    }, make<ZcDbLinetypeTableRecord>, false});
    classes.push_back({"STYLE", descOf<ZcDbTextStyleTableRecord>, {"AcDbSymbolTableRecord", "AcDbTextStyleTableRecord"}, {
        codec(1, name),
        field(1, 70, DxfKind::kInt16, at<&ZcDbSymbolTableRecord::flags_>),
        field(1, 40, DxfKind::kDouble, at<&ZcDbTextStyleTableRecord::textSize_>),
        field(1, 41, DxfKind::kDouble, at<&ZcDbTextStyleTableRecord::xScale_>),
        field(1, 50, DxfKind::kAngle, at<&ZcDbTextStyleTableRecord::oblique_>),
        field(1, 71, DxfKind::kInt16, at<&ZcDbTextStyleTableRecord::generation_>),
        field(1, 42, DxfKind::kDouble, at<&ZcDbTextStyleTableRecord::priorSize_>),
        field(1, 3, DxfKind::kString, at<&ZcDbTextStyleTableRecord::fileName_>),
        field(1, 4, DxfKind::kString, at<&ZcDbTextStyleTableRecord::bigFontFileName_>),
    }, make<ZcDbTextStyleTableRecord>, false});
    classes.push_back({"APPID", descOf<ZcDbRegAppTableRecord>, {"AcDbSymbolTableRecord", "AcDbRegAppTableRecord"}, {
        codec(1, name),
        field(1, 70, DxfKind::kInt16, at<&ZcDbSymbolTableRecord::flags_>),
    }, make<ZcDbRegAppTableRecord>, false});
    // Unlike the other four records, this one has no row for the flags (70).
    classes.push_back({"BLOCK_RECORD", descOf<ZcDbBlockTableRecord>, {"AcDbSymbolTableRecord", "AcDbBlockTableRecord"}, {
        codec(1, name),
        field(1, 340, DxfKind::kHandle, at<&ZcDbBlockTableRecord::layout_>),
    }, make<ZcDbBlockTableRecord>, false});
}
