/*
 * Loads the plug-in build of a language into a drawing, after preparing the folder and registry it
 * works from. OpenDrawingAtWork opens the drawing first; LoadPlugin then checks the language, sets
 * up the registry and finds the library before loading it. A failed step returns its error at
 * once, so the later ones can rely on it.
 */
#include "hosts/marvo/plugin_host.h"

#include <cstdlib>
#include <filesystem>

#include "hosts/marvo/standard_streams.h"
#include "platform/db/database.h"
#include "platform/sys/plugin_module.h"
#include "platform/sys/registry.h"

namespace {

// The link leads to the running executable, so the current directory plays no part; read_symlink
// throws when it fails.
std::filesystem::path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

// MARVO_PLUGIN_DIR lets tests load plug-ins of their own.
std::filesystem::path PluginFolder()
{
    const char* fromEnvironment = std::getenv("MARVO_PLUGIN_DIR");
    return fromEnvironment && *fromEnvironment ? std::filesystem::path(fromEnvironment) : ProgramFolder();
}

// The registry file of the installation folder, unless MARVO_REGISTRY names another.
Error SetUpRegistry()
{
    const char* chosen = std::getenv("MARVO_REGISTRY");
    // An empty variable counts as unset, here and for both folders.
    if (chosen && *chosen)
        return {};
    const std::string folder = InstallationFolder();
    const std::string file = folder + "/registry.txt";
    SetDefaultRegistryFile(file);
    return WriteRegistryString(file, "SOFTWARE\\VESKOR\\Marvo", "Path", folder);
}

}  // namespace

std::string InstallationFolder()
{
    const char* fromEnvironment = std::getenv("MARVO_INSTALL_DIR");
    if (fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return (ProgramFolder() / "install").string();
}

Expected<std::unique_ptr<PluginModule>> LoadPlugin(const std::string& language, ZcDbDatabase& database)
{
    if (language != "en" && language != "pl")
        return Error("unknown language \"" + language + "\": expected en or pl");
    if (const Error error = SetUpRegistry(); error.failed())
        return Error("cannot set up the registry: " + error.text());
    const std::filesystem::path file = PluginFolder() / ("libmarvo-" + language + ".so");
    if (!std::filesystem::exists(file))
        return Error("plug-in " + file.string() + " not found");
    // Comes before Load, so that code the plug-in runs while loading finds this drawing as the
    // working one.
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
    // Members are destroyed in reverse order, so the plug-in, declared second, is released while
    // its drawing still exists.
    return DrawingAtWork{std::move(*drawing), std::move(*plugin)};
}
