/*
 * Collects a radius and three points, has BuildBasketCurve fit the curve, and then either prints
 * the message for the failure or draws the vertices as one polyline. Nothing enters the drawing
 * until the whole curve has been computed, so an unanswered prompt or a failed fit leaves it
 * unchanged.
 */
#include "marvo/curves/basket_curve_command.h"

#include <memory>
#include <string>

#include "marvo/curves/basket_curve.h"
#include "marvo/resources/resource_ids.h"
#include "marvo/toolkit/host_commands.h"
#include "marvo/toolkit/model_space.h"
#include "marvo/toolkit/point_input.h"
#include "platform/db/polyline.h"
#include "platform/ed/input.h"
#include "platform/sys/resources.h"

namespace {

struct Corner {
    double radius = 0.0;
    ZcGePoint3d firstEdge, intersection, secondEdge;
};

// The user's answers, or false as soon as one prompt is not answered.
bool AskCorner(Corner& corner)
{
    const std::string radiusPrompt = LoadResourceString(ResId::kPromptMiddleRadius);
    // The && chain stops at the first prompt that does not return RTNORM, so later ones are not
    // shown. The first two points are each handed to the next prompt, which fixes the order of the
    // questions.
    return zcedGetDist(nullptr, radiusPrompt.c_str(), &corner.radius) == RTNORM &&
           GetPointById(corner.firstEdge, std::nullopt, ResId::kPromptFirstRoadEdge) == RTNORM &&
           GetPointById(corner.intersection, corner.firstEdge, ResId::kPromptEdgeIntersection) ==
               RTNORM &&
           GetPointById(corner.secondEdge, corner.intersection, ResId::kPromptSecondRoadEdge) ==
               RTNORM;
}

void Draw(const BasketCurve& curve)
{
    auto polyline = std::make_unique<ZcDbPolyline>(curve.vertices.size());
    // The order of the vertices matters, since each bulge shapes the segment to the next vertex.
    for (const BasketCurveVertex& vertex : curve.vertices)
        polyline->addVertexAt(polyline->numVerts(), vertex.point, vertex.bulge, -1.0, -1.0);
    // Ownership is given up only after a successful append; otherwise the unique_ptr deletes the
    // polyline.
    if (AppendToModelSpace(polyline.get()))
        polyline.release()->close();
}

}  // namespace

void BasketCurveCommand()
{
    Corner corner;
    if (!AskCorner(corner))
        return;
    const auto result =
        BuildBasketCurve(corner.radius, corner.firstEdge, corner.intersection, corner.secondEdge);
    if (const auto* failure = std::get_if<BasketCurveFailure>(&result)) {
        PrintError(LoadResourceString(BasketCurveFailureMessageId(*failure)));
        return;
    }
    Draw(std::get<BasketCurve>(result));
}
