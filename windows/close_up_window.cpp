#include "windows/close_up_window.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QToolTip>
#include <QTransform>
#include <QWheelEvent>
#include <QWindow>

#include "locator/map_texts.h"
#include "windows/hunt_colours.h"
#include "windows/toolkit.h"

namespace orvel {
namespace {

constexpr QColor kOffTheMapColour(0xD8, 0xD8, 0xD8);
constexpr QColor kTileColour(0xFF, 0xFF, 0xFF);
constexpr QColor kLeftColour(0xC8, 0xF0, 0xC8);  // the box's green, pale: the positions left
constexpr QColor kTileEdgeColour(0xC8, 0xC8, 0xC8);
// A mid grey, as black at 44 % looks over a plain tile, but opaque, so it stays grey over coloured
// tiles: Qt's raster engine strokes a see-through pen many times slower, and at 200 % the labelled
// lines alone took more than a frame.
constexpr QColor kFifthLineColour(0x8F, 0x8F, 0x8F);
constexpr QColor kLabelColour(0x00, 0x00, 0x00);
constexpr QColor kLabelBackground(0xFF, 0xFF, 0xFF, 0xE0);
constexpr QColor kTickColour(0xFF, 0xFF, 0xFF);  // on the searched tiles' dark grey

// Below this width the edges between tiles would hide the tiles.
constexpr double kNarrowestTileWithEdges = 8;
// Below this width a hint's number would cover its neighbours.
constexpr double kNarrowestTileWithNumbers = 12;
// Every fifth line of x and of y is drawn through the middles of its tiles, and labelled.
constexpr int kLabelledLines = 5;
// A wheel's notch, or + and −, makes tiles a quarter larger or smaller.
constexpr double kZoomStep = 1.25;
// The share of a tile a hint's ring and the cross take, from its middle.
constexpr double kHintRing = 0.3;
constexpr double kHintArrow = 0.75;
constexpr double kCrossArm = 0.35;
constexpr int kStrokeWidth = 2;  // pixels: the rings, arrows and the cross
// Ctrl and an arrow key move the view by this many tiles.
constexpr double kPanTiles = 3;
// The close-up's first size, in pixels, within three quarters of the screen.
constexpr QSize kFirstSize(760, 560);
constexpr int kListWidth = 190;  // pixels: the list of positions to search

// The part of the line inside the rectangle; none when it misses it.
std::optional<QLineF> clipped(const QLineF& line, const QRectF& rect) {
    double from = 0;
    double to = 1;
    const double dx = line.dx();
    const double dy = line.dy();
    // Each side of the rectangle cuts the line's stretch, from `from` to `to`, down.
    const auto keep_inside = [&](double towards, double room) {
        if (towards == 0) {
            return room >= 0;
        }
        const double at = room / towards;
        if (towards < 0) {
            from = std::max(from, at);
        } else {
            to = std::min(to, at);
        }
        return from <= to;
    };
    if (!keep_inside(-dx, line.x1() - rect.left()) || !keep_inside(dx, rect.right() - line.x1()) ||
        !keep_inside(-dy, line.y1() - rect.top()) || !keep_inside(dy, rect.bottom() - line.y1())) {
        return std::nullopt;
    }
    return QLineF(line.pointAt(from), line.pointAt(to));
}

// The way a hint points on the screen: north is up and east is right, as on the map.
QPointF screen_way(Direction dir) {
    switch (dir) {
        case Direction::NE:
            return {1, -1};
        case Direction::NW:
            return {-1, -1};
        case Direction::SE:
            return {1, 1};
        case Direction::SW:
            return {-1, 1};
        case Direction::None:
            break;
    }
    return {0, 0};
}

}  // namespace

CloseUpMap::CloseUpMap(QWidget& window, const Hunt& hunt, Tick tick, std::span<QAction* const> menu)
    : QWidget(&window), hunt_(hunt), tick_(std::move(tick)), menu_(menu) {
    setObjectName("close_up_map");
    setAccessibleName(QCoreApplication::translate("CloseUpWindow", "Close-up of the map"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CloseUpMap::show_hunt() {
    if (!ticking_ && !view_moved_) {
        frame();
    }
    setAccessibleDescription(toolkit::caption_text(map_description(hunt_.state())));
    update();
}

ViewSize CloseUpMap::size() const {
    return {static_cast<double>(width()), static_cast<double>(height())};
}

void CloseUpMap::frame() {
    const HuntState& hunt = hunt_.state();
    if (const std::optional<CloseUpView> framed = frame_positions(hunt.left, hunt.cross, size())) {
        view_ = *framed;
    }
    view_moved_ = false;
}

void CloseUpMap::look_at(const CloseUpView& view) {
    view_ = view;
    view_moved_ = true;
    update();
}

void CloseUpMap::tick(GamePosition position) {
    focus_ = position;
    // The view stays where the player ticks: framed again, the tiles would move under the pointer.
    ticking_ = true;
    tick_(position);
    ticking_ = false;
    update();
}

// Left and right move the focus along x, up and down along y; at the view's edge the view
// follows it.
void CloseUpMap::move_focus(int right, int down) {
    if (!focus_) {
        focus_ = hunt_.state().cross ? hunt_.state().cross
                                     : tile_at(view_, size(), {width() / 2.0, height() / 2.0});
    } else {
        const auto step = [](int16_t from, int by) {
            return static_cast<int16_t>(std::clamp(from + by, 0, int{kLargestCoordinate}));
        };
        focus_ = GamePosition{step(focus_->x, right), step(focus_->y, down)};
    }
    if (!focus_) {
        return;
    }
    const ViewPoint at = point_of(view_, size(), *focus_);
    const QRectF inside = QRectF(rect()).adjusted(view_.tile, view_.tile, -view_.tile, -view_.tile);
    if (!inside.contains(at.x, at.y)) {
        look_at(moved(view_, width() / 2.0 - at.x, height() / 2.0 - at.y));
    }
    update();
}

bool CloseUpMap::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<GamePosition> tile =
            tile_at(view_, size(), {help->pos().x() + 0.5, help->pos().y() + 0.5});
        if (tile) {
            QToolTip::showText(help->globalPos(), tile_text(*tile), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

// Tiles are drawn without smoothing, so that neighbours meet with no seam; the painter works at
// the screen's own pixels, so their edges step by a device pixel at every scale.
void CloseUpMap::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), kOffTheMapColour);
    const std::optional<TileRange> tiles = tiles_in_view(view_, size());
    if (tiles) {
        draw_tiles(painter, *tiles);
        draw_coordinates(painter);
        draw_hints(painter, *tiles);
    }
    draw_cross_and_focus(painter);
}

void CloseUpMap::resizeEvent(QResizeEvent* event) {
    if (!view_moved_) {
        frame();
    }
    QWidget::resizeEvent(event);
}

void CloseUpMap::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_at_ = event->position().toPoint();
        dragging_ = false;
    }
    QWidget::mousePressEvent(event);
}

void CloseUpMap::mouseMoveEvent(QMouseEvent* event) {
    if (!pressed_at_ || !(event->buttons() & Qt::LeftButton)) {
        return;
    }
    const QPoint at = event->position().toPoint();
    const QPoint by = at - *pressed_at_;
    if (!dragging_ && by.manhattanLength() < QApplication::startDragDistance()) {
        return;
    }
    dragging_ = true;
    pressed_at_ = at;
    look_at(moved(view_, by.x(), by.y()));
}

// A click without a drag ticks the tile, or unticks it.
void CloseUpMap::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_at_) {
        return;
    }
    pressed_at_.reset();
    if (dragging_) {
        dragging_ = false;
        return;
    }
    const QPointF at = event->position();
    if (const std::optional<GamePosition> tile = tile_at(view_, size(), {at.x(), at.y()})) {
        tick(*tile);
    }
}

