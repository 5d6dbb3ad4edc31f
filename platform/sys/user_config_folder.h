#pragma once

#include <filesystem>
#include <optional>

// The user's own configuration folder for Marvo: $XDG_CONFIG_HOME/marvo, or ~/.config/marvo
// when that is unset. A relative XDG_CONFIG_HOME is ignored, as the XDG base directories say,
// so the current folder never stands in for it. None when HOME is not set either.
std::optional<std::filesystem::path> UserConfigFolder();
