#include "platform/sys/registry.h"

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>

#include "platform/sys/registry_file.h"
#include "platform/sys/safe_save.h"

struct RegistryKey {
    REGSAM access = 0;
    std::vector<RegistryValue> values;
};

namespace {

RegistryKey localMachine;

std::string& DefaultRegistryFile()
{
    static std::string path = "registry.txt";
    return path;
}

// Open keys, owned here so that a handle closed twice or never opened is refused, not used.
std::map<HKEY, std::unique_ptr<RegistryKey>>& OpenKeys()
{
    static std::map<HKEY, std::unique_ptr<RegistryKey>> keys;
    return keys;
}

RegistryKey* FindOpenKey(HKEY key)
{
    const auto found = OpenKeys().find(key);
    return found == OpenKeys().end() ? nullptr : found->second.get();
}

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
    const char* fromEnvironment = std::getenv("MARVO_REGISTRY");
    if (fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    return DefaultRegistryFile();
}

LSTATUS RegOpenKeyEx(HKEY root, const std::string& subKey, DWORD options, REGSAM access, HKEY* result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    *result = nullptr;
    if (root != HKEY_LOCAL_MACHINE)
        return ERROR_INVALID_HANDLE;

    const std::optional<std::string> text = ReadFile(RegistryFile());
    if (!text)
        return ERROR_PATH_NOT_FOUND;
    const auto keys = ParseRegistryText(*text);
    if (!keys)
        return ERROR_BADDB;

    for (const RegistryKeyData& key : *keys) {
        if (!RegistryNamesEqual(key.path, subKey))
            continue;
        auto opened = std::make_unique<RegistryKey>(RegistryKey{access, key.values});
        *result = opened.get();
        OpenKeys().emplace(*result, std::move(opened));
        return ERROR_SUCCESS;
    }
    return ERROR_PATH_NOT_FOUND;
}

LSTATUS RegQueryValueEx(HKEY key, const std::string& valueName, DWORD* reserved, DWORD* type, BYTE* data,
                        DWORD* dataSize)
{
    const RegistryKey* open = FindOpenKey(key);
    if (!open)
        return ERROR_INVALID_HANDLE;
    if (!(open->access & KEY_QUERY_VALUE))
        return ERROR_ACCESS_DENIED;
    if (data && !dataSize)
        return ERROR_INVALID_PARAMETER;

    for (const RegistryValue& value : open->values) {
        if (!RegistryNamesEqual(value.name, valueName))
            continue;
        if (type)
            *type = REG_SZ;
        const auto needed = static_cast<DWORD>(value.data.size() + 1);
        if (!dataSize)
            return ERROR_SUCCESS;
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
    return OpenKeys().erase(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

Error WriteRegistryString(const std::string& file, const std::string& keyPath, const std::string& name,
                          const std::string& data)
{
    if (keyPath.empty() || keyPath.find(']') != std::string::npos || HasLineBreak(keyPath) || HasLineBreak(name) ||
        HasLineBreak(data))
        return Error("registry key \"" + keyPath + "\", value \"" + name + "\": names and values must be one line");

    const std::string text = ReadFile(file).value_or("");
    if (!ParseRegistryText(text))
        return Error("registry file " + file + ": " + FormatSystemMessage(ERROR_BADDB));

    SafeSave out(file);
    out.write(SetRegistryValueInText(text, keyPath, name, data));
    if (const Error problem = out.commit(); problem.failed())
        return Error("cannot write registry file " + file + ": " + problem.message());
    return {};
}
