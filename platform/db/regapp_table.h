/*
 * Declares the APPID symbol table and its record type, which add only run-time class support and a
 * protected copy constructor for cloneRaw to their bases.
 */
#pragma once

#include "platform/db/symbol_table.h"

class ZcDbRegAppTable : public ZcDbSymbolTable {
    ZCRX_DECLARE_MEMBERS(ZcDbRegAppTable)
public:
    ZcDbRegAppTable() : ZcDbSymbolTable("APPID") {}

protected:
    ZcDbRegAppTable(const ZcDbRegAppTable&) = default;
};

class ZcDbRegAppTableRecord : public ZcDbSymbolTableRecord {
    ZCRX_DECLARE_MEMBERS(ZcDbRegAppTableRecord)
public:
    ZcDbRegAppTableRecord() = default;

protected:
    ZcDbRegAppTableRecord(const ZcDbRegAppTableRecord&) = default;
};
