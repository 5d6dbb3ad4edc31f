/*
 * Splits a subcommand's arguments into positional ones and options with a value. ParseArguments
 * stops at the first unknown option or missing value; options are stored and looked up with their
 * dashes.
 */
#include "hosts/marvo/options.h"

#include <algorithm>

std::optional<std::string> Arguments::Option(const std::string& name) const
{
    const auto it = options.find(name);
    return it == options.end() ? std::nullopt : std::optional(it->second);
}

Expected<Arguments> ParseArguments(const std::vector<std::string>& args, const std::vector<std::string>& optionNames)
{
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" is positional, as it names a standard stream; so is an empty argument.
        if (arg.size() < 2 || arg[0] != '-') {
            parsed.positional.push_back(arg);
            continue;
        }
        // "--name=value" as well as "--name value".
        const std::size_t equals = arg.starts_with("--") ? arg.find('=') : std::string::npos;
        const std::string name = arg.substr(0, equals);
        if (std::find(optionNames.begin(), optionNames.end(), name) == optionNames.end())
            return Error("unknown option " + name);
        if (equals != std::string::npos) {
            parsed.options[name] = arg.substr(equals + 1);
            continue;
        }
        if (i + 1 >= args.size())
            return Error("option " + arg + " needs a value");
        // The next argument is the value even if it starts with '-'; a repeated option replaces
        // the earlier value.
        parsed.options[arg] = args[++i];
    }
    return parsed;
}
