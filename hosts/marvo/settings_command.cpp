#include <iostream>

#include "hosts/marvo/dxf_version_option.h"
#include "hosts/marvo/options.h"
#include "hosts/marvo/plugin_host.h"
#include "hosts/marvo/settings_values.h"
#include "hosts/marvo/subcommands.h"
#include "marvo/settings/settings_writer.h"
#include "platform/db/database.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/sys/plugin_module.h"

namespace {

struct SettingsArguments {
    Arguments common;                // PLAN.dxf, -o, --lang, --dxf-version
    std::vector<std::string> sets;  // NAME=VALUE of each --set
};

Expected<SettingsArguments> ParseSettingsArguments(const std::vector<std::string>& args)
{
    std::vector<std::string> sets;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] != "--set")
            rest.push_back(args[i]);
        else if (i + 1 < args.size())
            sets.push_back(args[++i]);
        else
            return Error("option --set needs a value");
    }
    Expected<Arguments> common = ParseArguments(rest, {"-o", "--lang", kDxfVersionOption});
    if (!common.ok())
        return common.error();
    return SettingsArguments{std::move(*common), std::move(sets)};
}

// Applies NAME=VALUE, or says why it is refused.
Error ApplySet(const std::string& set, DrawingSettings& settings)
{
    const auto equals = set.find('=');
    if (equals == std::string::npos)
        return Error("--set needs NAME=VALUE, got \"" + set + "\"");
    const std::string name = set.substr(0, equals);
    const SettingsItem* item = FindSettingsItem(name);
    if (item == nullptr)
        return Error("no setting is named \"" + name + "\" (see marvo settings PLAN.dxf for the names)");
    const Error error = ParseSetting(*item, set.substr(equals + 1), settings);
    return error.failed() ? Error(name + ": " + error.text()) : error;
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
    const Expected<SettingsArguments> parsed = ParseSettingsArguments(args);
    if (!parsed.ok())
        return Fail(parsed.error());
    const Arguments& common = parsed->common;
    if (common.positional.size() != 1)
        return Fail("settings needs one drawing: marvo settings PLAN.dxf");
    const std::optional<std::string> output = common.Option("-o");
    if (!parsed->sets.empty() && !output)
        return Fail("--set needs -o OUT.dxf to write the drawing to");

    const Expected<std::unique_ptr<ZcDbDatabase>> drawing = readDxfFile(common.positional[0]);
    if (!drawing.ok())
        return Fail(drawing.error());
    // The plug-in build of the language supplies the defaults; it works on a drawing of its own.
    ZcDbDatabase scratch;
    const auto plugin = LoadPlugin(common.Option("--lang").value_or("en"), scratch);
    if (!plugin.ok())
        return Fail(plugin.error());
    zcdbSetWorkingDatabase(drawing->get());

    DrawingSettings settings = ReadDrawingSettings();
    for (const std::string& set : parsed->sets) {
        if (const Error error = ApplySet(set, settings); error.failed())
            return Fail(error);
    }
    if (!output) {
        Show(settings);
        return 0;
    }
    if (const Error error = StoreDrawingSettings(**drawing, settings); error.failed())
        return Fail(error);
    if (const Error error = SaveDrawingInVersion(**drawing, common, *output); error.failed())
        return Fail(error);
    return 0;
}
