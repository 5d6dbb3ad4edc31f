#include "platform/db/font_finder.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <system_error>

#include "platform/sys/printable_input.h"

namespace {

std::vector<std::filesystem::path>& HostFolders()
{
    static std::vector<std::filesystem::path> folders;
    return folders;
}

std::map<std::string, std::filesystem::path>& Resolved()
{
    static std::map<std::string, std::filesystem::path> resolved;
    return resolved;
}

std::string Lower(std::string s)
{
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

std::vector<std::filesystem::path> SearchFolders()
{
    std::vector<std::filesystem::path> folders = HostFolders();
    if (const char* install = std::getenv("MARVO_INSTALL_DIR"); install && *install)
        folders.push_back(std::filesystem::path(install) / "fonts");
    folders.emplace_back("/usr/share/fonts");
    return folders;
}

bool IsNamed(const std::filesystem::path& file, const std::string& wanted)
{
    const std::string name = Lower(file.filename().string());
    if (name == wanted) return true;
    if (std::filesystem::path(wanted).has_extension()) return false;
    return name == wanted + ".ttf" || name == wanted + ".otf";
}

// The first file in the folder or below it that fits.
template <typename Fits>
std::optional<std::filesystem::path> FindIn(const std::filesystem::path& folder, Fits fits)
{
    std::error_code ec;
    auto it = std::filesystem::recursive_directory_iterator(
        folder, std::filesystem::directory_options::skip_permission_denied, ec);
    for (; !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file(ec) && fits(it->path())) return it->path();
    return std::nullopt;
}

std::optional<std::filesystem::path> Find(const std::string& fontName)
{
    if (fontName.empty()) return std::nullopt;
    const std::string wanted = Lower(std::filesystem::path(fontName).filename().string());
    for (const auto& folder : SearchFolders())
        if (auto found = FindIn(folder, [&](const auto& f) { return IsNamed(f, wanted); }))
            return found;
    return std::nullopt;
}

std::filesystem::path Fallback()
{
    for (const char* name : {"Sevrata.ttf", "DejaVuSans.ttf"})
        if (auto found = Find(name)) return *found;
    const auto anyTrueType = [](const auto& f) { return Lower(f.extension().string()) == ".ttf"; };
    return FindIn("/usr/share/fonts", anyTrueType).value_or(std::filesystem::path());
}

}  // namespace

void SetFontSearchPath(std::vector<std::filesystem::path> folders)
{
    HostFolders() = std::move(folders);
    Resolved().clear();
}

std::filesystem::path ResolveFontFile(const std::string& fontName)
{
    auto& resolved = Resolved();
    if (const auto it = resolved.find(fontName); it != resolved.end()) return it->second;
    std::filesystem::path file;
    if (auto found = Find(fontName)) {
        file = *found;
    } else {
        file = Fallback();
        const std::string instead =
            file.empty() ? "estimated glyph widths" : "\"" + file.string() + "\"";
        std::cerr << "Font \"" << PrintableInput(fontName) << "\" not found; texts are measured with " << instead
                  << " instead.\n";
    }
    return resolved[fontName] = file;
}
