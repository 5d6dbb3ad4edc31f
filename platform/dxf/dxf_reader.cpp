/*
 * Reads the text of an ASCII DXF drawing into an empty database. readFileText loads the bytes;
 * readInto finds the version, turns the text of older files into UTF-8 and runs SectionReader,
 * which gives each section to its own method. readDxfObject builds the objects and addReadObject
 * places them, while the methods here settle owners, order and table membership. Block names and
 * handles may point ahead, so they wait for finish, which also adds the basics a file may lack. A
 * failed check ends the read with an exception that readInto returns as an Error; a warning lets
 * it go on.
 */
#include "platform/dxf/dxf_reader.h"

#include <cerrno>
#include <filesystem>
#include <set>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/carried_object.h"
#include "platform/db/dictionary.h"
#include "platform/db/layer_table.h"
#include "platform/db/leader.h"
#include "platform/db/linetype_table.h"
#include "platform/db/object_pointer.h"
#include "platform/db/regapp_table.h"
#include "platform/db/text_style_table.h"
#include "platform/dxf/codepage.h"
#include "platform/dxf/object_io.h"
#include "platform/sys/printable_input.h"

namespace {

struct VersionName {
    const char* name;
    ZcDbDwgVersion version;
};

// Several file versions share one value: AC1012, AC1014 and AC1015 are all treated as R2000.
constexpr VersionName kVersions[] = {
    {"AC1009", ZcDbDwgVersion::kR12},   {"AC1012", ZcDbDwgVersion::kR2000},
    {"AC1014", ZcDbDwgVersion::kR2000}, {"AC1015", ZcDbDwgVersion::kR2000},
    {"AC1018", ZcDbDwgVersion::kR2004}, {"AC1021", ZcDbDwgVersion::kR2007},
    {"AC1024", ZcDbDwgVersion::kR2010}, {"AC1027", ZcDbDwgVersion::kR2013},
    {"AC1032", ZcDbDwgVersion::kR2018},
};

// The value of a header variable found by a plain text search (before tags are scanned).
std::string headerValue(std::string_view text, std::string_view variable)
{
    // Runs on the raw text, because the version and code page must be known before the text can be
    // decoded and split into groups. A name first found beyond the first million bytes counts as
    // absent.
    const std::size_t at = text.find(variable);
    if (at == std::string_view::npos || at > 1'000'000)
        return {};
    // Three lines are all that is needed, so a short piece is copied instead of the whole text.
    std::istringstream lines(std::string(text.substr(at, 200)));
    std::string line;
    std::getline(lines, line);  // the variable
    std::getline(lines, line);  // its group code
    std::getline(lines, line);
    // Files with CR LF line ends leave the CR on the line; without this, "AC1015" would not
    // compare equal in versionOf.
    while (!line.empty() && (line.back() == '\r' || line.back() == ' '))
        line.pop_back();
    return line;
}

ZcDbDwgVersion versionOf(const std::string& acadver)
{
    for (const VersionName& v : kVersions)
        if (acadver == v.name)
            return v.version;
    // A file without a version counts as R12, and an unknown name as R2018, so that its text is
    // taken as UTF-8.
    return acadver.empty() ? ZcDbDwgVersion::kR12 : ZcDbDwgVersion::kR2018;
}

// Walks through the file once and fills db_. The methods share one position in reader_: a group
// that was only peeked at is left for the next method, one taken with next is gone. Pending block
// names and handle references gather in in_ until finish, so an instance serves for one file.
class SectionReader {
public:
    SectionReader(DxfTagReader& reader, ZcDbDatabase& db) : reader_(reader), db_(db), in_(reader, db) {}

    void readFile();

private:
    // The next group, which must have the code (comments skipped); consumed, or left for the
    // schema to read.
    DxfTag expect(int code, std::string_view what);
    DxfTag peekExpect(int code, std::string_view what);
    void readSection(const std::string& name);
    void readHeader();
    void readHeaderVariable(const DxfTag& name);
    void readCarriedSection(const std::string& name);
    void readTables();
    void readTable(const DxfTag& start);
    void readBlocks();
    void readBlock(const DxfTag& start);
    ZcDbObjectId recordForBlock(const std::string& name, int line);
    // A warning when the table holds the name spelt otherwise in letter case.
    void warnOfNameSpeltOtherwise(const ZcDbSymbolTable& table, const std::string& name, int line);
    void readEntities(ZcDbObjectId block, std::string_view stop);
    void readObjects();
    void finish();
    void ensureBasics();
    void takeCurrentLayer();
    ZcDbObjectId layoutBlockFor(const DxfReadObject& read) const;

