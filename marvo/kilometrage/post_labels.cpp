#include "marvo/kilometrage/post_labels.h"

#include <memory>
#include <optional>

#include "marvo/geometry/angles.h"
#include "marvo/geometry/points.h"
#include "marvo/kilometrage/axis_state.h"
#include "marvo/kilometrage/chainage_label.h"
#include "marvo/toolkit/model_space.h"
#include "platform/db/block_reference.h"
#include "platform/db/curve.h"
#include "platform/db/mtext.h"
#include "platform/db/object_pointer.h"

namespace {

// How far the label stands from the post, in text heights.
constexpr double kLabelDistance = 1.3;

// The chainage of the axis' point nearest the post; nothing when the axis cannot tell.
std::optional<double> ChainageAt(const ZcDbCurve& axis, double axisLength,
                                 const AxisChainage& chainage, const ZcGePoint3d& post)
{
    ZcGePoint3d closest;
    double along = 0.0;
    if (axis.getClosestPointTo(post, closest) != Zcad::eOk ||
        axis.getDistAtPoint(closest, along) != Zcad::eOk)
        return std::nullopt;
    if (chainage.reversed)
        along = axisLength - along;
    return chainage.startKm + along;
}

void WriteLabel(const std::string& text, const ZcDbBlockReference& post, double height)
{
    const ZcGePoint3d at =
        PolarPoint(post.position(), kLabelDistance * height, post.rotation() - DegToRad(90));
    std::unique_ptr<ZcDbMText> label = CreateMText(text, at, height);
    label->setRotation(post.rotation());
    if (AppendToModelSpace(label.get()))
        label.release()->close();
}

}  // namespace

void LabelPosts(const AxisChainage& chainage, const std::vector<ZcDbObjectId>& posts)
{
    const ZcDbObjectPointer<ZcDbCurve> axis(chainage.axis, ZcDb::kForRead);
    // The length, not the distance at the end point: a closed axis ends where it starts.
    double axisLength = 0.0;
    if (!axis || axis->getLength(axisLength) != Zcad::eOk)
        return;
    const double height = chainage.settings.descriptionScale;
    for (const ZcDbObjectId id : posts) {
        const ZcDbObjectPointer<ZcDbBlockReference> post(id, ZcDb::kForRead);
        if (!post)
            continue;
        if (const auto at = ChainageAt(*axis.object(), axisLength, chainage, post->position()))
            WriteLabel(ChainageLabel(*at), *post.object(), height);
    }
}
