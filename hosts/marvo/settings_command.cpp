#include <iostream>

#include "hosts/marvo/dxf_version_option.h"
#include "hosts/marvo/options.h"
#include "hosts/marvo/plugin_host.h"
#include "hosts/marvo/settings_values.h"
#include "hosts/marvo/subcommands.h"
#include "marvo/settings/settings_writer.h"
#include "platform/db/database.h"
#include "platform/script/drawing_file.h"
#include "platform/sys/plugin_module.h"

namespace {

struct SettingsArguments {
    Arguments common;                // PLAN.dxf, -o, --lang, --dxf-version
    std::vector<std::string> sets;  // NAME=VALUE of each --set
};

SettingsArguments ParseSettingsArguments(const std::vector<std::string>& args)
{
    SettingsArguments parsed;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--set") {
            rest.push_back(args[i]);
        } else if (i + 1 < args.size()) {
            parsed.sets.push_back(args[++i]);
        } else {
            parsed.common.error = "option --set needs a value";
            return parsed;
        }
    }
    parsed.common = ParseArguments(rest, {"-o", "--lang", kDxfVersionOption});
    return parsed;
}

// Applies NAME=VALUE; empty, or why it is refused.
std::string ApplySet(const std::string& set, DrawingSettings& settings)
{
    const auto equals = set.find('=');
    if (equals == std::string::npos)
        return "--set needs NAME=VALUE, got \"" + set + "\"";
    const std::string name = set.substr(0, equals);
    const SettingsItem* item = FindSettingsItem(name);
    if (item == nullptr)
        return "no setting is named \"" + name + "\" (see marvo settings PLAN.dxf for the names)";
    const std::string error = ParseSetting(*item, set.substr(equals + 1), settings);
    return error.empty() ? error : name + ": " + error;
}

void Show(const DrawingSettings& settings)
{
    const DrawingSettings defaults = DefaultDrawingSettings();
    int position = 1;
    for (const SettingsItem& item : SettingsItems()) {
        const std::string value = FormatSetting(item, settings);
        std::cout << position++ << " " << item.name << " = " << value;
        if (value == FormatSetting(item, defaults))
            std::cout << " (default)";
        std::cout << "\n";
    }
}

}  // namespace

int SettingsCommand(const std::vector<std::string>& args)
{
    const SettingsArguments parsed = ParseSettingsArguments(args);
    if (!parsed.common.error.empty())
        return Fail(parsed.common.error);
    if (parsed.common.positional.size() != 1)
        return Fail("settings needs one drawing: marvo settings PLAN.dxf");
    const std::optional<std::string> output = parsed.common.Option("-o");
    if (!parsed.sets.empty() && !output)
        return Fail("--set needs -o OUT.dxf to write the drawing to");

    LoadedDrawing drawing = LoadDrawingFile(parsed.common.positional[0]);
    if (!drawing.database)
        return Fail(drawing.error);
    // The plug-in build of the language supplies the defaults; it works on a drawing of its own.
    ZcDbDatabase scratch;
    const LoadedPlugin plugin = LoadPlugin(parsed.common.Option("--lang").value_or("en"), scratch);
    if (!plugin.module)
        return Fail(plugin.error);
    zcdbSetWorkingDatabase(drawing.database.get());

    DrawingSettings settings = ReadDrawingSettings();
    for (const std::string& set : parsed.sets) {
        if (const std::string error = ApplySet(set, settings); !error.empty())
            return Fail(error);
    }
    if (!output) {
        Show(settings);
        return 0;
    }
    if (const std::string error = StoreDrawingSettings(*drawing.database, settings); !error.empty())
        return Fail(error);
    if (const std::string error = SaveDrawingInVersion(*drawing.database, parsed.common, *output);
        !error.empty())
        return Fail(error);
    return 0;
}
