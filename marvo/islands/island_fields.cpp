/*
 * Holds the table that ties the dialog's edits and labels to the fields of the island record,
 * handed out as a view of a static array, so no caller owns or frees it.
 */
#include "marvo/islands/island_fields.h"

#include "marvo/resources/resource_ids.h"

namespace {

using P = IslandParameters;
using namespace ResId;

// Row order is the reading order. The second row ties edit 8053 and label 8055 to S and accepts 0
// to 7; std::nullopt sets no limits.
const IslandField kFields[] = {
    {8052, 8054, kStrRoundaboutRadius, &P::R, IslandRange{0.0, 200.0}},
    {8053, 8055, kStrIslandWidth, &P::S, IslandRange{0.0, 7.0}},
    {8061, 8056, kStrIslandLength, &P::L, IslandRange{0.0, 20.0}},
    {8062, 8057, kStrIslandSlant, &P::A, std::nullopt},
    {8063, 8058, kStrInletWidth, &P::Sw, std::nullopt},
    {8064, 8059, kStrOutletWidth, &P::Su, std::nullopt},
    {8065, 8060, kStrRoadWidth, &P::Sd, std::nullopt},
    {8066, 8067, kStrRoundingRadius, &P::R1, IslandRange{0.0, 2.0}},
    {8071, 8070, kStrOutletRoundingRadius, &P::Ru, std::nullopt},
    {8073, 8072, kStrInletRoundingRadius, &P::Rw, std::nullopt},
    {8075, 8074, kStrEdgeRoundingRadius, &P::Ru1, std::nullopt},
    {8077, 8076, kStrEdgeRoundingRadius, &P::Rw1, std::nullopt},
    {8079, 8078, kStrLengthAfterCrossing, &P::L1, std::nullopt},
    {8081, 8080, kStrCrossingWidth, &P::L2, std::nullopt},
};

}  // namespace

std::span<const IslandField> IslandFields()
{
    return kFields;
}
