#pragma once

// SCALE: select objects, a base point and a scale factor (typed, or the distance from the base
// point to a point given); or Reference: a length they have now (typed or shown by two points)
// and the length it is to have. A factor or a length that is not more than zero scales nothing.
void ScaleCommand();
