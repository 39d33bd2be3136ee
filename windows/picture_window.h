// A top-level window with a picture at its top-left and immediate drawing on top of it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include <QImage>
#include <QPen>
#include <QPixmap>
#include <QWidget>

#include "common/types.h"
#include "windows/toolkit.h"

namespace orvel::toolkit {

// Circles and lines are drawn in twips with the window's pen, some of them again over it with the
// highlight pen, and one marked point as a small cross with the marker's pen, in a box.
// They stay until the next clear_drawing, or until the window is minimised or hidden; a window
// covering this one does not erase them, nor does keeping this one above others.
class PictureWindow : public QWidget {
  public:
    PictureWindow(const QString& picture, const QPen& pen, const QPen& highlight_pen,
                  const QPen& marker_pen);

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
    const std::vector<DrawCommand>& drawing() const { return drawing_; }
    const std::vector<DrawCommand>& highlighted() const { return highlighted_; }
    const std::optional<DrawCommand>& singled_out() const { return singled_out_; }
    std::optional<MapPoint> marked() const {
        return marked_ ? std::optional(marked_->point) : std::nullopt;
    }
    // Where coloured pixels lie: under the drawing, or over all of it, the cross too.
    enum class Layer { UnderDrawing, OverDrawing };
    // Colours single pixels of the picture until the drawing is cleared.
    void colour_pixels(std::span<const QPoint> pixels, const QColor& colour,
                       Layer layer = Layer::UnderDrawing);
    // The picture with what is drawn on it, without the controls.
    QImage drawn_picture() const;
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
    void paint_picture(QPainter& painter, const QRegion& region) const;

    QPixmap picture_;
    // Transparent but for the coloured pixels; null while there are none.
    QImage pixels_under_;
    QImage pixels_over_;
    QPen pen_;
    QPen highlight_pen_;
    QPen marker_pen_;
    std::vector<DrawCommand> drawing_;
    std::vector<DrawCommand> highlighted_;
    std::optional<DrawCommand> singled_out_;
    struct Mark {
        MapPoint point;
        TwipRect box;
    };
    std::optional<Mark> marked_;
};

}  // namespace orvel::toolkit
