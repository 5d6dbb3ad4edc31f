/*
 * Builds labels, dimension lines, extension lines and leaders from plain lines, text and tapered
 * polylines, and puts them all on the sketch's marks layer. Dimensions and leaders are both made
 * of a line, arrowheads and a label. Nothing is measured here: the caller supplies the points and
 * the text.
 */
#include "tools/island_pictures/sketch/dimension_marks.h"

#include <cmath>
#include <memory>

#include "platform/db/line.h"
#include "platform/db/polyline.h"
#include "platform/db/text.h"

namespace {

constexpr double kTextHeight = 1.2;
constexpr double kTextGap = 0.3;
constexpr double kArrowLength = 1.0;
constexpr double kArrowWidth = 0.4;
// Keeps an extension line clear of the outline it starts from.
constexpr double kExtensionGap = 0.25;
constexpr double kExtensionOvershoot = 0.4;
constexpr double kLeaderLength = 2.5;

void AddLine(SketchDrawing& drawing, ZcGePoint3d from, ZcGePoint3d to)
{
    drawing.add(std::make_unique<ZcDbLine>(from, to), SketchLayer::Marks);
}

// A filled arrowhead: a polyline segment narrowing from the arrow's width to nothing.
void AddArrow(SketchDrawing& drawing, ZcGePoint3d tip, ZcGeVector3d pointing)
{
    // The base lies one arrow length behind the tip: a tip at x 5 pointing to +x has its base at x
    // 4. Only the direction of the vector counts, but it must not be zero.
    const ZcGePoint3d base = tip - pointing.normal() * kArrowLength;
    auto arrow = std::make_unique<ZcDbPolyline>(2);
    // The widths of a segment belong to its first vertex: 0.4 here, tapering to 0 at the tip.
    arrow->addVertexAt(0, base.to2d(), 0.0, kArrowWidth, 0.0);
    arrow->addVertexAt(1, tip.to2d(), 0.0, 0.0, 0.0);
    drawing.add(std::move(arrow), SketchLayer::Marks);
}

// The side a label takes at the far end of a leader going this way.
Beside SideAlong(ZcGeVector3d direction)
{
    // The larger component decides, and a tie goes to above or below. The direction (-1, -0.7)
    // gives Left.
    if (std::abs(direction.x) > std::abs(direction.y))
        return direction.x > 0 ? Beside::Right : Beside::Left;
    return direction.y > 0 ? Beside::Above : Beside::Below;
}

}  // namespace

void AddLabel(SketchDrawing& drawing, ZcGePoint3d anchor, const char* text, Beside side,
              double rotation)
{
    const ZcGeVector3d along{std::cos(rotation), std::sin(rotation), 0.0};
    // A quarter turn from the writing direction, so Above and Below stay square to a slanted text.
    const ZcGeVector3d up = along.perpVector();
    auto label = std::make_unique<ZcDbText>(anchor, text, kTextHeight, rotation);
    ZcGePoint3d alignment = anchor;
    switch (side) {
    case Beside::Left:
        // The mode names the edge of the text that faces the anchor: a label on the left is
        // aligned at its right end and grows away from the point.
        label->setHorizontalMode(ZcDbText::kTextRight);
        label->setVerticalMode(ZcDbText::kTextVertMid);
        alignment -= along * kTextGap;
        break;
    case Beside::Right:
        label->setHorizontalMode(ZcDbText::kTextLeft);
        label->setVerticalMode(ZcDbText::kTextVertMid);
        alignment += along * kTextGap;
        break;
    case Beside::Above:
        label->setHorizontalMode(ZcDbText::kTextCenter);
        label->setVerticalMode(ZcDbText::kTextBottom);
        alignment += up * kTextGap;
        break;
    case Beside::Below:
        label->setHorizontalMode(ZcDbText::kTextCenter);
        label->setVerticalMode(ZcDbText::kTextTop);
        alignment -= up * kTextGap;
        break;
    }
    // With these modes the text is placed by its alignment point, not by the position given to the
    // constructor.
    label->setAlignmentPoint(alignment);
    drawing.add(std::move(label), SketchLayer::Marks);
}

void AddDimension(SketchDrawing& drawing, ZcGePoint3d from, ZcGePoint3d to, const char* text,
                  Beside side, double labelAt)
{
    AddLine(drawing, from, to);
    // Both heads point outwards, with their tips on the measured points.
    AddArrow(drawing, from, from - to);
    AddArrow(drawing, to, to - from);
    AddLabel(drawing, from + (to - from) * labelAt, text, side);
}

void AddExtensionLine(SketchDrawing& drawing, ZcGePoint3d measured, ZcGePoint3d dimensionEnd)
{
    // For a measured point at x 0 and a dimension end at x -1 on the same height, the line runs
    // from x -0.25 to x -1.4. The two points must differ, or there is no direction.
    const ZcGeVector3d direction = (dimensionEnd - measured).normal();
    AddLine(drawing, measured + direction * kExtensionGap,
            dimensionEnd + direction * kExtensionOvershoot);
}

void AddLeader(SketchDrawing& drawing, ZcGePoint3d target, ZcGeVector3d direction,
               const char* text)
{
    const ZcGePoint3d end = target + direction.normal() * kLeaderLength;
    AddLine(drawing, target, end);
    // The head points back against the leader, at the target.
    AddArrow(drawing, target, -direction);
    AddLabel(drawing, end, text, SideAlong(direction));
}
