// The content of a new drawing: what every drawing file needs so that other programs open it.
#include <memory>

#include "platform/db/block_table.h"
#include "platform/db/carried_object.h"
#include "platform/db/database.h"
#include "platform/db/dictionary.h"
#include "platform/db/layer_table.h"
#include "platform/db/linetype_table.h"
#include "platform/db/regapp_table.h"
#include "platform/db/text_style_table.h"

namespace {

ZcDbObjectId addObject(ZcDbDatabase& db, std::unique_ptr<ZcDbObject> object, ZcDbObjectId owner)
{
    ZcDbObjectId id;
    db.addZcDbObject(id, object.get());
    ZcDbObject* o = object.release();
    // The object is still open for write after being added, so its owner is set before it is
    // closed.
    o->setOwnerId(owner);
    o->close();
    return id;
}

void addRecord(ZcDbObjectId tableId, std::unique_ptr<ZcDbSymbolTableRecord> record,
               const char* name)
{
    ZcDbSymbolTable* table = nullptr;
    zcdbOpenObject(table, tableId, ZcDb::kForWrite);
    record->setName(name);
    ZcDbObjectId id;
    // The table takes over the record only on success; a refused record is deleted with its
    // unique_ptr.
    if (table->add(id, record.get()) == Zcad::eOk)
        record.release()->close();
    table->close();
}

std::vector<ZcDbCarriedTag> verbatim(std::initializer_list<ZcDbTag> tags)
{
    // Keeps the tags in the order given, each marked as belonging to no part the program models.
    std::vector<ZcDbCarriedTag> out;
    for (const ZcDbTag& t : tags)
        out.push_back({ZcDbCarriedTag::kUnknownPart, t});
    return out;
}

// A layout object tying a layout name to model or paper space.
ZcDbObjectId addLayout(ZcDbDatabase& db, ZcDbObjectId layoutDict, ZcDbObjectId blockId,
                       const char* name, int order)
{
    auto layout = std::make_unique<ZcDbCarriedObject>("LAYOUT");
    // The order of the tags matters: groups 1, 70 and 76 occur under both 100 markers and belong
    // to the marker before them. The second group 1 carries the layout's name, 71 its order and
    // 330 the handle of its block, so the block must be in the drawing before its layout is made.
    layout->setCarriedTags(verbatim({
        {100, "AcDbPlotSettings"}, {1, ""}, {4, ""}, {6, ""}, {40, "0.0"}, {41, "0.0"},
        {42, "0.0"}, {43, "0.0"}, {44, "0.0"}, {45, "0.0"}, {46, "0.0"}, {47, "0.0"},
        {48, "0.0"}, {49, "0.0"}, {140, "0.0"}, {141, "0.0"}, {142, "1.0"}, {143, "1.0"},
        {70, "688"}, {72, "0"}, {73, "0"}, {74, "5"}, {7, ""}, {75, "16"}, {76, "0"},
        {77, "2"}, {78, "300"}, {147, "1.0"}, {148, "0.0"}, {149, "0.0"},
        {100, "AcDbLayout"}, {1, name}, {70, "1"}, {71, std::to_string(order)},
        {10, "0.0"}, {20, "0.0"}, {11, "420.0"}, {21, "297.0"}, {12, "0.0"}, {22, "0.0"},
        {32, "0.0"}, {14, "0.0"}, {24, "0.0"}, {34, "0.0"}, {15, "420.0"}, {25, "297.0"},
        {35, "0.0"}, {146, "0.0"}, {13, "0.0"}, {23, "0.0"}, {33, "0.0"}, {16, "1.0"},
        {26, "0.0"}, {36, "0.0"}, {17, "0.0"}, {27, "1.0"}, {37, "0.0"}, {76, "0"},
        {330, blockId.handle().text()},
    }));
    const ZcDbObjectId id = addObject(db, std::move(layout), layoutDict);
    ZcDbDictionary* dict = nullptr;
    zcdbOpenObject(dict, layoutDict, ZcDb::kForWrite);
    // A copy is passed because setAt takes the id by reference; the id returned below stays the
    // one addObject gave.
    ZcDbObjectId entry = id;
    dict->setAt(name, id.slot()->object.get(), entry);
    dict->close();
    ZcDbBlockTableRecord* block = nullptr;
    zcdbOpenObject(block, blockId, ZcDb::kForWrite);
    // The other half of the link: the layout names the block in its group 330 and the block holds
    // the layout's id, so the two must be changed together.
    block->setLayoutId(id);
    block->close();
    return id;
}

// Adds an empty block definition under the name and returns its id, which the layouts need later.
ZcDbObjectId addBlock(ZcDbDatabase& db, ZcDbObjectId tableId, const char* name)
{
    ZcDbBlockTable* table = nullptr;
    zcdbOpenObject(table, tableId, ZcDb::kForWrite);
    auto block = std::make_unique<ZcDbBlockTableRecord>();
    block->setName(name);
    ZcDbObjectId id;
    table->add(id, block.get());
    block.release()->close();
    table->close();
    return id;
}

ZcDbObjectId addDictionary(ZcDbDatabase& db, ZcDbObjectId parent, const char* key)
{
    ZcDbDictionary* root = nullptr;
    zcdbOpenObject(root, parent, ZcDb::kForWrite);
    auto dict = std::make_unique<ZcDbDictionary>();
    ZcDbObjectId id;
    // The parent dictionary receives the new one under the key and sets its id; if it refuses, the
    // unique_ptr deletes the new dictionary.
    if (root->setAt(key, dict.get(), id) == Zcad::eOk)
        dict.release()->close();
    root->close();
    return id;
}

}  // namespace

