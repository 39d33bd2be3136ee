// A top-level window with a picture at its top-left and immediate drawing on top of it.
#pragma once

#include <span>
#include <vector>

#include <QPen>
#include <QPixmap>
#include <QWidget>

#include "common/types.h"

namespace orvel::toolkit {

// Circles and lines are drawn in twips with the window's pen. They stay until the next
// clear_drawing, or until the window is minimised or hidden; a window covering this one does
// not erase them.
class PictureWindow : public QWidget {
  public:
    PictureWindow(const QString& picture, const QPen& pen);

    void clear_drawing();
    // Draws the commands in order, and asks for one repaint for all of them.
    void draw(std::span<const DrawCommand> commands);
    const std::vector<DrawCommand>& drawing() const { return drawing_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    QPixmap picture_;
    QPen pen_;
    std::vector<DrawCommand> drawing_;
};

}  // namespace orvel::toolkit
