#include "platform/db/font_finder.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>

#include "platform/sys/printable_input.h"

namespace {

std::vector<std::filesystem::path>& HostFolders()
{
    static std::vector<std::filesystem::path> folders;
    return folders;
}

// Keyed by the name exactly as asked for, so two spellings of one font take two entries that lead
// to the same file.
std::map<std::string, std::filesystem::path>& Resolved()
{
    static std::map<std::string, std::filesystem::path> resolved;
    return resolved;
}

// Font names no file was found for, with the file that stands in for them.
std::map<std::string, std::filesystem::path>& Replaced()
{
    static std::map<std::string, std::filesystem::path> replaced;
    return replaced;
}

std::string Lower(std::string s)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which
    // the bytes of non-ASCII names can be.
    std::ranges::transform(s, s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The order is the search priority: host folders, then the installation's fonts. The environment
// is read on each call, which lets FontFiles() notice a change.
std::vector<std::filesystem::path> OwnFolders()
{
    std::vector<std::filesystem::path> folders = HostFolders();
    if (const char* install = std::getenv("MARVO_INSTALL_DIR"); install && *install)
        folders.push_back(std::filesystem::path(install) / "fonts");
    return folders;
}

bool Below(const std::filesystem::path& file, const std::filesystem::path& folder)
{
    const std::string f = file.lexically_normal().string(), d = folder.lexically_normal().string();
    return f.size() > d.size() && f.compare(0, d.size(), d) == 0;
}

// Every font file fontconfig knows, the system's and those of our own folders, ours first.
std::vector<std::filesystem::path> ListFontFiles()
{
    // This configuration is private to the call and not made fontconfig's current one, so it is
    // destroyed below once the paths are copied out.
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) return {};
    const std::vector<std::filesystem::path> own = OwnFolders();
    for (const auto& folder : own)
        FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(folder.c_str()));
    // An empty pattern matches every font; the object set limits what is returned to the file
    // path.
    FcPattern* any = FcPatternCreate();
    FcObjectSet* fileOnly = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* fonts = FcFontList(config, any, fileOnly);
    // The set sorts the paths, so which of two equally named files wins does not depend on the
    // order fontconfig lists them in.
    std::set<std::filesystem::path> files;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        // The string belongs to the pattern; the set takes a copy, which must happen before
        // FcFontSetDestroy().
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch)
            files.insert(reinterpret_cast<const char*>(file));
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(fileOnly);
    FcPatternDestroy(any);
    FcConfigDestroy(config);
    std::vector<std::filesystem::path> ordered;
    for (const auto& folder : own)
        std::ranges::copy_if(files, std::back_inserter(ordered), [&](const auto& f) { return Below(f, folder); });
    std::ranges::copy_if(files, std::back_inserter(ordered), [&](const auto& f) {
        return std::ranges::none_of(own, [&](const auto& folder) { return Below(f, folder); });
    });
    return ordered;
}

// Listing is slow, so the result is kept until the own folders differ from those it was made for.
// Fonts installed while the program runs are not noticed otherwise.
const std::vector<std::filesystem::path>& FontFiles()
{
    static std::optional<std::vector<std::filesystem::path>> files;
    static std::vector<std::filesystem::path> listedFor;
    if (!files || listedFor != OwnFolders()) {
        files = ListFontFiles();
        listedFor = OwnFolders();
    }
    return *files;
}

// The shape fonts other CAD programs ship: none is installed here, and the shipped font stands in
// for each as a matter of course.
bool IsShapeFont(const std::string& fontName)
{
    static const std::set<std::string> kShapeFonts = {
        "txt", "monotxt", "simplex", "complex", "italic", "romans", "romand", "romanc", "romant",
        "italicc", "italict", "scripts", "scriptc", "greeks", "greekc", "gothice", "gothicg",
        "gothici", "cyrillic", "cyriltlc", "isocp", "isocp2", "isocp3", "isoct", "isoct2", "isoct3",
        "isocteur", "isocpeur", "iso", "syastro", "symap", "symath", "symeteo", "symusic", "gdt"};
    // Folder, case and a .shx ending do not count: "Romans.SHX" becomes "romans" and is found.
    // Another ending stays, so "romans.ttf" is no shape font and its replacement is reported.
    std::filesystem::path name(Lower(fontName));
    if (name.extension() == ".shx") name.replace_extension();
    return kShapeFonts.contains(name.filename().string());
}

// Expects wanted in lower case, as Find() passes it. "arial" accepts arial.ttf and arial.otf,
// while "arial.shx" has an extension and accepts that very name only.
bool IsNamed(const std::filesystem::path& file, const std::string& wanted)
{
    const std::string name = Lower(file.filename().string());
    if (name == wanted) return true;
    if (std::filesystem::path(wanted).has_extension()) return false;
    return name == wanted + ".ttf" || name == wanted + ".otf";
}

std::optional<std::filesystem::path> Find(const std::string& fontName)
{
    if (fontName.empty()) return std::nullopt;
    // A style may name a font with a folder; just the file name is compared, and the first match
    // in list order wins.
    const std::string wanted = Lower(std::filesystem::path(fontName).filename().string());
    for (const auto& file : FontFiles())
        if (IsNamed(file, wanted)) return file;
    return std::nullopt;
}

// The preferred names go through Find() as well, so a copy in our own folders comes before the
// system's. The last resort takes .ttf files only, and an empty path means there was none.
std::filesystem::path Fallback()
{
    for (const char* name : {"Sevrata.ttf", "DejaVuSans.ttf"})
        if (auto found = Find(name)) return *found;
    for (const auto& file : FontFiles())
        if (Lower(file.extension().string()) == ".ttf") return file;
    return {};
}

}  // namespace

void SetFontSearchPath(std::vector<std::filesystem::path> folders)
{
    // Earlier answers were chosen from the old folders and must go. The file list needs no reset,
    // since FontFiles() compares the folders itself.
    HostFolders() = std::move(folders);
    Resolved().clear();
    Replaced().clear();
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
        if (!IsShapeFont(fontName)) Replaced()[fontName] = file;
    }
    return resolved[fontName] = file;
}

std::string FontReplacementSummary()
{
    std::map<std::filesystem::path, std::string> byFile;
    for (const auto& [name, file] : Replaced()) {
        std::string& names = byFile[file];
        names += (names.empty() ? "" : ", ") + PrintableInput(name);
    }
    std::string summary;
    for (const auto& [file, names] : byFile) {
        summary += summary.empty() ? "Fonts not installed here, replaced: " : "; ";
        summary += names + " → " + (file.empty() ? "estimated glyph widths" : file.filename().string());
    }
    return summary;
}
