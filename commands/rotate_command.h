#pragma once

// ROTATE: select objects, a base point and a rotation angle (typed in degrees, or shown by a
// point from the base point); or Reference: the angle they are at now (typed or shown by two
// points) and the new angle, so they turn by the difference. About the user's z axis.
void RotateCommand();
