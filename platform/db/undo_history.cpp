#include "platform/db/undo_history.h"

// Stand-in until the history records: steps open and close, nothing is kept.
struct ZcDbUndoHistory::Step {};

ZcDbUndoHistory::ZcDbUndoHistory(ZcDbDatabase& database) : database_(database) {}
ZcDbUndoHistory::~ZcDbUndoHistory() = default;

void ZcDbUndoHistory::beginStep() { ++depth_; }

bool ZcDbUndoHistory::endStep()
{
    if (depth_ > 0)
        --depth_;
    return false;
}

Zcad::ErrorStatus ZcDbUndoHistory::rollBackStep()
{
    if (depth_ == 0)
        return Zcad::eNotApplicable;
    depth_ = 0;
    return Zcad::eOk;
}

Zcad::ErrorStatus ZcDbUndoHistory::undo() { return depth_ > 0 ? Zcad::eWasOpenForWrite : Zcad::eNotApplicable; }
Zcad::ErrorStatus ZcDbUndoHistory::redo() { return depth_ > 0 ? Zcad::eWasOpenForWrite : Zcad::eNotApplicable; }
void ZcDbUndoHistory::clear() {}
void ZcDbUndoHistory::noteWriteOpen(ZcDbObjectSlot&) {}
void ZcDbUndoHistory::noteAdded(ZcDbObjectSlot&) {}
std::size_t ZcDbUndoHistory::lastStepBytes() const { return 0; }
void ZcDbUndoHistory::swapStates(Step&) {}
void ZcDbUndoHistory::tell(const Step&) const {}