void CloseUpMap::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    const QPointF at = event->position();
    look_at(zoomed(view_, size(), std::pow(kZoomStep, notches), {at.x(), at.y()}));
}

void CloseUpMap::keyPressEvent(QKeyEvent* event) {
    const ViewPoint middle{width() / 2.0, height() / 2.0};
    const double pan = kPanTiles * view_.tile;
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            look_at(zoomed(view_, size(), kZoomStep, middle));
            return;
        case Qt::Key_Minus:
            look_at(zoomed(view_, size(), 1 / kZoomStep, middle));
            return;
        case Qt::Key_Left:
            ctrl ? look_at(moved(view_, pan, 0)) : move_focus(-1, 0);
            return;
        case Qt::Key_Right:
            ctrl ? look_at(moved(view_, -pan, 0)) : move_focus(1, 0);
            return;
        case Qt::Key_Up:
            ctrl ? look_at(moved(view_, 0, pan)) : move_focus(0, -1);
            return;
        case Qt::Key_Down:
            ctrl ? look_at(moved(view_, 0, -pan)) : move_focus(0, 1);
            return;
        case Qt::Key_Space:
            if (!focus_) {
                move_focus(0, 0);
            }
            if (focus_) {
                tick(*focus_);
            }
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void CloseUpMap::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    for (QAction* action : menu_) {
        menu.addAction(action);
    }
    menu.exec(event->globalPos());
}

