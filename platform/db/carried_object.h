#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/db/entity.h"
#include "platform/db/interned_name.h"

// An object of a kind the database does not model (layouts, plot settings, materials …): its
// type name and every group it was read with, kept for writing back unchanged.
class ZcDbCarriedObject : public ZcDbObject {
    ZCRX_DECLARE_MEMBERS(ZcDbCarriedObject)
public:
    explicit ZcDbCarriedObject(std::string_view dxfName = {}) : dxfName_(dxfName) {}
    const std::string& dxfName() const { return dxfName_.str(); }

protected:
    ZcDbCarriedObject(const ZcDbCarriedObject&) = default;

private:
    InternedName dxfName_;
};

// An entity of a kind the database does not model (ellipse, spline, point, dimension, viewport,
// old-style polyline …): the common properties are read as for every entity, the rest is carried.
class ZcDbCarriedEntity : public ZcDbEntity {
    ZCRX_DECLARE_MEMBERS(ZcDbCarriedEntity)
public:
    explicit ZcDbCarriedEntity(std::string_view dxfName = {}) : dxfName_(dxfName) {}
    const std::string& dxfName() const { return dxfName_.str(); }
    // Entities that follow it in a file and belong to it (VERTEX … SEQEND of a POLYLINE).
    const std::vector<ZcDbObjectId>& subEntityIds() const { return subEntities_; }
    void appendSubEntity(ZcDbObjectId id) { subEntities_.push_back(id); }

protected:
    ZcDbCarriedEntity(const ZcDbCarriedEntity&) = default;

private:
    InternedName dxfName_;
    std::vector<ZcDbObjectId> subEntities_;
};

// The BLOCK, ENDBLK and SEQEND entities of a file: no content of their own besides the common
// properties, but a handle each that must survive.
class ZcDbBlockBegin : public ZcDbEntity {
    ZCRX_DECLARE_MEMBERS(ZcDbBlockBegin)
public:
    ZcDbBlockBegin() = default;

    // Whether the file marked the block's start as paper space (group 67); unset in a new
    // drawing, where the paper space block's start is marked.
    std::optional<bool> paperSpaceAsRead() const { return paperSpaceAsRead_; }
    void setPaperSpaceAsRead(bool marked) { paperSpaceAsRead_ = marked; }

protected:
    ZcDbBlockBegin(const ZcDbBlockBegin&) = default;

private:
    std::optional<bool> paperSpaceAsRead_;
};

class ZcDbBlockEnd : public ZcDbEntity {
    ZCRX_DECLARE_MEMBERS(ZcDbBlockEnd)
public:
    ZcDbBlockEnd() = default;

protected:
    ZcDbBlockEnd(const ZcDbBlockEnd&) = default;
};

class ZcDbSequenceEnd : public ZcDbEntity {
    ZCRX_DECLARE_MEMBERS(ZcDbSequenceEnd)
public:
    ZcDbSequenceEnd() = default;

protected:
    ZcDbSequenceEnd(const ZcDbSequenceEnd&) = default;
};
