#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ed/input_source.h"
#include "platform/ge/point3d.h"

// What a person types at a prompt, as an answer of the kind the prompt waits for, read alike
// by every host: "x,y[,z]", "@dx,dy[,dz]" from the last point, "@d<angle" (degrees), a number,
// a keyword of the prompt (or a unique start of one), text, or nothing (Enter). Relative points
// need a last point. None when the typing is no such answer; reason then says what was expected
// ("expected a point x,y[,z], enter or esc").
struct TypedAnswer {
    std::optional<InputAnswer> answer;
    std::string reason;
};
TypedAnswer ReadTypedAnswer(const InputRequest& request, std::string_view typed,
                            const std::optional<ZcGePoint3d>& lastPoint);

// The values inside it, read strictly: the whole text must be the value.
std::optional<double> ParseNumber(std::string_view text);
// "x,y" or "x,y,z".
std::optional<ZcGePoint3d> ParsePoint(std::string_view text);
// The words of a line, split at blanks (a command line: the name, then what it is given).
std::vector<std::string> SplitWords(std::string_view text);
