/*
 * Builds the folder's path from the environment without creating it; an empty XDG_CONFIG_HOME is
 * not absolute and falls through to HOME.
 */
#include "platform/sys/user_config_folder.h"

#include <cstdlib>

std::optional<std::filesystem::path> UserConfigFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "marvo";
    const char* home = std::getenv("HOME");
    if (home && *home)
        return std::filesystem::path(home) / ".config" / "marvo";
    return std::nullopt;
}
