// The map of the main window as a control of its own: a transparent layer under the other
// controls that tells the game position under the pointer in a tooltip, offers the map's
// commands on its context menu, and carries the map's name and description for screen readers.
#pragma once

#include <functional>
#include <optional>

#include <QPoint>
#include <QString>
#include <QWidget>

#include "common/types.h"

namespace orvel {

class MapArea : public QWidget {
  public:
    // The tooltip for a point of the map, in twips; none where the map shows no position.
    using TooltipAt = std::function<std::optional<QString>(MapPoint)>;

    MapArea(QWidget& window, TooltipAt tooltip_at);

    // Shows a tooltip that is showing again with what it says now, where it shows.
    void renew_tooltip();

  protected:
    bool event(QEvent* event) override;

  private:
    void show_tooltip(QPoint at, QPoint global_at);

    TooltipAt tooltip_at_;
    std::optional<QPoint> tooltip_shown_at_;  // the pixel the shown tooltip tells about
};

}  // namespace orvel
