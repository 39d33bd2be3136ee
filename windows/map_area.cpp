#include "windows/map_area.h"

#include <utility>

#include <QHelpEvent>
#include <QToolTip>

#include "windows/toolkit.h"

namespace orvel {

MapArea::MapArea(QWidget& window, TooltipAt tooltip_at)
    : QWidget(&window), tooltip_at_(std::move(tooltip_at)) {
    setObjectName("map");
    setAccessibleName("Sewer map");
    setGeometry(window.rect());
    setContextMenuPolicy(Qt::ActionsContextMenu);
    lower();  // every other control lies above the map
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

void MapArea::renew_tooltip() {
    if (tooltip_shown_at_ && QToolTip::isVisible()) {
        show_tooltip(*tooltip_shown_at_, mapToGlobal(*tooltip_shown_at_));
    }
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
