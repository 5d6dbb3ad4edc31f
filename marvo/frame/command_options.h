#pragma once

#include <cstdint>

// The options the dialogs remember from one run to the next, for as long as the plug-in is
// loaded. Every dialog with options copies them in before it opens and back after it closes.
struct CommandOptions {
    int destination = 0;     // 0 Existing, 1 Designed, 2 Temporary, 3 Deleted
    int lineIndex = 0;       // marking-line catalogue row
    int addDescription = 0;  // board dialogs: "Add description" checked
    int rightSide = 0;       // board dialogs: 1 "Right", 0 "Left"
    int insertAsSign = 0;    // board dialogs: "Insert as roadsign" checked
    std::uint8_t boardSize = 0;  // 0 Huge, 1 Large, 2 Medium, 3 Small
    int generation = 0;          // 0 I, 1 II, 2 III Generation
};

extern CommandOptions lastOptions;
