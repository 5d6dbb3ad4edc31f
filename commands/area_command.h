#pragma once

// AREA: the corners of a boundary until Enter, or an object (a circle, a closed or open polyline,
// an arc), then the area enclosed and the perimeter. An open curve is closed by a straight line
// for the area; its length is the perimeter. Changes nothing.
void AreaCommand();
