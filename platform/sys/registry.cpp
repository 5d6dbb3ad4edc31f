/*
 * Serves registry calls from text files by merging their values in layers, lowest first: the
 * installation's file, the user's file, then the overrides held in memory. Opening a key reads and
 * parses the files and stores the merged values in a RegistryKey; queries look just at that
 * snapshot, found through the table of open handles, until the key is closed. Writing takes
 * another path: it edits the text of the user's file and replaces the file through SafeSave, so
 * keys already open do not see the change.
 */
#include "platform/sys/registry.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "platform/sys/registry_file.h"
#include "platform/sys/safe_save.h"
#include "platform/sys/user_config_folder.h"

// An open key: the access it was opened with and its merged values, copied so that they depend on
// no file or override afterwards.
struct RegistryKey {
    REGSAM access = 0;
    std::vector<RegistryValue> values;
};

namespace {

// Lends its address to the root handle. It is not in OpenKeys, so querying or closing the root
// gives ERROR_INVALID_HANDLE.
RegistryKey localMachine;

// A static inside a function is built on first use, so the path can be set or read even while
// other static objects are being constructed.
std::string& DefaultRegistryFile()
{
    static std::string path = "registry.txt";
    return path;
}

// MARVO_REGISTRY, the one registry file when set.
const char* ChosenRegistryFile()
{
    const char* chosen = std::getenv("MARVO_REGISTRY");
    return chosen && *chosen ? chosen : nullptr;
}

// Open keys, owned here so that a handle closed twice or never opened is refused, not used.
std::map<HKEY, std::unique_ptr<RegistryKey>>& OpenKeys()
{
    static std::map<HKEY, std::unique_ptr<RegistryKey>> keys;
    return keys;
}

// The values fixed for the run, kept in the same shape as a parsed file so that RegOpenKeyEx can
// merge them as one more layer.
std::vector<RegistryKeyData>& Overrides()
{
    static std::vector<RegistryKeyData> keys;
    return keys;
}

// Returns the first item whose `field` equals the name, case ignored. The pointer leads into the
// vector and is invalid once that grows.
template <typename Named>
Named* FindNamed(std::vector<Named>& items, std::string_view name, std::string Named::*field)
{
    for (Named& item : items)
        if (RegistryNamesEqual(item.*field, name))
            return &item;
    return nullptr;
}

RegistryKeyData* FindKey(std::vector<RegistryKeyData>& keys, std::string_view path)
{
    return FindNamed(keys, path, &RegistryKeyData::path);
}

// Replaces the data of a value already there but keeps the first spelling of its name: "path" set
// over "Path" stays "Path".
void SetValue(std::vector<RegistryValue>& values, const RegistryValue& value)
{
    if (RegistryValue* found = FindNamed(values, value.name, &RegistryValue::name))
        found->data = value.data;
    else
        values.push_back(value);
}

// The installation's file, then the user's over it.
std::vector<std::string> FilesRead()
{
    std::vector<std::string> files{RegistryFile()};
    // With MARVO_REGISTRY set both names are the same, and the comparison keeps the file from
    // being read twice.
    if (std::string user = UserRegistryFile(); !user.empty() && user != files.front())
        files.push_back(std::move(user));
    return files;
}

RegistryKey* FindOpenKey(HKEY key)
{
    const auto found = OpenKeys().find(key);
    return found == OpenKeys().end() ? nullptr : found->second.get();
}

// None when the file cannot be opened; an empty file gives an empty text, which callers treat as a
// registry without keys.
std::optional<std::string> ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool HasLineBreak(const std::string& text)
{
    return text.find_first_of("\r\n") != std::string::npos;
}

}  // namespace

const HKEY HKEY_LOCAL_MACHINE = &localMachine;

void SetDefaultRegistryFile(const std::string& path)
{
    DefaultRegistryFile() = path;
}

std::string RegistryFile()
{
    const char* chosen = ChosenRegistryFile();
    return chosen ? chosen : DefaultRegistryFile();
}

std::string UserRegistryFile()
{
    if (const char* chosen = ChosenRegistryFile())
        return chosen;
    const auto folder = UserConfigFolder();
    return folder ? (*folder / "registry.txt").string() : std::string();
}

void SetRegistryOverride(const std::string& keyPath, const std::string& name, const std::string& data)
{
    RegistryKeyData* key = FindKey(Overrides(), keyPath);
    if (!key)
        key = &Overrides().emplace_back(RegistryKeyData{keyPath, {}});
    SetValue(key->values, {name, data});
}

