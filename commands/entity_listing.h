#pragma once

#include <string>

class ZcDbEntity;

// What LIST shows of an entity: its type, layer and handle, then its geometry in world
// coordinates (points, radii, angles as the plan shows them, bulges, texts, block placement and
// attributes), one line each, each line starting with a line break.
std::string EntityListing(const ZcDbEntity& entity);
