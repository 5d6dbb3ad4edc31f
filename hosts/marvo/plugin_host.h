#pragma once

#include <memory>
#include <string>

#include "platform/sys/error.h"

class PluginModule;
class ZcDbDatabase;

// MARVO_INSTALL_DIR, or the installation folder built beside this program.
std::string InstallationFolder();

// The plug-in build of a language ("en", "pl") loaded into the drawing, with the installation
// folder set up for it: MARVO_INSTALL_DIR, or the folder built beside this program. Unless
// MARVO_REGISTRY names another registry file, the one in the installation folder is used and
// points the plug-in at that folder. The plug-ins are found beside this program, or in
// MARVO_PLUGIN_DIR.
Expected<std::unique_ptr<PluginModule>> LoadPlugin(const std::string& language, ZcDbDatabase& database);

// A drawing with the plug-in build of a language loaded into it; the plug-in goes first.
struct DrawingAtWork {
    std::unique_ptr<ZcDbDatabase> drawing;
    std::unique_ptr<PluginModule> plugin;
};
// The drawing of a file or of standard input ("-"), a new one for an empty path, with the plug-in.
Expected<DrawingAtWork> OpenDrawingAtWork(const std::string& path, const std::string& language);
