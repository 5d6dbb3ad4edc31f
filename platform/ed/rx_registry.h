#pragma once

#include <string>
#include <vector>

// The host's system registry: services by name.
class ZcRxObject {
public:
    virtual ~ZcRxObject() = default;
};

class ZcRxDictionary {
public:
    virtual ~ZcRxDictionary() = default;
    // The service of that name, nullptr when there is none. The services are
    // "DynamicLinker" (ZcRxDynamicLinker) and "ZCAD_REGISTERED_COMMANDS" (ZcEdCommandStack).
    virtual ZcRxObject* at(const char* serviceName) const = 0;
};

ZcRxDictionary* zcrxSysRegistry();

// Loads and unloads plug-ins; an application must unlock itself before it may be unloaded.
class ZcRxDynamicLinker : public ZcRxObject {
public:
    bool unlockApplication(void* appId);
    bool lockApplication(void* appId);
    bool isApplicationLocked(void* appId) const;
    // Applications that declared themselves aware of several open documents.
    bool registerAppMDIAware(void* appId);
    bool isAppMDIAware(void* appId) const;

private:
    std::vector<void*> unlocked_;
    std::vector<void*> mdiAware_;
};

ZcRxDynamicLinker* zcrxDynamicLinker();

// Declares the application aware of several open documents.
bool zcrxRegisterAppMDIAware(void* appId);
