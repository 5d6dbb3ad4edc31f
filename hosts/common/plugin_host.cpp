#include "hosts/common/plugin_host.h"

#include <cstdlib>
#include <filesystem>

#include "hosts/common/standard_streams.h"
#include "platform/db/database.h"
#include "platform/sys/plugin_module.h"
#include "platform/sys/registry.h"

namespace {

// A value of the environment, or none when it is unset or empty.
const char* FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

// A folder at its place relative to this program: the build tree is laid out as an installation.
std::filesystem::path BesideProgram(const char* relative)
{
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    return (program.parent_path() / relative).lexically_normal();
}

// MARVO_PLUGIN_DIR lets tests load plug-ins of their own.
std::filesystem::path PluginFolder()
{
    const char* fromEnvironment = FromEnvironment("MARVO_PLUGIN_DIR");
    return fromEnvironment ? std::filesystem::path(fromEnvironment) : BesideProgram(MARVO_PLUGINS_FROM_PROGRAM);
}

// The installation's registry file; a folder MARVO_INSTALL_DIR names is the installation folder
// the plug-in reads for this run, whatever the files say. MARVO_REGISTRY is the whole registry.
void SetUpRegistry()
{
    if (FromEnvironment("MARVO_REGISTRY"))
        return;
    const std::string folder = InstallationFolder();
    SetDefaultRegistryFile(folder + "/registry.txt");
    if (FromEnvironment("MARVO_INSTALL_DIR"))
        SetRegistryOverride("SOFTWARE\\VESKOR\\Marvo", "Path", folder);
}

}  // namespace

std::string InstallationFolder()
{
    const char* fromEnvironment = FromEnvironment("MARVO_INSTALL_DIR");
    return fromEnvironment ? fromEnvironment : BesideProgram(MARVO_INSTALLATION_FROM_PROGRAM).string();
}

Expected<std::unique_ptr<PluginModule>> LoadPlugin(const std::string& language, ZcDbDatabase& database)
{
    if (language != "en" && language != "pl")
        return Error("unknown language \"" + language + "\": expected en or pl");
    SetUpRegistry();
    const std::filesystem::path file = PluginFolder() / ("libmarvo-" + language + ".so");
    if (!std::filesystem::exists(file))
        return Error("plug-in " + file.string() + " not found");
    zcdbSetWorkingDatabase(&database);
    return PluginModule::Load(file.string());
}

Expected<DrawingAtWork> OpenDrawingAtWork(const std::string& path, const std::string& language)
{
    Expected<std::unique_ptr<ZcDbDatabase>> drawing = OpenDrawing(path);
    if (!drawing.ok())
        return drawing.error();
    Expected<std::unique_ptr<PluginModule>> plugin = LoadPlugin(language, **drawing);
    if (!plugin.ok())
        return plugin.error();
    return DrawingAtWork{std::move(*drawing), std::move(*plugin)};
}
