#include "marvo/lines/line_marking.h"

#include <cmath>
#include <optional>
#include <vector>

#include "marvo/lines/line_catalogue.h"
#include "marvo/lines/line_description.h"
#include "marvo/lines/line_style.h"
#include "marvo/lines/section_cut.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/settings/drawing_settings.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/toolkit/model_space.h"
#include "marvo/toolkit/pick_input.h"
#include "marvo/toolkit/point_input.h"
#include "marvo/toolkit/polyline_editing.h"
#include "platform/db/object_pointer.h"
#include "platform/db/polyline.h"
#include "platform/ed/result_codes.h"
#include "platform/sys/resources.h"

namespace {

// A stretch shorter than this has no length: its two ends are one point, as a section's ends are
// taken to be the picked points within it.
constexpr double kNoLength = 0.0001;

// The picked curve as a polyline of the drawing; null when nothing usable was picked (the
// toolkit has said why).
ZcDbObjectId PickCurve()
{
    ZcDbEntity* entity = nullptr;
    ZcGePoint3d pickPoint;
    if (!PickEntity(entity, pickPoint, ZcDb::kForRead))
        return {};
    const ZcDbObjectId id = entity->objectId();
    entity->close();
    return ConvertToPolyline(id);
}

struct Stretch {
    // Enter at the first point marks the whole curve, at the second from the first point to the
    // curve's end; on a closed curve the end is the start, so the points alone cannot tell.
    enum class Extent { kWhole, kToEnd, kBetween };

    ZcGePoint3d p1, p2;
    Extent extent = Extent::kWhole;
};

ZcGePoint3d ClosestOn(const ZcDbPolyline& curve, const ZcGePoint3d& given)
{
    ZcGePoint3d closest = given;
    curve.getClosestPointTo(given, closest);
    return closest;
}

// The stretch the user picks on the curve; Enter or Esc keeps the curve's start or end.
Stretch PickStretch(const ZcDbPolyline& curve)
{
    Stretch stretch;
    curve.getStartPoint(stretch.p1);
    curve.getEndPoint(stretch.p2);
    ZcGePoint3d first;
    if (GetPointById(first, std::nullopt, ResId::kPromptFirstPoint) != RTNORM)
        return stretch;
    stretch.p1 = ClosestOn(curve, first);
    stretch.extent = Stretch::Extent::kToEnd;
    ZcGePoint3d second;
    if (GetPointById(second, first, ResId::kPromptSecondPoint) == RTNORM) {
        stretch.p2 = ClosestOn(curve, second);
        stretch.extent = Stretch::Extent::kBetween;
    }
    return stretch;
}

double LengthOf(const ZcDbPolyline& curve, const Stretch& stretch)
{
    double length = 0.0;
    curve.getLength(length);
    double at1 = 0.0;
    curve.getDistAtPoint(stretch.p1, at1);
    switch (stretch.extent) {
    case Stretch::Extent::kWhole:
        return length;
    case Stretch::Extent::kToEnd:
        return length - at1;
    case Stretch::Extent::kBetween:
        break;
    }
    double at2 = 0.0;
    curve.getDistAtPoint(stretch.p2, at2);
    return std::abs(at2 - at1);
}

// Puts the copy of the curve into model space and cuts it to the stretch; null when no part
// joins the stretch's ends.
ZcDbObjectId CutCopy(std::unique_ptr<ZcDbObject> copy, const Stretch& stretch)
{
    auto* entity = ZcDbEntity::cast(copy.get());
    if (auto* polyline = ZcDbPolyline::cast(copy.get()))
        OpenAtStart(*polyline);
    if (entity == nullptr || !AppendToModelSpace(entity))
        return {};
    copy.release();
    const ZcDbObjectId copyId = entity->objectId();
    entity->close();
    switch (stretch.extent) {
    case Stretch::Extent::kWhole:
        return copyId;
    case Stretch::Extent::kToEnd:
        return CutFromPoint(copyId, stretch.p1);
    case Stretch::Extent::kBetween:
        break;
    }
    return CutToSection(copyId, stretch.p1, stretch.p2);
}

struct MarkedStretch {
    ZcDbObjectId section;
    Stretch stretch;
    double length = 0.0;
};

std::optional<MarkedStretch> PickSection()
{
    const ZcDbObjectId curveId = PickCurve();
    if (curveId.isNull())
        return std::nullopt;
    ZcDbObjectPointer<ZcDbPolyline> curve(curveId, ZcDb::kForWrite);
    if (!curve)
        return std::nullopt;
    MarkedStretch marked;
    marked.stretch = PickStretch(*curve.object());
    marked.length = LengthOf(*curve.object(), marked.stretch);
    if (marked.length < kNoLength) {
        PrintError(LoadResourceString(ResId::kMsgStretchNoLength));
        return std::nullopt;
    }
    std::unique_ptr<ZcDbObject> copy = curve->clone();
    curve.close();
    marked.section = CutCopy(std::move(copy), marked.stretch);
    if (marked.section.isNull())
        return std::nullopt;
    return marked;
}

}  // namespace

void MarkLine(const M_Linetype& entry, Destination destination, const std::string& destinationText)
{
    const std::optional<MarkedStretch> marked = PickSection();
    if (!marked)
        return;
    const DrawingSettings settings = ReadDrawingSettings();
    const std::string layer = DestinationLayer(settings, destination);
    bool replaced = false;
    {
        ZcDbObjectPointer<ZcDbPolyline> section(marked->section, ZcDb::kForWrite);
        if (!section)
            return;
        section->setLayer(layer.c_str());
        replaced = ApplyLineStyle(entry, *section.object());
    }
    std::vector<ZcDbObjectId> grouped;
    if (!replaced)
        grouped.push_back(marked->section);
    const LineLabel label{entry, marked->length, destinationText, layer, marked->stretch.p1,
                          marked->stretch.p2};
    DescribeLine(label, settings, std::move(grouped));
}
