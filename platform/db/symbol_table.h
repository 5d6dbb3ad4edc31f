#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/db/object.h"

class ZcDbSymbolTableRecord;

// Walks a symbol table's records in insertion order, skipping erased ones.
class ZcDbSymbolTableIterator {
public:
    explicit ZcDbSymbolTableIterator(std::vector<ZcDbObjectId> ids);
    void start() { index_ = 0; skipErased(); }
    bool done() const { return index_ >= ids_.size(); }
    void step() { ++index_; skipErased(); }
    Zcad::ErrorStatus getRecordId(ZcDbObjectId& id) const;
    template <class T>
    Zcad::ErrorStatus getRecord(T*& record, ZcDb::OpenMode mode) const
    {
        record = nullptr;
        if (done())
            return Zcad::eInvalidIndex;
        return zcdbOpenObject(record, ids_[index_], mode);
    }

private:
    void skipErased();
    std::vector<ZcDbObjectId> ids_;
    std::size_t index_ = 0;
};

// A table of named records (blocks, layers, linetypes, text styles, applications, and the tables
// the database carries without modelling). Names compare without regard to letter case, as
// Unicode's simple case folding compares them ("Łeba" is "ŁEBA"); a name finds the record of
// exactly its spelling first, for files that hold names differing only in case.
class ZcDbSymbolTable : public ZcDbObject {
    ZCRX_DECLARE_MEMBERS(ZcDbSymbolTable)
public:
    // dxfName: the table's name in a drawing file ("LAYER").
    explicit ZcDbSymbolTable(std::string dxfName = {});

    const std::string& dxfName() const { return dxfName_; }

    bool has(const std::string& name) const;
    bool has(ZcDbObjectId id) const;
    Zcad::ErrorStatus getAt(const std::string& name, ZcDbObjectId& id, bool getErased = false) const;
    template <class T>
    Zcad::ErrorStatus getAt(const std::string& name, T*& record, ZcDb::OpenMode mode,
                            bool openErased = false) const
    {
        record = nullptr;
        ZcDbObjectId id;
        if (const auto es = getAt(name, id, openErased); es != Zcad::eOk)
            return es;
        return zcdbOpenObject(record, id, mode, openErased);
    }

    // Adds a new record (the table must be open for write): refuses empty and duplicate names.
    // The record becomes part of the database, open for write; the caller closes it.
    Zcad::ErrorStatus add(ZcDbObjectId& id, ZcDbSymbolTableRecord* record);
    Zcad::ErrorStatus add(ZcDbSymbolTableRecord* record);
    // Adds a record that is already in the database (reading a file).
    Zcad::ErrorStatus addExisting(ZcDbObjectId id);
    // Whether a record other than id answers to the name (case folded).
    bool takenByAnother(const std::string& name, ZcDbObjectId id) const;
    // A record was renamed: its key follows.
    void rename(const std::string& oldName, const std::string& newName, ZcDbObjectId id);

    std::unique_ptr<ZcDbSymbolTableIterator> newIterator() const;
    Zcad::ErrorStatus newIterator(std::unique_ptr<ZcDbSymbolTableIterator>& it) const;
    const std::vector<ZcDbObjectId>& recordIds() const { return records_; }

protected:
    ZcDbSymbolTable(const ZcDbSymbolTable&) = default;

private:
    // A name made unique when a record asks for it ("*U" blocks); otherwise the name as given.
    virtual std::string uniqueName(const std::string& name);
    // Completes a record added through add() (blocks get their begin and end).
    virtual void recordAdded(ZcDbSymbolTableRecord*) {}
    friend struct DxfAccess;
    std::string dxfName_;
    std::vector<ZcDbObjectId> records_;
    std::unordered_map<std::string, ZcDbObjectId> byKey_;  // one map per table, not per object
    std::vector<ZcDbObjectId> sharingKeys_;  // records read after another of the same key
};

// A named record of a symbol table.
class ZcDbSymbolTableRecord : public ZcDbObject {
    ZCRX_DECLARE_MEMBERS(ZcDbSymbolTableRecord)
public:
    ZcDbSymbolTableRecord() = default;

    const std::string& getName() const { return name_; }
    Zcad::ErrorStatus getName(std::string& name) const;
    Zcad::ErrorStatus setName(const std::string& name);
    // Group 70 flags as read (xref bits and the like); kinds that model a bit keep it here too.
    std::int16_t flags() const { return flags_; }
    Zcad::ErrorStatus setFlags(std::int16_t flags);

protected:
    ZcDbSymbolTableRecord(const ZcDbSymbolTableRecord&) = default;
    void setFlagBit(std::int16_t bit, bool on);

private:
    friend class ZcDbSymbolTable;
    friend struct DxfAccess;
    std::string name_;
    std::int16_t flags_ = 0;
};

// A record of a table the database does not model (VPORT, DIMSTYLE …): its name and flags; all
// other groups are carried.
class ZcDbCarriedRecord : public ZcDbSymbolTableRecord {
    ZCRX_DECLARE_MEMBERS(ZcDbCarriedRecord)
public:
    explicit ZcDbCarriedRecord(std::string dxfName = {}) : dxfName_(std::move(dxfName)) {}
    const std::string& dxfName() const { return dxfName_; }

protected:
    ZcDbCarriedRecord(const ZcDbCarriedRecord&) = default;

private:
    std::string dxfName_;
};

// The key a name is looked up by: the name case-folded, its ASCII letters then in capitals
// ("*PAPER_SPACE"), so names that fold alike have one key.
std::string symbolKey(const std::string& name);
