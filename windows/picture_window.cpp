#include "windows/picture_window.h"

#include <algorithm>

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include "windows/toolkit.h"

namespace orvel::toolkit {
namespace {

constexpr int kLargestCross = 9;  // pixels across, in a box of twice that or more
// Smaller, a cross in a narrow box is lost between its edges; this one reaches over them.
constexpr int kSmallestCross = 7;

void paint(QPainter& painter, const Circle& circle) {
    const double radius = pixels(circle.radius);
    painter.drawEllipse(QPointF(pixels(circle.X), pixels(circle.Y)), radius, radius);
}

void paint(QPainter& painter, const Line& line) {
    painter.drawLine(QLineF(pixels(line.x1), pixels(line.y1), pixels(line.x2), pixels(line.y2)));
}

// A cross half as large as the box's smaller side, within kSmallestCross and kLargestCross
// pixels, drawn with the painter's pen. The box's edges, drawn again over it, stay whole where
// a narrow box leaves the cross reaching over them.
void paint_cross(QPainter& painter, MapPoint point, const TwipRect& box, const QPen& edge_pen) {
    const double half_side = std::min(pixels(box.width), pixels(box.height)) / 2;
    const int size = std::clamp(static_cast<int>(half_side), kSmallestCross, kLargestCross);
    const QPointF centre(pixels(point.X), pixels(point.Y));
    const double reach = size / 2.0;
    const QPointF across(reach, reach);
    const QPointF down(reach, -reach);
    painter.drawLine(QLineF(centre - across, centre + across));
    painter.drawLine(QLineF(centre - down, centre + down));

    // Only around the cross, so that elsewhere the highlighted circles stay over the edges.
    painter.save();
    painter.setPen(edge_pen);
    const double margin = kLargestCross + painter.pen().widthF();
    painter.setClipRect(QRectF(centre, QSizeF()).adjusted(-margin, -margin, margin, margin));
    const int32_t right = box.left + box.width;
    const int32_t bottom = box.top + box.height;
    for (const Line& edge :
         {Line{box.left, box.top, right, box.top}, Line{box.left, bottom, right, bottom},
          Line{box.left, box.top, box.left, bottom}, Line{right, box.top, right, bottom}}) {
        paint(painter, edge);
    }
    painter.restore();
}

}  // namespace

PictureWindow::PictureWindow(const QString& picture, const QPen& pen, const QPen& highlight_pen,
                             const QPen& marker_pen)
    : picture_(picture), pen_(pen), highlight_pen_(highlight_pen), marker_pen_(marker_pen) {}

void PictureWindow::clear_drawing() {
    pixels_under_ = QImage();
    pixels_over_ = QImage();
    drawing_.clear();
    highlighted_.clear();
    singled_out_.reset();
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

void PictureWindow::single_out(const DrawCommand& command) {
    singled_out_ = command;
    update();
}

void PictureWindow::mark(MapPoint point, TwipRect box) {
    marked_ = Mark{point, box};
    update();
}

void PictureWindow::colour_pixels(std::span<const QPoint> pixels, const QColor& colour,
                                  Layer layer) {
    // A layer costs a mebibyte: none is made until a pixel is coloured.
    if (pixels.empty()) {
        return;
    }
    QImage& image = layer == Layer::UnderDrawing ? pixels_under_ : pixels_over_;
    if (image.isNull()) {
        image = QImage(picture_.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    for (const QPoint& pixel : pixels) {
        if (image.valid(pixel)) {
            image.setPixelColor(pixel, colour);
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

// QWidget::setWindowFlags would make the window anew, hidden and shown again, which wipes the
// drawing and leaves no window of the program active. The window system takes the hint on the
// shown window instead, and the widget's record of its flags follows.
void PictureWindow::keep_above_others(bool above) {
    toolkit::keep_above_others(*this, above);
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
    if (!pixels_under_.isNull()) {
        painter.drawImage(0, 0, pixels_under_);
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
    if (singled_out_) {
        painter.setBrush(highlight_pen_.color());
        std::visit([&painter](const auto& shape) { paint(painter, shape); }, *singled_out_);
        painter.setBrush(Qt::NoBrush);
    }
    if (marked_) {
        painter.setPen(marker_pen_);
        paint_cross(painter, marked_->point, marked_->box, pen_);
    }
    if (!pixels_over_.isNull()) {
        painter.drawImage(0, 0, pixels_over_);
    }
}

void PictureWindow::hideEvent(QHideEvent* event) {
    clear_drawing();
    on_drawing_wiped();
    QWidget::hideEvent(event);
}

void PictureWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        clear_drawing();
        on_drawing_wiped();
    }
    QWidget::changeEvent(event);
}

}  // namespace orvel::toolkit
