/*
 * Wraps one registry key at a time: Open, then ReadString, then Close. Open and Close report
 * failure through their result, while ReadString throws RegistryReadFailed; system errors are
 * shown in a message box only if the reader was built with showErrors. ReadInstallPath runs the
 * whole sequence for a single value.
 */
#include "marvo/frame/registry_reader.h"

#include <array>
#include <cstring>

#include "platform/ui/message_box.h"

namespace {

// These texts are the same in both language builds.
constexpr const char* kKeyAlreadyOpen = "Przed otwarciem nowego klucza, zamknij klucz otwarty wczesniej";
constexpr const char* kKeyAlreadyOpenCaption = "Błąd otwarcia klucza";
constexpr const char* kSystemErrorCaption = "Błąd podczas operacji na rejestrach";

constexpr DWORD kValueBufferSize = 1024;

}  // namespace

RegistryReader::RegistryReader(HKEY root, REGSAM access, bool showErrors)
    : root_(root), access_(access), showErrors_(showErrors)
{
}

// Closes a key still open, as when ReadString throws inside ReadInstallPath.
RegistryReader::~RegistryReader()
{
    if (key_ != nullptr)
        Close();
}

bool RegistryReader::Open(const std::string& subKey)
{
    if (key_ != nullptr) {
        if (showErrors_)
            MessageBox(kKeyAlreadyOpen, kKeyAlreadyOpenCaption, MB_OK);
        return false;
    }
    const LSTATUS status = RegOpenKeyEx(root_, subKey, 0, access_, &key_);
    if (status == ERROR_SUCCESS)
        return true;
    // A null key_ means nothing is open, which both the destructor and the next Open rely on.
    key_ = nullptr;
    ReportSystemError(status);
    return false;
}

std::string RegistryReader::ReadString(const std::string& valueName)
{
    std::array<BYTE, kValueBufferSize> buffer{};
    DWORD size = kValueBufferSize;
    DWORD type = 0;
    const LSTATUS status = RegQueryValueEx(key_, valueName, nullptr, &type, buffer.data(), &size);
    // A value longer than the buffer also ends here, since the query then returns ERROR_MORE_DATA.
    if (status != ERROR_SUCCESS) {
        ReportSystemError(status);
        throw RegistryReadFailed();
    }
    const char* text = reinterpret_cast<const char*>(buffer.data());
    // Registry text may come without a terminating null, so the length is bounded by the buffer.
    return std::string(text, strnlen(text, buffer.size()));
}

bool RegistryReader::Close()
{
    const LSTATUS status = RegCloseKey(key_);
    // key_ is kept on failure, so the destructor tries to close it again.
    if (status != ERROR_SUCCESS) {
        ReportSystemError(status);
        return false;
    }
    key_ = nullptr;
    return true;
}

void RegistryReader::ReportSystemError(LSTATUS code) const
{
    if (showErrors_)
        MessageBox(FormatSystemMessage(code), kSystemErrorCaption, MB_OK | MB_ICONERROR);
}

// A failed read leaves as RegistryReadFailed, after the message box; GuardedCommand catches it and
// ends the command.
std::string ReadInstallPath(const std::string& key, const std::string& valueName)
{
    RegistryReader reader(HKEY_LOCAL_MACHINE, KEY_READ, true);
    reader.Open(key);
    std::string path = reader.ReadString(valueName);
    reader.Close();
    return path;
}
