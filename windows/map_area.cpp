#include "windows/map_area.h"

#include <utility>

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QToolTip>

#include "windows/toolkit.h"

namespace orvel {

MapArea::MapArea(QWidget& window, TooltipAt tooltip_at, MenuAt menu_at)
    : QWidget(&window), tooltip_at_(std::move(tooltip_at)), menu_at_(std::move(menu_at)) {
    setObjectName("map");
    setAccessibleName("Sewer map");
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

// With the keyboard focus, the map shows a focus frame along the window's edges.
void MapArea::paintEvent(QPaintEvent* /*event*/) {
    if (!hasFocus()) {
        return;
    }
    QStylePainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect().adjusted(2, 2, -2, -2);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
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
