#include "windows/close_up_window.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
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
constexpr QColor kTileEdgeColour(0xA8, 0xA8, 0xA8);
// A dark grey, darker than the tiles' rims, but opaque, so it stays grey over coloured tiles: Qt's
// raster engine strokes a see-through pen many times slower, and at 200 % the labelled lines alone
// took more than a frame.
constexpr QColor kFifthLineColour(0x50, 0x50, 0x50);
// The labelled lines' width in the screen's own pixels, as wide as the tiles' rims at any scale.
constexpr double kLabelledLineWidth = 2;
constexpr QColor kLabelColour(0x00, 0x00, 0x00);
constexpr QColor kLabelBandColour(0xF4, 0xF4, 0xF4);
constexpr QColor kHaloColour(0xFF, 0xFF, 0xFF);
constexpr QColor kTickColour(0xFF, 0xFF, 0xFF);  // on the searched tiles' dark grey

// Each coloured tile has a rim of its colour's darker (on the dark greys, lighter) shade, so that
// tiles of one colour side by side read one by one. Drawn as a fill under the tile's own, a rim
// costs a second fill of the same tiles rather than a stroke of their outlines.
struct TileColour {
    QColor fill;
    QColor rim;
};
constexpr TileColour kSearched{kSearchedColour, QColor(0xB8, 0xB8, 0xB8)};
constexpr TileColour kRuledOut{kRuledOutColour, QColor(0x80, 0x80, 0x80)};
constexpr TileColour kLeft{kLeftColour, QColor(0x50, 0xA0, 0x50)};
constexpr TileColour kToSearch{kBoxLeftColour, QColor(0x80, 0x00, 0x80)};
constexpr TileColour kYellow{kYellowAreaColour, QColor(0x90, 0x90, 0x00)};
// The rim's width across the tile's edge, in device pixels.
constexpr double kRimWidth = 2;

// Below this width the edges between tiles would hide the tiles.
constexpr double kNarrowestTileWithEdges = 8;
// Below this width a hint's number would cover its neighbours.
constexpr double kNarrowestTileWithNumbers = 12;
// Below this width the labels beside the positions to search would stand too far from them.
constexpr double kNarrowestTileWithLineLabels = 12;
// Every fifth line of x and of y is drawn through the middles of its tiles, and labelled.
constexpr int kLabelledLines = 5;
// The mark from a label to the end of its line: pixels long and wide.
constexpr double kMarkLength = 5;
constexpr int kMarkWidth = 2;
// A wheel's notch, or + and −, makes tiles a quarter larger or smaller.
constexpr double kZoomStep = 1.25;
// The share of a tile a hint's ring and the cross take, from its middle.
constexpr double kHintRing = 0.3;
constexpr double kHintArrow = 0.75;
constexpr double kCrossArm = 0.35;
constexpr int kStrokeWidth = 2;  // pixels: the rings, arrows and the cross
// The keyboard's tile: a black frame around a white one, which show on every tile's colour.
constexpr int kFocusFrameWidth = 4;
constexpr int kFocusInnerWidth = 2;
// Ctrl and an arrow key move the view by this many tiles.
constexpr double kPanTiles = 3;
// The close-up's first size, in pixels, within three quarters of the screen; to open beside the
// main window it shrinks down to the least size, and narrower still where a laptop's screen
// leaves no more beside it.
constexpr QSize kFirstSize(760, 560);
constexpr QSize kLeastSize(400, 300);
constexpr QSize kNarrowestSize(240, 300);
constexpr int kListWidth = 190;  // pixels: the list of positions to search, beside the tiles
constexpr int kListHeight = 96;  // pixels: the list folded below the tiles
// Narrower than this, the list folds below the tiles, which keep the whole width.
constexpr int kNarrowestWithListBeside = kListWidth * 5 / 2;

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

int area(const QRect& rect) {
    return rect.isEmpty() ? 0 : rect.width() * rect.height();
}

