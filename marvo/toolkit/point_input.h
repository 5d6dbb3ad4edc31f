#pragma once

#include <optional>

#include "platform/ge/point3d.h"

// Points asked on the command line. The host works in the user coordinate system; callers get
// and give world coordinates.

// Asks for a point, with a rubber band from base when given. 5100 with the point, or -5001
// (Enter, cancel or error) leaving point as it was.
int GetPointUcs(ZcGePoint3d& point, std::optional<ZcGePoint3d> base, const char* prompt);

// The same with the prompt loaded from the string table.
int GetPointById(ZcGePoint3d& point, std::optional<ZcGePoint3d> base, int promptId);

// Asks for a point whatever the answer; base is in user coordinates. With toWorld the point is
// converted to world coordinates.
ZcGePoint3d GetPointRaw(std::optional<ZcGePoint3d> base, const char* prompt, bool toWorld);
