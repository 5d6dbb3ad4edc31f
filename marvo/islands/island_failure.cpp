#include "marvo/islands/island_failure.h"

std::string_view IslandFailureText(IslandFailure failure)
{
    switch (failure) {
    case IslandFailure::NoDirection:
        return "The two points coincide and give the arm no direction: nothing drawn.";
    case IslandFailure::Slant:
        return "The island slant A leaves no room for the island: nothing drawn.";
    case IslandFailure::Width:
        return "The island width S leaves no room for the island: nothing drawn.";
    case IslandFailure::Length:
        return "The island length L leaves no room for the island: nothing drawn.";
    case IslandFailure::InletJoint:
        return "The roundabout radius R leaves no room for the inlet's joint: nothing drawn.";
    case IslandFailure::OutletJoint:
        return "The roundabout radius R leaves no room for the outlet's joint: nothing drawn.";
    case IslandFailure::InletBend:
        return "The inlet width Sw and the road width Sd leave no room for the inlet's bends: nothing drawn.";
    case IslandFailure::OutletBend:
        return "The outlet width Su and the road width Sd leave no room for the outlet's bends: nothing drawn.";
    }
    return {};
}
