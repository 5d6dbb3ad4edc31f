#pragma once

#include <memory>
#include <vector>

#include "platform/db/symbol_table.h"
#include "platform/ge/point3d.h"

class ZcDbEntity;
class ZcDbSortentsTable;

// The block table: model space, paper space, named and anonymous blocks. A record named "*U"
// (or "*D", "*X" …, any name of a star and one letter) is given a unique name ("*U3") when added.
class ZcDbBlockTable : public ZcDbSymbolTable {
    ZCRX_DECLARE_MEMBERS(ZcDbBlockTable)
public:
    ZcDbBlockTable() : ZcDbSymbolTable("BLOCK_RECORD") {}

protected:
    ZcDbBlockTable(const ZcDbBlockTable&) = default;

private:
    std::string uniqueName(const std::string& name) override;
    void recordAdded(ZcDbSymbolTableRecord* record) override;
};

// Walks a block's entities in the order they were appended, skipping erased ones.
class ZcDbBlockTableRecordIterator {
public:
    explicit ZcDbBlockTableRecordIterator(std::vector<ZcDbObjectId> ids);
    void start() { index_ = 0; skipErased(); }
    bool done() const { return index_ >= ids_.size(); }
    void step() { ++index_; skipErased(); }
    Zcad::ErrorStatus getEntityId(ZcDbObjectId& id) const;
    Zcad::ErrorStatus getEntity(ZcDbEntity*& entity, ZcDb::OpenMode mode) const;

private:
    void skipErased();
    std::vector<ZcDbObjectId> ids_;
    std::size_t index_ = 0;
};

// A block definition (or model or paper space): origin and entities in order. In a file it is a
// BLOCK_RECORD plus the BLOCK and ENDBLK entities that frame its entities; those two are objects
// of the block (begin and end), kept with their handles.
class ZcDbBlockTableRecord : public ZcDbSymbolTableRecord {
    ZCRX_DECLARE_MEMBERS(ZcDbBlockTableRecord)
public:
    ZcDbBlockTableRecord() = default;

    const ZcGePoint3d& origin() const { return origin_; }
    Zcad::ErrorStatus setOrigin(const ZcGePoint3d& origin);
    const std::string& comments() const { return comments_; }
    Zcad::ErrorStatus setComments(const std::string& text);
    // The file an external reference block stands for (group 1); empty for other blocks.
    const std::string& pathName() const { return pathName_; }
    Zcad::ErrorStatus setPathName(const std::string& path);

    bool isAnonymous() const;
    bool isLayout() const;  // model or paper space
    bool hasAttributeDefinitions() const;

    // Takes ownership of a new entity: it gets a handle, this block as owner, and stays open for
    // write (the caller closes it). The record must be open for write and in a database. On
    // failure the caller keeps the entity.
    Zcad::ErrorStatus appendZcDbEntity(ZcDbObjectId& id, ZcDbEntity* entity);
    Zcad::ErrorStatus appendZcDbEntity(ZcDbEntity* entity);
    template <class T>
    Zcad::ErrorStatus appendZcDbEntity(ZcDbObjectId& id, std::unique_ptr<T>& entity)
    {
        const auto es = appendZcDbEntity(id, entity.get());
        if (es == Zcad::eOk)
            entity.release();
        return es;
    }
    // Adds an entity already in the database (reading a file).
    void appendExistingEntity(ZcDbObjectId id) { entities_.push_back(id); }

    std::unique_ptr<ZcDbBlockTableRecordIterator> newIterator() const;
    Zcad::ErrorStatus newIterator(std::unique_ptr<ZcDbBlockTableRecordIterator>& it) const;
    // Every entity id, erased ones included, in order.
    const std::vector<ZcDbObjectId>& entityIds() const { return entities_; }

    // The draw-order table of this block, kept in its extension dictionary under
    // "ACAD_SORTENTS"; created when asked for and missing (the record must be open for write).
    Zcad::ErrorStatus getSortentsTable(ZcDbSortentsTable*& table, ZcDb::OpenMode mode,
                                       bool createIfNecessary = false);

    // The layout of model or paper space (group 340).
    ZcDbObjectId layoutId() const { return layout_; }
    void setLayoutId(ZcDbObjectId id) { layout_ = id; }

    // The BLOCK and ENDBLK entities of the file form.
    ZcDbObjectId blockBeginId() const { return begin_; }
    ZcDbObjectId blockEndId() const { return end_; }
    void setBlockBeginId(ZcDbObjectId id) { begin_ = id; }
    void setBlockEndId(ZcDbObjectId id) { end_ = id; }

protected:
    ZcDbBlockTableRecord(const ZcDbBlockTableRecord& other);

private:
    friend struct DxfAccess;
    // A block's entities only grow, and model space holds the whole plan: an undo copy keeps
    // their number, and the entities appended since travel with each swap.
    void copyLinksFrom(const ZcDbObject& source) override;
    void settleSwap(ZcDbObject& outgoing) override;
    ZcGePoint3d origin_;
    std::string comments_;
    std::string pathName_;
    std::vector<ZcDbObjectId> entities_;
    std::size_t entitiesFrom_ = 0;  // in an undo copy: the index of entities_[0] in the whole list
    ZcDbObjectId begin_, end_, layout_;
};
