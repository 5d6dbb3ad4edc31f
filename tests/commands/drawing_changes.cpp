/*
 * Turns entities into short lines of text and uses them to tell what a command did to model space.
 * DrawingChanges describes each entity it can open when it is constructed, and since() describes
 * them again and returns the lines that are new or differ. Described puts the layer into the text
 * that Geometry builds, and the small helpers write numbers, angles and points in one fixed form.
 * Whatever that text leaves out, or rounds away, cannot show up as a change.
 */
#include "tests/commands/drawing_changes.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>

#include <gtest/gtest.h>

#include "platform/db/arc.h"
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/carried_object.h"
#include "platform/db/circle.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"
#include "platform/dxf/dxf_reader.h"

namespace {

// With six decimals there is always a point, so cutting zeros cannot shorten the whole part:
// 100.000000 becomes "100." and then "100". A tiny negative such as -0.0000001 comes out as "-0"
// and is written "0", so rounding noise does not look like a change.
std::string Number(double value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", value);
    std::string number = text;
    number.erase(number.find_last_not_of('0') + 1);
    if (number.back() == '.')
        number.pop_back();
    return number == "-0" ? "0" : number;
}

// fmod keeps the sign of its argument, so -90 degrees needs 360 added to become 270. An angle just
// below zero, say -0.000000001, then rounds up to the text "360", which is turned into "0" to
// match an exact zero.
std::string Degrees(double radians)
{
    const double degrees = std::fmod(radians * 180 / std::numbers::pi, 360.0);
    const std::string text = Number(degrees < 0 ? degrees + 360 : degrees);
    return text == "360" ? "0" : text;
}

// The test for z is made on the rounded text, so a z of 0.0000001 is left out like a true zero.
std::string Point(const ZcGePoint3d& p)
{
    return Number(p.x) + "," + Number(p.y) + (Number(p.z) == "0" ? "" : "," + Number(p.z));
}

std::string Point(const ZcGePoint2d& p) { return Number(p.x) + "," + Number(p.y); }

std::string Vector(const ZcGeVector3d& v) { return Number(v.x) + "," + Number(v.y) + "," + Number(v.z); }

// The normal is needed to read the line: with n 0,0,-1 a centre of -60,-50 lies at 60,-50 in the
// world, and with r 4 and the start angle 0 the arc begins at 56,-50.
std::string OfArc(const ZcDbArc& arc)
{
    ZcGePoint3d start, end;
    arc.getStartPoint(start);
    arc.getEndPoint(end);
    return "c " + Point(arc.center()) + " r " + Number(arc.radius()) + " a " + Degrees(arc.startAngle()) + ".." +
           Degrees(arc.endAngle()) + " n " + Vector(arc.normal()) + " from " + Point(start) + " to " + Point(end);
}

// A bulge belongs to the segment that leaves its vertex, so it is written after that point: "30,0
// b1 40,0" is a half circle from 30,0 to 40,0. Straight segments have the bulge 0 and get no mark.
std::string OfPolyline(const ZcDbPolyline& polyline)
{
    std::string text;
    for (unsigned int i = 0; i < polyline.numVerts(); ++i) {
        ZcGePoint2d point;
        double bulge = 0;
        polyline.getPointAt(i, point);
        polyline.getBulgeAt(i, bulge);
        text += (i ? " " : "") + Point(point) + (bulge != 0 ? " b" + Number(bulge) : "");
    }
    return text + (polyline.isClosed() ? " closed" : "");
}

std::string OfText(const ZcDbText& text)
{
    return text.textString() + " at " + Point(text.position()) + " h " + Number(text.height()) + " rot " +
           Degrees(text.rotation());
}

std::string OfReference(const ZcDbBlockReference& reference)
{
    std::string name;
    // If the block does not open, the name stays empty and the rest is still described.
    if (const ZcDbObjectPointer<ZcDbBlockTableRecord> block(reference.blockTableRecord(), ZcDb::kForRead); block)
        name = block->getName();
    const ZcGeScale3d& scale = reference.scaleFactors();
    std::string text = name + " at " + Point(reference.position()) + " rot " + Degrees(reference.rotation()) +
                       " scale " + Number(scale.sx) + "," + Number(scale.sy) + "," + Number(scale.sz);
    // The attributes are reached through their reference and not through model space's list, so a
    // change to one of them shows as a change of the reference.
    for (const ZcDbObjectId id : reference.attributeIds())
        if (const ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForRead); attribute)
            text += " [" + attribute->tag() + " " + OfText(*attribute.object()) + "]";
    return text;
}

