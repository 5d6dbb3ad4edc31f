#include "platform/db/undo_history.h"

#include <optional>
#include <utility>

#include "platform/db/database.h"
#include "platform/db/object_slot.h"

// One object of a step: the state that is not in the drawing now. Before the step is undone it
// is the state before the step (nothing for an object the step added); after, the state the
// step left. Undo and redo swap it with the slot's.
struct ObjectChange {
    ZcDbObjectSlot* slot = nullptr;
    std::unique_ptr<ZcDbObject> other;
};

struct ZcDbUndoHistory::Step {
    std::vector<ObjectChange> objects;
    // The drawing's variables not in it now; none when the step left them alone.
    std::optional<ZcDbDatabase::Variables> variables;
};

ZcDbUndoHistory::ZcDbUndoHistory(ZcDbDatabase& database) : database_(database) {}

ZcDbUndoHistory::~ZcDbUndoHistory() = default;

void ZcDbUndoHistory::beginStep()
{
    if (depth_++ > 0)
        return;
    open_ = std::make_unique<Step>();
    open_->variables = database_.vars_;
}

bool ZcDbUndoHistory::endStep()
{
    if (depth_ == 0 || --depth_ > 0)
        return false;
    std::unique_ptr<Step> step = std::move(open_);
    recorded_.clear();
    if (step->variables == database_.vars_)
        step->variables.reset();
    if (step->objects.empty() && !step->variables)
        return false;
    redo_.clear();
    undo_.push_back(std::move(step));
    if (undo_.size() > kMaxSteps)
        undo_.pop_front();
    return true;
}

Zcad::ErrorStatus ZcDbUndoHistory::rollBackStep()
{
    if (depth_ == 0)
        return Zcad::eNotApplicable;
    depth_ = 0;
    std::unique_ptr<Step> step = std::move(open_);
    recorded_.clear();
    swapStates(*step);
    tell(*step);
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbUndoHistory::undo()
{
    if (depth_ > 0)
        return Zcad::eWasOpenForWrite;
    if (undo_.empty())
        return Zcad::eNotApplicable;
    swapStates(*undo_.back());
    redo_.push_back(std::move(undo_.back()));
    undo_.pop_back();
    tell(*redo_.back());
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbUndoHistory::redo()
{
    if (depth_ > 0)
        return Zcad::eWasOpenForWrite;
    if (redo_.empty())
        return Zcad::eNotApplicable;
    swapStates(*redo_.back());
    undo_.push_back(std::move(redo_.back()));
    redo_.pop_back();
    tell(*undo_.back());
    return Zcad::eOk;
}

void ZcDbUndoHistory::clear()
{
    undo_.clear();
    redo_.clear();
}

void ZcDbUndoHistory::noteWriteOpen(ZcDbObjectSlot& slot)
{
    if (!open_ || !recorded_.insert(&slot).second)
        return;
    open_->objects.push_back({&slot, slot.object->undoCopy()});
    if (listener_)
        listener_(ZcDbObjectId(&slot));
}

void ZcDbUndoHistory::noteAdded(ZcDbObjectSlot& slot)
{
    if (!open_ || !recorded_.insert(&slot).second)
        return;
    open_->objects.push_back({&slot, nullptr});
    if (listener_)
        listener_(ZcDbObjectId(&slot));
}

void ZcDbUndoHistory::swapStates(Step& step)
{
    // Backwards, so that an object recorded twice in a step (never, today) would end as first.
    for (auto change = step.objects.rbegin(); change != step.objects.rend(); ++change) {
        std::swap(change->slot->object, change->other);
        if (change->slot->object && change->other)
            change->slot->object->settleSwap(*change->other);
    }
    if (step.variables)
        std::swap(*step.variables, database_.vars_);
}

void ZcDbUndoHistory::tell(const Step& step) const
{
    if (!listener_)
        return;
    for (const ObjectChange& change : step.objects)
        listener_(ZcDbObjectId(change.slot));
}
