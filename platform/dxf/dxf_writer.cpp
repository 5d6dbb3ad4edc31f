/*
 * Turns a drawing database into DXF text, either in memory or through a safe save to disk. Both
 * public writers go through writeDxfStream, which first asks refusal whether the drawing can be
 * written at all and only then builds a DrawingWriter. That class emits the sections in a fixed
 * order through one shared DxfOut, whose recorded problem is reported at the end. The groups of a
 * single object are left to writeDxfObject; the code here decides which objects go out, where and
 * in what order. R12 drawings take a shorter path, without block records, objects or carried
 * sections.
 */
#include "platform/dxf/dxf_writer.h"

#include <algorithm>
#include <sstream>
#include <unordered_set>

#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/carried_object.h"
#include "platform/db/group.h"
#include "platform/db/hatch.h"
#include "platform/db/leader.h"
#include "platform/db/mtext.h"
#include "platform/db/polyline.h"
#include "platform/db/sortents_table.h"
#include "platform/db/xrecord.h"
#include "platform/dxf/object_io.h"
#include "platform/sys/safe_save.h"

namespace {

// Null stands for an invalid id and an erased one alike, so callers skip both with one test.
const ZcDbObject* objectOf(ZcDbObjectId id)
{
    return id.isValid() && !id.isErased() ? id.slot()->object.get() : nullptr;
}

// Why the drawing cannot be written at all; no failure when it can.
Error refusal(const ZcDbDatabase& db)
{
    for (const ZcDbObjectSlot& slot : db.slots()) {
        const ZcDbObject* o = slot.object.get();
        if (!o || o->isErased())
            continue;
        // Leaders are checked whatever the version; the version's own limits come after the loop.
        if (const auto* leader = ZcDbLeader::cast(o); leader && leader->numVertices() < 2)
            return Error("LEADER " + o->handle().text() + " has " + std::to_string(leader->numVertices()) +
                         " vertex; a drawing file needs at least two");
    }
    return dxfVersionRefusal(db);
}

// The value of a header variable as the file gave it; empty when it gave none.
std::string headerValue(const ZcDbDatabase& db, std::string_view name)
{
    const ZcDbTags& header = db.headerTags();
    // A variable is a group 9 with its name, then its value. The bound i + 1 < size keeps the
    // value inside the list, also when a name comes last or the list is empty.
    for (std::size_t i = 0; i + 1 < header.size(); ++i)
        if (header[i].code == 9 && header[i].value == name)
            return header[i + 1].value;
    return {};
}

std::string codePageOf(const ZcDbDatabase& db)
{
    const std::string codePage = headerValue(db, "$DWGCODEPAGE");
    return codePage.empty() ? "ANSI_1252" : codePage;
}

// Reading an R12 file makes the block records and dictionaries it cannot hold, with handles
// from the seed. The seed written counts only the handles the file holds, so that a drawing
// read from R12 and written again gives the same file.
ZcDbHandle r12Handseed(const ZcDbDatabase& db)
{
    // For example, a $HANDSEED of 20 and a highest counted handle of 2F give 30, all hexadecimal.
    // With 50 in the header the result stays 50, as it never falls below the value read.
    const auto read = ZcDbHandle::fromText(headerValue(db, "$HANDSEED"));
    std::uint64_t seed = read ? read->value() : 1;
    for (const ZcDbObjectSlot& slot : db.slots()) {
        const ZcDbObject* o = slot.object.get();
        if (!o || o->isErased() || ZcDbBlockTable::cast(o) || ZcDbBlockTableRecord::cast(o) ||
            isObjectsSectionKind(o))
            continue;
        seed = std::max(seed, o->handle().value() + 1);
    }
    return ZcDbHandle(seed);
}

class DrawingWriter {
public:
    DrawingWriter(const ZcDbDatabase& db, std::ostream& stream)
        : db_(db), out_(stream, db.version(), codePageOf(db)) {}

    Error write();

private:
    void section(const char* name) { out_.tag(0, "SECTION"); out_.tag(2, name); }
    void endSection() { out_.tag(0, "ENDSEC"); }
    void header();
    void carriedSection(const ZcDbDatabase::CarriedSection& s);
    void tables();
    void table(const ZcDbSymbolTable* table);
    void blocks();
    void entity(const ZcDbEntity* e);
    void entitiesOf(ZcDbObjectId blockId);
    void objects();
    void object(const ZcDbObject* o);

