/*
 * Runs an example script while watching it, and turns what was seen into Markdown. RunExample
 * hangs three callbacks on the script runner: one selects the entry of the command that starts,
 * the other two file prompts and dialogs under that entry. ReferenceMarkdown then walks the
 * entries in the order the commands first ran. A failure is kept as text in the result, so the
 * document shows it.
 */
#include "tools/scripting_doc/command_reference.h"

#include <algorithm>
#include <memory>

#include "platform/db/database.h"
#include "platform/dxf/dxf_reader.h"
#include "platform/ed/input_source.h"
#include "platform/script/script_cursor.h"
#include "platform/script/script_runner.h"
#include "platform/script/scripted_input_source.h"
#include "platform/ui/dialog.h"

namespace {

// A table cell: a '|' would end it.
std::string Cell(const std::string& text)
{
    std::string cell;
    for (const char c : text)
        cell += c == '|' ? std::string("\\|") : std::string(1, c);
    return cell;
}

// Drops the first and last character, so the text must hold at least its two quotes.
std::string Unquoted(const std::string& quoted) { return quoted.substr(1, quoted.size() - 2); }

void Record(CommandReference& command, const InputRequest& request)
{
    const CommandReference::Prompt prompt{Unquoted(QuotedPrompt(request.prompt)), ExpectedAnswers(request)};
    const auto same = [&](const CommandReference::Prompt& p) { return p.text == prompt.text && p.accepts == prompt.accepts; };
    // Prompts count as the same only when both the text and the accepted answers match; one text
    // with two sets of answers gives two rows.
    if (std::none_of(command.prompts.begin(), command.prompts.end(), same))
        command.prompts.push_back(prompt);
}

void Record(CommandReference& command, const CDialog& dialog)
{
    // Only the template id is compared, so a dialog opened again with other values keeps its first
    // snapshot.
    const auto same = [&](const CommandReference::Dialog& d) { return d.id == dialog.TemplateId(); };
    if (std::none_of(command.dialogs.begin(), command.dialogs.end(), same))
        command.dialogs.push_back({dialog.TemplateId(), dialog.GetWindowText(), ViewControls(dialog)});
}

std::string State(const ControlView& control)
{
    if (control.hidden && control.disabled)
        return "hidden, disabled";
    if (control.hidden)
        return "hidden";
    return control.disabled ? "disabled" : "";
}

std::string PromptsMarkdown(const CommandReference& command)
{
    if (command.prompts.empty())
        return "`" + command.command + "` asks nothing at the command line here.\n\n";
    std::string text = "Prompts of `" + command.command + "`:\n\n| prompt | the line |\n|---|---|\n";
    // The accepted answers start with "expected ", which the column heading makes needless:
    // "expected a point" becomes "a point".
    for (const CommandReference::Prompt& prompt : command.prompts)
        text += "| " + Cell(prompt.text) + " | " + Cell(prompt.accepts.substr(std::string("expected ").size())) + " |\n";
    return text + "\n";
}

std::string RowsMarkdown(const ControlView& control)
{
    std::string text = "Rows of " + std::to_string(control.id) + ":\n\n| index | text |\n|---|---|\n";
    for (std::size_t i = 0; i < control.rows.size(); ++i)
        text += "| " + std::to_string(i) + " | " + Cell(control.rows[i]) + " |\n";
    return text + "\n";
}

std::string DialogMarkdown(const CommandReference::Dialog& dialog)
{
    std::string text = "Dialog " + std::to_string(dialog.id) + " \"" + dialog.caption + "\":\n\n" +
                       "| id | kind | label | when it opens | state |\n|---|---|---|---|---|\n";
    // Row tables are gathered apart and put after the control table, since a table in between
    // would cut it in two.
    std::string rows;
    for (const ControlView& control : dialog.controls) {
        text += "| " + std::to_string(control.id) + " | " + control.kind + " | " + Cell(control.label) + " | " +
                Cell(control.value) + " | " + State(control) + " |\n";
        if (!control.rows.empty())
            rows += RowsMarkdown(control);
    }
    return text + "\n" + rows;
}

}  // namespace

ExampleRun RunExample(const std::string& script, const std::string& plugin, const std::string& drawing)
{
    ExampleRun run;
    std::unique_ptr<ZcDbDatabase> database = std::make_unique<ZcDbDatabase>();
    // Without a drawing the example runs on the new database made above; one that cannot be read
    // ends the run before any command.
    if (!drawing.empty()) {
        Expected<std::unique_ptr<ZcDbDatabase>> read = readDxfFile(drawing);
        if (!read.ok()) {
            run.error = read.error().text();
            return run;
        }
        database = std::move(*read);
    }
    ScriptOptions options{.plugins = {plugin}};
    // An index rather than a pointer, because adding a command may move the vector's elements.
    std::size_t current = 0;  // the command running
    options.watch.commandStarted = [&run, &current](const std::string& name) {
        const auto same = [&](const CommandReference& c) { return c.command == name; };
        // When the name is not found the index equals the size, which is just where push_back puts
        // the new entry. A command that runs again goes on with its old entry.
        current = std::find_if(run.commands.begin(), run.commands.end(), same) - run.commands.begin();
        if (current == run.commands.size())
            run.commands.push_back({name, {}, {}});
    };
    options.watch.prompted = [&](const InputRequest& request) { Record(run.commands[current], request); };
    options.watch.dialogShown = [&](const CDialog& dialog) { Record(run.commands[current], dialog); };
    // The callbacks refer to run and current, which both outlive this call.
    const ScriptRun result = RunScript(*database, script, options);
    // A script that stops early keeps everything recorded up to that point.
    if (!result.completed())
        run.error = result.error.text();
    return run;
}

std::string ReferenceMarkdown(const ExampleRun& run)
{
    std::string text;
    for (const CommandReference& command : run.commands) {
        text += PromptsMarkdown(command);
        for (const CommandReference::Dialog& dialog : command.dialogs)
            text += DialogMarkdown(dialog);
    }
    if (!run.error.empty())
        text += "**This example stops: " + run.error + "**\n\n";
    return text;
}
