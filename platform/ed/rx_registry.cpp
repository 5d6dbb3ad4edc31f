/*
 * Keeps two lists of application ids, the unlocked and the document-aware ones, and finds the
 * host's services by name. The registry and the linker are single shared objects, so a change made
 * through one pointer is seen through the others.
 */
#include "platform/ed/rx_registry.h"

#include <algorithm>
#include <cstring>

#include "platform/ed/command_stack.h"

namespace {

bool Contains(const std::vector<void*>& apps, void* appId)
{
    return std::find(apps.begin(), apps.end(), appId) != apps.end();
}

// True means the id is in the list afterwards, so a repeated registration succeeds without a
// second entry; a null id is refused.
bool AddOnce(std::vector<void*>& apps, void* appId)
{
    if (!appId)
        return false;
    if (!Contains(apps, appId))
        apps.push_back(appId);
    return true;
}

class SystemRegistry : public ZcRxDictionary {
public:
    ZcRxObject* at(const char* serviceName) const override
    {
        if (!serviceName)
            return nullptr;
        if (std::strcmp(serviceName, "DynamicLinker") == 0)
            return zcrxDynamicLinker();
        if (std::strcmp(serviceName, "ZCAD_REGISTERED_COMMANDS") == 0)
            return zcedRegCmds();
        return nullptr;
    }
};

}  // namespace

bool ZcRxDynamicLinker::unlockApplication(void* appId) { return AddOnce(unlocked_, appId); }

bool ZcRxDynamicLinker::lockApplication(void* appId)
{
    std::erase(unlocked_, appId);
    return appId != nullptr;
}

// Locked is the default: an id that was never unlocked counts as locked, and so does null, which
// AddOnce keeps out of the list.
bool ZcRxDynamicLinker::isApplicationLocked(void* appId) const { return !Contains(unlocked_, appId); }

bool ZcRxDynamicLinker::registerAppMDIAware(void* appId) { return AddOnce(mdiAware_, appId); }

bool ZcRxDynamicLinker::isAppMDIAware(void* appId) const { return Contains(mdiAware_, appId); }

ZcRxDictionary* zcrxSysRegistry()
{
    static SystemRegistry registry;
    return &registry;
}

ZcRxDynamicLinker* zcrxDynamicLinker()
{
    static ZcRxDynamicLinker linker;
    return &linker;
}

bool zcrxRegisterAppMDIAware(void* appId) { return zcrxDynamicLinker()->registerAppMDIAware(appId); }
