/*
 * Turns a VIEWPORT entity, held as DXF groups, into a ViewportView and gives that view's geometry.
 * ReadViewport walks the groups once, turns to the extended data when no view height was among
 * them, drops the ids of unresolved layers and tests the result last. A view it returns therefore
 * has a positive viewHeight, which modelToPaper divides by without a test of its own. Frozen
 * layers are looked up in the entity's database, so an entity without one gets none.
 */
#include "platform/render/viewport_view.h"

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

#include "platform/db/carried_object.h"
#include "platform/db/database.h"
#include "platform/db/handle.h"
#include "platform/db/layer_table.h"
#include "platform/db/object_pointer.h"
#include "platform/render/plane_paths.h"

namespace {

// Tested as a mask, so other bits in the group do not matter: 131168 is 0x20060 and has it set.
constexpr int kTurnedOff = 0x20000;  // a flag of group 90
// Views that shrink or magnify the model more than this are damaged data, and would hand the
// canvas coordinates it cannot hold.
constexpr double kSmallestScale = 1e-8, kLargestScale = 1e8;

// Text that is no number gives 0, so an unreadable width or view height ends up refused by Usable.
double Number(const char* text) { return std::strtod(text, nullptr); }
int Integer(const char* text) { return static_cast<int>(std::strtol(text, nullptr, 10)); }

ZcDbObjectId LayerByHandle(const ZcDbDatabase* db, std::string_view text)
{
    const auto handle = ZcDbHandle::fromText(text);
    ZcDbObjectId id;
    if (db && handle) db->getObjectId(id, *handle);
    return id;
}

ZcDbObjectId LayerByName(const ZcDbDatabase* db, const std::string& name)
{
    if (!db) return {};
    ZcDbObjectPointer<ZcDbLayerTable> layers(db->layerTableId(), ZcDb::kForRead);
    ZcDbObjectId id;
    if (layers) layers->getAt(name, id);
    return id;
}

// An R12 viewport keeps its view in the extended data of "ACAD" after "MVIEW": its reals are, in
// order, the twist in degrees, the view height and the view centre; frozen layers by name.
void ReadMviewData(const ZcDbEntity& entity, ViewportView& view)
{
    bool acad = false, mview = false;
    std::vector<double> reals;
    // Each 1000 string under ACAD sets mview anew, so reals and layer names count only while the
    // last such string was MVIEW.
    for (const ZcDbTag& t : entity.xDataTags()) {
        if (t.code == 1001) acad = t.value == "ACAD";
        else if (acad && t.code == 1000) mview = t.value == "MVIEW";
        else if (acad && mview && t.code == 1040) reals.push_back(Number(t.value.c_str()));
        else if (acad && mview && t.code == 1003) view.frozenLayers.push_back(LayerByName(entity.database(), t.value));
    }
    // With fewer than four reals viewHeight stays 0, and Usable then refuses the view.
    if (reals.size() < 4) return;
    view.twist = reals[0] * std::numbers::pi / 180.0;
    view.viewHeight = reals[1];
    view.viewCentre = {reals[2], reals[3]};
}

bool Finite(const ZcGePoint2d& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

bool Usable(const ViewportView& view)
{
    // NaN fails the comparison with 0, infinity the second test.
    const auto positive = [](double v) { return v > 0 && std::isfinite(v); };
    if (!positive(view.width) || !positive(view.height) || !positive(view.viewHeight)) return false;
    const double scale = view.height / view.viewHeight;
    return Finite(view.centre) && Finite(view.viewCentre) && std::isfinite(view.twist) &&
           scale >= kSmallestScale && scale <= kLargestScale;
}

}  // namespace

Affine2d ViewportView::modelToPaper() const
{
    // Read from the right: the view centre goes to the origin, then scale, twist and the move to
    // the paper centre. With height 100, viewHeight 50, viewCentre (10,0), centre (200,150) and no
    // twist, the scale is 2 and model point (15,0) lands on (210,150).
    const double scale = height / viewHeight;
    return Affine2d::translation(centre.x, centre.y) * Affine2d::rotation(twist) *
           Affine2d::scaling(scale, scale) * Affine2d::translation(-viewCentre.x, -viewCentre.y);
}

Path2d ViewportView::frame() const
{
    // The twist turns the model inside the frame, not the frame, whose sides stay parallel to the
    // paper axes.
    const double x0 = centre.x - width / 2, x1 = centre.x + width / 2;
    const double y0 = centre.y - height / 2, y1 = centre.y + height / 2;
    return PolygonPath({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

bool IsViewport(const ZcDbEntity& entity)
{
    const auto* carried = ZcDbCarriedEntity::cast(&entity);
    return carried && carried->dxfName() == "VIEWPORT";
}

std::optional<ViewportView> ReadViewport(const ZcDbEntity& entity)
{
    if (!IsViewport(entity)) return std::nullopt;
    ViewportView view;
    // These defaults pass the tests at the end, so a viewport without groups 68, 69 or 90 is kept.
    int id = 2, status = 1, flags = 0;
    bool viewGroups = false;
    for (const auto& t : entity.carriedTags()) {
        const double value = Number(t.tag.value.data());
        switch (t.tag.code) {
        case 10: view.centre.x = value; break;
        case 20: view.centre.y = value; break;
        case 40: view.width = value; break;
        case 41: view.height = value; break;
        case 12: view.viewCentre.x = value; break;
        case 22: view.viewCentre.y = value; break;
        // A view height among the groups, even an unusable one, keeps the extended data from being
        // read.
        case 45: view.viewHeight = value; viewGroups = true; break;
        case 51: view.twist = value * std::numbers::pi / 180.0; break;
        case 68: status = Integer(t.tag.value.data()); break;
        case 69: id = Integer(t.tag.value.data()); break;
        case 90: flags = Integer(t.tag.value.data()); break;
        case 331: view.frozenLayers.push_back(LayerByHandle(entity.database(), t.tag.value)); break;
        default: break;
        }
    }
    if (!viewGroups) ReadMviewData(entity, view);
    std::erase(view.frozenLayers, ZcDbObjectId());  // names and handles of no layer
    if (id <= 1 || status == 0 || (flags & kTurnedOff) || !Usable(view)) return std::nullopt;
    return view;
}
