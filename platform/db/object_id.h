#pragma once

#include <cstddef>
#include <functional>

#include "platform/db/handle.h"

class ZcDbDatabase;
class ZcDbObject;
struct ZcDbObjectSlot;

// Names one object of one database; a small value that stays valid for the database's life,
// also after the object was erased.
class ZcDbObjectId {
public:
    static const ZcDbObjectId kNull;

    constexpr ZcDbObjectId() = default;
    explicit ZcDbObjectId(ZcDbObjectSlot* slot) : slot_(slot) {}

    bool isNull() const { return slot_ == nullptr; }
    // Not null and names an object that exists (a handle read from a file may name none).
    bool isValid() const;
    bool isErased() const;
    ZcDbHandle handle() const;
    ZcDbDatabase* database() const;

    ZcDbObjectSlot* slot() const { return slot_; }
    auto operator<=>(const ZcDbObjectId&) const = default;

private:
    ZcDbObjectSlot* slot_ = nullptr;
};

template <>
struct std::hash<ZcDbObjectId> {
    std::size_t operator()(const ZcDbObjectId& id) const noexcept
    {
        return std::hash<const void*>()(id.slot());
    }
};