    DxfTagReader& reader_;
    ZcDbDatabase& db_;
    DxfIn in_;
};

// Only the group code is tested here; a caller that needs a certain value compares it itself.
DxfTag SectionReader::expect(int code, std::string_view what)
{
    DxfTag tag = peekExpect(code, what);
    reader_.next(tag);
    return tag;
}

// Returns the next group that is no comment without consuming it. The end of the file or another
// code ends the read, so callers do not test for a missing group.
DxfTag SectionReader::peekExpect(int code, std::string_view what)
{
    const DxfTag* tag = reader_.peek();
    while (tag && tag->code == 999) {
        DxfTag comment;
        reader_.next(comment);
        tag = reader_.peek();
    }
    // fail does not return, so tag can be used without a further test below.
    if (!tag)
        reader_.fail(0, "the file ends early, expected " + std::string(what));
    if (tag->code != code)
        reader_.fail(tag->line, "expected " + std::string(what) + ", found group " +
                                    std::to_string(tag->code) + " " + QuotedInput(tag->value));
    return *tag;
}

// Sections may come in any order, but each only once. The loop ends only at EOF, so finish runs on
// complete files and a truncated one is refused.
void SectionReader::readFile()
{
    // Until a first SECTION is seen, errors say that the file is no DXF drawing at all, not that a
    // section is wrong.
    bool first = true;
    std::set<std::string> sectionsRead;
    while (true) {
        DxfTag tag;
        if (!reader_.next(tag))
            reader_.fail(0, "the file ends without EOF: it is truncated");
        if (tag.code == 999)
            continue;
        if (tag.code != 0)
            reader_.fail(tag.line, first ? "not a DXF drawing: expected group 0 SECTION at the start"
                                         : "expected group 0 (SECTION or EOF), found group " + std::to_string(tag.code));
        if (tag.value == "EOF")
            break;
        if (tag.value != "SECTION")
            reader_.fail(tag.line, (first ? "not a DXF drawing: " : "") +
                                       std::string("expected SECTION or EOF, found ") + QuotedInput(tag.value));
        first = false;
        const DxfTag name = expect(2, "the section name (group 2)");
        // The writer writes each section once: what a second one held would be lost or mixed.
        if (!sectionsRead.insert(std::string(name.value)).second)
            reader_.fail(name.line, "the section " + QuotedInput(name.value) + " is given a second time");
        readSection(std::string(name.value));
    }
    finish();
}

void SectionReader::readSection(const std::string& name)
{
    if (name == "HEADER")
        readHeader();
    else if (name == "TABLES")
        readTables();
    else if (name == "BLOCKS")
        readBlocks();
    else if (name == "ENTITIES")
        readEntities({}, "ENDSEC");
    else if (name == "OBJECTS")
        readObjects();
    else
        readCarriedSection(name);
    // The readers of these four sections stop in front of ENDSEC, which is consumed here.
    // readHeader and readCarriedSection take their own.
    if (name == "ENTITIES" || name == "BLOCKS" || name == "TABLES" || name == "OBJECTS")
        expect(0, "ENDSEC");
}

void SectionReader::readHeader()
{
    // Cleared first, so that the header holds only what the file gives.
    db_.headerTags().clear();
    DxfTag tag;
    bool variableSeen = false;
    while (reader_.next(tag)) {
        if (tag.code == 0) {
            if (tag.value != "ENDSEC")
                reader_.fail(tag.line, "expected ENDSEC at the end of the header, found " + QuotedInput(tag.value));
            return;
        }
        if (tag.code == 999) {
            db_.headerTags().push_back({999, std::string(tag.value)});
            continue;
        }
        // A value belongs to the variable before it.
        if (tag.code != 9 && !variableSeen)
            reader_.fail(tag.line, "expected a header variable (group 9), found group " + std::to_string(tag.code));
        // readHeaderVariable consumes a variable's value, or its whole point, so a group that
        // arrives here is one too many.
        if (tag.code != 9) {
            reader_.warn(tag.line + 1, "group " + std::to_string(tag.code) + " " + QuotedInput(tag.value) +
                                           " belongs to no header variable: dropped");
            continue;
        }
        variableSeen = true;
        readHeaderVariable(tag);
    }
    reader_.fail(0, "the file ends inside the header, expected ENDSEC");
}

// One variable: its name and one value, or one point. Kept only whole, since other readers
// take the group after a value for the next variable's name.
void SectionReader::readHeaderVariable(const DxfTag& name)
{
    const DxfTag* next = reader_.peek();
    // Other readers skip a comment: kept before the variable, it does not part it from its value.
    for (DxfTag comment; next && next->code == 999; next = reader_.peek()) {
        reader_.next(comment);
        db_.headerTags().push_back({999, std::string(comment.value)});
    }
    // The next variable or the end of the section follows at once. That group was only peeked at,
    // so readHeader still gets it.
    if (!next || next->code == 0 || next->code == 9) {
        reader_.warn(name.line + 1, "the header variable " + QuotedInput(name.value) + " has no value: dropped");
        return;
    }
    DxfTag value;
    reader_.next(value);
    // Gathered apart from the header, so that a malformed value leaves no name without a value
    // behind. A point gives two or three groups, a plain value one; none means that keepAsRead has
    // dropped it with a warning.
    ZcDbTags groups;
    in_.keepAsRead(value, groups);
    if (groups.empty())
        return;
    // Tested only after the value is consumed, so that readHeader goes on at the next variable and
    // not at an orphaned value.
    if (!name.value.starts_with('$')) {
        reader_.warn(name.line + 1, "the header variable " + QuotedInput(name.value) +
                                        " does not start with '$': dropped");
        return;
    }
    // $HANDSEED is the next free handle, so the database gets it besides the header. Text that is
    // no handle stays in the header only.
    if (name.value == "$HANDSEED")
        if (const auto h = ZcDbHandle::fromText(groups.front().value))
            db_.setHandseed(*h);
    ZcDbTags& header = db_.headerTags();
    header.push_back({9, std::string(name.value)});
    header.insert(header.end(), groups.begin(), groups.end());
}

// Keeps a section that has no reader of its own as plain tags under its name, and consumes its
// ENDSEC. The section is added to the database only when it is complete.
void SectionReader::readCarriedSection(const std::string& name)
{
    ZcDbDatabase::CarriedSection section{name, {}};
    DxfTag tag;
    while (reader_.next(tag)) {
        if (tag.code == 0 && tag.value == "ENDSEC") {
            db_.carriedSections().push_back(std::move(section));
            return;
        }
        // Either word means that ENDSEC is missing; without this test the sections that follow
        // would be swallowed as data of this one.
        if (tag.code == 0 && (tag.value == "EOF" || tag.value == "SECTION"))
            reader_.fail(tag.line, "expected ENDSEC to end section " + name);
        in_.keepAsRead(tag, section.tags);
    }
    reader_.fail(0, "the file ends inside section " + PrintableInput(name) + ", expected ENDSEC");
}

void SectionReader::readTables()
{
    DxfTag tag;
    while (const DxfTag* next = reader_.peek()) {
        if (next->code == 0 && next->value == "ENDSEC")
            return;
        tag = expect(0, "TABLE");
        if (tag.value != "TABLE")
            reader_.fail(tag.line, "expected TABLE or ENDSEC, found " + QuotedInput(tag.value));
        readTable(tag);
    }
    reader_.fail(0, "the file ends inside the tables, expected ENDSEC");
}

void SectionReader::readTable(const DxfTag& start)
{
    // The name (group 2) tells the kind of table; the schema then reads it with the rest.
    const std::string name(peekExpect(2, "the table name (group 2)").value);
    // A second table of a kind would be lost at saving, with everything that refers to it.
    for (const ZcDbObjectId& id : db_.symbolTableIds())
        if (ZcDbSymbolTable::cast(id.slot()->object.get())->dxfName() == name)
            reader_.fail(start.line, "the table " + QuotedInput(name) + " is given a second time");
    // The table goes into the database before its records are read, since each record takes the
    // table's id as its owner and is added through symbols.
    DxfReadObject read = readDxfObject(in_, makeDxfTable(name), start.line);
    const ZcDbObjectId tableId = addReadObject(in_, read);
    db_.addSymbolTable(tableId);
    // Taken straight from its slot without opening it, so there is nothing to close on the way
    // out.
    auto* symbols = ZcDbSymbolTable::cast(tableId.slot()->object.get());
    DxfTag tag;
    while (true) {
        tag = expect(0, "a table record or ENDTAB");
        if (tag.value == "ENDTAB")
            return;
        // A table holds records of its own type only: a layer in the block table would be
        // taken for a block.
        if (tag.value != name)
            reader_.fail(tag.line, "expected a record of table " + PrintableInput(name) + ", found " + QuotedInput(tag.value));
        DxfReadObject record = readDxfObject(in_, tag.value, DxfCarriedKind::kRecord, tag.line);
        // A matching name is not enough: the object has to be a table record, since it is used as
        // one below.
        const auto* read = ZcDbSymbolTableRecord::cast(record.object.get());
        if (!read)
            reader_.fail(tag.line, "expected a record of table " + PrintableInput(name) + ", found " + QuotedInput(tag.value));
        // Records are found by name: a nameless one (a block's, say) would lose what it holds.
        if (read->getName().empty())
            reader_.fail(tag.line, "a record of table " + PrintableInput(name) + " has no name (group 2)");
        record.owner = tableId;
        // Has to come before addExisting; afterwards the lookup could find the new record itself
        // and see no difference in spelling.
        warnOfNameSpeltOtherwise(*symbols, read->getName(), tag.line);
        symbols->addExisting(addReadObject(in_, record));
    }
}

void SectionReader::readBlocks()
{
    while (const DxfTag* next = reader_.peek()) {
        if (next->code == 0 && next->value == "ENDSEC")
            return;
        const DxfTag tag = expect(0, "BLOCK");
        if (tag.value != "BLOCK")
            reader_.fail(tag.line, "expected BLOCK or ENDSEC, found " + QuotedInput(tag.value));
        readBlock(tag);
    }
    reader_.fail(0, "the file ends inside the blocks, expected ENDSEC");
}

// The block table open for write; an R12 file has none, so it is made then.
ZcDbBlockTable* blockTableForWrite(ZcDbDatabase& db)
{
    if (db.blockTableId().isNull()) {
        ZcDbObjectId id;
        auto* created = new ZcDbBlockTable;
        db.addZcDbObject(id, created);
        created->close();
        db.addSymbolTable(id);
    }
    // The caller closes the table. nullptr means that it could not be opened for write.
    ZcDbBlockTable* table = nullptr;
    return db.getBlockTable(table, ZcDb::kForWrite) == Zcad::eOk ? table : nullptr;
}

// A new record of the name, for a BLOCK that has none (R12 files have no block records).
ZcDbObjectId addBlockRecord(ZcDbDatabase& db, ZcDbBlockTable& table, const std::string& name)
{
    // The caller passes the table already open for write, so the record is added through it and
    // the table is not opened a second time. The record itself is closed again when its id is
    // returned.
    auto* record = new ZcDbBlockTableRecord;
    ZcDbObjectId recordId;
    record->setName(name);
    db.addZcDbObject(recordId, record);
    record->setOwnerId(table.objectId());
    record->close();
    table.addExisting(recordId);
    return recordId;
}

// Looks a block up by name. With create a missing record is made; without it the answer is a null
// id, which finish reports as an undefined block. A null id also comes back when the table cannot
// be opened.
ZcDbObjectId blockRecordNamed(ZcDbDatabase& db, const std::string& name, bool create)
{
    ZcDbBlockTable* table = blockTableForWrite(db);
    if (!table)
        return {};
    ZcDbObjectId id;
    if (table->getAt(name, id) != Zcad::eOk && create)
        id = addBlockRecord(db, *table, name);
    table->close();
    return id;
}

// The id must belong to a table record that is already loaded, since the result of the cast is
// used as it is.
const std::string& recordName(ZcDbObjectId id)
{
    return ZcDbSymbolTableRecord::cast(id.slot()->object.get())->getName();
}

void SectionReader::warnOfNameSpeltOtherwise(const ZcDbSymbolTable& table, const std::string& name,
                                             int line)
{
    ZcDbObjectId other;
    // With "WALLS" in the table, reading "Walls" gives a warning, while a name not yet there or
    // spelt the same gives none.
    if (table.getAt(name, other, true) != Zcad::eOk || recordName(other) == name)
        return;
    reader_.warn(line, "the " + PrintableInput(table.dxfName()) + " names " + QuotedInput(recordName(other)) +
                           " and " + QuotedInput(name) +
                           " differ only in letter case: both are kept as read, though other programs may "
                           "take them for one");
}

// The record a BLOCK fills: the one of its name, found without regard to case as references
// find it, unless that one has its BLOCK already. An R12 file has no records, and blocks whose
// names differ only in case each get one of their own.
ZcDbObjectId SectionReader::recordForBlock(const std::string& name, int line)
{
    ZcDbBlockTable* table = blockTableForWrite(db_);
    if (!table)
        return {};
    ZcDbObjectId id;
    table->getAt(name, id);
    // Filled means found under another spelling and with its BLOCK already read. In an R12 file,
    // "Door" makes a record and a later "DOOR" finds it filled, so it gets its own. When the
    // tables gave a record "DOOR" that has no BLOCK yet, the block "Door" fills that one.
    const bool filled = !id.isNull() && recordName(id) != name &&
                        !ZcDbBlockTableRecord::cast(id.slot()->object.get())->blockBeginId().isNull();
    if (id.isNull() || filled) {
        warnOfNameSpeltOtherwise(*table, name, line);
        id = addBlockRecord(db_, *table, name);
    }
    table->close();
    return id;
}

void SectionReader::readBlock(const DxfTag& start)
{
    // Reset for each block, so that a BLOCK that leaves out its path or comments does not inherit
    // those of the block before.
    in_.blockHeader = {};
    // Reading the BLOCK entity leaves the name, flags, origin and texts in in_.blockHeader,
    // because they belong to the block's record and not to the entity.
    DxfReadObject begin = readDxfObject(in_, "BLOCK", DxfCarriedKind::kEntity, start.line);
    const DxfIn::BlockHeader& header = in_.blockHeader;
    if (header.name.empty())
        reader_.fail(start.line, "expected the block's name (group 2) in BLOCK");
    static_cast<ZcDbBlockBegin*>(begin.object.get())->setPaperSpaceAsRead(in_.paperSpace);
    const ZcDbObjectId blockId = recordForBlock(header.name, start.line);
    ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForWrite);
    block->setFlags(header.flags);
    block->setOrigin(header.origin);
    block->setPathName(header.pathName);
    block->setComments(header.comments);
    // Closed before the entities are read; from here on the record is reached through its slot.
    block.close();
    begin.owner = blockId;
    auto* record = ZcDbBlockTableRecord::cast(blockId.slot()->object.get());
    // This also marks the record as filled for recordForBlock, should a later BLOCK differ from it
    // only in letter case.
    record->setBlockBeginId(addReadObject(in_, begin));
    readEntities(blockId, "ENDBLK");
    const DxfTag endTag = expect(0, "ENDBLK");
    DxfReadObject end = readDxfObject(in_, "ENDBLK", DxfCarriedKind::kEntity, endTag.line);
    end.owner = blockId;
    record->setBlockEndId(addReadObject(in_, end));
}

