/*
 * Turns one typed line into the answer a prompt waits for, or into a reason why it is none.
 * ReadTypedAnswer tries an empty line first, then the prompt's keywords, then a value of the
 * requested kind through ValueAnswer. Points pass through TypedPoint, which sends those with a
 * leading "@" to RelativePoint. Nothing is kept between calls; the last point comes from the
 * caller.
 */
#include "hosts/studio/typed_answer.h"

#include <cmath>
#include <numbers>

#include "platform/script/script_values.h"
#include "platform/script/scripted_input_source.h"

namespace {

InputAnswer Answer(InputAnswer::Kind kind, std::string_view typed)
{
    InputAnswer answer;
    answer.kind = kind;
    answer.echo = std::string(typed);
    return answer;
}

// "@dx,dy[,dz]" or "@d<angle" from the last point.
std::optional<ZcGePoint3d> RelativePoint(std::string_view typed, const ZcGePoint3d& last)
{
    // Drops the "@", which the caller has already checked for.
    const std::string_view offset = typed.substr(1);
    if (const std::size_t angle = offset.find('<'); angle != std::string_view::npos) {
        const auto distance = ParseNumber(offset.substr(0, angle));
        const auto degrees = ParseNumber(offset.substr(angle + 1));
        if (!distance || !degrees)
            return std::nullopt;
        const double radians = *degrees * std::numbers::pi / 180.0;
        // "@10<90" from (5,5,0) gives (5,15,0), up to rounding: the angle runs counterclockwise
        // from the x axis, and z stays that of the last point.
        return ZcGePoint3d(last.x + *distance * std::cos(radians), last.y + *distance * std::sin(radians), last.z);
    }
    const auto delta = ParsePoint(offset);
    if (!delta)
        return std::nullopt;
    return ZcGePoint3d(last.x + delta->x, last.y + delta->y, last.z + delta->z);
}

// A point typed absolute or relative; reason says why a relative one has no answer.
std::optional<ZcGePoint3d> TypedPoint(std::string_view typed, const std::optional<ZcGePoint3d>& last,
                                      std::string& reason)
{
    if (!typed.starts_with('@'))
        return ParsePoint(typed);
    // Sets the reason only here; a point that merely fails to parse leaves it empty, and
    // ReadTypedAnswer then lists what was expected.
    if (!last) {
        reason = "no point was given yet for \"" + std::string(typed) + "\" to start from";
        return std::nullopt;
    }
    return RelativePoint(typed, *last);
}

// Gives nothing for picks and selections, which take only keywords or Enter from the command line.
std::optional<InputAnswer> ValueAnswer(const InputRequest& request, std::string_view typed,
                                       const std::optional<ZcGePoint3d>& last, std::string& reason)
{
    if (request.kind == InputKind::Text) {
        InputAnswer answer = Answer(InputAnswer::Kind::Text, typed);
        answer.text = std::string(typed);
        return answer;
    }
    // The number is tried before the point: at a distance prompt "12.5" is a Number, while "3,4"
    // falls through and becomes a Point.
    if (request.kind == InputKind::Distance)
        if (const auto number = ParseNumber(typed)) {
            InputAnswer answer = Answer(InputAnswer::Kind::Number, typed);
            answer.number = *number;
            return answer;
        }
    if (request.kind == InputKind::Point || request.kind == InputKind::Distance)
        if (const auto point = TypedPoint(typed, last, reason)) {
            InputAnswer answer = Answer(InputAnswer::Kind::Point, typed);
            answer.point = *point;
            return answer;
        }
    return std::nullopt;
}

}  // namespace

TypedAnswer ReadTypedAnswer(const InputRequest& request, std::string_view typed,
                            const std::optional<ZcGePoint3d>& lastPoint)
{
    if (typed.empty()) {
        if (request.enterAllowed)
            return {Answer(InputAnswer::Kind::Enter, ""), {}};
        return {std::nullopt, "an answer is needed here"};
    }
    // Keywords go before values. A text prompt skips them, so its text stays as typed even when it
    // looks like a keyword.
    if (request.kind != InputKind::Text)
        if (const auto keyword = MatchKeyword(request.keywords, typed)) {
            // The echo keeps what was typed, while text carries the keyword that was matched.
            InputAnswer answer = Answer(InputAnswer::Kind::Text, typed);
            answer.text = *keyword;
            return {answer, {}};
        }
    std::string reason;
    if (auto answer = ValueAnswer(request, typed, lastPoint, reason))
        return {std::move(answer), {}};
    // A reason already set, such as the missing last point, is more exact than the general list
    // and is kept.
    if (reason.empty()) {
        reason = ExpectedAnswers(request);
        if (request.kind == InputKind::EntityPick || request.kind == InputKind::Selection)
            reason = "pick on the drawing; " + reason;
    }
    return {std::nullopt, "\"" + std::string(typed) + "\": " + reason};
}
