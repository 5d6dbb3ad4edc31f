// Geometric extents and intersections of the entities. Extents are computed under a
// transformation so that a block reference measures its block's entities where it shows them,
// nested references included.
#include "platform/db/attribute.h"
#include "platform/db/block_reference.h"
#include "platform/db/block_table.h"
#include "platform/db/database.h"
#include "platform/db/entity_paths.h"
#include "platform/db/hatch.h"
#include "platform/db/line.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"
#include "platform/db/ocs.h"
#include "platform/db/plane_transform.h"
#include "platform/db/text.h"
#include "platform/db/text_layout.h"
#include "platform/db/text_style_table.h"

namespace {

// Texts whose style cannot be read are measured with the font the plug-in's style uses.
constexpr const char* kDefaultFont = "Sevrata.ttf";

std::string FontOfStyle(const ZcDbDatabase* db, const InternedName& styleName)
{
    if (!db) return kDefaultFont;
    ZcDbTextStyleTable* table = nullptr;
    if (db->getTextStyleTable(table, ZcDb::kForRead) != Zcad::eOk) return kDefaultFont;
    ZcDbTextStyleTableRecord* style = nullptr;
    const auto es = table->getAt(styleName.str(), style, ZcDb::kForRead);
    // Closed before the status is tested, so that the early return below does not leave the table
    // open.
    table->close();
    if (es != Zcad::eOk) return kDefaultFont;
    std::string font = style->fileName();
    style->close();
    return font.empty() ? kDefaultFont : font;
}

// Measures a path lying at height z in its own plane after m has moved it. When m keeps circles
// circular in the plane, the path itself is transformed and measured. Otherwise, as with unequal
// scales, arcs would become ellipses that a path cannot hold, so the box of the unmoved path is
// transformed instead, which can come out larger than the curve.
ZcDbExtents PathExtentsUnder(const Path2d& path, double z, const ZcGeMatrix3d& m)
{
    if (const auto similarity = AsPlaneSimilarity(m))
        return PathExtents(TransformPath(path, z, m, *similarity), TransformZ(m, z));
    ZcDbExtents box = PathExtents(path, z);
    box.transformBy(m);
    return box;
}

// The corners are moved first and boxed afterwards, so a 4 by 1 text turned by 90 degrees gives a
// box 1 wide and 4 high.
ZcDbExtents BoxUnder(const TextBox& corners, const ZcGeMatrix3d& m)
{
    ZcDbExtents box;
    for (const ZcGePoint3d& corner : corners) box.addPoint(m * corner);
    return box;
}

TextFrame FrameOf(const ZcDbText& text, const ZcDbDatabase* db)
{
    return {text.textString(), FontOfStyle(db, text.textStyleName()), text.position(),
            text.alignmentPoint(), text.height(), text.rotation(), text.widthFactor(),
            text.horizontalMode(), text.verticalMode()};
}

MTextFrame FrameOf(const ZcDbMText& text, const ZcDbDatabase* db)
{
    return {text.contents(), FontOfStyle(db, text.textStyleName()), text.location(),
            text.textHeight(), text.width(), text.rotation(), text.attachment()};
}

Zcad::ErrorStatus ExtentsUnder(const ZcDbEntity& e, const ZcGeMatrix3d& m,
                               const ZcDbDatabase* db, ZcDbExtents& out);

// Grows out by the block's entities, with m already including the transformation of the reference.
// A block that cannot be opened adds nothing.
void AddBlockEntities(ZcDbObjectId blockId, const ZcGeMatrix3d& m, const ZcDbDatabase* db,
                      ZcDbExtents& out)
{
    ZcDbObjectPointer<ZcDbBlockTableRecord> block(blockId, ZcDb::kForRead);
    if (!block) return;
    for (const ZcDbObjectId id : block->entityIds()) {
        ZcDbObjectPointer<ZcDbEntity> entity(id, ZcDb::kForRead);
        // Attribute definitions show only in the block's own drawing, not in its references.
        if (!entity || ZcDbAttributeDefinition::cast(entity.object())) continue;
        // The status is dropped on purpose: an entity without extents adds nothing and the others
        // still count. A nested reference recurses from here with its own transformation
        // multiplied in.
        ExtentsUnder(*entity.object(), m, db, out);
    }
}

Zcad::ErrorStatus BlockReferenceExtents(const ZcDbBlockReference& ref, const ZcGeMatrix3d& m,
                                        const ZcDbDatabase* db, ZcDbExtents& out)
{
    ZcDbExtents box;
    // The block's transformation applies first, then m. If the reference shifts by 10 in x and m
    // doubles, a point at x = 1 goes to 11 and then 22; the other order would give 12.
    AddBlockEntities(ref.blockTableRecord(), m * ref.blockTransform(), db, box);
    for (const ZcDbObjectId id : ref.attributeIds()) {
        ZcDbObjectPointer<ZcDbAttribute> attribute(id, ZcDb::kForRead);
        // Attributes already stand in the space of the reference, not of the block, so they take m
        // alone.
        if (attribute && !attribute->isInvisible()) ExtentsUnder(*attribute.object(), m, db, box);
    }
    // Collecting in a local box shows whether this reference added anything, which out cannot tell
    // once it holds other entities.
    if (box.isEmpty()) return Zcad::eDegenerateGeometry;
    out.addExt(box);
    return Zcad::eOk;
}

Zcad::ErrorStatus ExtentsUnder(const ZcDbEntity& e, const ZcGeMatrix3d& m,
                               const ZcDbDatabase* db, ZcDbExtents& out)
{
    // Lines must be tested before PathOf, which flattens a line to the height of its start. A line
    // from z = 0 to z = 5 would lose its upper end there.
    if (const auto* line = ZcDbLine::cast(&e)) {
        out.addPoint(m * line->startPoint());
        out.addPoint(m * line->endPoint());
        return Zcad::eOk;
    }
    if (const auto curve = PathOf(e)) {
        if (curve->path.vertices.empty()) return Zcad::eDegenerateGeometry;
        // The path is in the curve's own plane, so it goes to world coordinates first and through
        // m second.
        out.addExt(PathExtentsUnder(curve->path, curve->z, m * OcsToWcs(curve->normal)));
        return Zcad::eOk;
    }
    if (const auto* text = ZcDbText::cast(&e)) {
        out.addExt(BoxUnder(TextLineBox(FrameOf(*text, db)), m));
        return Zcad::eOk;
    }
    if (const auto* mtext = ZcDbMText::cast(&e)) {
        out.addExt(BoxUnder(MTextBox(FrameOf(*mtext, db)), m));
        return Zcad::eOk;
    }
    if (const auto* hatch = ZcDbHatch::cast(&e)) {
        // The box joins all loops. A loop made only of elliptic or spline edges arrives as a path
        // without vertices, so a hatch can end up with nothing to measure.
        ZcDbExtents box;
        for (const ZcDbHatchLoop& loop : hatch->loops())
            box.addExt(PathExtentsUnder(PathOfLoop(loop), hatch->elevation(),
                                        m * OcsToWcs(hatch->normal())));
        if (box.isEmpty()) return Zcad::eDegenerateGeometry;
        out.addExt(box);
        return Zcad::eOk;
    }
    if (const auto* ref = ZcDbBlockReference::cast(&e)) return BlockReferenceExtents(*ref, m, db, out);
    return Zcad::eNotApplicable;
}

}  // namespace

// Every entity class is measured here; ExtentsUnder tells the kinds apart.
Zcad::ErrorStatus ZcDbEntity::getGeomExtents(ZcDbExtents& extents) const
{
    ZcDbExtents box;
    const auto es = ExtentsUnder(*this, ZcGeMatrix3d(), database(), box);
    // On failure the caller's extents keep their former value.
    if (es == Zcad::eOk) extents = box;
    return es;
}

// Crossings in the XY plane, at this entity's height.
Zcad::ErrorStatus ZcDbEntity::intersectWith(const ZcDbEntity* other,
                                            std::vector<ZcGePoint3d>& points) const
{
    if (!other) return Zcad::eNullObjectPointer;
    const auto mine = PlanPathOf(*this), theirs = PlanPathOf(*other);
    if (!mine || !theirs) return Zcad::eNotApplicable;
    // Points are added to those the caller already has, and no crossing still gives eOk. The other
    // curve's height is not compared: with this one at z = 0 and the other at z = 5 the points get
    // z = 0, and swapping the two gives z = 5.
    for (const ZcGePoint2d& p : IntersectPaths(mine->path, theirs->path))
        points.push_back({p.x, p.y, mine->z});
    return Zcad::eOk;
}
