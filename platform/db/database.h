#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/db/color.h"
#include "platform/db/error_status.h"
#include "platform/db/interned_name.h"
#include "platform/db/object.h"
#include "platform/db/object_slot.h"
#include "platform/db/tag.h"
#include "platform/db/undo_history.h"

class ZcDbBlockTable;
class ZcDbLayerTable;
class ZcDbLinetypeTable;
class ZcDbTextStyleTable;
class ZcDbRegAppTable;
class ZcDbDictionary;
class ZcDbSymbolTable;

// The DXF versions a drawing can have; the writer keeps the version a drawing was read with.
enum class ZcDbDwgVersion : std::uint8_t { kR12, kR2000, kR2004, kR2007, kR2010, kR2013, kR2018 };
const char* dxfVersionName(ZcDbDwgVersion version);  // "AC1027"

// A drawing: owns every object in it, hands out ids and handles. A default drawing has model and
// paper space, layer "0", the linetypes "ByBlock", "ByLayer" and "Continuous", the text style
// "Standard", the application "ACAD" and the named-objects dictionary with "ACAD_GROUP".
class ZcDbDatabase {
public:
    explicit ZcDbDatabase(bool buildDefaultDrawing = true);
    ~ZcDbDatabase();
    ZcDbDatabase(const ZcDbDatabase&) = delete;
    ZcDbDatabase& operator=(const ZcDbDatabase&) = delete;

    // Takes ownership of a new object and gives it the next handle; the object stays open for
    // write (the caller closes it). On failure the caller keeps the object.
    Zcad::ErrorStatus addZcDbObject(ZcDbObjectId& id, ZcDbObject* object);
    // As above with a handle read from a file (refused when the handle holds an object).
    Zcad::ErrorStatus addZcDbObjectWithHandle(ZcDbObjectId& id, ZcDbObject* object,
                                              ZcDbHandle handle);
    // Gives an object the next free handle and frees the one it had, for a file that gives one
    // handle twice: the object that gives it last keeps it, as other readers take it.
    Zcad::ErrorStatus moveToFreshHandle(ZcDbObjectId id);
    // The id of a handle, nothing (null id) when the handle names no object.
    Zcad::ErrorStatus getObjectId(ZcDbObjectId& id, ZcDbHandle handle) const;
    // The id of a handle that may not be defined yet (files refer forward): creates its slot.
    ZcDbObjectId idForHandle(ZcDbHandle handle);

    ZcDbHandle handseed() const { return ZcDbHandle(vars_.nextHandle); }
    // Never lowers the seed below a handle in use.
    void setHandseed(ZcDbHandle seed);

    Zcad::ErrorStatus getBlockTable(ZcDbBlockTable*& table, ZcDb::OpenMode mode) const;
    Zcad::ErrorStatus getLayerTable(ZcDbLayerTable*& table, ZcDb::OpenMode mode) const;
    Zcad::ErrorStatus getLinetypeTable(ZcDbLinetypeTable*& table, ZcDb::OpenMode mode) const;
    Zcad::ErrorStatus getTextStyleTable(ZcDbTextStyleTable*& table, ZcDb::OpenMode mode) const;
    Zcad::ErrorStatus getRegAppTable(ZcDbRegAppTable*& table, ZcDb::OpenMode mode) const;
    Zcad::ErrorStatus getNamedObjectsDictionary(ZcDbDictionary*& dict, ZcDb::OpenMode mode) const;
    Zcad::ErrorStatus getGroupDictionary(ZcDbDictionary*& dict, ZcDb::OpenMode mode) const;

    ZcDbObjectId blockTableId() const { return vars_.tables.block; }
    ZcDbObjectId layerTableId() const { return vars_.tables.layer; }
    ZcDbObjectId linetypeTableId() const { return vars_.tables.linetype; }
    ZcDbObjectId textStyleTableId() const { return vars_.tables.textStyle; }
    ZcDbObjectId regAppTableId() const { return vars_.tables.regApp; }
    ZcDbObjectId namedObjectsDictionaryId() const { return vars_.namedObjects; }
    ZcDbObjectId groupDictionaryId() const;
    ZcDbObjectId modelSpaceId() const;
    ZcDbObjectId paperSpaceId() const;

    // Every symbol table of the drawing in file order, the ones not modelled included
    // (VPORT, VIEW, UCS, DIMSTYLE …).
    const std::vector<ZcDbObjectId>& symbolTableIds() const { return vars_.symbolTables; }
    // Registers a table read from a file; the five modelled ones are also remembered by kind.
    void addSymbolTable(ZcDbObjectId tableId);
    void setNamedObjectsDictionaryId(ZcDbObjectId id) { vars_.namedObjects = id; }

    // Properties new entities take (setDatabaseDefaults).
    const InternedName& clayer() const { return vars_.clayer; }
    Zcad::ErrorStatus setClayer(const char* layerName);
    const InternedName& celtype() const { return vars_.celtype; }
    void setCeltype(const char* linetypeName) { vars_.celtype = InternedName(linetypeName); }
    const ZcCmColor& cecolor() const { return vars_.cecolor; }
    void setCecolor(const ZcCmColor& c) { vars_.cecolor = c; }
    int celweight() const { return vars_.celweight; }
    void setCelweight(int lw) { vars_.celweight = lw; }
    double celtscale() const { return vars_.celtscale; }
    void setCeltscale(double s) { vars_.celtscale = s; }
    const InternedName& textstyle() const { return vars_.textstyle; }
    void setTextstyle(const char* styleName) { vars_.textstyle = InternedName(styleName); }

