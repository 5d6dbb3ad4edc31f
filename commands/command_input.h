#pragma once

#include <optional>
#include <string>

#include "platform/ge/point3d.h"

// The prompts the host's commands ask, in user coordinates. None when the user pressed Esc or
// Enter (or typed a keyword: see EnteredKeyword), so a command can stop at the first none.

// A point; from base a rubber band is drawn and @dx,dy is read from it.
std::optional<ZcGePoint3d> AskPoint(const char* prompt, const ZcGePoint3d* base = nullptr);
// A distance, typed or as the span from base to a point given.
std::optional<double> AskDistance(const char* prompt, const ZcGePoint3d* base = nullptr);
// An angle in radians: typed in degrees, or the direction from base to a point given.
std::optional<double> AskAngle(const char* prompt, const ZcGePoint3d* base = nullptr);

// A text, blanks and all, where Enter keeps the value it has: the text typed, or that value.
std::optional<std::string> AskTextOr(const char* prompt, const std::string& kept);

// The keyword the last prompt returned RTKWORD for, as zcedInitGet listed it.
std::string EnteredKeyword();

// A user point as the ads_point the host's functions take.
struct UserPoint {
    explicit UserPoint(const ZcGePoint3d& p) : xyz{p.x, p.y, p.z} {}
    double xyz[3];
};
