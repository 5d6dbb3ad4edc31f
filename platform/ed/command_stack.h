#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/db/error_status.h"
#include "platform/ed/rx_registry.h"

using ZcRxFunctionPtr = void (*)();

namespace ZCRX_CMD {
constexpr int MODAL = 0x0000;
constexpr int TRANSPARENT = 0x0001;
}  // namespace ZCRX_CMD

// One registered command.
struct ZcEdCommand {
    std::string groupName;
    std::string globalName;
    std::string localName;
    int flags = 0;
    ZcRxFunctionPtr function = nullptr;
};

// The host's command stack: commands in groups, found by global or local name
// (case-insensitive), kept in registration order. Reached through zcrxSysRegistry() under
// "ZCAD_REGISTERED_COMMANDS".
class ZcEdCommandStack : public ZcRxObject {
public:
    // eDuplicateKey when the group already has a command of that name; eInvalidInput for an
    // empty name or no function. uiContext, functionCode and resourceHandle are kept by the
    // host only for its menus.
    Zcad::ErrorStatus addCommand(const char* groupName, const char* globalName, const char* localName, int flags,
                                 ZcRxFunctionPtr function, void* uiContext = nullptr, int functionCode = -1,
                                 void* resourceHandle = nullptr, ZcEdCommand** added = nullptr);
    // eKeyNotFound when no command has that group.
    Zcad::ErrorStatus removeGroup(const char* groupName);
    Zcad::ErrorStatus removeCmd(const char* groupName, const char* globalName);

    // nullptr when no command has the name.
    const ZcEdCommand* lookupCmd(const char* name) const;
    // Every command in registration order.
    std::vector<const ZcEdCommand*> commands() const;

private:
    std::vector<std::unique_ptr<ZcEdCommand>> commands_;
};

// The command stack of the host (the one zcrxSysRegistry() holds).
ZcEdCommandStack* zcedRegCmds();
