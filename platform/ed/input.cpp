/*
 * Implements the prompts that commands call: each sends a request through Ask and turns the answer
 * into a result code and a value. Answers of another kind go through OtherStatus, which stores a
 * keyword in the shared editor state, where zcedGetInput reads it. zcedInitGet has to come before
 * the prompt it is meant for. Output arguments are written only when the call returns RTNORM.
 */
#include "platform/ed/input.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <sstream>

#include "platform/db/database.h"
#include "platform/ed/ask.h"
#include "platform/ed/editor_state.h"
#include "platform/ed/model_space_query.h"
#include "platform/ed/selection.h"
#include "platform/ed/host_texts.h"

namespace {

void CopyPoint(const ZcGePoint3d& p, ads_point result)
{
    result[X] = p.x;
    result[Y] = p.y;
    result[Z] = p.z;
}

// The status of an answer that is not the value asked for.
int OtherStatus(const InputAnswer& answer)
{
    switch (answer.kind) {
    case InputAnswer::Kind::Enter: return RTNONE;
    case InputAnswer::Kind::Cancel: return RTCAN;
    case InputAnswer::Kind::Text:
        // Kept because the caller gets only RTKWORD and fetches the word in a second call.
        Editor().lastKeyword = answer.text;
        return RTKWORD;
    default: return RTERROR;
    }
}

std::vector<std::string> SplitKeywords(const char* list)
{
    std::vector<std::string> keywords;
    // A null list gives no keywords, and runs of blanks count as one: "Yes  No" gives "Yes" and
    // "No".
    std::istringstream words(list ? list : "");
    for (std::string word; words >> word;)
        keywords.push_back(word);
    return keywords;
}

// The second point of a distance or angle given without a base, asked from the first.
std::optional<ZcGePoint3d> SecondPoint(const ZcGePoint3d& first, int& status)
{
    ads_point from;
    CopyPoint(first, from);
    // The first point serves as the base of this prompt. status is set only on failure, so callers
    // start it at RTNORM.
    const InputAnswer second = Ask(InputKind::Point, HostTextOf(HostText::kSecondPoint), from);
    if (second.kind != InputAnswer::Kind::Point) {
        status = OtherStatus(second);
        return std::nullopt;
    }
    return second.point;
}

}  // namespace

int zcedGetPoint(const ads_point base, const char* prompt, ads_point result)
{
    const InputAnswer answer = Ask(InputKind::Point, prompt, base);
    if (answer.kind != InputAnswer::Kind::Point)
        return OtherStatus(answer);
    CopyPoint(answer.point, result);
    return RTNORM;
}

int zcedGetDist(const ads_point base, const char* prompt, ads_real* result)
{
    const InputAnswer answer = Ask(InputKind::Distance, prompt, base);
    // A typed number is the distance itself, with or without a base.
    if (answer.kind == InputAnswer::Kind::Number) {
        *result = answer.number;
        return RTNORM;
    }
    if (answer.kind != InputAnswer::Kind::Point)
        return OtherStatus(answer);
    // From base 0,0,0 the answer 3,4,0 gives 5.
    if (base) {
        *result = answer.point.distanceTo(ZcGePoint3d(base[X], base[Y], base[Z]));
        return RTNORM;
    }
    // Without a base the distance is shown by two points.
    int status = RTNORM;
    // Enter, cancel or a keyword at the second prompt becomes the result of the whole call, and
    // *result stays as it was.
    const auto second = SecondPoint(answer.point, status);
    if (second)
        *result = second->distanceTo(answer.point);
    return status;
}

int zcedGetAngle(const ads_point base, const char* prompt, ads_real* result)
{
    const InputAnswer answer = Ask(InputKind::Angle, prompt, base);
    // Typed degrees become radians: 180 gives pi.
    if (answer.kind == InputAnswer::Kind::Number) {
        *result = answer.number * std::numbers::pi / 180;
        return RTNORM;
    }
    if (answer.kind != InputAnswer::Kind::Point)
        return OtherStatus(answer);
    int status = RTNORM;
    // With a base the answer is the end of the direction; without one it is the start, and the end
    // is asked for next.
    const auto from = base ? std::optional(ZcGePoint3d(base[X], base[Y], base[Z])) : std::optional(answer.point);
    const auto to = base ? std::optional(answer.point) : SecondPoint(answer.point, status);
    // Heights play no part. atan2 gives values from -pi to pi, so a point straight below the start
    // gives -pi/2, while a typed 270 gives 3*pi/2.
    if (to)
        *result = std::atan2(to->y - from->y, to->x - from->x);
    return status;
}

int zcedInitGet(int flags, const char* keywordList)
{
    // Replaces flags and keywords together, so nothing of an earlier call is mixed in.
    Editor().initGet = {flags, SplitKeywords(keywordList)};
    return RTNORM;
}

int zcedGetKword(const char* prompt, char* result)
{
    const InputAnswer answer = Ask(InputKind::Keyword, prompt);
    // Here a text is the value asked for, so it goes straight to result and lastKeyword is not
    // set.
    if (answer.kind != InputAnswer::Kind::Text)
        return OtherStatus(answer);
    CopyResultText(result, answer.text);
    return RTNORM;
}

int zcedGetInput(char* result)
{
    CopyResultText(result, Editor().lastKeyword);
    return RTNORM;
}

int zcedGetString(int cronly, const char* prompt, char* result)
{
    const InputAnswer answer = Ask(InputKind::Text, prompt, nullptr, cronly == 0);
    // Enter is a valid answer here, so it returns RTNORM and not RTNONE as in the other prompts.
    if (answer.kind == InputAnswer::Kind::Enter) {
        CopyResultText(result, "");
        return RTNORM;
    }
    if (answer.kind != InputAnswer::Kind::Text)
        return OtherStatus(answer);
    CopyResultText(result, answer.text);
    return RTNORM;
}

int zcedEntSel(const char* prompt, ads_name entity, ads_point pickedPoint)
{
    const InputAnswer answer = Ask(InputKind::EntityPick, prompt ? prompt : HostTextOf(HostText::kSelectObject));
    if (answer.kind != InputAnswer::Kind::Point)
        return OtherStatus(answer);
    // The answer is in user coordinates but the search runs in world coordinates. The caller gets
    // back the point as picked, not the nearest point on the entity.
    const ZcDbObjectId id = NearestEntity(Editor().userToWorld * answer.point);
    if (id.isNull())
        return RTERROR;
    zcdbGetAdsName(entity, id);
    CopyPoint(answer.point, pickedPoint);
    return RTNORM;
}
