// A plug-in with a resource table: its resources join the chain while it is loaded, and a
// second table shows that the entry point received the initialise and unload messages.
#include <optional>

#include "platform/sys/resources.h"
#include "platform/sys/zrx_entry.h"

namespace {

ResourceTable MakeResources()
{
    ResourceTable table;
    table.strings = {{8001, "Cancel"}, {8125, "Yes"}};
    table.dialogs[8039] = {8039, "Dialog", 0x80C800C8, "MS Shell Dlg", 8, 125, 99,
                           {{ControlKind::PushButton, 1, "OK", 2, 82, 58, 14, ControlStyle::kDefaultButton}}};
    table.icons[8024] = {32, 32, "icon"};
    table.bitmaps[8088] = {500, 300, "bitmap"};
    return table;
}

const ResourceTable resources = MakeResources();
const ZcResourceModule resourceModule(resources);

const ResourceTable sessionResources{{{1, "initialised"}}, {}, {}, {}};
std::optional<ZcResourceModule> session;

}  // namespace

ZCRX_ENTRY_POINT(ZcRx::AppMsgCode message, void* appId)
{
    if (message == ZcRx::kInitAppMsg)
        session.emplace(sessionResources);
    if (message == ZcRx::kUnloadAppMsg)
        session.reset();
    return ZcRx::kRetOK;
}
