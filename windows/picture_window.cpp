#include "windows/picture_window.h"

#include <QEvent>
#include <QPainter>

#include "windows/toolkit.h"

namespace orvel::toolkit {
namespace {

void paint(QPainter& painter, const Circle& circle) {
    const double radius = pixels(circle.radius);
    painter.drawEllipse(QPointF(pixels(circle.X), pixels(circle.Y)), radius, radius);
}

void paint(QPainter& painter, const Line& line) {
    painter.drawLine(QLineF(pixels(line.x1), pixels(line.y1), pixels(line.x2), pixels(line.y2)));
}

}  // namespace

PictureWindow::PictureWindow(const QString& picture, const QPen& pen)
    : picture_(picture), pen_(pen) {}

void PictureWindow::clear_drawing() {
    drawing_.clear();
    update();
}

void PictureWindow::draw(std::span<const DrawCommand> commands) {
    drawing_.insert(drawing_.end(), commands.begin(), commands.end());
    update();
}

void PictureWindow::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, picture_);
    painter.setPen(pen_);
    painter.setBrush(Qt::NoBrush);
    for (const DrawCommand& command : drawing_) {
        std::visit([&painter](const auto& shape) { paint(painter, shape); }, command);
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