// The grid's tiles, each in the colour of its state, under the edges between them.
void CloseUpMap::draw_tiles(QPainter& painter, const TileRange& tiles) const {
    const HuntState& hunt = hunt_.state();
    const QColor left_colour = hunt.yellow  ? kYellowAreaColour
                               : hunt.ended ? kBoxLeftColour
                                            : kLeftColour;
    struct Fill {
        QColor colour;
        std::vector<QRectF> tiles;
    };
    Fill searched{kSearchedColour, {}}, left{left_colour, {}}, ruled_out{kRuledOutColour, {}},
        yellow{kYellowAreaColour, {}};
    for (int x = tiles.x_min; x <= tiles.x_max; ++x) {
        for (int y = tiles.y_min; y <= tiles.y_max; ++y) {
            const int32_t i = position_index({static_cast<int16_t>(x), static_cast<int16_t>(y)});
            Fill* fill = hunt.searched[i]                           ? &searched
                         : hunt.left[i]                             ? &left
                         : hunt.ruled_out[i]                        ? &ruled_out
                         : hunt.yellow && hunt.yellow->positions[i] ? &yellow
                                                                    : nullptr;
            if (fill) {
                fill->tiles.emplace_back(x - 0.5, y - 0.5, 1, 1);
            }
        }
    }
    painter.save();
    painter.setTransform(grid_to_view());
    painter.setPen(Qt::NoPen);
    // The map's plain tiles in one piece, under the others.
    const double edge = kLargestCoordinate + 1;
    painter.fillRect(QRectF(-0.5, -0.5, edge, edge), kTileColour);
    for (const Fill* fill : {&searched, &left, &ruled_out, &yellow}) {
        painter.setBrush(fill->colour);
        painter.drawRects(fill->tiles.data(), static_cast<int>(fill->tiles.size()));
    }
    if (view_.tile >= kNarrowestTileWithEdges) {
        painter.setPen(QPen(kTileEdgeColour, 0));
        for (int x = tiles.x_min; x <= tiles.x_max + 1; ++x) {
            painter.drawLine(QLineF(x - 0.5, tiles.y_min - 0.5, x - 0.5, tiles.y_max + 0.5));
        }
        for (int y = tiles.y_min; y <= tiles.y_max + 1; ++y) {
            painter.drawLine(QLineF(tiles.x_min - 0.5, y - 0.5, tiles.x_max + 0.5, y - 0.5));
        }
    }
    painter.restore();
    draw_ticks(painter, tiles);
}

// A white tick on each tile the player ticked off, apart from the searched ones around it.
void CloseUpMap::draw_ticks(QPainter& painter, const TileRange& tiles) const {
    const PositionSet& ticked = hunt_.state().ticked;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kTickColour, kStrokeWidth));
    const double t = view_.tile;
    for (int x = tiles.x_min; x <= tiles.x_max; ++x) {
        for (int y = tiles.y_min; y <= tiles.y_max; ++y) {
            const GamePosition position{static_cast<int16_t>(x), static_cast<int16_t>(y)};
            if (!ticked[position_index(position)]) {
                continue;
            }
            const ViewPoint middle = point_of(view_, size(), position);
            const QPointF centre(middle.x, middle.y);
            const QPointF stroke[] = {centre + QPointF(-0.2 * t, 0),
                                      centre + QPointF(-0.05 * t, 0.15 * t),
                                      centre + QPointF(0.2 * t, -0.15 * t)};
            painter.drawPolyline(stroke, 3);
        }
    }
    painter.restore();
}