// The value, or as near it as lies from `low` to `high`; `low` where `high` is below it.
int kept_within(int value, int low, int high) {
    return std::max(low, std::min(value, high));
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

QPointF CloseUpMap::tile_middle(GamePosition position) const {
    const ViewPoint at = point_of(view_, grid_size(), position);
    return grid_area().topLeft() + QPointF(at.x, at.y);
}

// Each label stands in a band of its own, apart from the tiles and the drawing on them.
QRectF CloseUpMap::grid_area() const {
    const double band = QFontMetricsF(font()).height() + kMarkLength;
    return QRectF(rect()).adjusted(0, band, 0, -band);
}

ViewSize CloseUpMap::grid_size() const {
    const QRectF grid = grid_area();
    return {grid.width(), grid.height()};
}

std::optional<GamePosition> CloseUpMap::tile_under(QPointF point) const {
    const QRectF grid = grid_area();
    if (!grid.contains(point)) {
        return std::nullopt;
    }
    const QPointF at = point - grid.topLeft();
    return tile_at(view_, grid_size(), {at.x(), at.y()});
}

std::optional<GamePosition> CloseUpMap::keyboard_tile() const {
    if (focus_) {
        return focus_;
    }
    if (hunt_.state().cross) {
        return hunt_.state().cross;
    }
    return tile_under(grid_area().center());
}

void CloseUpMap::frame() {
    const HuntState& hunt = hunt_.state();
    if (const std::optional<CloseUpView> framed =
            frame_positions(hunt.left, hunt.cross, grid_size())) {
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

// Left and right move the keyboard's tile along x, up and down along y; at the view's edge the
// view follows it.
void CloseUpMap::move_focus(int right, int down) {
    const std::optional<GamePosition> from = keyboard_tile();
    if (!from) {
        return;
    }
    const auto step = [](int16_t at, int by) {
        return static_cast<int16_t>(std::clamp(at + by, 0, int{kLargestCoordinate}));
    };
    focus_ = GamePosition{step(from->x, right), step(from->y, down)};
    const QPointF at = tile_middle(*focus_);
    const QRectF grid = grid_area();
    if (!grid.adjusted(view_.tile, view_.tile, -view_.tile, -view_.tile).contains(at)) {
        look_at(moved(view_, grid.center().x() - at.x(), grid.center().y() - at.y()));
    }
    name_keyboard_tile();
    update();
}

// The tooltip stands below the tile's lowest corner, clear of its frame.
void CloseUpMap::name_keyboard_tile() {
    const QPointF below = tile_middle(*focus_) + QPointF(0, view_.tile / 2 + kFocusFrameWidth);
    QToolTip::showText(mapToGlobal(below.toPoint()), tile_text(*focus_), this);
}

bool CloseUpMap::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const std::optional<GamePosition> tile =
                tile_under(QPointF(help->pos()) + QPointF(0.5, 0.5))) {
            QToolTip::showText(help->globalPos(), tile_text(*tile), this);
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QWidget::event(event);
}

// Tiles are drawn without smoothing, so that neighbours meet with no seam; the painter works at
// the screen's own pixels, so their edges step by a device pixel at every scale. The bands of the
// labels come last, over anything drawn past the tiles' area.
void CloseUpMap::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), kOffTheMapColour);
    const std::optional<TileRange> tiles = tiles_in_view(view_, grid_size());
    const std::vector<LineLabel> beside = line_labels();
    const QPen line_pen(kFifthLineColour, kLabelledLineWidth / devicePixelRatioF());
    if (tiles) {
        draw_tiles(painter, *tiles);
        draw_labelled_lines(painter, line_pen);
        draw_lines_beside(painter, beside, line_pen);
        draw_hints(painter, *tiles);
    }
    draw_cross_and_focus(painter);
    // The hints' numbers stand over the labels beside the positions, which may reach them.
    draw_labels_beside(painter, beside, font(), kLabelColour, kHaloColour);
    if (tiles) {
        draw_hint_numbers(painter, *tiles, beside);
    }
    draw_labels(painter);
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
        pressed_tile_ = tile_under(event->position());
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

