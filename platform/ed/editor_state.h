#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/object_id.h"
#include "platform/ed/editor.h"
#include "platform/ed/input_source.h"
#include "platform/ed/transcript.h"
#include "platform/ge/matrix3d.h"

// What the editor remembers between calls. One per process, like the host's command line.
struct EditorState {
    struct PendingInitGet {
        int flags = 0;
        std::vector<std::string> keywords;
    };

    InputSource* source = nullptr;
    Transcript* transcript = nullptr;
    ZcGeMatrix3d userToWorld;
    PendingInitGet initGet;
    std::string lastKeyword;
    using SelectionSet = std::vector<ZcDbObjectId>;

    std::map<long long, SelectionSet> selectionSets;
    long long nextSelectionSet = 1;
    int regenCount = 0;
    // The host's view: drawing units a pixel spans. The command-line host has no view, and one
    // pixel counts as this much drawing.
    double viewUnitsPerPixel = 0.1;
    CommandErrorListener commandErrorListener;
    CommandRunner* commandRunner = nullptr;
    // Where "@" answers start: the last point any prompt was answered with, user coordinates.
    std::optional<ZcGePoint3d> lastPoint;
};

EditorState& Editor();

// Writes to the transcript when one is installed.
void WriteToTranscript(std::string_view text);
