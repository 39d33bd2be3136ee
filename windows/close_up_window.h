// The close-up: a window of its own that shows the hunt large enough to read each tile, with the
// game's coordinates written on it, and ticks off the grates the player has searched. It draws
// the hunt's state as it is and keeps nothing of its own but what it shows: where it looks, how
// large, and the tile the keyboard is on.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include "locator/close_up_view.h"
#include "locator/hunt.h"
#include "windows/close_up_labels.h"

class QAction;
class QBoxLayout;
class QPainter;
class QPlainTextEdit;
class QTransform;

namespace orvel {

// The grid in the close-up: draws the tiles, zooms, moves, and ticks a tile on a click or Space.
class CloseUpMap : public QWidget {
  public:
    // Ticks or unticks the position through the hunt.
    using Tick = std::function<void(GamePosition)>;
    // `menu` holds the items of the context menu.
    CloseUpMap(QWidget& window, const Hunt& hunt, Tick tick, std::span<QAction* const> menu);

    // Frames the positions left again, unless the player has moved the view since, and draws.
    void show_hunt();

    const CloseUpView& view() const { return view_; }

    // The middle of the position's tile, in the widget's pixels.
    QPointF tile_middle(GamePosition position) const;

    // A number written at the edge where its line of x or of y leaves the tiles, with a mark
    // from it to the line.
    struct Label {
        QString text;  // "x 100", "y 150"
        QRectF box;    // where the text stands
        QPointF mark;  // the end of the line at the tiles' edge, which the mark points at
    };
    // The labels the view shows, each line's once, none over another.
    std::vector<Label> labels() const;
    // At the end, wherever tiles are wide enough for them, the labels of the lines through the
    // positions to search, beside them.
    std::vector<LineLabel> line_labels() const;

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // Where the tiles show: all but the bands above and below them that hold the labels.
    QRectF grid_area() const;
    ViewSize grid_size() const;
    // The position whose tile lies under the point; none off the map or outside the tiles' area.
    std::optional<GamePosition> tile_under(QPointF point) const;
    // The tile the arrow keys move and Space ticks: where they left it, else the cross, else the
    // tile in the middle of the view.
    std::optional<GamePosition> keyboard_tile() const;
    void frame();
    // The player's own change of the view: later changes of the hunt leave it as it is.
    void look_at(const CloseUpView& view);
    void tick(GamePosition position);
    void move_focus(int right, int down);
    void name_keyboard_tile();
    void draw_tiles(QPainter& painter, const TileRange& tiles) const;
    void draw_ticks(QPainter& painter, const TileRange& tiles) const;
    void draw_labelled_lines(QPainter& painter, const QPen& pen) const;
    void draw_labels(QPainter& painter) const;
    // The hints whose spots lie in the tiles, by their index.
    std::vector<size_t> hints_in(const TileRange& tiles) const;
    void draw_hints(QPainter& painter, const TileRange& tiles) const;
    // Each number beside its hint's spot, clear of the rings and the labels beside the positions
    // where it can be.
    void draw_hint_numbers(QPainter& painter, const TileRange& tiles,
                           const std::vector<LineLabel>& beside) const;
    void draw_cross_and_focus(QPainter& painter) const;
    QTransform grid_to_view() const;
    QString tile_text(GamePosition position) const;

    const Hunt& hunt_;
    Tick tick_;
    std::span<QAction* const> menu_;
    CloseUpView view_ = middle_of_the_map();
    bool view_moved_ = false;            // by the player, since the hunt last framed it
    bool ticking_ = false;               // a tick of this view's own is going through the hunt
    std::optional<GamePosition> focus_;  // the tile the keyboard is on
    std::optional<QPoint> pressed_at_;   // where the left button went down
    std::optional<GamePosition> pressed_tile_;  // the tile under it then, which a click ticks
    bool dragging_ = false;
};

class CloseUpWindow : public QWidget {
  public:
    // The context menu holds `hunt_actions` (Undo and Redo), then Copy; the hunt's actions work
    // by their shortcuts here too. It opens beside the main window, clear of `main_map`.
    CloseUpWindow(QWidget& main_window, const QWidget& main_map, const Hunt& hunt,
                  CloseUpMap::Tick tick, std::span<QAction* const> hunt_actions);

    // Shows what the hunt's state now says.
    void show_hunt();
    // As the main window: above other windows, or back among them.
    void keep_above_others(bool above);

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void open_beside(const QWidget& main_window, const QWidget& main_map);
    void place_list();
    void copy_positions_to_search();

    const Hunt& hunt_;
    QAction* copy_;  // "Copy the positions to search"
    std::vector<QAction*> menu_;
    QBoxLayout* layout_;
    CloseUpMap* map_;
    QPlainTextEdit* positions_to_search_;  // at the end: one line for each x with its run of y
};

}  // namespace orvel
