#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Font files are looked for, by file name without regard to case, in: the folders the host sets
// here; the installation folder's fonts (<MARVO_INSTALL_DIR>/fonts); the system's fonts
// (/usr/share/fonts and below). A name without an extension also matches .ttf and .otf.
void SetFontSearchPath(std::vector<std::filesystem::path> folders);

// The file to read for a text style's font. A missing font is replaced by the shipped
// "Sevrata.ttf", else the system's DejaVu Sans, else any font found; the replacement is reported
// once per font name on stderr. Empty when no font file exists at all.
std::filesystem::path ResolveFontFile(const std::string& fontName);
