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

// Draws that record nothing may have moved the edges since the step; undo takes that back too,
// and redo brings back the log exactly as undo found it.
void LogStep::undo() {
    after_ = log_.tail(before_.from);
    log_.restore(before_);
    changed_();
}

void LogStep::redo() {
    log_.restore(after_);
    changed_();
}

}  // namespace orvel