// Tries one class after another, as cast gives null for an entity of a different class. The kind
// has to be a single word with a blank after it, because Described puts the layer at the first
// blank.
std::string Geometry(const ZcDbEntity& entity)
{
    if (const auto* line = ZcDbLine::cast(&entity))
        return "LINE " + Point(line->startPoint()) + " " + Point(line->endPoint());
    if (const auto* arc = ZcDbArc::cast(&entity))
        return "ARC " + OfArc(*arc);
    if (const auto* circle = ZcDbCircle::cast(&entity))
        return "CIRCLE c " + Point(circle->center()) + " r " + Number(circle->radius());
    if (const auto* polyline = ZcDbPolyline::cast(&entity))
        return "LWPOLYLINE " + OfPolyline(*polyline);
    if (const auto* reference = ZcDbBlockReference::cast(&entity))
        return "INSERT " + OfReference(*reference);
    if (const auto* text = ZcDbText::cast(&entity))
        return "TEXT " + OfText(*text);
    if (const auto* mtext = ZcDbMText::cast(&entity))
        return "MTEXT " + mtext->contents() + " at " + Point(mtext->location()) + " h " +
               Number(mtext->textHeight()) + " dir " + Vector(mtext->direction());
    // Only the DXF name is given, so apart from its layer nothing that changes in a carried entity
    // is seen.
    if (const auto* carried = ZcDbCarriedEntity::cast(&entity))
        return carried->dxfName();
    return entity.isA()->name();
}

}  // namespace

std::unique_ptr<ZcDbDatabase> TestDrawing(const std::string& name)
{
    auto drawing = readDxfFile(std::string(MARVO_SOURCE_DIR) + "/tests/commands/data/" + name);
    EXPECT_TRUE(drawing.ok()) << drawing.error();
    // After a failed read the test is already marked as failed, and an empty drawing lets the
    // caller go on without a null pointer.
    return drawing.ok() ? std::move(*drawing) : std::make_unique<ZcDbDatabase>();
}

std::string Described(const ZcDbEntity& entity)
{
    // The kind first, then the layer, then the rest.
    std::string geometry = Geometry(entity);
    const auto blank = geometry.find(' ');
    const std::string kind = geometry.substr(0, blank);
    // The rest keeps its leading blank: "CIRCLE c 80,0 r 3" on layer 0 becomes "CIRCLE 0 c 80,0 r
    // 3". Text without a blank is all kind and gets just the layer added.
    const std::string rest = blank == std::string::npos ? "" : geometry.substr(blank);
    return kind + " " + entity.layer() + rest;
}

// Keeps text and not pointers, because the command goes on to change these same entities. The
// handle is the key, as it stays with an entity for as long as the drawing is open.
DrawingChanges::DrawingChanges(const ZcDbDatabase& drawing)
{
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(), ZcDb::kForRead);
    for (const ZcDbObjectId id : modelSpace->entityIds())
        if (const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead); entity)
            before_[id.handle().value()] = Described(*entity.object());
}

std::vector<std::string> DrawingChanges::since(const ZcDbDatabase& drawing) const
{
    std::vector<std::string> changes;
    const ZcDbObjectPointer<ZcDbBlockTableRecord> modelSpace(drawing.modelSpaceId(), ZcDb::kForRead);
    for (const ZcDbObjectId id : modelSpace->entityIds()) {
        const ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
        if (!entity)
            continue;
        const auto was = before_.find(id.handle().value());
        std::string now = Described(*entity.object());
        // The end test has to come first, since an entity that was not there before has no earlier
        // text to compare.
        if (was == before_.end() || was->second != now)
            changes.push_back(std::move(now));
    }
    return changes;
}
