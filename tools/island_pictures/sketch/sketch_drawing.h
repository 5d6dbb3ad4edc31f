#pragma once

#include <memory>

#include "platform/db/database.h"
#include "platform/db/entity.h"

// What a line of the sketch shows; each kind is a layer of its own with its own line weight.
enum class SketchLayer { Construction, Axis, Marks };

// A drawing in memory that a picture is rendered from: black lines and texts in model space,
// texts in the shipped font.
class SketchDrawing {
public:
    SketchDrawing();

    const ZcDbDatabase& database() const { return database_; }
    void add(std::unique_ptr<ZcDbEntity> entity, SketchLayer layer);

private:
    ZcDbDatabase database_;
};

// The layer's name in the drawing.
const char* LayerName(SketchLayer layer);
