// One change of the player's to the hunt, as a step that can be undone and redone.
#pragma once

#include <functional>
#include <memory>

#include <QString>
#include <QUndoCommand>

#include "locator/observation_log.h"
#include "locator/wider_search.h"

namespace orvel {

// What a step changes of the search past the box: the positions it marks searched, or those it
// forgets, and how often the search had been widened before and after.
struct SearchChange {
    PositionSet positions;
    bool marks_searched;
    int16_t widenings_before;
    int16_t widenings_after;
};

// Keeps the tail of the log that the change touched, as it was before the change and as it is
// after: a Draw keeps the last hint or two, a leave-out or Reset the whole list; a widening or a
// Reset also keeps what it changed of the search past the box. The change is made before the
// step is pushed; pushing it only tells the window.
class LogStep : public QUndoCommand {
  public:
    // `before` was taken just before the change; `changed` redraws what the log shows.
    LogStep(const QString& name, ObservationLog& log, LogTail before,
            std::function<void()> changed);
    // A change that touched the search past the box too.
    LogStep(const QString& name, ObservationLog& log, LogTail before, WiderSearch& search,
            const SearchChange& search_change, std::function<void()> changed);

    void undo() override;
    void redo() override;

  private:
    // Puts the search as it was before the step, or after.
    void put_search(bool after);

    ObservationLog& log_;
    LogTail before_;
    LogTail after_;
    WiderSearch* search_ = nullptr;
    // On the heap, and only for the steps that touch the search: 8 KiB.
    std::unique_ptr<const SearchChange> search_change_;
    std::function<void()> changed_;
};

}  // namespace orvel