ZcDbObjectId SectionReader::layoutBlockFor(const DxfReadObject& read) const
{
    // An entity of the ENTITIES section belongs to model space or the active paper space, whatever
    // else its owner names: another block's entities are written inside its BLOCK.
    if (read.owner.isValid() && (read.owner == db_.modelSpaceId() || read.owner == db_.paperSpaceId()))
        return read.owner;
    // Without such an owner, as in R12 files, the paper-space flag (group 67) of the entity just
    // read decides, and the block's record is made when it is missing.
    return blockRecordNamed(db_, in_.paperSpace ? "*Paper_Space" : "*Model_Space", true);
}

// Reads entities up to the stop word and leaves that word in the reader. fixedBlock is the block
// being filled; it is null for the ENTITIES section, where layoutBlockFor finds the block of each
// entity. ENDSEC and EOF end the loop too, so it cannot run on past its section.
void SectionReader::readEntities(ZcDbObjectId fixedBlock, std::string_view stop)
{
    ZcDbObject* sequenceOwner = nullptr;  // an INSERT or POLYLINE whose parts follow
    while (const DxfTag* next = reader_.peek()) {
        if (next->code != 0)
            reader_.fail(next->line, "expected group 0 starting an entity, found group " + std::to_string(next->code));
        if (next->value == stop || next->value == "ENDSEC" || next->value == "EOF")
            break;
        DxfTag tag;
        reader_.next(tag);
        // Reading an INSERT adds the name of its block to pendingBlockNames. If the count is the
        // same afterwards, the INSERT named no block.
        const std::size_t blockNames = in_.pendingBlockNames.size();
        DxfReadObject read = readDxfObject(in_, tag.value, DxfCarriedKind::kEntity, tag.line);
        ZcDbObject* o = read.object.get();
        if (!ZcDbEntity::cast(o))
            reader_.fail(tag.line, std::string(tag.value) + " is no entity, found among the entities");
        if (ZcDbBlockReference::cast(o) && in_.pendingBlockNames.size() == blockNames)
            reader_.fail(tag.line, "INSERT names no block (group 2)");
        if (const auto* leader = ZcDbLeader::cast(o); leader && leader->numVertices() < 2)
            reader_.fail(tag.line, "LEADER has " + std::to_string(leader->numVertices()) +
                                       " vertices, a leader needs at least two (group 10)");
        // Attributes, vertices and the closing SEQEND belong to the INSERT or POLYLINE before
        // them. Without an open sequence such an entity is placed in the block like others.
        const bool part = ZcDbAttribute::cast(o) || tag.value == "VERTEX" || ZcDbSequenceEnd::cast(o);
        if (part && sequenceOwner) {
            // The owner is set before addReadObject: a part belongs to the object that opened the
            // sequence and is not entered in the block's list.
            read.owner = sequenceOwner->objectId();
            const ZcDbObjectId id = addReadObject(in_, read);
            // A sequence owner is a block reference or a POLYLINE, as the end of the loop sets it.
            // What fails this cast is therefore a POLYLINE, which keeps its parts as a carried
            // entity.
            auto* insert = ZcDbBlockReference::cast(sequenceOwner);
            if (insert && ZcDbAttribute::cast(o))
                insert->appendAttributeFromFile(id);
            else if (insert)
                insert->setSequenceEndId(id);
            else
                static_cast<ZcDbCarriedEntity*>(sequenceOwner)->appendSubEntity(id);
            if (ZcDbSequenceEnd::cast(o))
                sequenceOwner = nullptr;
            continue;
        }
        const ZcDbObjectId blockId = fixedBlock.isNull() ? layoutBlockFor(read) : fixedBlock;
        read.owner = blockId;
        const ZcDbObjectId id = addReadObject(in_, read);
        ZcDbBlockTableRecord::cast(blockId.slot()->object.get())->appendExistingEntity(id);
        // An INSERT or POLYLINE opens a new sequence, and another entity ends the open one even
        // without a SEQEND. So an INSERT without attributes does no harm: the LINE after it resets
        // the owner to null.
        sequenceOwner = ZcDbBlockReference::cast(o) || tag.value == "POLYLINE" ? o : nullptr;
    }
}

