#pragma once

class ZcDbPolyline;
struct M_Linetype;

// The two lines of a pair lie one line width and a gap of the same width from the axis.
inline constexpr double kPairOffset = 2 * 0.12;

// Gives the marked section, open for write, the entry's linetype, generated continuously over
// its vertices, scale 1 and the entry's constant width. A two-line type then draws its two
// parallel lines in its place and erases the section (the caller still closes it). True when
// the section was replaced; a section whose parallel lines cannot be made stays, with a message.
bool ApplyLineStyle(const M_Linetype& entry, ZcDbPolyline& section);
