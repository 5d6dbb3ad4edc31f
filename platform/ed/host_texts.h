#pragma once

// What the host itself writes in the command window, in the language of the loaded plug-in
// build.
enum class HostText {
    kCommandPrompt,
    kRegenerating,
    kSaved,
    kSecondPoint,
    kSelectObject,
    kSelectObjects,
    kFound,          // printf: the number found by one pick or window
    kFoundOfTotal,   // printf: the number found, then how many are selected in all
    kOnLockedLayer,  // printf: the number left out
    kCancelled,
    kUnknownCommand,
    kOutOfReach,  // the typed answer follows, then kReachRange
    kReachRange,
    kNothingToUndo,
    kNothingToRedo,
    kUndoCount,      // UNDO's prompt for the number of steps
    kUndoSteps,      // the typed count follows
    kCommandFailed,  // the command's name, then kFailedBecause, the reason, kDrawingKept
    kFailedBecause,
    kDrawingKept,
};

const char* HostTextOf(HostText text);
