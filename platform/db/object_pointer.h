/*
 * Ties one open of a database object to a scope, so its close also runs on an early return. A
 * failed open leaves the pointer null and keeps the status, and the destructor then has nothing to
 * close.
 */
#pragma once

#include <utility>

#include "platform/db/object.h"

// Keeps one object open for the scope: opened on construction, closed on destruction.
//   ZcDbObjectPointer<ZcDbLine> line(id, ZcDb::kForWrite);
//   if (line.openStatus() != Zcad::eOk) return;
template <class T>
class ZcDbObjectPointer {
public:
    ZcDbObjectPointer() = default;
    ZcDbObjectPointer(ZcDbObjectId id, ZcDb::OpenMode mode, bool openErased = false)
    {
        open(id, mode, openErased);
    }
    ~ZcDbObjectPointer() { close(); }
    ZcDbObjectPointer(const ZcDbObjectPointer&) = delete;
    ZcDbObjectPointer& operator=(const ZcDbObjectPointer&) = delete;
    // The source is left null, so its destructor does not close the object a second time.
    ZcDbObjectPointer(ZcDbObjectPointer&& o) noexcept
        : object_(std::exchange(o.object_, nullptr)), status_(o.status_)
    {
    }

    Zcad::ErrorStatus open(ZcDbObjectId id, ZcDb::OpenMode mode, bool openErased = false)
    {
        // An object already held is closed first, since overwriting the pointer would lose its
        // close.
        close();
        status_ = zcdbOpenObject(object_, id, mode, openErased);
        return status_;
    }
    Zcad::ErrorStatus close()
    {
        if (!object_)
            return Zcad::eWasNotOpen;
        return std::exchange(object_, nullptr)->close();
    }

    Zcad::ErrorStatus openStatus() const { return status_; }
    T* object() const { return object_; }
    T* operator->() const { return object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
    Zcad::ErrorStatus status_ = Zcad::eNullObjectId;
};
