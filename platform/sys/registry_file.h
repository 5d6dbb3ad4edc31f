#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text file that stands in for HKEY_LOCAL_MACHINE. Its format follows the Windows .reg
// export: a key in brackets, then its string values, one per line:
//
//   # comment (also ';')
//   [SOFTWARE\VESKOR\Marvo]
//   "Path"="/opt/marvo"
//
// Inside quotes a backslash escapes '\' and '"'. Key and value names compare without regard
// to case, as in the Windows registry. Names and values are only ever data: nothing in the
// file is used as a file name.

struct RegistryValue {
    std::string name;
    std::string data;
};

struct RegistryKeyData {
    std::string path;
    std::vector<RegistryValue> values;
};

// The keys of the file's text, or none when a line is neither a comment, a key nor a value.
std::optional<std::vector<RegistryKeyData>> ParseRegistryText(std::string_view text);

// The text with the value set, everything else (comments, other keys) kept as it was.
std::string SetRegistryValueInText(std::string_view text, const std::string& keyPath,
                                   const std::string& name, const std::string& data);

bool RegistryNamesEqual(std::string_view a, std::string_view b);
