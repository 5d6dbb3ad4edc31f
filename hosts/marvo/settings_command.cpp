/*
 * Adds the subcommand `settings`, which prints the settings of a drawing or writes them into a
 * saved copy. Settings reads the drawing, loads the plug-in, takes the current settings, applies
 * each --set to them in memory, and then either shows them or stores and saves them. Whether an
 * output is named decides between the two.
 */
#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "hosts/marvo/common_options.h"
#include "hosts/marvo/dxf_version_option.h"
#include "hosts/common/plugin_host.h"
#include "hosts/common/standard_streams.h"
#include "hosts/marvo/settings_values.h"
#include "hosts/marvo/subcommands.h"
#include "marvo/settings/settings_writer.h"
#include "platform/db/database.h"
#include "platform/sys/plugin_module.h"

namespace {

struct SettingsRequest {
    std::string plan, output, language, version;
    std::vector<std::string> sets;  // NAME=VALUE of each --set
};

// Applies NAME=VALUE, or says why it is refused.
Error ApplySet(const std::string& set, DrawingSettings& settings)
{
    // The split is at the first equals sign, so "A=b=c" gives the name "A" and the value "b=c".
    // "A=" gives an empty value, which is left to ParseSetting to accept or refuse.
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
        // The formatted texts are compared, not the stored values, so two values that print alike
        // both count as the default.
        if (value == FormatSetting(item, defaults))
            std::cout << " (default)";
        std::cout << "\n";
    }
}

int Settings(const SettingsRequest& request)
{
    if (!request.sets.empty() && request.output.empty())
        return UsageError("settings", "--set needs -o OUT.dxf to write the drawing to");
    const Expected<std::unique_ptr<ZcDbDatabase>> drawing = ReadDrawing(request.plan);
    if (!drawing.ok())
        return Fail(drawing.error());
    // The plug-in build of the language supplies the defaults; it works on a drawing of its own.
    ZcDbDatabase scratch;
    const auto plugin = LoadPlugin(request.language, scratch);
    if (!plugin.ok())
        return Fail(plugin.error());
    // ReadDrawingSettings takes no drawing as an argument, so the one just read is made the
    // working database first. This comes after the plug-in is loaded with the scratch drawing.
    zcdbSetWorkingDatabase(drawing->get());

    DrawingSettings settings = ReadDrawingSettings();
    // Applied in the order given, so the last --set of a name wins. The first one refused ends the
    // command before anything is stored or saved.
    for (const std::string& set : request.sets) {
        if (const Error error = ApplySet(set, settings); error.failed())
            return Fail(error);
    }
    if (request.output.empty()) {
        Show(settings);
        return 0;
    }
    // Reached without any --set too: -o alone stores the settings as they were read.
    if (const Error error = StoreDrawingSettings(**drawing, settings); error.failed())
        return Fail(error);
    if (const Error error = SaveDrawingInVersion(**drawing, request.version, request.output); error.failed())
        return Fail(error);
    return 0;
}

}  // namespace

void AddSettingsCommand(CLI::App& program, int& status)
{
    CLI::App* settings = program.add_subcommand("settings", "shows or writes the drawing's settings record");
    auto request = std::make_shared<SettingsRequest>();
    settings->add_option("PLAN.dxf", request->plan, "the drawing, - for standard input")->required();
    // Without allow_extra_args(false) a vector option goes on taking words, and in `--set A=1
    // plan.dxf` it would swallow the drawing's name as a second setting.
    settings->add_option("--set", request->sets, "changes a setting (repeatable; the names as shown)")
        ->type_name("NAME=VALUE")
        ->allow_extra_args(false);
    settings->add_option("-o,--output", request->output, "the drawing saved with the settings, - for standard output")
        ->type_name("OUT.dxf");
    AddLanguageOption(*settings, request->language);
    AddDxfVersionOption(*settings, request->version);
    settings->callback([&status, request] { status = Settings(*request); });
}
