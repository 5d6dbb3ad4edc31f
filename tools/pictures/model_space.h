#pragma once

#include <memory>

#include "platform/db/database.h"
#include "platform/db/entity.h"

// Appends the entity to the drawing's model space; the drawing owns it from then on.
void AddToModelSpace(ZcDbDatabase& database, std::unique_ptr<ZcDbEntity> entity);