    // Header variables as read ($NAME followed by its groups), kept in order; those the database
    // models (handle seed, version, code page) are updated when written.
    ZcDbTags& headerTags() { return vars_.header; }
    const ZcDbTags& headerTags() const { return vars_.header; }
    ZcDbDwgVersion version() const { return vars_.version; }
    void setVersion(ZcDbDwgVersion v) { vars_.version = v; }

    // Sections carried whole (CLASSES, THUMBNAILIMAGE, ACDSDATA …): name and tags.
    struct CarriedSection {
        std::string name;
        ZcDbTags tags;
    };
    std::vector<CarriedSection>& carriedSections() { return sections_; }
    const std::vector<CarriedSection>& carriedSections() const { return sections_; }

    // Objects of the OBJECTS section that no dictionary reaches are kept in file order here.
    std::vector<ZcDbObjectId>& objectOrder() { return vars_.objectOrder; }
    const std::vector<ZcDbObjectId>& objectOrder() const { return vars_.objectOrder; }

    // What reading the drawing's file noticed without refusing it, one line each
    // ("plan.dxf:120: …"), for the host to show.
    const std::vector<std::string>& readWarnings() const { return readWarnings_; }
    void addReadWarning(std::string warning) { readWarnings_.push_back(std::move(warning)); }

    // A unique name for anonymous things ("*U" → "*U7", "*A" → "*A3").
    std::string nextAnonymousName(const std::string& prefix);

    // Fills a new database, made without the default drawing, from a drawing file (platform/dxf
    // reads it). eFileNotFound / eFileAccessErr when the file cannot be read, eBadDxfFile when it
    // is no drawing we read (the database then holds what came before the fault: use it no
    // further), eInvalidInput when the database is not empty.
    Zcad::ErrorStatus readDwgFile(const std::string& fileName);
    // Copies the source drawing's model space in as a new block definition named blockName, its
    // origin the source's insertion base ($INSBASE), leaving the source as it is. The layers,
    // linetypes, text styles, applications and nested blocks the copied entities use come along
    // when this drawing lacks them; everything copied takes fresh handles. eDuplicateRecordName
    // when this drawing already has a block of that name; eSelfReference, with nothing copied,
    // when a block would contain itself.
    Zcad::ErrorStatus insert(ZcDbObjectId& blockId, const std::string& blockName,
                             const ZcDbDatabase& source);
    // Whether insert would refuse the source as the block blockName, since it would contain
    // itself: asked before any change is made.
    static bool insertsItself(const ZcDbDatabase& source, const std::string& blockName);
    // Loads the linetype `name` (case does not matter) from a linetype file. eFileNotFound /
    // eFileAccessErr when the file cannot be read, eBadDxfFile when it is not a linetype file,
    // eKeyNotFound when it lacks the name, eDuplicateRecordName when the drawing already has it.
    Zcad::ErrorStatus loadLineTypeFile(const std::string& name, const std::string& fileName);

    // The changes of the drawing as steps of undo.
    ZcDbUndoHistory& undoHistory() { return *undo_; }
    const ZcDbUndoHistory& undoHistory() const { return *undo_; }

    // Every slot, for readers and writers that walk the whole drawing.
    const std::deque<ZcDbObjectSlot>& slots() const { return slots_; }

private:
    void buildDefaultDrawing();
    ZcDbObjectSlot& newSlot(ZcDbHandle handle);

    struct Tables {
        ZcDbObjectId block, layer, linetype, textStyle, regApp;
        bool operator==(const Tables&) const = default;
    };
    // What the drawing holds beside its objects and may change with them: undo keeps it whole.
    struct Variables {
        std::uint64_t nextHandle = 1;
        Tables tables;
        std::vector<ZcDbObjectId> symbolTables;
        ZcDbObjectId namedObjects;
        std::vector<ZcDbObjectId> objectOrder;
        ZcDbTags header;
        ZcDbDwgVersion version = ZcDbDwgVersion::kR2013;
        std::unordered_map<std::string, int> anonymousCounters;
        InternedName clayer{"0"};
        InternedName celtype{"ByLayer"};
        InternedName textstyle{"Standard"};
        ZcCmColor cecolor;
        int celweight = -1;
        double celtscale = 1.0;
        bool operator==(const Variables&) const = default;
    };
    friend class ZcDbUndoHistory;

    std::deque<ZcDbObjectSlot> slots_;
    std::unordered_map<std::uint64_t, ZcDbObjectSlot*> byHandle_;
    Variables vars_;
    std::vector<CarriedSection> sections_;
    std::vector<std::string> readWarnings_;
    std::unique_ptr<ZcDbUndoHistory> undo_;
};

// The drawing the host works on; null when none is open.
ZcDbDatabase* zcdbWorkingDatabase();
void zcdbSetWorkingDatabase(ZcDbDatabase* db);

// Registers an application for extended data in the working drawing: RTNORM (5100) when it is
// registered afterwards, -5001 when there is no drawing or the name is empty.
int zcdbRegApp(const char* appName);
// The same for a given drawing.
Zcad::ErrorStatus zcdbRegApp(ZcDbDatabase& db, const char* appName);
