#pragma once

#include <string>

#include "platform/db/object_id.h"

class ZcDbEntity;
class ZcDbLine;

// Puts the entity on the layer; a host error is not reported and the entity keeps its layer.
void SetEntityLayer(ZcDbObjectId id, const std::string& layer);

// The target takes the source's layer, colour, linetype, linetype scale and lineweight.
void CopyEntityProperties(const ZcDbEntity& source, ZcDbEntity& target);

// Cuts an open line back to where it crosses the other entity (neither extended): its start
// goes to the first and its end to the second crossing. With fewer than two crossings the line
// is left as it is.
void TrimLineToBoundary(ZcDbLine& line, const ZcDbEntity& boundary);
