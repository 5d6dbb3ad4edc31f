#include "marvo/lines/line_style.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "marvo/lines/line_catalogue.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/toolkit/linetypes.h"
#include "marvo/toolkit/model_space.h"
#include "marvo/toolkit/point_input.h"
#include "platform/db/polyline.h"
#include "platform/sys/resources.h"

namespace {

constexpr const char* kContinuous = "Continuous";

// Which of the entry's two linetypes the drawing has, both loaded before anything is drawn; the
// user is told once of each that cannot be loaded. A line keeps its linetype where its own is
// missing.
struct LinetypesAtHand {
    bool first = false;
    bool second = false;
};

bool AtHand(const std::string& name)
{
    return name == kContinuous || EnsureLinetype(name);
}

LinetypesAtHand EnsureLinetypes(const M_Linetype& entry)
{
    const bool first = AtHand(entry.linetype);
    return {first, entry.secondLinetype == entry.linetype ? first : AtHand(entry.secondLinetype)};
}

// Whether the offset runs the section's whole length: one curve whose ends stand the distance
// away from the section's ends. On a bend tighter than the distance it comes out in pieces, or
// cut short.
bool CoversTheSection(const ZcDbPolyline& section, const ZcDbCurve& offset, double distance)
{
    constexpr double kTolerance = 1e-6;
    ZcGePoint3d start, end, offsetStart, offsetEnd;
    section.getStartPoint(start);
    section.getEndPoint(end);
    offset.getStartPoint(offsetStart);
    offset.getEndPoint(offsetEnd);
    return std::abs(start.distanceTo(offsetStart) - std::abs(distance)) < kTolerance &&
           std::abs(end.distanceTo(offsetEnd) - std::abs(distance)) < kTolerance;
}

// The section's offset, or none when the host cannot make it whole.
std::unique_ptr<ZcDbEntity> OffsetLine(const ZcDbPolyline& section, double distance)
{
    std::vector<std::unique_ptr<ZcDbEntity>> curves;
    if (section.getOffsetCurves(distance, curves) != Zcad::eOk || curves.size() != 1)
        return nullptr;
    const auto* offset = ZcDbCurve::cast(curves.front().get());
    if (offset == nullptr || !CoversTheSection(section, *offset, distance))
        return nullptr;
    return std::move(curves.front());
}

double DistanceTo(const ZcDbEntity& line, const ZcGePoint3d& point)
{
    ZcGePoint3d closest;
    ZcDbCurve::cast(&line)->getClosestPointTo(point, closest);
    return closest.distanceTo(point);
}

// The user says on which side the dashed line goes; the line nearer the point gets the second
// linetype, the positive one when both are as near.
void PickDashedSide(const M_Linetype& entry, bool secondAtHand, ZcDbEntity& plus,
                    ZcDbEntity& minus)
{
    const std::string prompt = LoadResourceString(ResId::kPromptDashedSide);
    const ZcGePoint3d side = GetPointRaw(std::nullopt, prompt.c_str(), true);
    ZcDbEntity& dashed = DistanceTo(plus, side) <= DistanceTo(minus, side) ? plus : minus;
    if (secondAtHand)
        dashed.setLinetype(entry.secondLinetype.c_str());
}

bool HasDashedSide(const M_Linetype& entry)
{
    return entry.symbol == "P-3A" || entry.symbol == "P-3B";
}

void ReportSingle()
{
    PrintError(LoadResourceString(ResId::kMsgNoParallelLines));
}

// Draws the pair and erases the section; leaves the section alone when a line cannot be made.
bool ReplaceByParallelLines(const M_Linetype& entry, bool secondAtHand, ZcDbPolyline& section)
{
    std::unique_ptr<ZcDbEntity> plus = OffsetLine(section, kPairOffset);
    std::unique_ptr<ZcDbEntity> minus = OffsetLine(section, -kPairOffset);
    if (!plus || !minus || !AppendToModelSpace(plus.get())) {
        ReportSingle();
        return false;
    }
    ZcDbEntity* plusLine = plus.release();
    if (!AppendToModelSpace(minus.get())) {
        plusLine->erase();
        plusLine->close();
        ReportSingle();
        return false;
    }
    ZcDbEntity* minusLine = minus.release();
    if (HasDashedSide(entry))
        PickDashedSide(entry, secondAtHand, *plusLine, *minusLine);
    plusLine->close();
    minusLine->close();
    section.erase();
    return true;
}

}  // namespace

bool ApplyLineStyle(const M_Linetype& entry, ZcDbPolyline& section)
{
    const LinetypesAtHand atHand = EnsureLinetypes(entry);
    if (atHand.first)
        section.setLinetype(entry.linetype.c_str());
    section.setPlinegen(true);
    section.setLinetypeScale(1.0);
    section.setConstantWidth(entry.width);
    if (!IsTwoLineType(entry))
        return false;
    return ReplaceByParallelLines(entry, atHand.second, section);
}
