/*
 * Maps each island failure to the string resource that tells the user about it.
 */
#include "marvo/islands/island_failure.h"

#include "marvo/resources/resource_ids.h"

int IslandFailureMessageId(IslandFailure failure)
{
    switch (failure) {
    case IslandFailure::NoDirection:
        return ResId::kMsgArmNoDirection;
    case IslandFailure::Slant:
        return ResId::kMsgNoRoomForSlant;
    case IslandFailure::Width:
        return ResId::kMsgNoRoomForWidth;
    case IslandFailure::Length:
        return ResId::kMsgNoRoomForLength;
    case IslandFailure::InletEdge:
        return ResId::kMsgNoRoomForInlet;
    case IslandFailure::OutletEdge:
        return ResId::kMsgNoRoomForOutlet;
    }
    // Reached only by a value outside the enumerators, since each of them has its own case.
    return ResId::kMsgArmNoDirection;
}
