#include "windows/log_step.h"

#include <utility>

namespace orvel {

LogStep::LogStep(const QString& name, ObservationLog& log, LogTail before,
                 std::function<void()> changed)
    : QUndoCommand(name),
      log_(log),
      before_(std::move(before)),
      after_(log.tail(before_.from)),
      changed_(std::move(changed)) {}

LogStep::LogStep(const QString& name, ObservationLog& log, LogTail before, WiderSearch& search,
                 const SearchChange& search_change, std::function<void()> changed)
    : LogStep(name, log, std::move(before), std::move(changed)) {
    search_ = &search;
    search_change_ = std::make_unique<const SearchChange>(search_change);
}

// Draws that record nothing may have moved the edges since the step; undo takes that back too,
// and redo brings back the log exactly as undo found it.
void LogStep::undo() {
    after_ = log_.tail(before_.from);
    log_.restore(before_);
    put_search(false);
    changed_();
}

// Pushing the step redoes it once more: that changes nothing.
void LogStep::redo() {
    log_.restore(after_);
    put_search(true);
    changed_();
}

void LogStep::put_search(bool after) {
    if (!search_change_) {
        return;
    }
    const SearchChange& change = *search_change_;
    if (change.marks_searched == after) {
        search_->searched |= change.positions;
    } else {
        search_->searched &= ~change.positions;
    }
    search_->widenings = after ? change.widenings_after : change.widenings_before;
}

}  // namespace orvel
