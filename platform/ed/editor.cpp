/*
 * Keeps the editor's state in one object per process and offers the calls that install or read its
 * parts. The other editor code reaches the same object through Editor(), so a newly set source,
 * transcript or runner counts from the next call that reads it.
 */
#include "platform/ed/editor.h"

#include <utility>

#include "platform/ed/editor_state.h"
#include "platform/ed/sysvar_table.h"

EditorState& Editor()
{
    // Built at the first call, so code running during static initialisation can already use it.
    static EditorState state;
    return state;
}

void WriteToTranscript(std::string_view text)
{
    if (Transcript* transcript = Editor().transcript)
        transcript->Write(text);
}

void SetInputSource(InputSource* source) { Editor().source = source; }
InputSource* GetInputSource() { return Editor().source; }
void SetTranscript(Transcript* transcript) { Editor().transcript = transcript; }
Transcript* GetTranscript() { return Editor().transcript; }
void SetCommandErrorListener(CommandErrorListener listener) { Editor().commandErrorListener = std::move(listener); }
const CommandErrorListener& GetCommandErrorListener() { return Editor().commandErrorListener; }
void SetCommandRunner(CommandRunner* runner) { Editor().commandRunner = runner; }
CommandRunner* GetCommandRunner() { return Editor().commandRunner; }
std::optional<ZcGePoint3d> LastPoint() { return Editor().lastPoint; }

void SetViewUnitsPerPixel(double units) { Editor().viewUnitsPerPixel = units; }
double ViewUnitsPerPixel() { return Editor().viewUnitsPerPixel; }

void ResetEditorState()
{
    // What the host installed (source, transcript, listener, runner, view scale) stays in place,
    // and nextSelectionSet goes on counting instead of returning to 1.
    EditorState& state = Editor();
    state.userToWorld = ZcGeMatrix3d();
    state.initGet = {};
    state.lastKeyword.clear();
    state.selectionSets.clear();
    state.lastPoint.reset();
    state.regenCount = 0;
    ResetHostVariables();
}
