#pragma once

#include "platform/db/color.h"
#include "platform/db/interned_name.h"
#include "platform/db/symbol_table.h"

class ZcDbLayerTable : public ZcDbSymbolTable {
    ZCRX_DECLARE_MEMBERS(ZcDbLayerTable)
public:
    ZcDbLayerTable() : ZcDbSymbolTable("LAYER") {}

protected:
    ZcDbLayerTable(const ZcDbLayerTable&) = default;
};

class ZcDbLayerTableRecord : public ZcDbSymbolTableRecord {
    ZCRX_DECLARE_MEMBERS(ZcDbLayerTableRecord)
public:
    ZcDbLayerTableRecord() = default;

    // Always an index or RGB colour; the file stores "off" as a negative index.
    const ZcCmColor& color() const { return color_; }
    Zcad::ErrorStatus setColor(const ZcCmColor& color);
    const InternedName& linetypeName() const { return linetype_; }
    Zcad::ErrorStatus setLinetypeName(const char* name);
    bool isOff() const { return off_; }
    Zcad::ErrorStatus setIsOff(bool off);
    bool isFrozen() const { return flags() & kFrozen; }
    Zcad::ErrorStatus setIsFrozen(bool frozen);
    bool isLocked() const { return flags() & kLocked; }
    Zcad::ErrorStatus setIsLocked(bool locked);
    int lineWeight() const { return lineWeight_; }
    Zcad::ErrorStatus setLineWeight(int weight);

protected:
    ZcDbLayerTableRecord(const ZcDbLayerTableRecord&) = default;

private:
    friend struct DxfAccess;
    static constexpr std::int16_t kFrozen = 1;
    static constexpr std::int16_t kLocked = 4;
    ZcCmColor color_ = ZcCmColor::fromIndex(7);
    InternedName linetype_{"Continuous"};
    std::int16_t lineWeight_ = -3;  // default
    bool off_ = false;
};

class ZcDbDatabase;

// Adds a layer of that name with the default properties when the database's layer table has
// none, since readers of the drawing need every layer an entity names. A table that cannot be
// opened is left alone.
void AddLayerIfMissing(ZcDbDatabase& database, const std::string& name);
