#include "marvo/entry/command_table.h"
#include "marvo/resources/marvo_resources.h"
#include "marvo/toolkit/text_style.h"
#include "platform/ed/command_stack.h"
#include "platform/ed/rx_registry.h"
#include "platform/sys/zrx_entry.h"

namespace {

// The plug-in's resources take part in the host's resource search from the moment the library
// is loaded until it is unloaded.
const ZcResourceModule resourceModule(MarvoResources());

constexpr const char* kTextStyleName = "Sevrat";

ZcEdCommandStack* CommandStack()
{
    return static_cast<ZcEdCommandStack*>(zcrxSysRegistry()->at("ZCAD_REGISTERED_COMMANDS"));
}

void InitApplication(void* appId)
{
    if (auto* linker = static_cast<ZcRxDynamicLinker*>(zcrxSysRegistry()->at("DynamicLinker")))
        linker->unlockApplication(appId);
    zcrxRegisterAppMDIAware(appId);
    for (const CommandRow& command : CommandTable()) {
        // A command that cannot be registered leaves the others usable.
        if (ZcEdCommandStack* stack = CommandStack())
            stack->addCommand(kCommandGroup, command.name, command.name, kCommandFlags,
                              command.function);
    }
    EnsureTextStyle(kTextStyleName);
}

void UnloadApplication()
{
    if (ZcEdCommandStack* stack = CommandStack())
        stack->removeGroup(kCommandGroup);
}

}  // namespace

ZCRX_ENTRY_POINT(ZcRx::AppMsgCode message, void* appId)
{
    if (message == ZcRx::kInitAppMsg)
        InitApplication(appId);
    else if (message == ZcRx::kUnloadAppMsg)
        UnloadApplication();
    return ZcRx::kRetOK;
}
