#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ed/input_source.h"

// What a person types at a prompt of the studio's command line, as an answer of the kind the
// prompt waits for: "x,y[,z]", "@dx,dy" from the last point, "@d<angle" (degrees), a number, a
// keyword of the prompt (or a unique start of one), text, or nothing (Enter). Relative points
// need a last point. None when the typing is no such answer; reason then says what was expected.
struct TypedAnswer {
    std::optional<InputAnswer> answer;
    std::string reason;
};
TypedAnswer ReadTypedAnswer(const InputRequest& request, std::string_view typed,
                            const std::optional<ZcGePoint3d>& lastPoint);
