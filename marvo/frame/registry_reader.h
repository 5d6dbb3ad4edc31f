#pragma once

#include <stdexcept>
#include <string>

#include "platform/sys/registry.h"

// Raised when a registry value cannot be read: the user has been told, and the running command
// ends where it is (caught where the command is called).
class RegistryReadFailed : public std::runtime_error {
public:
    RegistryReadFailed() : std::runtime_error("Registry read failed") {}
};

// Owns at most one open registry key; failures are shown in message boxes when asked to.
class RegistryReader {
public:
    RegistryReader(HKEY root, REGSAM access, bool showErrors);
    ~RegistryReader();
    RegistryReader(const RegistryReader&) = delete;
    RegistryReader& operator=(const RegistryReader&) = delete;

    // False when a key is already open or the sub-key cannot be opened.
    bool Open(const std::string& subKey);
    // The value's text (at most 1023 bytes); throws RegistryReadFailed when it cannot be read.
    std::string ReadString(const std::string& valueName);
    bool Close();

private:
    void ReportSystemError(LSTATUS code) const;

    HKEY key_ = nullptr;
    HKEY root_;
    REGSAM access_;
    bool showErrors_;
};

inline constexpr const char* kInstallKey = "SOFTWARE\\VESKOR\\Marvo";
inline constexpr const char* kInstallValue = "Path";

// The text of a value under HKEY_LOCAL_MACHINE (the installation folder: kInstallKey,
// kInstallValue); failures are shown and throw RegistryReadFailed.
std::string ReadInstallPath(const std::string& key, const std::string& valueName);
