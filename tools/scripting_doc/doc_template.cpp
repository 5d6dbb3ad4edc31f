/*
 * Copies a template line by line, replacing the marker lines with generated tables. A small state
 * machine remembers the latest closed example block; a reference marker runs that block and
 * inserts what its commands met. The commands shown are collected on the way and compared at the
 * end with those the plug-in registers.
 */
#include "tools/scripting_doc/doc_template.h"

#include <algorithm>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include "platform/db/database.h"
#include "platform/ed/command_stack.h"
#include "platform/script/script_language.h"
#include "platform/script/script_values.h"
#include "platform/sys/plugin_module.h"
#include "tools/scripting_doc/command_reference.h"

namespace {

constexpr std::string_view kExampleFence = "```marvo";

std::string LineKindsMarkdown()
{
    std::string text = "| line | what it does | example |\n|---|---|---|\n";
    for (const LineKind& kind : LineKinds()) {
        std::string syntax = kind.syntax;
        // The syntax stands inside a table cell, where a '|' would end the cell, so alternatives
        // are shown with '/'.
        std::replace(syntax.begin(), syntax.end(), '|', '/');
        text += "| `" + syntax + "` | " + kind.meaning + " | `" + kind.example + "` |\n";
    }
    return text;
}

std::vector<std::string> PluginCommands(const std::string& plugin)
{
    ZcDbDatabase database;
    zcdbSetWorkingDatabase(&database);
    std::vector<std::string> names;
    // The loaded module lives until the loop ends, so the names are copied while its commands are
    // still registered.
    if (Expected<std::unique_ptr<PluginModule>> loaded = PluginModule::Load(plugin); loaded.ok())
        for (const ZcEdCommand* command : zcedRegCmds()->commands())
            names.push_back(command->globalName);
    // Cleared before the local database goes out of scope, so that no dangling working database is
    // left.
    zcdbSetWorkingDatabase(nullptr);
    return names;
}

// An example block being read: its drawing and its lines.
struct Example {
    std::string drawing;
    std::string script;
};

}  // namespace

std::string FillTemplate(const std::string& text, const ExampleSetting& setting)
{
    std::istringstream lines(text);
    std::string out;
    std::optional<Example> reading;  // inside a block
    Example last;
    std::set<std::string> shown;
    for (std::string line; std::getline(lines, line);) {
        if (reading && line == "```") {
            // The block is kept after it closes, so several reference markers can follow it; each
            // one runs it afresh.
            last = *reading;
            reading.reset();
        } else if (reading) {
            reading->script += line + "\n";
        } else if (line.starts_with(kExampleFence)) {
            const std::string drawing = line.substr(kExampleFence.size());
            const std::size_t start = drawing.find_first_not_of(' ');
            // "```marvo a.dxf" leaves " a.dxf", and dropping the leading space gives "a.dxf". With
            // nothing after the fence the name is empty, which means a new drawing.
            reading = Example{start == std::string::npos ? "" : drawing.substr(start), ""};
        }
        if (line == "@line-kinds@") {
            out += LineKindsMarkdown();
            continue;
        }
        if (line.starts_with("@reference") && line.ends_with("@")) {
            const std::string drawing = last.drawing.empty() ? "" : setting.sourceFolder + "/" + last.drawing;
            ExampleRun run = RunExample(last.script, setting.plugin, drawing);
            // Takes what lies between the ten characters of "@reference" and the last "@":
            // "@reference A B@" has 15 characters, so 4 are taken and split into A and B. A plain
            // "@reference@" gives no names, and then nothing is filtered out.
            const std::vector<std::string> only = SplitWords(line.substr(10, line.size() - 11));
            std::erase_if(run.commands, [&](const CommandReference& command) {
                return !only.empty() && std::find(only.begin(), only.end(), command.command) == only.end();
            });
            // Collected after the filter, so a command that ran but was left out here does not
            // count as shown.
            for (const CommandReference& command : run.commands)
                shown.insert(command.command);
            out += ReferenceMarkdown(run);
            continue;
        }
        // Fences and script lines get here too, so the example itself stays in the document.
        out += line + "\n";
    }
    std::string missing;
    for (const std::string& command : PluginCommands(setting.plugin))
        if (!shown.contains(command))
            missing += (missing.empty() ? "" : ", ") + command;
    if (!missing.empty())
        out += "\n**Commands without an example: " + missing + "**\n";
    return out;
}