// Merges the sources in rising order of precedence, since SetValue lets a later one win. If the
// installation's file has "Path"="/a" and the user's "Path"="/b", the key opens with /b.
LSTATUS RegOpenKeyEx(HKEY root, const std::string& subKey, DWORD options, REGSAM access, HKEY* result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (root != HKEY_LOCAL_MACHINE)
        return ERROR_INVALID_HANDLE;

    std::optional<std::vector<RegistryValue>> values;  // none while no source has the key
    const auto add = [&values](const RegistryKeyData* key) {
        if (!key)
            return;
        // Done even for a key without values, so that a key that exists but is empty opens instead
        // of giving ERROR_PATH_NOT_FOUND.
        if (!values)
            values.emplace();
        for (const RegistryValue& value : key->values)
            SetValue(*values, value);
    };
    for (const std::string& file : FilesRead()) {
        const std::optional<std::string> text = ReadFile(file);
        if (!text)
            continue;
        auto keys = ParseRegistryText(*text);
        // One unreadable registry text fails the whole call, even when another source has the key.
        if (!keys)
            return ERROR_BADDB;
        // The pointer leads into `keys`, which ends with this pass of the loop; the values are
        // copied before that.
        add(FindKey(*keys, subKey));
    }
    add(FindKey(Overrides(), subKey));
    if (!values)
        return ERROR_PATH_NOT_FOUND;

    auto opened = std::make_unique<RegistryKey>(RegistryKey{access, std::move(*values)});
    *result = opened.get();
    // The handle is the object's own address, taken before ownership moves into the table; the
    // move does not change it.
    OpenKeys().emplace(*result, std::move(opened));
    return ERROR_SUCCESS;
}

LSTATUS RegQueryValueEx(HKEY key, const std::string& valueName, DWORD* reserved, DWORD* type, BYTE* data,
                        DWORD* dataSize)
{
    const RegistryKey* open = FindOpenKey(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    // KEY_READ passes too, as 0x20019 contains the bit 0x0001.
    if (!(open->access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    if (data && !dataSize)
        return ERROR_INVALID_PARAMETER;

    for (const RegistryValue& value : open->values) {
        if (!RegistryNamesEqual(value.name, valueName))
            continue;
        if (type)
            *type = REG_SZ;
        // One more than the text for the terminating zero: "/opt/marvo" has 10 bytes and needs 11.
        const auto needed = static_cast<DWORD>(value.data.size() + 1);
        if (!dataSize)
            return ERROR_SUCCESS;
        // Taken before the needed size overwrites it; the caller learns that size even when the
        // buffer proves too small, and nothing is copied then.
        const DWORD available = *dataSize;
        *dataSize = needed;
        if (!data)
            return ERROR_SUCCESS;
        if (available < needed)
            return ERROR_MORE_DATA;
        std::memcpy(data, value.data.c_str(), needed);
        return ERROR_SUCCESS;
    }
    return ERROR_FILE_NOT_FOUND;
}

LSTATUS RegCloseKey(HKEY key)
{
    // Erasing destroys the key's values with it; a handle not in the table erases nothing and is
    // refused.
    return OpenKeys().erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

Error WriteRegistryString(const std::string& keyPath, const std::string& name, const std::string& data)
{
    // A line break would end the line early and turn the rest into lines of their own, and an
    // empty key would give "[]", which the parser refuses.
    if (keyPath.empty() || keyPath.find(']') != std::string::npos || HasLineBreak(keyPath) || HasLineBreak(name) ||
        HasLineBreak(data))
        return Error("registry key \"" + keyPath + "\", value \"" + name + "\": names and values must be one line");

    const std::string file = UserRegistryFile();
    if (file.empty())
        return Error("registry value \"" + name + "\": no configuration folder to keep it in (neither XDG_CONFIG_HOME nor HOME is set)");
    // A missing file starts as an empty text, to which the key and value are added.
    const std::string text = ReadFile(file).value_or("");
    // A text that does not parse is left untouched rather than edited and saved again.
    if (!ParseRegistryText(text))
        return Error("registry file " + file + ": " + FormatSystemMessage(ERROR_BADDB));

    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // create_directories also returns false when the folder already exists, so the error code
    // decides. A bare file name has no folder to create.
    if (std::error_code error; !folder.empty() && !std::filesystem::create_directories(folder, error) && error)
        return Error("cannot create folder " + folder.string() + ": " + error.message());
    SafeSave out(file);
    // The result can be ignored here: SafeSave remembers the first failure and commit reports it.
    out.write(SetRegistryValueInText(text, keyPath, name, data));
    if (const Error problem = out.commit(); problem.failed())
        return Error("cannot write registry file " + file + ": " + problem.message());
    return {};
}
