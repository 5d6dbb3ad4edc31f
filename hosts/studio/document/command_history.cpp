/*
 * Keeps commands on two stacks, undo_ and redo_, with the step next in turn at the back of each.
 * Undo and Redo pass that step across and hand the caller a copy, whose snapshots share their
 * text. Putting the drawing back is left to the caller.
 */
#include "hosts/studio/document/command_history.h"

#include <unordered_set>

void CommandHistory::Record(CommandStep step)
{
    redo_.clear();
    // The state after the previous command is usually the state before this one.
    if (!undo_.empty() && undo_.back().after.sameAs(step.before))
        step.before.dxf = undo_.back().after.dxf;
    undo_.push_back(std::move(step));
    DropOldest();
}

std::optional<CommandStep> CommandHistory::Undo() { return MoveLast(undo_, redo_); }

std::optional<CommandStep> CommandHistory::Redo() { return MoveLast(redo_, undo_); }

std::optional<CommandStep> CommandHistory::MoveLast(Steps& from, Steps& to)
{
    if (from.empty())
        return std::nullopt;
    to.push_back(std::move(from.back()));
    from.pop_back();
    return to.back();
}

void CommandHistory::Clear()
{
    undo_.clear();
    redo_.clear();
}

std::size_t CommandHistory::Bytes() const
{
    // Collected by address, so a text that neighbouring steps share counts once.
    std::unordered_set<const std::string*> texts;
    for (const CommandStep& step : undo_)
        texts.insert({step.before.dxf.get(), step.after.dxf.get()});
    std::size_t bytes = 0;
    for (const std::string* text : texts)
        bytes += text->size();
    return bytes;
}

void CommandHistory::DropOldest()
{
    while (undo_.size() > kMaxSteps || (undo_.size() > 1 && Bytes() > kMaxBytes))
        undo_.pop_front();
}
