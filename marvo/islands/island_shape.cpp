/*
 * Runs the steps shared by the island kinds: read the slant, set up the frame, call the given
 * construction, and look for a cause only if the result is not finite.
 */
#include "marvo/islands/island_shape.h"

#include <optional>
#include <utility>

#include "marvo/islands/island_slant.h"

IslandBuild BuildIsland(const IslandParameters& parameters, ZcGePoint3d P1, ZcGePoint3d P2,
                        const ConstructIsland& construct)
{
    const std::optional<double> alpha = ReadIslandSlant(parameters.A);
    // An unreadable slant yields an empty list, not a failure.
    if (!alpha)
        return IslandPolylines{};
    const IslandFrame frame = MakeIslandFrame(P1, P2, parameters.R);
    IslandShape shape = construct(frame, parameters, *alpha);
    if (IsFinite(shape.polylines))
        return std::move(shape.polylines);
    // Must precede diagnose, which relies on the arm having a direction.
    if (!HasDirection(frame))
        return IslandFailure::NoDirection;
    return shape.diagnose();
}
