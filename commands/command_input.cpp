/*
 * Wraps the host's prompts so that each returns a value or none. Every status but RTNORM becomes
 * none, so a command that offers keywords, or must tell Enter from Esc, calls the zced function
 * itself and reads the keyword with EnteredKeyword.
 */
#include "commands/command_input.h"

#include "platform/ed/input.h"

std::optional<ZcGePoint3d> AskPoint(const char* prompt, const ZcGePoint3d* base)
{
    ads_point point;
    // The temporary UserPoint lives until the whole condition is evaluated, so its array stays
    // valid throughout the call.
    if (zcedGetPoint(base ? UserPoint(*base).xyz : nullptr, prompt, point) != RTNORM)
        return std::nullopt;
    return ZcGePoint3d(point[X], point[Y], point[Z]);
}

std::optional<double> AskDistance(const char* prompt, const ZcGePoint3d* base)
{
    ads_real distance = 0;
    if (zcedGetDist(base ? UserPoint(*base).xyz : nullptr, prompt, &distance) != RTNORM)
        return std::nullopt;
    return distance;
}

std::optional<double> AskAngle(const char* prompt, const ZcGePoint3d* base)
{
    ads_real angle = 0;
    if (zcedGetAngle(base ? UserPoint(*base).xyz : nullptr, prompt, &angle) != RTNORM)
        return std::nullopt;
    return angle;
}

std::optional<std::string> AskTextOr(const char* prompt, const std::string& kept)
{
    char text[512] = {};
    // The 1 makes a space part of the text; with 0 it would end the answer as Enter does.
    if (zcedGetString(1, prompt, text) != RTNORM)
        return std::nullopt;
    return text[0] == '\0' ? kept : std::string(text);
}

std::string EnteredKeyword()
{
    char keyword[512] = {};
    zcedGetInput(keyword);
    return keyword;
}
