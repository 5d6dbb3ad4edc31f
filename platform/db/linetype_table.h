#pragma once

#include <vector>

#include "platform/db/symbol_table.h"

class ZcDbLinetypeTable : public ZcDbSymbolTable {
    ZCRX_DECLARE_MEMBERS(ZcDbLinetypeTable)
public:
    ZcDbLinetypeTable() : ZcDbSymbolTable("LTYPE") {}

protected:
    ZcDbLinetypeTable(const ZcDbLinetypeTable&) = default;
};

// A linetype: description, pattern length and dashes (positive a dash, negative a gap, 0 a dot).
// A dash's shape or text element is carried as its groups.
class ZcDbLinetypeTableRecord : public ZcDbSymbolTableRecord {
    ZCRX_DECLARE_MEMBERS(ZcDbLinetypeTableRecord)
public:
    struct Dash {
        double length = 0.0;
        ZcDbTags complexElement;  // groups 74, 75, 340, 46, 50, 44, 45, 9 as read

        bool operator==(const Dash&) const = default;
    };

    ZcDbLinetypeTableRecord() = default;

    const std::string& comments() const { return comments_; }
    Zcad::ErrorStatus setComments(const std::string& text);
    double patternLength() const { return patternLength_; }
    Zcad::ErrorStatus setPatternLength(double length);
    int numDashes() const { return static_cast<int>(dashes_.size()); }
    Zcad::ErrorStatus setNumDashes(int count);
    double dashLengthAt(int index) const;
    Zcad::ErrorStatus setDashLengthAt(int index, double length);
    const std::vector<Dash>& dashes() const { return dashes_; }
    Zcad::ErrorStatus setDashes(std::vector<Dash> dashes);

protected:
    ZcDbLinetypeTableRecord(const ZcDbLinetypeTableRecord&) = default;

private:
    friend struct DxfAccess;
    std::string comments_;
    double patternLength_ = 0.0;
    std::vector<Dash> dashes_;
};
