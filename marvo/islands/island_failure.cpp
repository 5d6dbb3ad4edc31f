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
    case IslandFailure::InletEdge:
        return "The roundabout radius R leaves no room for the inlet of width Sw: nothing drawn.";
    case IslandFailure::OutletEdge:
        return "The roundabout radius R leaves no room for the outlet of width Su: nothing drawn.";
    }
    return {};
}
