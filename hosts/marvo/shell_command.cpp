#include <iostream>
#include <memory>

#include <CLI/CLI.hpp>

#include "commands/built_in_commands.h"
#include "hosts/marvo/common_options.h"
#include "hosts/common/plugin_host.h"
#include "hosts/common/standard_streams.h"
#include "hosts/marvo/subcommands.h"
#include "hosts/marvo/typed_lines.h"
#include "platform/db/database.h"
#include "platform/dxf/dxf_writer.h"
#include "platform/ed/transcript.h"
#include "platform/script/script_runner.h"
#include "platform/sys/plugin_module.h"

namespace {

constexpr const char* kGreeting =
    "Type commands and answers as at the host's command line. save [FILE] saves the drawing; "
    "Ctrl-D ends.\n";

struct ShellRequest {
    std::string drawing, language;
};

// The command window on standard output. The person's typing shows already, so answers are not
// repeated; the unfinished line is what line editing redraws after the cursor.
class ShellTranscript : public Transcript {
public:
    ShellTranscript() : Transcript(false) {}
    const std::string& CurrentLine() const { return currentLine_; }

private:
    void Emit(std::string_view text) override
    {
        std::cout << text << std::flush;
        const auto lineBreak = text.rfind('\n');
        if (lineBreak == std::string_view::npos)
            currentLine_ += text;
        else
            currentLine_ = text.substr(lineBreak + 1);
    }
    std::string currentLine_;
};

// The drawing as it would be saved; what "unsaved changes" compares.
std::string SavedForm(const ZcDbDatabase& drawing)
{
    const Expected<std::string> text = writeDxfText(drawing, "");
    return text.ok() ? *text : std::string();
}

// A person's shell session over one drawing.
class Shell {
public:
    Shell(ZcDbDatabase& drawing, std::string file)
        : drawing_(drawing), file_{std::move(file), [this] { savedForm_ = SavedForm(drawing_); }},
          savedForm_(SavedForm(drawing))
    {
    }

    void Run()
    {
        std::cout << kGreeting;
        ScriptCursor cursor([this] { return NextLine(); });
        RunSession(drawing_, cursor, transcript_, file_);
    }

private:
    // The next typed line; at the end of the input the unsaved changes are saved, given up, or
    // typing goes on, as the person answers.
    std::optional<std::string> NextLine()
    {
        while (true) {
            if (std::optional<std::string> line = lines_.Read(transcript_.CurrentLine())) {
                // Enter on an empty line answers a prompt as in every CAD program (a default).
                if (line->find_first_not_of(" \t\r") == std::string::npos)
                    return "enter";
                return line;
            }
            if (SavedForm(drawing_) == savedForm_)
                return std::nullopt;
            if (!lines_.Interactive()) {
                std::cerr << "marvo shell: the changes to the drawing were not saved\n";
                return std::nullopt;
            }
            if (AskAndSave())
                return std::nullopt;
            std::cout << transcript_.CurrentLine() << std::flush;
        }
    }

    // True when the session may end: saved, or the person chose to give the changes up.
    bool AskAndSave()
    {
        const std::string where = file_.path.empty() ? "" : " to " + file_.path;
        const std::string question = "Save the changes" + where + "? [y]es, [n]o, Enter goes back: ";
        std::cout << "\n" << question << std::flush;
        const std::string answer = lines_.Read(question).value_or("");
        if (answer == "n" || answer == "no")
            return true;
        if (answer != "y" && answer != "yes")
            return false;
        std::string path = file_.path;
        if (path.empty()) {
            std::cout << "Save as: " << std::flush;
            path = lines_.Read("Save as: ").value_or("");
        }
        if (path.empty())
            return false;
        if (const Error error = WriteDrawing(drawing_, path); error.failed()) {
            std::cout << error.text() << "\n";
            return false;
        }
        std::cout << "Saved " << path << "\n";
        return true;
    }

    ZcDbDatabase& drawing_;
    SessionFile file_;
    std::string savedForm_;
    TypedLines lines_;
    ShellTranscript transcript_;
};

int RunShell(const ShellRequest& request)
{
    if (request.drawing == kStandardStream)
        return UsageError("shell", "the drawing cannot come from standard input, where the typing comes from");
    const Expected<DrawingAtWork> work = OpenDrawingAtWork(request.drawing, request.language);
    if (!work.ok())
        return Fail(work.error());
    RegisterBuiltInCommands();
    Shell(*work->drawing, request.drawing).Run();
    return 0;
}

}  // namespace

void AddShellCommand(CLI::App& program, int& status)
{
    CLI::App* shell = program.add_subcommand("shell", "the script language typed at a prompt, with line editing");
    auto request = std::make_shared<ShellRequest>();
    shell->add_option("IN.dxf", request->drawing, "the drawing to work on; a new one when absent");
    AddLanguageOption(*shell, request->language);
    shell->callback([&status, request] { status = RunShell(*request); });
}