    const ZcDbDatabase& db_;
    DxfOut out_;
    // The objects already put in OBJECTS. The three passes of objects() overlap and rely on this
    // set to write each object once.
    std::unordered_set<const ZcDbObject*> written_;
};

Error DrawingWriter::write()
{
    // The order of the calls is the order of the sections, with CLASSES ahead of TABLES and the
    // other carried sections after OBJECTS. The section methods return nothing and don't stop on a
    // problem, so problem() is read once, after the flush.
    header();
    for (const auto& s : db_.carriedSections())
        if (s.name == "CLASSES" && !out_.isR12())
            carriedSection(s);
    tables();
    blocks();
    section("ENTITIES");
    entitiesOf(db_.modelSpaceId());
    entitiesOf(db_.paperSpaceId());
    endSection();
    if (!out_.isR12())
        objects();
    for (const auto& s : db_.carriedSections())
        if (s.name != "CLASSES" && !out_.isR12())
            carriedSection(s);
    out_.tag(0, "EOF");
    out_.flush();
    return out_.problem().empty() ? Error() : Error(out_.problem());
}

void DrawingWriter::header()
{
    section("HEADER");
    out_.tag(9, "$ACADVER");
    out_.tag(1, dxfVersionName(db_.version()));
    bool skipping = false;
    std::string_view variable;
    bool currentLayerWritten = false;
    for (const ZcDbTag& t : db_.headerTags()) {
        if (t.code == 9) {
            variable = t.value;
            // Decided anew at each group 9, so it covers a name and the values after it: "9
            // $HANDSEED" and its group 5 are both dropped, and the next name ends the skipping.
            // Copied as read, these variables could contradict the version and seed that this
            // method writes itself.
            skipping = t.value == "$ACADVER" || t.value == "$HANDSEED" || t.value == "$HANDLING";
        }
        if (skipping)
            continue;
        // The current layer is the database's, which may have changed since the drawing was read.
        const bool currentLayer = t.code == 8 && variable == "$CLAYER";
        out_.tag(t.code, currentLayer ? db_.clayer().str() : t.value);
        currentLayerWritten = currentLayerWritten || currentLayer;
    }
    // A header without $CLAYER gets one only when the current layer is not "0", so a drawing still
    // on layer 0 keeps the header it came with.
    if (!currentLayerWritten && db_.clayer().str() != "0") {
        out_.tag(9, "$CLAYER");
        out_.tag(8, db_.clayer().str());
    }
    if (out_.isR12()) {
        out_.tag(9, "$HANDLING");
        out_.integer(70, 1);
    }
    out_.tag(9, "$HANDSEED");
    out_.handle(5, out_.isR12() ? r12Handseed(db_) : db_.handseed());
    endSection();
}

void DrawingWriter::carriedSection(const ZcDbDatabase::CarriedSection& s)
{
    section(s.name.c_str());
    for (const ZcDbTag& t : s.tags)
        out_.tag(t.code, t.value);
    endSection();
}

void DrawingWriter::tables()
{
    section("TABLES");
    // R12 has no BLOCK_RECORD table; its blocks appear in BLOCKS alone.
    for (const ZcDbObjectId& id : db_.symbolTableIds())
        if (const auto* t = ZcDbSymbolTable::cast(objectOf(id)))
            if (!(out_.isR12() && t->dxfName() == "BLOCK_RECORD"))
                table(t);
    endSection();
}

void DrawingWriter::table(const ZcDbSymbolTable* t)
{
    // The table's own groups open it, and its records must follow before ENDTAB closes it.
    writeDxfObject(out_, t);
    for (const ZcDbObjectId& id : t->recordIds())
        if (const ZcDbObject* r = objectOf(id))
            writeDxfObject(out_, r);
    out_.tag(0, "ENDTAB");
}

void DrawingWriter::blocks()
{
    section("BLOCKS");
    ZcDbBlockTable* table = nullptr;
    if (db_.getBlockTable(table, ZcDb::kForRead) == Zcad::eOk) {
        // The ids are copied so that the table can be closed at once; the loop below works without
        // it being open.
        const std::vector<ZcDbObjectId> ids = table->recordIds();
        table->close();
        for (const ZcDbObjectId& id : ids) {
            const auto* block = ZcDbBlockTableRecord::cast(objectOf(id));
            if (!block)
                continue;
            if (const ZcDbObject* begin = objectOf(block->blockBeginId()))
                writeDxfObject(out_, begin);
            // Model space and the active paper space keep their entities in ENTITIES.
            if (id != db_.modelSpaceId() && id != db_.paperSpaceId())
                entitiesOf(id);
            if (const ZcDbObject* end = objectOf(block->blockEndId()))
                writeDxfObject(out_, end);
        }
    }
    endSection();
}

void DrawingWriter::entity(const ZcDbEntity* e)
{
    writeDxfObject(out_, e);
    if (const auto* insert = ZcDbBlockReference::cast(e)) {
        // SEQEND closes a run of attributes. When all of them are erased, nothing was opened and
        // SEQEND is left out too.
        bool any = false;
        for (const ZcDbObjectId& id : insert->attributeIds())
            if (const ZcDbObject* a = objectOf(id)) {
                writeDxfObject(out_, a);
                any = true;
            }
        if (const ZcDbObject* seqend = objectOf(insert->sequenceEndId()); seqend && any)
            writeDxfObject(out_, seqend);
    }
    // Sub-entities are tied to their parent by position alone, so they must come out directly
    // after it.
    if (const auto* carried = ZcDbCarriedEntity::cast(e))
        for (const ZcDbObjectId& id : carried->subEntityIds())
            if (const ZcDbObject* sub = objectOf(id))
                writeDxfObject(out_, sub);
}

void DrawingWriter::entitiesOf(ZcDbObjectId blockId)
{
    const auto* block = ZcDbBlockTableRecord::cast(objectOf(blockId));
    if (!block)
        return;
    for (const ZcDbObjectId& id : block->entityIds())
        if (const auto* e = ZcDbEntity::cast(objectOf(id)))
            entity(e);
}

void DrawingWriter::object(const ZcDbObject* o)
{
    // The kind test comes first, so only objects that belong in OBJECTS enter the set; insert
    // reports false on a second visit, which ends the call.
    if (!o || !isObjectsSectionKind(o) || !written_.insert(o).second)
        return;
    writeDxfObject(out_, o);
}

void DrawingWriter::objects()
{
    // The format wants the named objects dictionary first. Then come the objects in the recorded
    // order, and last those that order doesn't list. With the order D, X and the slots D, N, X the
    // result is D, X, N.
    section("OBJECTS");
    object(objectOf(db_.namedObjectsDictionaryId()));
    for (const ZcDbObjectId& id : db_.objectOrder())
        object(objectOf(id));
    for (const ZcDbObjectSlot& slot : db_.slots())
        if (slot.object && !slot.object->isErased())
            object(slot.object.get());
    endSection();
}

// Writes the drawing to the stream; an error when it refuses the drawing. The stream's own
// state tells whether the writing itself failed.
Error writeDxfStream(const ZcDbDatabase& db, std::ostream& stream, const std::string& fileName)
{
    // Refusing before the writer exists leaves the stream untouched. A problem found while writing
    // comes later, when part of the text may already be in the stream. The file name serves only
    // to label the errors.
    if (const Error why = refusal(db); why.failed())
        return Error(fileName, 0, "cannot save: " + why.message());
    DrawingWriter writer(db, stream);
    if (const Error problem = writer.write(); problem.failed())
        return Error(fileName, 0, "cannot save: " + problem.message());
    return {};
}

}  // namespace

