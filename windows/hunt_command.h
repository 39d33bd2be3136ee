// One step of the hunt as an item of the undo history.
#pragma once

#include <functional>

#include <QUndoCommand>

#include "locator/hunt.h"

namespace orvel {

// The hunt has made the step before it is pushed; pushing it only tells the window. Undo and
// redo take the step back and put it again, then tell the window.
class HuntCommand : public QUndoCommand {
  public:
    // `changed` shows what the hunt's state now says.
    HuntCommand(Hunt& hunt, HuntStep step, std::function<void()> changed);

    void undo() override;
    void redo() override;

  private:
    Hunt& hunt_;
    HuntStep step_;
    bool made_ = true;  // the hunt has made the step already: the first redo only tells
    std::function<void()> changed_;
};

}  // namespace orvel
