#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/object.h"

// Walks a dictionary's entries in insertion order.
class ZcDbDictionaryIterator {
public:
    struct Entry {
        std::string key;
        ZcDbObjectId id;
    };
    explicit ZcDbDictionaryIterator(std::vector<Entry> entries) : entries_(std::move(entries)) {}
    bool done() const { return index_ >= entries_.size(); }
    bool next() { ++index_; return !done(); }
    const std::string& name() const { return entries_[index_].key; }
    ZcDbObjectId objectId() const { return entries_[index_].id; }
    template <class T>
    Zcad::ErrorStatus getObject(T*& object, ZcDb::OpenMode mode) const
    {
        return zcdbOpenObject(object, objectId(), mode);
    }

private:
    std::vector<Entry> entries_;
    std::size_t index_ = 0;
};

// Named entries pointing to objects it owns (nested dictionaries, xrecords, groups …). Keys
// compare without regard to ASCII case. The group dictionary turns the key "*" into a unique
// anonymous name "*A<n>".
class ZcDbDictionary : public ZcDbObject {
    ZCRX_DECLARE_MEMBERS(ZcDbDictionary)
public:
    using Entry = ZcDbDictionaryIterator::Entry;

    ZcDbDictionary() = default;

    Zcad::ErrorStatus getAt(const std::string& key, ZcDbObjectId& id) const;
    template <class T>
    Zcad::ErrorStatus getAt(const std::string& key, T*& object, ZcDb::OpenMode mode) const
    {
        object = nullptr;
        ZcDbObjectId id;
        if (const auto es = getAt(key, id); es != Zcad::eOk)
            return es;
        return zcdbOpenObject(object, id, mode);
    }
    bool has(const std::string& key) const;
    bool has(ZcDbObjectId id) const;
    // The key of an entry's object; eKeyNotFound when it is not in this dictionary.
    Zcad::ErrorStatus nameAt(ZcDbObjectId id, std::string& key) const;

    // Sets an entry (the dictionary must be open for write and in a database). A new object is
    // added to the database, owned by this dictionary and left open for write (the caller closes
    // it); an object already in the database gets this dictionary as owner. An existing key is
    // replaced (the old object is erased when this dictionary owns it).
    Zcad::ErrorStatus setAt(const std::string& key, ZcDbObject* object, ZcDbObjectId& id);
    // Removes an entry without erasing its object.
    Zcad::ErrorStatus remove(const std::string& key);
    Zcad::ErrorStatus remove(const std::string& key, ZcDbObjectId& removedId);

    int numEntries() const { return static_cast<int>(entries_.size()); }
    std::unique_ptr<ZcDbDictionaryIterator> newIterator() const;
    const std::vector<Entry>& entries() const { return entries_; }
    // Adds an entry read from a file, as it was written.
    void appendEntryFromFile(std::string key, ZcDbObjectId id) { entries_.push_back({std::move(key), id}); }

    // Group 280: entries are hard-owned (written with 360 rather than 350).
    bool isHardOwner() const { return hardOwner_; }
    void setHardOwner(bool hard) { hardOwner_ = hard; }
    // Group 281: duplicate record cloning.
    std::int16_t mergeStyle() const { return mergeStyle_; }
    void setMergeStyle(std::int16_t style) { mergeStyle_ = style; }

protected:
    ZcDbDictionary(const ZcDbDictionary& other);

private:
    friend struct DxfAccess;
    void copyLinksFrom(const ZcDbObject& source) override;
    std::vector<Entry>::const_iterator find(const std::string& key) const;
    std::string resolveKey(const std::string& key);
    std::vector<Entry> entries_;
    bool hardOwner_ = false;
    std::int16_t mergeStyle_ = 1;
};
