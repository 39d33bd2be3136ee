#include "windows/map_area.h"

#include <utility>

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QPolygonF>
#include <QToolTip>

#include "locator/projection.h"
#include "windows/toolkit.h"

namespace orvel {
namespace {

// How far beyond the points of the map's corner positions the focus frame runs, in pixels:
// clear of the diamond's outline, which lies a tile and a line beyond them.
constexpr double kFrameMargin = 9;

// The diamond around the map, through the points of its four corner positions pushed outwards.
QPolygonF diamond_frame() {
    const auto at = [](int16_t x, int16_t y, QPointF outwards) {
        const MapPoint point = project(x, y);
        return QPointF(toolkit::pixels(point.X), toolkit::pixels(point.Y)) +
               outwards * kFrameMargin;
    };
    return QPolygonF({at(0, 0, {0, -1}), at(kLargestCoordinate, 0, {1, 0}),
                      at(kLargestCoordinate, kLargestCoordinate, {0, 1}),
                      at(0, kLargestCoordinate, {-1, 0})});
}

}  // namespace

MapArea::MapArea(QWidget& window, TooltipAt tooltip_at, MenuAt menu_at)
    : QWidget(&window), tooltip_at_(std::move(tooltip_at)), menu_at_(std::move(menu_at)) {
    setObjectName("map");
    setAccessibleName(QCoreApplication::translate("MainWindow", "Sewer map"));
    setGeometry(window.rect());
    // Reached by Tab alone, so that a click on the map leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
    lower();  // every other control lies above the map
}

void MapArea::renew_tooltip() {
    if (tooltip_shown_at_ && QToolTip::isVisible()) {
        show_tooltip(*tooltip_shown_at_, mapToGlobal(*tooltip_shown_at_));
    }
}

// Qt asks again as the pointer moves while a tooltip shows, so the tooltip follows it.
bool MapArea::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        show_tooltip(help->pos(), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

// A menu opened from the keyboard opens at the middle of the map and names no point of it.
void MapArea::contextMenuEvent(QContextMenuEvent* event) {
    const bool by_mouse = event->reason() == QContextMenuEvent::Mouse;
    const QPoint at = by_mouse ? event->pos() : rect().center();
    QMenu menu(this);
    menu_at_(menu, by_mouse ? std::optional(toolkit::pixel_centre(at)) : std::nullopt);
    menu.exec(mapToGlobal(at));
}

// Desktops turn the Menu key into a context menu themselves; Shift+F10 is left to the control.
void MapArea::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier) {
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, rect().center(),
                               mapToGlobal(rect().center()));
        contextMenuEvent(&menu);
        return;
    }
    QWidget::keyPressEvent(event);
}

// With the keyboard focus, the map shows a dotted frame around its diamond, through the white
// corners. The style's own focus frame would tint the whole window, the corners and the
// controls' backgrounds unlike.
void MapArea::paintEvent(QPaintEvent* /*event*/) {
    if (!hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawPolygon(diamond_frame());
}

// The pointer points at the centre of the pixel it rests on.
void MapArea::show_tooltip(QPoint at, QPoint global_at) {
    const std::optional<QString> text = tooltip_at_(toolkit::pixel_centre(at));
    if (text) {
        QToolTip::showText(global_at, *text, this);
        tooltip_shown_at_ = at;
    } else {
        QToolTip::hideText();
        tooltip_shown_at_.reset();
    }
}

}  // namespace orvel
