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
    kCancelled,
    kBasePoint,
    kDisplacementPoint,
    kNotMoved,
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
    kLineFirstPoint,
    kLineNextPoint,         // with the keyword Undo
    kLineNextPointOrClose,  // with the keywords Close and Undo
    kLineUndoCloseKeywords,  // the keywords of zcedInitGet, in the prompts' order: "Close Undo"
    kPointsCoincide,
    kCircleCentre,           // with the keywords 3P and 2P
    kCircleRadius,           // with the keyword Diameter
    kCircleDiameter,
    kCircleDiameterKeyword,  // "Diameter"
    kCircleFirstEnd,
    kCircleSecondEnd,
    kCircleFirstPoint,
    kCircleSecondPoint,
    kCircleThirdPoint,
    kCircleNoRadius,
    kCircleCollinear,
};

const char* HostTextOf(HostText text);
