#pragma once

// RECTANG: two opposite corners in the user system give a closed polyline of four vertices
// along its axes, from the first corner. Corners with the same x or y draw nothing and say why.
void RectangCommand();
