#pragma once

#include <string>
#include <vector>

#include "platform/db/object.h"

// A named, ordered set of entities. Setting it in the group dictionary under "*" makes it an
// anonymous group with a unique name "*A<n>".
class ZcDbGroup : public ZcDbObject {
    ZCRX_DECLARE_MEMBERS(ZcDbGroup)
public:
    ZcDbGroup() = default;
    explicit ZcDbGroup(const std::string& description, bool selectable = true);

    // The key under which the group dictionary holds it; "" while in none.
    std::string name() const;
    const std::string& description() const { return description_; }
    Zcad::ErrorStatus setDescription(const std::string& text);
    bool isSelectable() const { return selectable_; }
    Zcad::ErrorStatus setSelectable(bool selectable);
    bool isAnonymous() const { return anonymous_; }
    void setAnonymous(bool anonymous) { anonymous_ = anonymous; }

    // Appends an entity: the entity gets the group as persistent reactor.
    Zcad::ErrorStatus append(ZcDbObjectId id);
    Zcad::ErrorStatus append(const std::vector<ZcDbObjectId>& ids);
    Zcad::ErrorStatus remove(ZcDbObjectId id);
    bool has(ZcDbObjectId id) const;
    int numEntities() const { return static_cast<int>(members_.size()); }
    // Member ids in order, erased members left out.
    std::vector<ZcDbObjectId> allEntityIds() const;
    const std::vector<ZcDbObjectId>& memberIds() const { return members_; }
    void appendMemberFromFile(ZcDbObjectId id) { members_.push_back(id); }

protected:
    ZcDbGroup(const ZcDbGroup&) = default;

private:
    friend struct DxfAccess;
    std::string description_;
    std::vector<ZcDbObjectId> members_;
    bool selectable_ = true;
    bool anonymous_ = false;
};