void SectionReader::readObjects()
{
    while (const DxfTag* next = reader_.peek()) {
        if (next->code == 0 && next->value == "ENDSEC")
            return;
        const DxfTag tag = expect(0, "an object");
        DxfReadObject read = readDxfObject(in_, tag.value, DxfCarriedKind::kObject, tag.line);
        if (!isObjectsSectionKind(read.object.get()))
            reader_.fail(tag.line, std::string(tag.value) + " does not belong among the objects");
        // By the format's rule the first object of the section is the named-objects dictionary.
        // This has to be worked out before the push_back below, while the order is still empty.
        const bool root = db_.objectOrder().empty() && ZcDbDictionary::cast(read.object.get());
        const ZcDbObjectId id = addReadObject(in_, read);
        if (root)
            db_.setNamedObjectsDictionaryId(id);
        // The order of the file is recorded here, for the objects of this section only.
        db_.objectOrder().push_back(id);
    }
    reader_.fail(0, "the file ends inside the objects, expected ENDSEC");
}

void SectionReader::finish()
{
    // Names are resolved only now because an INSERT may name a block that is defined further on in
    // the file. The pending line is the INSERT's own, so the message points to it and not to the
    // end of the file.
    for (const DxfIn::PendingBlockName& pending : in_.pendingBlockNames) {
        const ZcDbObjectId id = blockRecordNamed(db_, pending.name, false);
        if (id.isNull())
            reader_.fail(pending.line, "the block " + QuotedInput(pending.name) + " is not defined");
        ZcDbBlockReference* insert = nullptr;
        if (zcdbOpenObject(insert, pending.reference->objectId(), ZcDb::kForWrite) == Zcad::eOk) {
            insert->setBlockTableRecord(id);
            insert->close();
        }
    }
    int line = 0;
    std::string handle;
    if (in_.firstDangling(line, handle))
        reader_.fail(line, "expected the handle of an object in the drawing, but no object has handle " + handle);
    ensureBasics();
    // Comes after ensureBasics, because $CLAYER may name layer "0", which may have been made only
    // there.
    takeCurrentLayer();
}

