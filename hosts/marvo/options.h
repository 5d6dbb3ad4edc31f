#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/sys/error.h"

// A subcommand's arguments: positional ones and options with a value ("-o OUT").
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;

    std::optional<std::string> Option(const std::string& name) const;
};

// The arguments, or the unknown option or the one without its value.
Expected<Arguments> ParseArguments(const std::vector<std::string>& args, const std::vector<std::string>& optionNames);
