#pragma once

#include <memory>
#include <vector>

#include "platform/db/color.h"
#include "platform/db/object_id.h"
#include "platform/ge/point3d.h"

class ZcDbBlockTableRecord;
class ZcDbPolyline;

// A closed polyline of eight vertices round the rectangle between the corners moved inward by
// the inset, its corners quarter circles of the radius, clockwise from the bottom edge's left
// end; every vertex with start and end width `width`. Layer "0"; not appended.
std::unique_ptr<ZcDbPolyline> RoundedRectangle(const ZcGePoint3d& corner1, const ZcGePoint3d& corner2,
                                               double radius, double inset, double width);

// The rounded board between the corners: an outer rim `rim` wide (none when 0), a border band
// `band` wide and the face, as outlines with solid fills, appended to the block (open for
// write). Their ids are added to the lists, outside in, so the face's outline comes last.
void DrawRoundedBoard(const ZcGePoint3d& corner1, const ZcGePoint3d& corner2, double radius,
                      double rim, double band, const ZcCmColor& background,
                      const ZcCmColor& foreground, std::vector<ZcDbObjectId>& fills,
                      std::vector<ZcDbObjectId>& outlines, ZcDbBlockTableRecord& block);
