#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Font files are looked for through fontconfig, by file name without regard to case: first in the
// folders the host sets here and the installation folder's fonts (<MARVO_INSTALL_DIR>/fonts),
// then among the system's fonts. A name without an extension also matches .ttf and .otf.
void SetFontSearchPath(std::vector<std::filesystem::path> folders);

// The file to read for a text style's font. A font not installed (the shape fonts of other
// programs: txt, simplex, romans, isocp …) is replaced by the shipped "Sevrata.ttf", else the
// system's DejaVu Sans, else any font found. Empty when no font file exists at all.
std::filesystem::path ResolveFontFile(const std::string& fontName);

// One line naming the fonts replaced so far and what stands in for them (shape fonts are not
// named: they are never installed here); empty when none was.
std::string FontReplacementSummary();
