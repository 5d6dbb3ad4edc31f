#include "commands/object_selection.h"

#include "platform/ed/selection.h"

std::vector<ZcDbObjectId> AskForObjects(const char* prompt)
{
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
    zcedSSFree(set);
    return ids;
}