// A click without a drag ticks the tile it pressed, or unticks it, though the pointer has slipped
// onto a neighbour since.
void CloseUpMap::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !pressed_at_) {
        return;
    }
    const std::optional<GamePosition> tile = dragging_ ? std::nullopt : pressed_tile_;
    pressed_at_.reset();
    pressed_tile_.reset();
    dragging_ = false;
    if (tile) {
        tick(*tile);
    }
}

// The wheel zooms, with Ctrl or without.
void CloseUpMap::wheelEvent(QWheelEvent* event) {
    const double notches = event->angleDelta().y() / 120.0;
    const QPointF at = event->position() - grid_area().topLeft();
    look_at(zoomed(view_, grid_size(), std::pow(kZoomStep, notches), {at.x(), at.y()}));
}

void CloseUpMap::keyPressEvent(QKeyEvent* event) {
    const ViewSize size = grid_size();
    const ViewPoint middle{size.width / 2, size.height / 2};
    const double pan = kPanTiles * view_.tile;
    const bool ctrl = event->modifiers().testFlag(Qt::ControlModifier);
    switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            look_at(zoomed(view_, size, kZoomStep, middle));
            return;
        case Qt::Key_Minus:
            look_at(zoomed(view_, size, 1 / kZoomStep, middle));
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
            if (const std::optional<GamePosition> tile = keyboard_tile()) {
                tick(*tile);
                name_keyboard_tile();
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

// The grid's tiles, each in the colour of its state: the plain ones parted by thin lines, the
// coloured ones each with a rim of its colour's shade.
void CloseUpMap::draw_tiles(QPainter& painter, const TileRange& tiles) const {
    const HuntState& hunt = hunt_.state();
    const TileColour left_colour = hunt.yellow ? kYellow : hunt.ended ? kToSearch : kLeft;
    struct Fill {
        TileColour colour;
        std::vector<QRectF> tiles;
    };
    Fill searched{kSearched, {}}, left{left_colour, {}}, ruled_out{kRuledOut, {}},
        yellow{kYellow, {}};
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
    const bool with_edges = view_.tile >= kNarrowestTileWithEdges;
    if (with_edges) {
        painter.setPen(QPen(kTileEdgeColour, 0));
        for (int x = tiles.x_min; x <= tiles.x_max + 1; ++x) {
            painter.drawLine(QLineF(x - 0.5, tiles.y_min - 0.5, x - 0.5, tiles.y_max + 0.5));
        }
        for (int y = tiles.y_min; y <= tiles.y_max + 1; ++y) {
            painter.drawLine(QLineF(tiles.x_min - 0.5, y - 0.5, tiles.x_max + 0.5, y - 0.5));
        }
        painter.setPen(Qt::NoPen);
    }
    // A tile's side is tile / √2 pixels long: the rim's share of it, on each side.
    const double rim = kRimWidth * std::sqrt(2.0) / (view_.tile * devicePixelRatioF());
    std::vector<QRectF> inner;
    for (const Fill* fill : {&searched, &left, &ruled_out, &yellow}) {
        const auto count = static_cast<int>(fill->tiles.size());
        if (!with_edges) {
            painter.setBrush(fill->colour.fill);
            painter.drawRects(fill->tiles.data(), count);
            continue;
        }
        painter.setBrush(fill->colour.rim);
        painter.drawRects(fill->tiles.data(), count);
        inner.clear();
        for (const QRectF& tile : fill->tiles) {
            inner.push_back(tile.adjusted(rim, rim, -rim, -rim));
        }
        painter.setBrush(fill->colour.fill);
        painter.drawRects(inner.data(), count);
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
            const QPointF centre = tile_middle(position);
            const QPointF stroke[] = {centre + QPointF(-0.2 * t, 0),
                                      centre + QPointF(-0.05 * t, 0.15 * t),
                                      centre + QPointF(0.2 * t, -0.15 * t)};
            painter.drawPolyline(stroke, 3);
        }
    }
    painter.restore();
}

// Every fifth line of x and of y, through the middles of its tiles.
void CloseUpMap::draw_labelled_lines(QPainter& painter, const QPen& pen) const {
    const QTransform to_view = grid_to_view();
    const QRectF grid = grid_area();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    const double edge = kLargestCoordinate + 0.5;
    for (int c = 0; c <= kLargestCoordinate; c += kLabelledLines) {
        for (const QLineF line : {QLineF(c, -0.5, c, edge), QLineF(-0.5, c, edge, c)}) {
            if (const std::optional<QLineF> shown = clipped(to_view.map(line), grid)) {
                painter.drawLine(*shown);
            }
        }
    }
    painter.restore();
}

// A line of x is labelled where it leaves the tiles at the top, a line of y at the bottom: side
// by side, labels of one kind stand five tiles apart. Where that end lies off the map or the
// place is taken, the label goes to the line's other end; where that is taken too, the line goes
// without.
std::vector<CloseUpMap::Label> CloseUpMap::labels() const {
    const QTransform to_view = grid_to_view();
    const QRectF grid = grid_area();
    const QFontMetricsF metrics(font());
    std::vector<Label> labels;
    const auto label_line = [&](const QLineF& line, const QString& text, bool top_first) {
        const std::optional<QLineF> shown = clipped(to_view.map(line), grid);
        if (!shown) {
            return;
        }
        QPointF ends[] = {shown->p1(), shown->p2()};
        if ((ends[0].y() > ends[1].y()) == top_first) {
            std::swap(ends[0], ends[1]);
        }
        for (const QPointF end : ends) {
            const bool at_top = std::abs(end.y() - grid.top()) < 0.5;
            if (!at_top && std::abs(end.y() - grid.bottom()) >= 0.5) {
                continue;
            }
            QRectF box = metrics.boundingRect(text).adjusted(-2, 0, 2, 0);
            box.moveLeft(std::clamp(end.x() - box.width() / 2, 0.0, width() - box.width()));
            if (at_top) {
                box.moveBottom(grid.top() - kMarkLength);
            } else {
                box.moveTop(grid.bottom() + kMarkLength);
            }
            const QRectF spaced = box.adjusted(-2, 0, 2, 0);
            if (std::ranges::none_of(
                    labels, [&](const Label& other) { return other.box.intersects(spaced); })) {
                labels.push_back({text, box, end});
                return;
            }
        }
    };
    const double edge = kLargestCoordinate + 0.5;
    for (int c = 0; c <= kLargestCoordinate; c += kLabelledLines) {
        label_line(QLineF(c, -0.5, c, edge), QStringLiteral("x %1").arg(c), true);
        label_line(QLineF(-0.5, c, edge, c), QStringLiteral("y %1").arg(c), false);
    }
    return labels;
}

std::vector<LineLabel> CloseUpMap::line_labels() const {
    if (!hunt_.state().ended || view_.tile < kNarrowestTileWithLineLabels) {
        return {};
    }
    return labels_beside(hunt_.to_search(), grid_to_view(), font());
}

// The bands above and below the tiles, and in them each label with its mark: a short stroke in
// the lines' grey, on from the end of its line.
void CloseUpMap::draw_labels(QPainter& painter) const {
    const QRectF grid = grid_area();
    painter.save();
    painter.fillRect(QRectF(0, 0, width(), grid.top()), kLabelBandColour);
    painter.fillRect(QRectF(0, grid.bottom(), width(), height() - grid.bottom()), kLabelBandColour);
    for (const Label& label : labels()) {
        const double away = label.box.bottom() <= grid.top() ? -kMarkLength : kMarkLength;
        painter.setPen(QPen(kFifthLineColour, kMarkWidth, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(label.mark, label.mark + QPointF(0, away));
        painter.setPen(kLabelColour);
        painter.drawText(label.box, Qt::AlignCenter, label.text);
    }
    painter.restore();
}

std::vector<size_t> CloseUpMap::hints_in(const TileRange& tiles) const {
    std::vector<size_t> shown;
    const std::vector<Observation>& hints = hunt_.state().hints;
    for (size_t i = 0; i < hints.size(); ++i) {
        const GamePosition at = hints[i].position;
        if (at.x >= tiles.x_min && at.x <= tiles.x_max && at.y >= tiles.y_min &&
            at.y <= tiles.y_max) {
            shown.push_back(i);
        }
    }
    return shown;
}

// Each hint's spot: a ring, orange where other hints contradict it, and an arrow the way it
// points.
void CloseUpMap::draw_hints(QPainter& painter, const TileRange& tiles) const {
    const HuntState& hunt = hunt_.state();
    const double ring = kHintRing * view_.tile;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const size_t i : hints_in(tiles)) {
        const QPointF centre = tile_middle(hunt.hints[i].position);
        const QColor colour =
            hunt.contradictions.contradicted[i] ? kContradictionColour : kDrawingColour;
        painter.setPen(QPen(colour, kStrokeWidth));
        painter.drawEllipse(centre, ring, ring);
        painter.drawLine(centre, centre + screen_way(hunt.hints[i].dir) * kHintArrow * view_.tile);
    }
    painter.restore();
}

// Over all the rest, each hint's number in a white halo: beside its ring at the first corner
// where no other ring or number stands, else at the first corner, and never on its own arrow.
void CloseUpMap::draw_hint_numbers(QPainter& painter, const TileRange& tiles,
                                   const std::vector<LineLabel>& beside) const {
    if (view_.tile < kNarrowestTileWithNumbers) {
        return;
    }
    const std::vector<Observation>& hints = hunt_.state().hints;
    const std::vector<size_t> shown = hints_in(tiles);
    const QFontMetricsF metrics(font());
    const double ring = kHintRing * view_.tile;
    const double reach = ring + kStrokeWidth;
    std::vector<QRectF> taken;
    for (const size_t i : shown) {
        const QPointF centre = tile_middle(hints[i].position);
        taken.emplace_back(centre - QPointF(reach, reach), centre + QPointF(reach, reach));
    }
    for (const LineLabel& label : beside) {
        taken.push_back(label.outline().boundingRect());
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double corner = ring * std::sqrt(0.5) + kStrokeWidth;
    for (const size_t i : shown) {
        const QPointF centre = tile_middle(hints[i].position);
        const QString number = QString::number(i + 1);
        const QSizeF size = metrics.boundingRect(number).size();
        std::optional<QRectF> place;
        for (const Direction way : {Direction::NE, Direction::SE, Direction::NW, Direction::SW}) {
            if (way == hints[i].dir) {
                continue;
            }
            const QPointF to = screen_way(way);
            const QPointF at = centre + to * corner;
            const QRectF box(QPointF(to.x() > 0 ? at.x() : at.x() - size.width(),
                                     to.y() > 0 ? at.y() : at.y() - size.height()),
                             size);
            const bool free = std::ranges::none_of(taken, [&](const QRectF& other) {
                return other.intersects(box) && !other.contains(centre);
            });
            if (!place || free) {
                place = box;
            }
            if (free) {
                break;
            }
        }
        taken.push_back(*place);
        QPainterPath text;
        text.addText(place->left(), place->bottom() - metrics.descent(), font(), number);
        painter.strokePath(text, QPen(kHaloColour, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(text, kLabelColour);
    }
    painter.restore();
}

// The cross where to stand next, or the upright cross in a ring where to check the hints, as
// the map draws them; and with the keyboard focus a frame around the keyboard's tile.
void CloseUpMap::draw_cross_and_focus(QPainter& painter) const {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double arm = kCrossArm * view_.tile;
    if (const std::optional<GamePosition>& cross = hunt_.state().cross) {
        const QPointF centre = tile_middle(*cross);
        painter.setPen(QPen(kBestSpotColour, kStrokeWidth));
        painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    }
    if (const std::optional<GamePosition>& check = hunt_.state().check) {
        const QPointF centre = tile_middle(*check);
        painter.setPen(QPen(kCheckSpotColour, kStrokeWidth));
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(centre + QPointF(-arm, 0), centre + QPointF(arm, 0));
        painter.drawLine(centre + QPointF(0, -arm), centre + QPointF(0, arm));
        painter.drawEllipse(centre, 0.75 * arm, 0.75 * arm);
    }
    const std::optional<GamePosition> keyboard = keyboard_tile();
    if (keyboard && hasFocus()) {
        const QPointF middle = tile_middle(*keyboard);
        const double half = view_.tile / 2;
        const QPointF corners[] = {middle + QPointF(0, -half), middle + QPointF(half, 0),
                                   middle + QPointF(0, half), middle + QPointF(-half, 0)};
        painter.setBrush(Qt::NoBrush);
        for (const auto& [colour, pen_width] : {std::pair{kLabelColour, kFocusFrameWidth},
                                                std::pair{kHaloColour, kFocusInnerWidth}}) {
            painter.setPen(QPen(colour, pen_width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter.drawPolygon(corners, 4);
        }
    }
    painter.restore();
}

// The transformation from the grid, where position (x, y) is the unit square around (x, y), to
// the widget's pixels.
QTransform CloseUpMap::grid_to_view() const {
    const QPointF origin = tile_middle({0, 0});
    const QPointF along_x = tile_middle({1, 0}) - origin;
    const QPointF along_y = tile_middle({0, 1}) - origin;
    return QTransform(along_x.x(), along_x.y(), along_y.x(), along_y.y(), origin.x(), origin.y());
}

// "( 99 , 150 ): to search".
QString CloseUpMap::tile_text(GamePosition position) const {
    const HuntState& hunt = hunt_.state();
    const int32_t i = position_index(position);
    const QString where = QString::fromStdString(position_text(position));
    if (hunt.check == position) {
        //: A tile of the close-up, named in its tooltip; %1 is a position as "( 99 , 150 )".
        //: One more hint taken there checks the hints recorded.
        return QCoreApplication::translate("CloseUpWindow", "%1: spot to check the hints")
            .arg(where);
    }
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

CloseUpWindow::CloseUpWindow(QWidget& main_window, const QWidget& main_map, const Hunt& hunt,
                             CloseUpMap::Tick tick, std::span<QAction* const> hunt_actions)
    : hunt_(hunt) {
    setObjectName("close_up");
    //: The close-up's window title.
    setWindowTitle(QCoreApplication::translate("CloseUpWindow", "Close-up"));
    setWindowFlag(Qt::Window);
    // The tiles are named while the player looks from the game's window, as the map's are.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    //: An item of the close-up's menu: copies the list of positions to search.
    copy_ = new QAction(
        QCoreApplication::translate("CloseUpWindow", "&Copy the positions to search"), this);
    connect(copy_, &QAction::triggered, this, &CloseUpWindow::copy_positions_to_search);
    menu_.assign(hunt_actions.begin(), hunt_actions.end());
    menu_.push_back(copy_);
    addActions({hunt_actions.begin(), hunt_actions.end()});
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this, &QWidget::close);

    map_ = new CloseUpMap(*this, hunt, std::move(tick), menu_);
    // The list keeps its place while it is empty, so that the tiles never move as it fills or
    // empties.
    positions_to_search_ = new QPlainTextEdit(this);
    positions_to_search_->setObjectName("positions_to_search");
    positions_to_search_->setReadOnly(true);
    positions_to_search_->setAccessibleName(
        QCoreApplication::translate("CloseUpWindow", "Positions to search"));
    //: Stands in the close-up's list of the positions to search while the hunt goes on.
    positions_to_search_->setPlaceholderText(QCoreApplication::translate(
        "CloseUpWindow", "The positions to search are listed here at the end of the hunt."));
    layout_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    layout_->addWidget(map_, 1);
    layout_->addWidget(positions_to_search_);
    place_list();
    setFocusProxy(map_);
    setMinimumSize(kNarrowestSize);

    open_beside(main_window, main_map);
    show_hunt();
}

void CloseUpWindow::show_hunt() {
    const std::string positions = positions_to_search_text(hunt_.state());
    positions_to_search_->setPlainText(toolkit::caption_text(positions));
    copy_->setEnabled(!positions.empty());
    map_->show_hunt();
}

void CloseUpWindow::resizeEvent(QResizeEvent* event) {
    place_list();
    QWidget::resizeEvent(event);
}

// Beside the tiles while the window is wide enough for both, else folded below them, so that
// the tiles keep most of a narrow window's width.
void CloseUpWindow::place_list() {
    const bool beside = width() >= kNarrowestWithListBeside;
    layout_->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    positions_to_search_->setMinimumSize(beside ? kListWidth : 0, beside ? 0 : kListHeight);
    positions_to_search_->setMaximumSize(beside ? kListWidth : QWIDGETSIZE_MAX,
                                         beside ? QWIDGETSIZE_MAX : kListHeight);
}

void CloseUpWindow::keep_above_others(bool above) {
    toolkit::keep_above_others(*this, above);
}

// Right of the main window, else left of it, else below it, wherever the close-up fits at its
// least size, larger where there is room; where none of those has room for it, the first with
// room for a narrower one, as a laptop's screen leaves beside a main window in its middle. Else
// the same beside the map, over the main window's other controls. On a screen too small for any
// of those, it opens at its least size in the largest of those rooms, as far as it reaches, and
// over the main window beyond. It stays level with the main window where it can, and wholly on
// the screen.
void CloseUpWindow::open_beside(const QWidget& main_window, const QWidget& main_map) {
    const QRect screen = main_window.screen()->availableGeometry();
    const QRect main_frame = main_window.frameGeometry();
    // This window's frame will be as wide as the main window's.
    const QMargins frame = toolkit::frame_margins(main_window);
    const QRect map(main_map.mapToGlobal(QPoint(0, 0)), main_map.size());
    const auto holds = [&](const QRect& room, QSize size) {
        const QSize framed = size.grownBy(frame).boundedTo(screen.size());
        return room.width() >= framed.width() && room.height() >= framed.height();
    };
    std::optional<QRect> room;
    QRect largest;
    for (const QRect& beside : {main_frame, map}) {
        for (const QSize least : {kLeastSize, kNarrowestSize}) {
            for (const QRect& side :
                 {QRect(QPoint(beside.right() + 1, screen.top()), screen.bottomRight()),
                  QRect(screen.topLeft(), QPoint(beside.left() - 1, screen.bottom())),
                  QRect(QPoint(screen.left(), beside.bottom() + 1), screen.bottomRight())}) {
                if (!room && holds(side, least)) {
                    room = side;
                }
                if (area(side) > area(largest)) {
                    largest = side;
                }
            }
        }
    }
    const QSize wanted = kFirstSize.grownBy(frame).boundedTo(screen.size() * 3 / 4);
    const QSize size =
        room ? wanted.boundedTo(room->size()) : kLeastSize.grownBy(frame).boundedTo(screen.size());
    const QRect in = room.value_or(largest);
    const QPoint in_room(kept_within(main_frame.left(), in.left(), in.right() + 1 - size.width()),
                         kept_within(main_frame.top(), in.top(), in.bottom() + 1 - size.height()));
    resize(size.shrunkBy(frame));
    move(kept_within(in_room.x(), screen.left(), screen.right() + 1 - size.width()),
         kept_within(in_room.y(), screen.top(), screen.bottom() + 1 - size.height()));
}

void CloseUpWindow::copy_positions_to_search() {
    QGuiApplication::clipboard()->setText(positions_to_search_->toPlainText());
}

}  // namespace orvel
