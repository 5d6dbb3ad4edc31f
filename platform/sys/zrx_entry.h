#pragma once

// The one function a plug-in exports. The host calls it with kInitAppMsg after loading the
// library and with kUnloadAppMsg before unloading it; appId identifies the loaded plug-in.
namespace ZcRx {
enum AppMsgCode { kInitAppMsg = 1, kUnloadAppMsg = 2 };
enum AppRetCode { kRetOK = 0, kRetError = 3 };
}  // namespace ZcRx

using ZcRxEntryPointFunction = ZcRx::AppRetCode (*)(ZcRx::AppMsgCode message, void* appId);

// Marks the definition of zcrxEntryPoint in a library built with hidden visibility.
#define ZCRX_ENTRY_POINT extern "C" __attribute__((visibility("default"))) ZcRx::AppRetCode zcrxEntryPoint
