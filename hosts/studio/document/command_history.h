#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>

#include "hosts/studio/document/drawing_snapshot.h"

// One command that changed the drawing: the drawing before and after it, and the revisions
// the two states carry (equal revisions, equal drawings).
struct CommandStep {
    DrawingSnapshot before;
    DrawingSnapshot after;
    std::uint64_t beforeRevision = 0;
    std::uint64_t afterRevision = 0;
};

// Undo and redo of whole commands. Memory stays bounded: at most kMaxSteps steps and about
// kMaxBytes of drawing text are kept, the oldest steps going first (the newest step always
// stays). A state that two neighbouring steps share is held once.
class CommandHistory {
public:
    static constexpr std::size_t kMaxSteps = 50;
    static constexpr std::size_t kMaxBytes = std::size_t{512} << 20;

    // A new step; the steps that could be redone are gone.
    void Record(CommandStep step);
    // The step to undo, moved to the redo side; none when there is nothing to undo.
    std::optional<CommandStep> Undo();
    // The step to redo, moved back to the undo side.
    std::optional<CommandStep> Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    void Clear();

    // The bytes of drawing text held.
    std::size_t Bytes() const;

private:
    using Steps = std::deque<CommandStep>;
    // The last step of one side moved to the end of the other.
    static std::optional<CommandStep> MoveLast(Steps& from, Steps& to);
    void DropOldest();

    Steps undo_;  // oldest first
    Steps redo_;  // the next to redo last
};
