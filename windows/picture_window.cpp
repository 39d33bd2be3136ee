#include "windows/picture_window.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "windows/toolkit.h"

namespace orvel::toolkit {
namespace {

constexpr double kMarkerReach = 4.5;  // pixels from the marked point to each end of the cross

void paint(QPainter& painter, const Circle& circle) {
    const double radius = pixels(circle.radius);
    painter.drawEllipse(QPointF(pixels(circle.X), pixels(circle.Y)), radius, radius);
}

void paint(QPainter& painter, const Line& line) {
    painter.drawLine(QLineF(pixels(line.x1), pixels(line.y1), pixels(line.x2), pixels(line.y2)));
}

void paint_cross(QPainter& painter, MapPoint point) {
    const QPointF centre(pixels(point.X), pixels(point.Y));
    const QPointF across(kMarkerReach, kMarkerReach);
    const QPointF down(kMarkerReach, -kMarkerReach);
    painter.drawLine(QLineF(centre - across, centre + across));
    painter.drawLine(QLineF(centre - down, centre + down));
}

}  // namespace

PictureWindow::PictureWindow(const QString& picture, const QPen& pen, const QPen& marker_pen)
    : picture_(picture), pen_(pen), marker_pen_(marker_pen) {}

void PictureWindow::clear_drawing() {
    drawing_.clear();
    marked_.reset();
    update();
}

void PictureWindow::draw(std::span<const DrawCommand> commands) {
    drawing_.insert(drawing_.end(), commands.begin(), commands.end());
    update();
}

void PictureWindow::mark(MapPoint point) {
    marked_ = point;
    update();
}

QImage PictureWindow::drawn_picture() const {
    QImage image(picture_.size(), QImage::Format_RGB32);
    QPainter painter(&image);
    paint_picture(painter, image.rect());
    return image;
}

void PictureWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    paint_picture(painter, event->region());
}

// The region to paint leaves out every control that fills its own background. Drawn through
// that ragged outline, the picture would be blended span by span on worker threads started
// for it; one rectangle of the region at a time, it is a plain copy.
void PictureWindow::paint_picture(QPainter& painter, const QRegion& region) const {
    for (const QRect& rect : region) {
        painter.setClipRect(rect);
        painter.drawPixmap(0, 0, picture_);
    }
    painter.setClipping(false);
    painter.setPen(pen_);
    painter.setBrush(Qt::NoBrush);
    for (const DrawCommand& command : drawing_) {
        std::visit([&painter](const auto& shape) { paint(painter, shape); }, command);
    }
    if (marked_) {
        painter.setPen(marker_pen_);
        paint_cross(painter, *marked_);
    }
}

void PictureWindow::hideEvent(QHideEvent* event) {
    clear_drawing();
    QWidget::hideEvent(event);
}

void PictureWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        clear_drawing();
    }
    QWidget::changeEvent(event);
}

}  // namespace orvel::toolkit
