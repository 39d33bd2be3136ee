/*
 * Wraps a hunt step as an undo command named after it; made_ makes the push's own redo skip the
 * hunt, and undo clears made_ so that the next redo makes the step again.
 */
#include "windows/hunt_command.h"

#include <utility>

#include <QString>

#include "locator/map_texts.h"

namespace orvel {

HuntCommand::HuntCommand(Hunt& hunt, HuntStep step, std::function<void()> changed)
    : QUndoCommand(QString::fromStdString(step_name(step))),
      hunt_(hunt),
      step_(std::move(step)),
      changed_(std::move(changed)) {}

void HuntCommand::undo() {
    hunt_.undo(step_);
    made_ = false;
    changed_();
}

void HuntCommand::redo() {
    if (!made_) {
        hunt_.redo(step_);
        made_ = true;
    }
    changed_();
}

}  // namespace orvel
