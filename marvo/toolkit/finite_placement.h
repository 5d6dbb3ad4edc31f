#pragma once

class ZcDbBlockReference;

// Whether a drawing file can hold the reference: its position, rotation, scale factors and
// extents are all finite numbers. Other programs do not open a drawing holding one that is not.
bool HasFinitePlacement(const ZcDbBlockReference& reference);
