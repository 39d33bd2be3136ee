#include "windows/picture_window.h"

#include <algorithm>

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "windows/toolkit.h"

namespace orvel::toolkit {
namespace {

constexpr int kLargestCross = 9;  // pixels across, in a box of twice that or more
constexpr int kSmallestCross = 5;

void paint(QPainter& painter, const Circle& circle) {
    const double radius = pixels(circle.radius);
    painter.drawEllipse(QPointF(pixels(circle.X), pixels(circle.Y)), radius, radius);
}

void paint(QPainter& painter, const Line& line) {
    painter.drawLine(QLineF(pixels(line.x1), pixels(line.y1), pixels(line.x2), pixels(line.y2)));
}

// A cross at most half as large as the box's smaller side, thin when it is smaller than the
// largest, and clipped to the inside of the box's edges, which are drawn two pixels wide.
void paint_cross(QPainter& painter, MapPoint point, const TwipRect& box) {
    const QRectF box_pixels(pixels(box.left), pixels(box.top), pixels(box.width),
                            pixels(box.height));
    const int half_side = static_cast<int>(std::min(box_pixels.width(), box_pixels.height()) / 2);
    const int size = std::clamp(half_side, kSmallestCross, kLargestCross);
    QPen pen = painter.pen();
    if (size < kLargestCross) {
        pen.setWidth(1);
    }
    painter.save();
    painter.setPen(pen);
    painter.setClipRect(box_pixels.adjusted(1, 1, -1, -1));
    const QPointF centre(pixels(point.X), pixels(point.Y));
    const double reach = size / 2.0;
    const QPointF across(reach, reach);
    const QPointF down(reach, -reach);
    painter.drawLine(QLineF(centre - across, centre + across));
    painter.drawLine(QLineF(centre - down, centre + down));
    painter.restore();
}

}  // namespace

PictureWindow::PictureWindow(const QString& picture, const QPen& pen, const QPen& highlight_pen,
                             const QPen& marker_pen)
    : picture_(picture), pen_(pen), highlight_pen_(highlight_pen), marker_pen_(marker_pen) {}

void PictureWindow::clear_drawing() {
    pixels_ = QImage();
    drawing_.clear();
    highlighted_.clear();
    marked_.reset();
    update();
}

void PictureWindow::draw(std::span<const DrawCommand> commands) {
    drawing_.insert(drawing_.end(), commands.begin(), commands.end());
    update();
}

void PictureWindow::highlight(std::span<const DrawCommand> commands) {
    highlighted_.insert(highlighted_.end(), commands.begin(), commands.end());
    update();
}

void PictureWindow::mark(MapPoint point, TwipRect box) {
    marked_ = Mark{point, box};
    update();
}

void PictureWindow::colour_pixels(std::span<const QPoint> pixels, const QColor& colour) {
    if (pixels_.isNull()) {
        pixels_ = QImage(picture_.size(), QImage::Format_ARGB32_Premultiplied);
        pixels_.fill(Qt::transparent);
    }
    for (const QPoint& pixel : pixels) {
        if (pixels_.valid(pixel)) {
            pixels_.setPixelColor(pixel, colour);
        }
    }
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
    if (!pixels_.isNull()) {
        painter.drawImage(0, 0, pixels_);
    }
    painter.setPen(pen_);
    painter.setBrush(Qt::NoBrush);
    const auto paint_all = [&painter](const std::vector<DrawCommand>& commands) {
        for (const DrawCommand& command : commands) {
            std::visit([&painter](const auto& shape) { paint(painter, shape); }, command);
        }
    };
    paint_all(drawing_);
    painter.setPen(highlight_pen_);
    paint_all(highlighted_);
    if (marked_) {
        painter.setPen(marker_pen_);
        paint_cross(painter, marked_->point, marked_->box);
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
