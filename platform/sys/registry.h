#pragma once

#include <string>

#include "platform/sys/error.h"

#include "platform/sys/system_error.h"

// The registry calls the plug-in makes, over files in the format of registry_file.h. The values
// of HKEY_LOCAL_MACHINE come from the installation's file, which programs only read, with the
// user's own file (registry.txt in the user's configuration folder) read over it, and over both
// the values the host fixes for the run. The installation's file is the environment variable
// MARVO_REGISTRY, or else the default the host sets (registry.txt in the installation folder);
// MARVO_REGISTRY names the whole registry: no user's file is read beside it. The files are read
// afresh each time a key is opened; an open key keeps the values it had then. A missing file
// adds nothing.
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
// The installation's registry file.
std::string RegistryFile();
// The file that takes what is written to the registry: the user's, or MARVO_REGISTRY when set;
// empty when the user has no configuration folder.
std::string UserRegistryFile();

// Fixes a value for as long as the program runs, over both files.
void SetRegistryOverride(const std::string& keyPath, const std::string& name, const std::string& data);

// Sets a string value in the user's registry file, creating the file, its folder or the key when
// missing and keeping everything else in it. The installation's file is never written.
Error WriteRegistryString(const std::string& keyPath, const std::string& name, const std::string& data);
