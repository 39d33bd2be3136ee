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

void MapArea::show_tooltip(QPoint at, QPoint global_at) {
    const std::optional<QString> text =
        tooltip_at_({toolkit::twips(at.x()), toolkit::twips(at.y())});
    if (text) {
        QToolTip::showText(global_at, *text, this);
    } else {
        QToolTip::hideText();
    }
}

}  // namespace orvel
