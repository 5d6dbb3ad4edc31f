#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/database.h"

class ZcDbEntity;

// A drawing of tests/commands/data, read as a user opens it.
std::unique_ptr<ZcDbDatabase> TestDrawing(const std::string& name);

// An entity as its kind, layer and geometry, numbers to a millionth, angles in degrees, points
// without z when z is 0: "ARC Oś c 20,0 r 5 a 0..90 n 0,0,1 from 25,0 to 20,5". An arc gives its
// centre in its own plane and its ends in the world; a block reference its attributes.
std::string Described(const ZcDbEntity& entity);

// What a command did to model space: the entities added or changed since the drawing was taken,
// described, in the order of model space; erased ones left out.
class DrawingChanges {
public:
    explicit DrawingChanges(const ZcDbDatabase& drawing);
    std::vector<std::string> since(const ZcDbDatabase& drawing) const;

private:
    std::map<std::uint64_t, std::string> before_;  // by handle
};
