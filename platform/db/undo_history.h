#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/db/error_status.h"
#include "platform/db/object_id.h"

class ZcDbDatabase;
class ZcDbObject;
struct ZcDbObjectSlot;

// The drawing's changes, recorded as steps of undo. While a step is open the database notes
// each object before its first write open (its whole state), each object added, and the
// drawing's own variables (handle seed, current layer, header, table list …). Undo swaps the
// recorded states back in place and redo swaps them out again, so ids and handles survive both
// and the cost follows what changed, never the drawing's size.
class ZcDbUndoHistory {
public:
    // Told of each object a step changes or adds, and of each one undo and redo put back.
    using ChangeListener = std::function<void(ZcDbObjectId)>;

    // At most this many steps are kept; the oldest go first.
    static constexpr std::size_t kMaxSteps = 200;

    explicit ZcDbUndoHistory(ZcDbDatabase& database);
    ~ZcDbUndoHistory();
    ZcDbUndoHistory(const ZcDbUndoHistory&) = delete;
    ZcDbUndoHistory& operator=(const ZcDbUndoHistory&) = delete;

    // Opens a step; every change until its end belongs to it. A begin inside an open step is
    // counted and ends with its own end, so a command run by a command stays one step.
    void beginStep();
    // Closes the step; false when it changed nothing, and then no step is kept. The steps
    // that could be redone are gone once a step is kept.
    bool endStep();
    // Puts the drawing back as it was when the outermost step began, and keeps no step (a
    // command that failed). eNotApplicable when no step is open.
    Zcad::ErrorStatus rollBackStep();
    bool stepOpen() const { return depth_ > 0; }

    bool canUndo() const { return !undo_.empty(); }
    bool canRedo() const { return !redo_.empty(); }
    std::size_t undoSteps() const { return undo_.size(); }
    std::size_t redoSteps() const { return redo_.size(); }
    // Takes back the last step: eNotApplicable when there is none, eWasOpenForWrite while a
    // step is open (a command runs).
    Zcad::ErrorStatus undo();
    // Applies the last step taken back again.
    Zcad::ErrorStatus redo();
    // Forgets every step (a drawing read anew).
    void clear();

    void setChangeListener(ChangeListener listener) { listener_ = std::move(listener); }

    // Called by the database's open protocol: an object is about to be opened for write, or
    // was just added.
    void noteWriteOpen(ZcDbObjectSlot& slot);
    void noteAdded(ZcDbObjectSlot& slot);

private:
    struct Step;
    void swapStates(Step& step);
    void tell(const Step& step) const;

    ZcDbDatabase& database_;
    int depth_ = 0;
    std::unique_ptr<Step> open_;
    std::unordered_set<const ZcDbObjectSlot*> recorded_;  // the objects of the open step
    std::deque<std::unique_ptr<Step>> undo_;  // oldest first
    std::vector<std::unique_ptr<Step>> redo_;  // the next to redo last
    ChangeListener listener_;
};
