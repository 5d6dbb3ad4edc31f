/*
 * Ties a plug-in library's stay in memory to an object: Load opens it and sends the init message,
 * and the destructor sends the unload message and closes it. The object is made only after the
 * plug-in accepts, so one that refused gets no unload message.
 */
#include "platform/sys/plugin_module.h"

#include <dlfcn.h>

namespace {

std::string LastDlError()
{
    const char* text = dlerror();
    return text ? text : "unknown error";
}

}  // namespace

Expected<std::unique_ptr<PluginModule>> PluginModule::Load(const std::string& file)
{
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return Error("cannot load plug-in " + file + ": " + LastDlError());

    // Clears any older error, so that the text read after dlsym belongs to this lookup.
    dlerror();
    void* symbol = dlsym(library, "zcrxEntryPoint");
    if (!symbol) {
        Error error("plug-in " + file + " has no entry point zcrxEntryPoint: " + LastDlError());
        dlclose(library);
        return error;
    }

    // The library handle doubles as the application id: it is the same for both messages.
    auto entry = reinterpret_cast<ZcRxEntryPointFunction>(symbol);
    const ZcRx::AppRetCode code = entry(ZcRx::kInitAppMsg, library);
    if (code != ZcRx::kRetOK) {
        dlclose(library);
        return Error("plug-in " + file + " refused to initialise (code " + std::to_string(code) + ")");
    }
    return std::unique_ptr<PluginModule>(new PluginModule(file, library, entry));
}

PluginModule::PluginModule(std::string file, void* library, ZcRxEntryPointFunction entry)
    : file_(std::move(file)), library_(library), entry_(entry)
{
}

PluginModule::~PluginModule()
{
    // The entry point lies inside the library, so it must be called before dlclose.
    entry_(ZcRx::kUnloadAppMsg, library_);
    dlclose(library_);
}
