#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/ed/input_source.h"
#include "platform/ed/transcript.h"

// The host's editor: where input comes from and where output goes. Both are borrowed: the
// host keeps them alive while installed; nullptr removes them. Without a source every prompt
// is cancelled; without a transcript output is dropped.
void SetInputSource(InputSource* source);
InputSource* GetInputSource();
void SetTranscript(Transcript* transcript);
Transcript* GetTranscript();

// Hears of each error a command reports (ReportCommandError); an empty one removes it.
using CommandErrorListener = std::function<void(std::string_view text)>;
void SetCommandErrorListener(CommandErrorListener listener);
const CommandErrorListener& GetCommandErrorListener();

// Runs a command that a running command asks for by name (zcedCmd): the host's command host,
// which looks commands up as at the command prompt.
class CommandRunner {
public:
    virtual ~CommandRunner() = default;
    // False when no command has the name.
    virtual bool RunNested(std::string_view name) = 0;
};
// Borrowed, as the input source is; nullptr removes it, and zcedCmd then runs nothing.
void SetCommandRunner(CommandRunner* runner);
CommandRunner* GetCommandRunner();

// The last point a prompt was answered with (user coordinates), where "@dx,dy" starts; none
// since the editor state was reset.
std::optional<ZcGePoint3d> LastPoint();

// How many drawing units a pixel of the host's view spans: the pick box is PICKBOX pixels.
void SetViewUnitsPerPixel(double units);
double ViewUnitsPerPixel();

// Back to a fresh session: world coordinate system, host variables at their defaults, no
// selection sets, no pending zcedInitGet, no last point, REGEN count zero.
void ResetEditorState();