// Every fifth line of x and of y, through the middles of its tiles, with its number written where
// it leaves the view (or the map) at either end; a label that would cover another is left out.
void CloseUpMap::draw_coordinates(QPainter& painter) const {
    const QTransform to_view = grid_to_view();
    const QRectF inside = QRectF(rect()).adjusted(1, 1, -1, -1);
    const QFontMetricsF metrics(font());
    std::vector<QRectF> labels;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const auto draw_line = [&](QLineF grid_line, const QString& label) {
        const std::optional<QLineF> shown = clipped(to_view.map(grid_line), inside);
        if (!shown) {
            return;
        }
        painter.setPen(QPen(kFifthLineColour, 1));
        painter.drawLine(*shown);
        for (const QPointF end : {shown->p1(), shown->p2()}) {
            QRectF box = metrics.boundingRect(label).adjusted(-2, 0, 2, 0);
            box.moveCenter(end);
            box.moveLeft(std::clamp(box.left(), inside.left(), inside.right() - box.width()));
            box.moveTop(std::clamp(box.top(), inside.top(), inside.bottom() - box.height()));
            if (std::any_of(labels.begin(), labels.end(),
                            [&](const QRectF& other) { return other.intersects(box); })) {
                continue;
            }
            labels.push_back(box);
            painter.fillRect(box, kLabelBackground);
            painter.setPen(kLabelColour);
            painter.drawText(box, Qt::AlignCenter, label);
        }
    };
    const double edge = kLargestCoordinate + 0.5;
    for (int c = 0; c <= kLargestCoordinate; c += kLabelledLines) {
        draw_line(QLineF(c, -0.5, c, edge), QStringLiteral("x %1").arg(c));
        draw_line(QLineF(-0.5, c, edge, c), QStringLiteral("y %1").arg(c));
    }
    painter.restore();
}

// Each hint's spot: a ring, orange where other hints contradict it, an arrow the way it points,
// and its number.
void CloseUpMap::draw_hints(QPainter& painter, const TileRange& tiles) const {
    const HuntState& hunt = hunt_.state();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (size_t i = 0; i < hunt.hints.size(); ++i) {
        const Observation& hint = hunt.hints[i];
        const GamePosition at = hint.position;
        if (at.x < tiles.x_min || at.x > tiles.x_max || at.y < tiles.y_min || at.y > tiles.y_max) {
            continue;
        }
        const ViewPoint middle = point_of(view_, size(), at);
        const QPointF centre(middle.x, middle.y);
        const QColor colour =
            hunt.contradictions.contradicted[i] ? kContradictionColour : kDrawingColour;
        painter.setPen(QPen(colour, kStrokeWidth));
        const double ring = kHintRing * view_.tile;
        painter.drawEllipse(centre, ring, ring);
        painter.drawLine(centre, centre + screen_way(hint.dir) * kHintArrow * view_.tile);
        if (view_.tile >= kNarrowestTileWithNumbers) {
            painter.setPen(kLabelColour);
            painter.drawText(centre + QPointF(ring + 1, -ring), QString::number(i + 1));
        }
    }
    painter.restore();
}

