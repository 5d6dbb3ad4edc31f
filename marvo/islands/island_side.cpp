#include "marvo/islands/island_side.h"

IslandSide InletSide(const IslandParameters& parameters)
{
    return {parameters.Sw,      parameters.Rw,           parameters.Rw1,
            Turn::Clockwise,    IslandFailure::InletJoint, IslandFailure::InletBend};
}

IslandSide OutletSide(const IslandParameters& parameters)
{
    return {parameters.Su,           parameters.Ru,            parameters.Ru1,
            Turn::CounterClockwise, IslandFailure::OutletJoint, IslandFailure::OutletBend};
}

namespace {

std::optional<IslandFailure> EdgeFailure(const RoadwayEdge& edge, const IslandSide& side)
{
    if (!IsFinite(edge.joint))
        return side.jointFailure;
    if (!IsFinite(edge.polyline))
        return side.bendFailure;
    return std::nullopt;
}

}  // namespace

std::optional<IslandFailure> EdgesFailure(const RoadwayEdge& inlet, const RoadwayEdge& outlet,
                                          const IslandParameters& parameters)
{
    if (const auto failure = EdgeFailure(inlet, InletSide(parameters)))
        return failure;
    return EdgeFailure(outlet, OutletSide(parameters));
}
