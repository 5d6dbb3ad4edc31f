#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/entity.h"

// A small drawing built through the database API for picture tests.
class TestDrawing {
public:
    TestDrawing();

    ZcDbDatabase& db() { return db_; }
    // Appends to model space (or the block given) and closes the entity; returns its id.
    ZcDbObjectId add(ZcDbEntity* entity, ZcDbObjectId blockId = {});
    ZcDbObjectId addBlock(const std::string& name);
    void addLayer(const std::string& name, int colorIndex, bool off = false, bool frozen = false);
    void addLinetype(const std::string& name, std::vector<double> dashes);

private:
    ZcDbDatabase db_;
};
