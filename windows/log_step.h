// One change of the player's to the log of hints, as a step that can be undone and redone.
#pragma once

#include <functional>

#include <QString>
#include <QUndoCommand>

#include "locator/observation_log.h"

namespace orvel {

// Keeps the tail of the log that the change touched, as it was before the change and as it is
// after: a Draw keeps the last hint or two, a leave-out or Reset the whole list. The change is
// made before the step is pushed; pushing it only tells the window.
class LogStep : public QUndoCommand {
  public:
    // `before` was taken just before the change; `changed` redraws what the log shows.
    LogStep(const QString& name, ObservationLog& log, LogTail before,
            std::function<void()> changed);

    void undo() override;
    void redo() override;

  private:
    ObservationLog& log_;
    LogTail before_;
    LogTail after_;
    std::function<void()> changed_;
};

}  // namespace orvel