// New entities go on the layer the header names current ($CLAYER), when the drawing has it.
void SectionReader::takeCurrentLayer()
{
    const ZcDbTags& header = db_.headerTags();
    // The value is the group right after the name, as in 9 $CLAYER, 8 Walls. The bound i + 1 keeps
    // that look ahead inside the list.
    for (std::size_t i = 0; i + 1 < header.size(); ++i)
        if (header[i].code == 9 && header[i].value == "$CLAYER" && header[i + 1].code == 8)
            db_.setClayer(header[i + 1].value.c_str());
}

// What a drawing needs besides what the file gave: R12 and minimal files may lack tables, model
// and paper space, layer "0" and the named-objects dictionary.
void SectionReader::ensureBasics()
{
    // Makes a table only when the file gave none. The new table is closed before it is registered,
    // so that later code can open it.
    const auto ensureTable = [&](ZcDbObjectId existing, auto make) {
        if (!existing.isNull())
            return;
        ZcDbObjectId id;
        auto* table = make();
        db_.addZcDbObject(id, table);
        table->close();
        db_.addSymbolTable(id);
    };
    ensureTable(db_.linetypeTableId(), [] { return new ZcDbLinetypeTable; });
    ensureTable(db_.layerTableId(), [] { return new ZcDbLayerTable; });
    ensureTable(db_.textStyleTableId(), [] { return new ZcDbTextStyleTable; });
    ensureTable(db_.regAppTableId(), [] { return new ZcDbRegAppTable; });
    // No ensureTable call is needed for blocks: this lookup makes a missing block table before it
    // adds the record.
    blockRecordNamed(db_, "*Model_Space", true);
    blockRecordNamed(db_, "*Paper_Space", true);
    ZcDbLayerTable* layers = nullptr;
    if (db_.getLayerTable(layers, ZcDb::kForWrite) == Zcad::eOk) {
        if (!layers->has("0")) {
            auto* zero = new ZcDbLayerTableRecord;
            zero->setName("0");
            // The layer table takes the layer over only when add succeeds; otherwise it still
            // belongs to this method and is deleted.
            if (layers->add(zero) == Zcad::eOk)
                zero->close();
            else
                delete zero;
        }
        layers->close();
    }
    // Has to come before the group dictionary, which is entered in this one.
    if (db_.namedObjectsDictionaryId().isNull()) {
        ZcDbObjectId id;
        auto* root = new ZcDbDictionary;
        db_.addZcDbObject(id, root);
        root->close();
        db_.setNamedObjectsDictionaryId(id);
    }
    if (db_.groupDictionaryId().isNull()) {
        ZcDbDictionary* root = nullptr;
        if (db_.getNamedObjectsDictionary(root, ZcDb::kForWrite) == Zcad::eOk) {
            auto* groups = new ZcDbDictionary;
            ZcDbObjectId id;
            // As with layer "0", a dictionary that could not be entered is deleted here, since
            // nothing else owns it.
            if (root->setAt("ACAD_GROUP", groups, id) == Zcad::eOk)
                groups->close();
            else
                delete groups;
            root->close();
        }
    }
}

