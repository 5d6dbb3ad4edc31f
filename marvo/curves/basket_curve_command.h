#pragma once

// The command M_Koszowa: asks for the middle radius and three points of a corner and draws the
// basket curve into it as one polyline.
void BasketCurveCommand();
