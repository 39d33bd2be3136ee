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

namespace orvel::toolkit {

// Circles and lines are drawn in twips with the window's pen, and one marked point as a small
// cross with the marker's pen. They stay until the next clear_drawing, or until the window is
// minimised or hidden; a window covering this one does not erase them.
class PictureWindow : public QWidget {
  public:
    PictureWindow(const QString& picture, const QPen& pen, const QPen& marker_pen);

    void clear_drawing();
    // Draws the commands in order, and asks for one repaint for all of them.
    void draw(std::span<const DrawCommand> commands);
    // Marks one point with a cross over the drawing, until the drawing is cleared.
    void mark(MapPoint point);
    const std::vector<DrawCommand>& drawing() const { return drawing_; }
    const std::optional<MapPoint>& marked() const { return marked_; }
    // The picture with what is drawn on it, without the controls.
    QImage drawn_picture() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void paint_picture(QPainter& painter, const QRegion& region) const;

    QPixmap picture_;
    QPen pen_;
    QPen marker_pen_;
    std::vector<DrawCommand> drawing_;
    std::optional<MapPoint> marked_;
};

}  // namespace orvel::toolkit