// The cross where to stand next, and with the keyboard focus a dotted outline around the tile the
// keyboard is on.
void CloseUpMap::draw_cross_and_focus(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (const std::optional<GamePosition>& cross = hunt_.state().cross) {
        const ViewPoint middle = point_of(view_, size(), *cross);
        const QPointF centre(middle.x, middle.y);
        const double arm = kCrossArm * view_.tile;
        painter.setPen(QPen(kBestSpotColour, kStrokeWidth));
        painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    }
    if (focus_ && hasFocus()) {
        painter.setTransform(grid_to_view());
        painter.setPen(QPen(kLabelColour, 0, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(focus_->x - 0.5, focus_->y - 0.5, 1, 1));
    }
    painter.restore();
}

// The transformation from the grid, where position (x, y) is the unit square around (x, y), to
// the view's pixels.
QTransform CloseUpMap::grid_to_view() const {
    const ViewPoint origin = point_of(view_, size(), {0, 0});
    const ViewPoint along_x = point_of(view_, size(), {1, 0});
    const ViewPoint along_y = point_of(view_, size(), {0, 1});
    return QTransform(along_x.x - origin.x, along_x.y - origin.y, along_y.x - origin.x,
                      along_y.y - origin.y, origin.x, origin.y);
}

// "( 99 , 150 ): to search".
QString CloseUpMap::tile_text(GamePosition position) const {
    const HuntState& hunt = hunt_.state();
    const int32_t i = position_index(position);
    const QString where = QString::fromStdString(position_text(position));
    if (hunt.ticked[i]) {
        //: A tile of the close-up, named in its tooltip; %1 is a position as "( 99 , 150 )".
        return QCoreApplication::translate("CloseUpWindow", "%1: ticked off as searched")
            .arg(where);
    }
    if (hunt.searched[i]) {
        //: A tile of the close-up, named in its tooltip; %1 is a position as "( 99 , 150 )".
        return QCoreApplication::translate("CloseUpWindow", "%1: searched").arg(where);
    }
    if (hunt.left[i]) {
        //: A tile of the close-up, named in its tooltip; %1 is a position as "( 99 , 150 )".
        return (hunt.ended ? QCoreApplication::translate("CloseUpWindow", "%1: to search")
                           : QCoreApplication::translate("CloseUpWindow", "%1: left"))
            .arg(where);
    }
    if (hunt.ruled_out[i]) {
        //: A tile of the close-up, named in its tooltip; %1 is a position as "( 99 , 150 )".
        return QCoreApplication::translate("CloseUpWindow", "%1: ruled out").arg(where);
    }
    if (hunt.yellow && hunt.yellow->positions[i]) {
        //: A tile of the close-up, named in its tooltip; %1 is a position as "( 99 , 150 )".
        return QCoreApplication::translate("CloseUpWindow", "%1: in the yellow area").arg(where);
    }
    return where;
}

CloseUpWindow::CloseUpWindow(QWidget& main_window, const Hunt& hunt, CloseUpMap::Tick tick,
                             std::span<QAction* const> hunt_actions)
    : hunt_(hunt) {
    setObjectName("close_up");
    //: The close-up's window title.
    setWindowTitle(QCoreApplication::translate("CloseUpWindow", "Close-up"));
    setWindowFlag(Qt::Window);
    //: An item of the close-up's menu: copies the list of positions to search.
    copy_ = new QAction(
        QCoreApplication::translate("CloseUpWindow", "&Copy the positions to search"), this);
    connect(copy_, &QAction::triggered, this, &CloseUpWindow::copy_positions_to_search);
    menu_.assign(hunt_actions.begin(), hunt_actions.end());
    menu_.push_back(copy_);
    addActions({hunt_actions.begin(), hunt_actions.end()});
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);

    map_ = new CloseUpMap(*this, hunt, std::move(tick), menu_);
    positions_to_search_ = new QPlainTextEdit(this);
    positions_to_search_->setObjectName("positions_to_search");
    positions_to_search_->setReadOnly(true);
    positions_to_search_->setAccessibleName(
        QCoreApplication::translate("CloseUpWindow", "Positions to search"));
    positions_to_search_->setFixedWidth(kListWidth);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(map_, 1);
    layout->addWidget(positions_to_search_);
    setFocusProxy(map_);

    const QRect screen = main_window.screen()->availableGeometry();
    resize(std::min(kFirstSize.width(), screen.width() * 3 / 4),
           std::min(kFirstSize.height(), screen.height() * 3 / 4));
    show_hunt();
}

void CloseUpWindow::show_hunt() {
    const std::string positions = positions_to_search_text(hunt_.state());
    positions_to_search_->setPlainText(toolkit::caption_text(positions));
    positions_to_search_->setVisible(!positions.empty());
    copy_->setEnabled(!positions.empty());
    map_->show_hunt();
}

void CloseUpWindow::keep_above_others(bool above) {
    toolkit::keep_above_others(*this, above);
}

void CloseUpWindow::copy_positions_to_search() {
    QGuiApplication::clipboard()->setText(positions_to_search_->toPlainText());
}

}  // namespace orvel
