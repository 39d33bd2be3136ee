// The map of the main window as a control of its own: a transparent layer under the other
// controls that tells what lies under the pointer in a tooltip, offers the map's commands on
// its context menu, takes the keyboard focus last on the window's tab road, and carries the
// map's name and description for screen readers.
#pragma once

#include <functional>
#include <optional>

#include <QPoint>
#include <QString>
#include <QWidget>

#include "common/types.h"

class QMenu;

namespace orvel {

class MapArea : public QWidget {
  public:
    // The tooltip for a point of the map, in twips; none where the map shows nothing there.
    using TooltipAt = std::function<std::optional<QString>(MapPoint)>;
    // Fills the context menu opened at a point of the map, or by the keyboard (no point).
    using MenuAt = std::function<void(QMenu&, std::optional<MapPoint>)>;

    MapArea(QWidget& window, TooltipAt tooltip_at, MenuAt menu_at);

    // Shows a tooltip that is showing again with what it says now, where it shows.
    void renew_tooltip();

  protected:
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void show_tooltip(QPoint at, QPoint global_at);

    TooltipAt tooltip_at_;
    MenuAt menu_at_;
    std::optional<QPoint> tooltip_shown_at_;  // the pixel the shown tooltip tells about
};

}  // namespace orvel
