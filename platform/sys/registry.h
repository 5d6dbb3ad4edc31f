#pragma once

#include <string>

#include "platform/sys/error.h"

#include "platform/sys/system_error.h"

// The registry calls the plug-in makes, over the HKEY_LOCAL_MACHINE file of registry_file.h.
// The file is read afresh each time a key is opened; an open key keeps the values it had then.
// The file's location is the environment variable MARVO_REGISTRY, or else the default the
// host sets (registry.txt in the installation folder). A missing file is an empty registry.
//
// Errors: a key that does not exist gives ERROR_PATH_NOT_FOUND, a value that does not exist
// ERROR_FILE_NOT_FOUND, so the two read differently in a message; a file that cannot be read
// as a registry gives ERROR_BADDB.

using BYTE = unsigned char;
using REGSAM = DWORD;

struct RegistryKey;
using HKEY = RegistryKey*;

extern const HKEY HKEY_LOCAL_MACHINE;

constexpr REGSAM KEY_QUERY_VALUE = 0x0001;
constexpr REGSAM KEY_READ = 0x20019;
constexpr DWORD REG_SZ = 1;

LSTATUS RegOpenKeyEx(HKEY root, const std::string& subKey, DWORD options, REGSAM access, HKEY* result);

// Copies the value and its terminating zero into data. dataSize holds the buffer's size in
// bytes on entry and the bytes needed (or written) on return; a buffer too small gives
// ERROR_MORE_DATA, a null data pointer only asks for the size.
LSTATUS RegQueryValueEx(HKEY key, const std::string& valueName, DWORD* reserved, DWORD* type, BYTE* data,
                        DWORD* dataSize);

LSTATUS RegCloseKey(HKEY key);

void SetDefaultRegistryFile(const std::string& path);
std::string RegistryFile();

// For the installer: sets a string value in the registry file, creating the file or the key
// when missing and keeping everything else in it.
Error WriteRegistryString(const std::string& file, const std::string& keyPath, const std::string& name,
                                const std::string& data);
