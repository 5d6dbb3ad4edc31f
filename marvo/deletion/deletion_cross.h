#pragma once

class ZcDbBlockReference;

// Crosses the element out with two red diagonals, 0.1 wide, across its axis-aligned extents,
// on the element's layer; separate polylines in model space. Nothing when it has no extents.
void CrossOut(const ZcDbBlockReference& element);
