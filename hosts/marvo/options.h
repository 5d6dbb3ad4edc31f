#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

// A subcommand's arguments: positional ones and options with a value ("-o OUT").
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;
    std::string error;  // an unknown option or one without its value

    std::optional<std::string> Option(const std::string& name) const;
};

Arguments ParseArguments(const std::vector<std::string>& args, const std::vector<std::string>& optionNames);