// Reads the drawing's text into an empty database; the error when it is no drawing we read.
Error readInto(ZcDbDatabase& db, std::string text, const std::string& fileName,
               const ReadProgress& progress = {})
{
    // Searching backwards from position 0 tests only the start of the text. The text of a binary
    // file could not be split into lines of groups.
    if (text.rfind("AutoCAD Binary DXF", 0) == 0)
        return Error(fileName, 1, "binary DXF is not supported, expected an ASCII DXF drawing");
    const std::string acadver = headerValue(text, "$ACADVER");
    const ZcDbDwgVersion version = versionOf(acadver);
    // Files before R2007 hold code-page text. It is converted as a whole before it is split into
    // groups, so all later steps work on UTF-8.
    if (version < ZcDbDwgVersion::kR2007)
        text = decodeLegacyText(text, headerValue(text, "$DWGCODEPAGE"));
    db.setVersion(version);
    try {
        DxfTagReader reader(text, fileName, progress,
                            [&db](const Error& warning) { db.addReadWarning(warning.text()); });
        SectionReader sections(reader, db);
        sections.readFile();
    } catch (const DxfReadError& e) {
        // The database keeps what was read up to the error, so the caller has to discard it;
        // readDxfText does so.
        return e.error;
    }
    return {};
}

// The file's whole text, or why it cannot be read.
Expected<std::string> readFileText(const std::string& path)
{
    const auto failed = [&path](const std::string& reason) { return Error(path, 0, reason); };
    std::error_code ec;
    // On some systems opening a folder succeeds and only reading it fails, so it is ruled out
    // first to give a clear message.
    if (std::filesystem::is_directory(path, ec))
        return failed("is a folder, not a drawing file");
    // Cleared so that a value left by an earlier call is not given as the reason. When the failed
    // open sets none, the message goes without one.
    errno = 0;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return failed("cannot open the file for reading" +
                      (errno != 0 ? ": " + std::generic_category().message(errno) : std::string()));
    std::string text;
    if (std::filesystem::is_regular_file(path, ec)) {
        // Sized at once, so the text takes no more room than the file.
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (ec)
            return failed("cannot read the file's size: " + ec.message());
        text.resize(static_cast<std::size_t>(size));
        file.read(text.data(), static_cast<std::streamsize>(text.size()));
        // Cut to what was really read, in case the file became shorter after its size was taken.
        text.resize(static_cast<std::size_t>(file.gcount()));
    } else {
        // A pipe has no size: read it to its end.
        std::ostringstream read;
        read << file.rdbuf();
        text = std::move(read).str();
    }
    // Tests bad and not fail, because a read that comes up short at the end of the file sets the
    // fail bit without a device error.
    if (file.bad())
        return failed("reading the file failed");
    return text;
}

}  // namespace

