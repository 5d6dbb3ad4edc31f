/*
 * Picks one side's dimensions from the parameters and pairs them with its turn, so the same edge
 * construction serves inlet and outlet.
 */
#include "marvo/islands/island_side.h"

IslandSide InletSide(const IslandParameters& parameters)
{
    return {parameters.Sw, parameters.Rw, parameters.Rw1, Turn::Clockwise};
}

IslandSide OutletSide(const IslandParameters& parameters)
{
    return {parameters.Su, parameters.Ru, parameters.Ru1, Turn::CounterClockwise};
}
