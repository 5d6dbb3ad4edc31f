/*
 * Turns what the user selects or picks into object ids, which the commands can use after the
 * selection set is gone.
 */
#include "commands/object_selection.h"

#include "commands/command_text.h"
#include "platform/ed/input.h"
#include "platform/ed/output.h"
#include "platform/ed/selection.h"

namespace {

constexpr CommandText kMissed = {"\nNothing found at that point.", "\nW tym punkcie nic nie znaleziono."};

}  // namespace

std::vector<ZcDbObjectId> AskForObjects(const char* prompt)
{
    // The ":$" mode takes two prompts, one for adding and one for removing objects; the same text
    // serves both.
    const char* prompts[] = {prompt, prompt};
    ads_name set;
    if (zcedSSGet(prompt ? ":$" : nullptr, prompt ? prompts : nullptr, nullptr, nullptr, set) != RTNORM)
        return {};
    std::vector<ZcDbObjectId> ids;
    long length = 0;
    zcedSSLength(set, &length);
    for (long i = 0; i < length; ++i) {
        ads_name entity;
        ZcDbObjectId id;
        if (zcedSSName(set, i, entity) == RTNORM && zcdbGetObjectId(id, entity) == Zcad::eOk)
            ids.push_back(id);
    }
    // The ids are copied out by now, and a set that is not freed would keep one of the limited
    // number of selection sets occupied.
    zcedSSFree(set);
    return ids;
}

std::optional<ZcDbObjectId> AskForObject(const char* prompt)
{
    while (true) {
        ads_name entity;
        ads_point picked;
        const int status = zcedEntSel(prompt, entity, picked);
        ZcDbObjectId id;
        if (status == RTNORM && zcdbGetObjectId(id, entity) == Zcad::eOk)
            return id;
        // Only RTERROR, a pick that hit nothing, asks again. A picked entity that yields no id
        // also ends here, as none.
        if (status != RTERROR)
            return std::nullopt;
        zcutPrintf("%s", Localised(kMissed));
    }
}