Expected<std::unique_ptr<ZcDbDatabase>> readDxfText(std::string text, const std::string& fileName,
                                                    const ReadProgress& progress)
{
    auto db = std::make_unique<ZcDbDatabase>(false);
    // On an error the half-filled database is destroyed on return, so the caller gets either a
    // whole drawing or the reason.
    if (Error error = readInto(*db, std::move(text), fileName, progress); error.failed())
        return error;
    return db;
}

Expected<std::unique_ptr<ZcDbDatabase>> readDxfFile(const std::string& path, const ReadProgress& progress)
{
    Expected<std::string> text = readFileText(path);
    if (!text.ok())
        return text.error();
    return readDxfText(std::move(*text), path, progress);
}

Zcad::ErrorStatus ZcDbDatabase::readDwgFile(const std::string& fileName)
{
    // Objects already present would mix with the file's and could share handles with them, so only
    // an empty database is filled.
    if (!slots().empty())
        return Zcad::eInvalidInput;
    Expected<std::string> text = readFileText(fileName);
    // A status has no room for the reason, so whether the path exists decides between the two
    // codes.
    if (!text.ok())
        return std::filesystem::exists(fileName) ? Zcad::eFileAccessErr : Zcad::eFileNotFound;
    // Whatever goes wrong in the reading itself becomes eBadDxfFile; its line and message are
    // available only through readDxfText and readDxfFile.
    return readInto(*this, std::move(*text), fileName).failed() ? Zcad::eBadDxfFile : Zcad::eOk;
}
