/*
 * Reads what the user typed in the light of what was asked. ReadTypedAnswer tries Enter, then a
 * keyword, then a value through ValueAnswer, and the first that fits wins; otherwise it returns no
 * answer and a reason. The number and point parsers take the whole text or nothing, which lets a
 * text that fails as a number be tried as a point.
 */
#include "platform/ed/typed_answer.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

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
    const std::string_view offset = typed.substr(1);
    if (const std::size_t angle = offset.find('<'); angle != std::string_view::npos) {
        const auto distance = ParseNumber(offset.substr(0, angle));
        const auto degrees = ParseNumber(offset.substr(angle + 1));
        if (!distance || !degrees)
            return std::nullopt;
        const double radians = *degrees * std::numbers::pi / 180.0;
        // From (1,2,0), "@5<90" gives (1,7,0) within rounding: the angle runs counterclockwise
        // from the x axis, and z stays that of the last point.
        return ZcGePoint3d(last.x + *distance * std::cos(radians), last.y + *distance * std::sin(radians), last.z);
    }
    const auto delta = ParsePoint(offset);
    if (!delta)
        return std::nullopt;
    // From (1,2,0), "@3,4" gives (4,6,0); a z left out adds 0.
    return ZcGePoint3d(last.x + delta->x, last.y + delta->y, last.z + delta->z);
}

// A point typed absolute or relative; reason says why a relative one has no answer.
std::optional<ZcGePoint3d> TypedPoint(std::string_view typed, const std::optional<ZcGePoint3d>& last,
                                      std::string& reason)
{
    if (!typed.starts_with('@'))
        return ParsePoint(typed);
    if (!last) {
        reason = "no point was given yet for " + std::string(typed) + " to start from";
        return std::nullopt;
    }
    return RelativePoint(typed, *last);
}

std::optional<InputAnswer> ValueAnswer(const InputRequest& request, std::string_view typed,
                                       const std::optional<ZcGePoint3d>& last, std::string& reason)
{
    if (request.kind == InputKind::Text) {
        InputAnswer answer = Answer(InputAnswer::Kind::Text, typed);
        answer.text = std::string(typed);
        return answer;
    }
    // The number is tried first: "5" is a number, while "3,4" fails in ParseNumber at the comma
    // and becomes a point below. That point is returned as it is, not turned into a distance or an
    // angle here.
    if (request.kind == InputKind::Distance || request.kind == InputKind::Angle)
        if (const auto number = ParseNumber(typed)) {
            InputAnswer answer = Answer(InputAnswer::Kind::Number, typed);
            answer.number = *number;
            return answer;
        }
    if (request.kind == InputKind::Point || request.kind == InputKind::Distance || request.kind == InputKind::Angle)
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
    // A Text request skips the keywords, so a text that equals one is kept as typed. For the other
    // kinds a keyword wins over a value.
    if (request.kind != InputKind::Text)
        if (const auto keyword = MatchKeyword(request.keywords, typed)) {
            InputAnswer answer = Answer(InputAnswer::Kind::Text, typed);
            // text carries the keyword as matched, while echo keeps what was typed.
            answer.text = *keyword;
            return {answer, {}};
        }
    std::string reason;
    if (auto answer = ValueAnswer(request, typed, lastPoint, reason))
        return {std::move(answer), {}};
    // The most specific reason wins: one set by TypedPoint is kept, then comes a text that several
    // keywords start with, of which the first two are named, and last the general list of expected
    // answers.
    if (const std::vector<std::string> starting = KeywordsStartingWith(request.keywords, typed);
        reason.empty() && starting.size() > 1)
        reason = "\"" + std::string(typed) + "\" starts both " + starting[0] + " and " + starting[1] +
                 ": type more of the keyword";
    if (reason.empty())
        reason = ExpectedAnswers(request);
    return {std::nullopt, reason};
}

std::optional<double> ParseNumber(std::string_view text)
{
    // std::from_chars does not accept a leading plus sign, so it is taken off first.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one finite number: "4mm", " 4" and "inf" are refused, as is a number
    // too large for a double.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<ZcGePoint3d> ParsePoint(std::string_view text)
{
    double xyz[3] = {0, 0, 0};
    int count = 0;
    while (count < 3) {
        const auto comma = text.find(',');
        // With no comma left, substr takes the rest of the text. "10,20" gives (10,20,0); "10" is
        // refused below for having one coordinate, and "1,2," here, because its empty third part
        // is not a number.
        const std::optional<double> value = ParseNumber(text.substr(0, comma));
        if (!value)
            return std::nullopt;
        xyz[count++] = *value;
        if (comma == std::string_view::npos)
            break;
        text.remove_prefix(comma + 1);
        if (count == 3)
            return std::nullopt;  // a fourth coordinate
    }
    if (count < 2)
        return std::nullopt;
    return ZcGePoint3d(xyz[0], xyz[1], xyz[2]);
}

std::vector<std::string> SplitWords(std::string_view text)
{
    std::vector<std::string> words;
    std::istringstream stream{std::string(text)};
    // Reading with >> skips runs of whitespace, so there are no empty words, and a blank text
    // gives an empty list.
    for (std::string word; stream >> word;)
        words.push_back(word);
    return words;
}
