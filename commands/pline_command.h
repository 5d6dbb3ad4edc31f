#pragma once

// PLINE: one lightweight polyline of line and arc segments in the user system's plane, from a
// start point until Enter or Esc. Arc switches to arcs that leave tangent to the segment before
// (the first one along the user x axis), or pass a second point (Second pt) or turn about a
// centre (CEnter); Line switches back. Undo takes back the last segment; Close, once there is a
// segment, joins the last point to the first (by a tangent arc in arc mode) and ends. Fewer than
// two points draw nothing.
void PlineCommand();