Error dxfVersionRefusal(const ZcDbDatabase& db)
{
    if (db.version() != ZcDbDwgVersion::kR12)
        return {};
    // The first live object of an unsuitable kind ends the search and is named by type and handle.
    // Erased objects don't count, so erasing the offender lifts the refusal.
    for (const ZcDbObjectSlot& slot : db.slots()) {
        const ZcDbObject* o = slot.object.get();
        if (!o || o->isErased())
            continue;
        if (ZcDbPolyline::cast(o) || ZcDbMText::cast(o) || ZcDbHatch::cast(o) || ZcDbLeader::cast(o) ||
            ZcDbGroup::cast(o) || ZcDbXrecord::cast(o) || ZcDbSortentsTable::cast(o))
            return Error("the drawing is R12 (AC1009) and holds a " + std::string(dxfTypeName(o)) + " (" +
                         o->handle().text() + "), which R12 cannot hold");
    }
    return {};
}

Expected<std::string> writeDxfText(const ZcDbDatabase& db, const std::string& fileName)
{
    // The text is built whole in memory; on an error the partial text is dropped with the stream.
    std::ostringstream stream;
    if (Error error = writeDxfStream(db, stream, fileName); error.failed())
        return error;
    return std::move(stream).str();
}

Error writeDxfFile(const ZcDbDatabase& db, const std::string& path)
{
    // Only commit makes the new text take the old file's place, so the early return must stay
    // ahead of it.
    SafeSave file(path);
    if (Error error = writeDxfStream(db, file.stream(), path); error.failed())
        return error;
    if (const Error problem = file.commit(); problem.failed())
        return Error(path, 0, "cannot save: " + problem.message());
    return {};
}
