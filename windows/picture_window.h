// A top-level window with a picture at its top-left and immediate drawing on top of it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QTransform>
#include <QWidget>

#include "common/types.h"
#include "windows/toolkit.h"

namespace orvel::toolkit {

// Circles and lines are drawn in twips with the window's pen, some of them again over it with the
// highlight pen, and one marked point as a small cross with the marker's pen, in a box, or as a
// small upright cross in a ring with the check pen.
// They stay until the next clear_drawing, or until the window is minimised or hidden; a window
// covering this one does not erase them, nor does keeping this one above others.
// Everything is drawn at the screen's own pixels: the picture from its sharper twin, named with
// "@2x" before the suffix, on a screen of more than one pixel a point, and the drawing at the
// screen's resolution. What is drawn is kept, and drawn again only once it changes.
class PictureWindow : public QWidget {
  public:
    PictureWindow(const QString& picture, const QPen& pen, const QPen& highlight_pen,
                  const QPen& marker_pen, const QPen& check_pen);

    void clear_drawing();
    // Draws the commands in order, and asks for one repaint for all of them.
    void draw(std::span<const DrawCommand> commands);
    // Draws the commands again over the drawing with the highlight pen.
    void highlight(std::span<const DrawCommand> commands);
    // Draws one command again over the highlighted ones, filled with the highlight pen's colour,
    // so that a circle stands apart from them.
    void single_out(const DrawCommand& command);
    // Marks one point inside a box with a cross over the drawing, until the drawing is cleared.
    // The cross is sized to the box, never too small to find, and passes under the box's edges,
    // drawn again over it with the window's pen, so that a narrow box still shows whole.
    void mark(MapPoint point, TwipRect box);
    // Marks one point with an upright cross in a ring, over the drawing, until it is cleared:
    // told apart from the cross of mark() by its shape and its pen.
    void mark_check(MapPoint point);
    const std::vector<DrawCommand>& drawing() const { return scene_.drawing; }
    const std::vector<DrawCommand>& highlighted() const { return scene_.highlighted; }
    const std::optional<DrawCommand>& singled_out() const { return scene_.singled_out; }
    std::optional<MapPoint> marked() const {
        return scene_.marked ? std::optional(scene_.marked->point) : std::nullopt;
    }
    std::optional<MapPoint> check_marked() const {
        return scene_.check_marked ? std::optional(scene_.check_marked->point) : std::nullopt;
    }
    // Lays a grid of cells over the picture: `to_picture` takes a point of the grid, where cell
    // (x, y) spans x to x + 1 and y to y + 1, to the picture's pixels.
    void lay_grid(QSize cells, const QTransform& to_picture);
    // Where coloured cells lie: under the drawing, or over all of it, the cross too.
    enum class Layer { UnderDrawing, OverDrawing };
    // Colours cells of the grid, each a shape of its own size at every scale, until the drawing
    // is cleared. A colour that lets the picture through shows it through.
    void colour_cells(std::span<const QPoint> cells, const QColor& colour,
                      Layer layer = Layer::UnderDrawing);
    // The picture with what is drawn on it, without the controls, at `pixel_ratio` pixels a point.
    QImage drawn_picture(qreal pixel_ratio) const;
    // Keeps the window above every other window, or lets it go back among them, as far as the
    // window system allows. The window stays shown throughout: it keeps its place, its size, the
    // drawing, its activation and the keyboard focus.
    void keep_above_others(bool above);

  protected:
    // Hiding or minimising the window has just wiped the drawing.
    virtual void on_drawing_wiped() {}
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // The picture for a screen of `pixel_ratio` pixels a point, at that screen's pixels.
    const QPixmap& picture_at(qreal pixel_ratio) const;
    // The picture with the scene drawn on it, drawn anew only when either has changed.
    const QImage& drawn_at(qreal pixel_ratio) const;
    void paint_scene(QPainter& painter, qreal pixel_ratio) const;
    // A circle of the radius (in twips) stroked with the pen, for a screen of `pixel_ratio`
    // pixels a point, its middle at the middle of the picture.
    const QPixmap& circle_stamp(const QPen& pen, int32_t radius, qreal pixel_ratio) const;
    void paint_cells(QPainter& painter, const QImage& cells) const;

    QString sharper_picture_name_;  // empty when the picture has no sharper twin
    QPixmap picture_;
    QPen pen_;
    QPen highlight_pen_;
    QPen marker_pen_;
    QPen check_pen_;
    QSize grid_;
    QTransform grid_to_picture_;

    struct Mark {
        MapPoint point;
        TwipRect box;
        friend bool operator==(const Mark& a, const Mark& b) {
            return a.point.X == b.point.X && a.point.Y == b.point.Y && a.box == b.box;
        }
    };
    struct CheckMark {
        MapPoint point;
        friend bool operator==(const CheckMark& a, const CheckMark& b) {
            return a.point.X == b.point.X && a.point.Y == b.point.Y;
        }
    };
    // Everything drawn over the picture.
    struct Scene {
        // One pixel a cell, transparent but for the coloured cells; null while there are none.
        QImage cells_under;
        QImage cells_over;
        std::vector<DrawCommand> drawing;
        std::vector<DrawCommand> highlighted;
        std::optional<DrawCommand> singled_out;
        std::optional<Mark> marked;
        std::optional<CheckMark> check_marked;
        friend bool operator==(const Scene&, const Scene&) = default;
    };
    Scene scene_;

    // Kept between paints: the picture at the screen's pixels, and the scene drawn on it.
    mutable QPixmap scaled_picture_;
    mutable Scene drawn_scene_;
    mutable QImage drawn_;
    struct CircleStamp {
        QPen pen;
        int32_t radius;
        QPixmap picture;
    };
    mutable std::vector<CircleStamp> circle_stamps_;
};

}  // namespace orvel::toolkit
