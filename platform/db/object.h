#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/carried_tags.h"
#include "platform/db/error_status.h"
#include "platform/db/object_id.h"
#include "platform/db/rx_class.h"

struct resbuf;

// The base of everything a drawing holds. Objects in a database are owned by it and reached by
// id; they are opened for read (several readers) or for write (one writer), and every open is
// paired with a close. Misuse returns a status, never undefined behaviour.
class ZcDbObject {
public:
    static const ZcRxClass* desc();
    virtual const ZcRxClass* isA() const { return desc(); }
    bool isKindOf(const ZcRxClass* cls) const { return isA()->isDerivedFrom(cls); }
    static ZcDbObject* cast(ZcDbObject* o) { return o; }
    static const ZcDbObject* cast(const ZcDbObject* o) { return o; }

    ZcDbObject() = default;
    virtual ~ZcDbObject();

    // A deep copy of the modelled data (extended data included), not in any database.
    std::unique_ptr<ZcDbObject> clone() const { return std::unique_ptr<ZcDbObject>(cloneRaw()); }

    ZcDbObjectId objectId() const { return id_; }
    ZcDbObjectId id() const { return id_; }
    ZcDbHandle handle() const { return id_.handle(); }
    ZcDbDatabase* database() const { return id_.database(); }
    ZcDbObjectId ownerId() const { return ownerId_; }
    Zcad::ErrorStatus setOwnerId(ZcDbObjectId owner);

    // Open/close protocol.
    Zcad::ErrorStatus close();
    Zcad::ErrorStatus upgradeOpen();
    Zcad::ErrorStatus downgradeOpen();
    bool isReadEnabled() const { return readers_ > 0 || writer_ || !id_.slot(); }
    bool isWriteEnabled() const { return writer_ || !id_.slot(); }
    bool isNotifyEnabled() const { return notifiers_ > 0; }
    // Open in any mode (the caller must close).
    bool isOpen() const { return readers_ > 0 || writer_ || notifiers_ > 0; }

    // Erasing needs a write open; an erased object stays reachable by id with openErased.
    Zcad::ErrorStatus erase(bool erasing = true);
    bool isErased() const { return erased_; }

    // Extended data: a new chain (release with zcutRelRb) of the application's data, or of every
    // application when appName is empty; nullptr when there is none.
    resbuf* xData(const char* appName = "") const;
    // Replaces the data of each application named (1001) in the chain; an application whose
    // group is only its name loses its data. Applications must be registered first.
    Zcad::ErrorStatus setXData(const resbuf* chain);
    // Extended data as stored: tags from each 1001 to the next.
    const ZcDbTags& xDataTags() const;
    void setXDataTags(ZcDbTags tags);

    ZcDbObjectId extensionDictionary() const;
    Zcad::ErrorStatus createExtensionDictionary();
    void setExtensionDictionary(ZcDbObjectId id);

    const std::vector<ZcDbObjectId>& getPersistentReactorIds() const;
    Zcad::ErrorStatus addPersistentReactor(ZcDbObjectId id);
    Zcad::ErrorStatus removePersistentReactor(ZcDbObjectId id);

    // Content kept as read and written back unchanged.
    const ZcDbCarriedTags& carriedTags() const { return carried_; }
    void setCarriedTags(const std::vector<ZcDbCarriedTag>& tags);

    // Setters call this first: eOk when the object may be changed.
    Zcad::ErrorStatus checkWritable() const;

protected:
    // Copies the modelled data only: the copy is not in a database and not open.
    ZcDbObject(const ZcDbObject& other);
    ZcDbObject& operator=(const ZcDbObject&) = delete;
    virtual ZcDbObject* cloneRaw() const { return new ZcDbObject(*this); }

    // Undo keeps an object's whole state: what a clone copies, and the links into the drawing
    // a clone leaves out, which each class holding some copies here.
    virtual void copyLinksFrom(const ZcDbObject&) {}
    // A state of the object has just replaced `outgoing` in the drawing (undo, redo): a class
    // whose undo copy keeps less than its whole state completes it here.
    virtual void settleSwap(ZcDbObject& /*outgoing*/) {}

    // The body of every setter: changes the field only when the object may be written.
    template <class T, class V>
    Zcad::ErrorStatus setField(T& field, V&& value)
    {
        const auto es = checkWritable();
        if (es == Zcad::eOk)
            field = std::forward<V>(value);
        return es;
    }

private:
    friend class ZcDbDatabase;
    friend class ZcDbUndoHistory;
    friend Zcad::ErrorStatus openObjectRaw(ZcDbObject*& obj, ZcDbObjectId id, ZcDb::OpenMode mode,
                                          bool openErased);

    // Rarely used data, allocated only for the objects that have it.
    struct Extra {
        ZcDbTags xdata;
        ZcDbObjectId extensionDictionary;
        std::vector<ZcDbObjectId> reactors;
    };
    Extra& extra();
    // The whole state for undo, the object's id included; not open.
    std::unique_ptr<ZcDbObject> undoCopy() const;

    ZcDbObjectId id_;
    ZcDbObjectId ownerId_;
    std::unique_ptr<Extra> extra_;
    ZcDbCarriedTags carried_;
    std::uint16_t readers_ = 0;
    std::uint16_t notifiers_ = 0;
    bool writer_ = false;
    bool erased_ = false;
};

// While one lives on a thread, the host reads the drawing there for its own views (pictures,
// snaps): objects open for read without being counted, even while a command holds them open for
// write and waits for the user, their closes do nothing, and opens for write fail. The views
// never change the drawing, and a background picture reads it only while no command runs on.
class ZcDbViewReading {
public:
    ZcDbViewReading();
    ~ZcDbViewReading();
    ZcDbViewReading(const ZcDbViewReading&) = delete;
    ZcDbViewReading& operator=(const ZcDbViewReading&) = delete;

private:
    bool outer_;
};

// Opens an object of any class by id.
Zcad::ErrorStatus openObjectRaw(ZcDbObject*& obj, ZcDbObjectId id, ZcDb::OpenMode mode,
                                bool openErased = false);

// Opens the object named by id as a T: eNotThatKindOfClass when it is of another class.
template <class T>
Zcad::ErrorStatus zcdbOpenObject(T*& obj, ZcDbObjectId id, ZcDb::OpenMode mode,
                                 bool openErased = false)
{
    obj = nullptr;
    ZcDbObject* raw = nullptr;
    if (const auto es = openObjectRaw(raw, id, mode, openErased); es != Zcad::eOk)
        return es;
    obj = T::cast(raw);
    if (obj)
        return Zcad::eOk;
    if (raw)
        raw->close();
    return Zcad::eNotThatKindOfClass;
}
