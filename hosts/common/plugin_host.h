#pragma once

#include <memory>
#include <string>

#include "platform/sys/error.h"

class PluginModule;
class ZcDbDatabase;

// MARVO_INSTALL_DIR, or the installation folder at its place relative to this program.
std::string InstallationFolder();

// The plug-in build of a language ("en", "pl") loaded into the drawing, with the registry set up
// for it. The registry is read, never written: the installation's file is MARVO_REGISTRY, or
// registry.txt in the installation folder with the user's own values over it; MARVO_INSTALL_DIR
// also points the plug-in at that folder. The plug-ins are found at their place relative to this
// program, or in MARVO_PLUGIN_DIR.
Expected<std::unique_ptr<PluginModule>> LoadPlugin(const std::string& language, ZcDbDatabase& database);

// A drawing with the plug-in build of a language loaded into it; the plug-in goes first.
struct DrawingAtWork {
    std::unique_ptr<ZcDbDatabase> drawing;
    std::unique_ptr<PluginModule> plugin;
};
// The drawing of a file or of standard input ("-"), a new one for an empty path, with the plug-in.
Expected<DrawingAtWork> OpenDrawingAtWork(const std::string& path, const std::string& language);
