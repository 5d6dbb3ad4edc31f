#pragma once

// ARC: three points on the arc (start, second, end), or a start, a centre and an end (Center
// before or after the start; End after the start, then the centre). The arc runs counter-clockwise
// about its centre from the start to the end's direction, as the three points order it. Points
// that coincide or lie on one line, or a start or end on the centre, draw nothing and say why.
void ArcCommand();