// The order of the steps matters: tables come before their records, the blocks and the root
// dictionary before the layouts, since each step uses ids that earlier ones stored or returned.
void ZcDbDatabase::buildDefaultDrawing()
{
    // Laid out as a file's header would be read: a group 9 with the variable's name, then its
    // value.
    vars_.header = {{9, "$DWGCODEPAGE"}, {3, "ANSI_1252"}, {9, "$INSUNITS"}, {70, "6"},
               {9, "$MEASUREMENT"}, {70, "1"}};
    struct TableKind {
        const char* dxfName;
        // A plain function pointer, so a maker can capture nothing and must return exactly this
        // type. That is why the lambdas that make a derived table spell out their return type.
        std::unique_ptr<ZcDbSymbolTable> (*make)();
    };
    // The order fixes each table's place in the symbol table list, and the code below relies on
    // VPORT being at 0 and DIMSTYLE at 7; a table inserted or moved here must be matched there.
    static const TableKind kTables[] = {
        {"VPORT", [] { return std::make_unique<ZcDbSymbolTable>("VPORT"); }},
        {"LTYPE", []() -> std::unique_ptr<ZcDbSymbolTable> { return std::make_unique<ZcDbLinetypeTable>(); }},
        {"LAYER", []() -> std::unique_ptr<ZcDbSymbolTable> { return std::make_unique<ZcDbLayerTable>(); }},
        {"STYLE", []() -> std::unique_ptr<ZcDbSymbolTable> { return std::make_unique<ZcDbTextStyleTable>(); }},
        {"VIEW", [] { return std::make_unique<ZcDbSymbolTable>("VIEW"); }},
        {"UCS", [] { return std::make_unique<ZcDbSymbolTable>("UCS"); }},
        {"APPID", []() -> std::unique_ptr<ZcDbSymbolTable> { return std::make_unique<ZcDbRegAppTable>(); }},
        {"DIMSTYLE", [] { return std::make_unique<ZcDbSymbolTable>("DIMSTYLE"); }},
        {"BLOCK_RECORD", []() -> std::unique_ptr<ZcDbSymbolTable> { return std::make_unique<ZcDbBlockTable>(); }},
    };
    // Each table is added to the drawing first, because addSymbolTable looks at the object in the
    // slot. In a new database the nine tables take handles 1 to 9 in this order, and the modelled
    // ones are remembered by kind for the steps below.
    for (const TableKind& kind : kTables)
        addSymbolTable(addObject(*this, kind.make(), {}));

    // This record and the DIMSTYLE one are made of raw tags. The name stands both in group 2 and
    // in the call to addRecord, so the two must be kept the same.
    auto vport = std::make_unique<ZcDbCarriedRecord>("VPORT");
    vport->setCarriedTags(verbatim({{100, "AcDbSymbolTableRecord"}, {100, "AcDbViewportTableRecord"},
                                    {2, "*Active"}, {70, "0"}, {12, "0.0"}, {22, "0.0"},
                                    {40, "1000.0"}, {41, "1.34"}}));
    addRecord(vars_.symbolTables[0], std::move(vport), "*Active");
    auto dimstyle = std::make_unique<ZcDbCarriedRecord>("DIMSTYLE");
    dimstyle->setCarriedTags(verbatim({{100, "AcDbSymbolTableRecord"},
                                       {100, "AcDbDimStyleTableRecord"}, {2, "Standard"},
                                       {70, "0"}}));
    addRecord(vars_.symbolTables[7], std::move(dimstyle), "Standard");

    for (const char* name : {"ByBlock", "ByLayer", "Continuous"}) {
        auto ltype = std::make_unique<ZcDbLinetypeTableRecord>();
        // Compared as a std::string, since comparing the two pointers would not compare the text.
        if (std::string(name) == "Continuous")
            ltype->setComments("Solid line");
        addRecord(vars_.tables.linetype, std::move(ltype), name);
    }
    // Layer "0", like the linetype "ByLayer" and the text style "Standard", is what a new database
    // names as its current setting, so these records must exist under those names.
    addRecord(vars_.tables.layer, std::make_unique<ZcDbLayerTableRecord>(), "0");
    auto style = std::make_unique<ZcDbTextStyleTableRecord>();
    style->setFileName("txt");
    addRecord(vars_.tables.textStyle, std::move(style), "Standard");
    addRecord(vars_.tables.regApp, std::make_unique<ZcDbRegAppTableRecord>(), "ACAD");

    // modelSpaceId and paperSpaceId look the blocks up by exactly these names.
    const ZcDbObjectId model = addBlock(*this, vars_.tables.block, "*Model_Space");
    const ZcDbObjectId paper = addBlock(*this, vars_.tables.block, "*Paper_Space");

    auto root = std::make_unique<ZcDbDictionary>();
    // Stored before the next calls, which open the root dictionary through this id.
    vars_.namedObjects = addObject(*this, std::move(root), {});
    // The key must stay the one groupDictionaryId searches for.
    addDictionary(*this, vars_.namedObjects, "ACAD_GROUP");
    const ZcDbObjectId layouts = addDictionary(*this, vars_.namedObjects, "ACAD_LAYOUT");
    // Model space comes first with order 0 and the paper layout follows with 1.
    addLayout(*this, layouts, model, "Model", 0);
    addLayout(*this, layouts, paper, "Layout1", 1);
}
