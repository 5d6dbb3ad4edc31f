#pragma once

// ID: a point, then its coordinates in the user coordinate system. Changes nothing.
void IdCommand();
