/*
 * Declares the STYLE symbol table and the record type holding one text style's fonts and
 * proportions. Both build on the general symbol table classes, and the table adds only its name.
 * Records are read through plain getters and changed through setters that return an error status.
 */
#pragma once

#include "platform/db/symbol_table.h"

class ZcDbTextStyleTable : public ZcDbSymbolTable {
    ZCRX_DECLARE_MEMBERS(ZcDbTextStyleTable)
public:
    // Hands the table's name to the base class.
    ZcDbTextStyleTable() : ZcDbSymbolTable("STYLE") {}

protected:
    ZcDbTextStyleTable(const ZcDbTextStyleTable&) = default;
};

class ZcDbTextStyleTableRecord : public ZcDbSymbolTableRecord {
    ZCRX_DECLARE_MEMBERS(ZcDbTextStyleTableRecord)
public:
    ZcDbTextStyleTableRecord() = default;

    const std::string& fileName() const { return fileName_; }
    Zcad::ErrorStatus setFileName(const std::string& name);
    const std::string& bigFontFileName() const { return bigFontFileName_; }
    Zcad::ErrorStatus setBigFontFileName(const std::string& name);
    // Fixed text height; 0 when texts choose their own.
    double textSize() const { return textSize_; }
    Zcad::ErrorStatus setTextSize(double size);
    double xScale() const { return xScale_; }  // width factor
    Zcad::ErrorStatus setXScale(double factor);
    double obliquingAngle() const { return oblique_; }
    Zcad::ErrorStatus setObliquingAngle(double angle);
    double priorSize() const { return priorSize_; }
    Zcad::ErrorStatus setPriorSize(double size);
    std::int16_t flagBits() const { return generation_; }  // backwards, upside down
    Zcad::ErrorStatus setFlagBits(std::int16_t bits);

protected:
    // Protected, so only the class itself and its derived classes can copy a record by value.
    ZcDbTextStyleTableRecord(const ZcDbTextStyleTableRecord&) = default;

private:
    // Can write the fields without going through the setters.
    friend struct DxfAccess;
    std::string fileName_;
    std::string bigFontFileName_;
    // A new record leaves the height open (0), at normal width and without slant; both file names
    // start empty.
    double textSize_ = 0.0;
    double xScale_ = 1.0;
    double oblique_ = 0.0;
    double priorSize_ = 2.5;
    std::int16_t generation_ = 0;
};
