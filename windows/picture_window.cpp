#include "windows/picture_window.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFile>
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

// An upright cross in a ring, a little larger than the largest cross, drawn with the painter's
// pen: it marks where to check the hints, and never passes for the cross of the next hint.
void paint_check_mark(QPainter& painter, MapPoint point) {
    const QPointF centre(pixels(point.X), pixels(point.Y));
    const double reach = (kLargestCross + 2) / 2.0;
    painter.drawLine(QLineF(centre - QPointF(reach, 0), centre + QPointF(reach, 0)));
    painter.drawLine(QLineF(centre - QPointF(0, reach), centre + QPointF(0, reach)));
    painter.drawEllipse(centre, reach - 1.5, reach - 1.5);
}

// The picture's sharper twin among the resources, "map@2x.png" for "map.png"; empty when it has
// none.
QString sharper_twin(const QString& picture) {
    const qsizetype suffix = picture.lastIndexOf(QLatin1Char('.'));
    const QString twin = picture.left(suffix) + QStringLiteral("@2x") + picture.mid(suffix);
    return QFile::exists(twin) ? twin : QString();
}

}  // namespace

PictureWindow::PictureWindow(const QString& picture, const QPen& pen, const QPen& highlight_pen,
                             const QPen& marker_pen, const QPen& check_pen)
    : sharper_picture_name_(sharper_twin(picture)),
      picture_(picture),
      pen_(pen),
      highlight_pen_(highlight_pen),
      marker_pen_(marker_pen),
      check_pen_(check_pen) {}

void PictureWindow::clear_drawing() {
    scene_ = Scene();
    update();
}

void PictureWindow::draw(std::span<const DrawCommand> commands) {
    scene_.drawing.insert(scene_.drawing.end(), commands.begin(), commands.end());
    update();
}

void PictureWindow::highlight(std::span<const DrawCommand> commands) {
    scene_.highlighted.insert(scene_.highlighted.end(), commands.begin(), commands.end());
    update();
}

void PictureWindow::single_out(const DrawCommand& command) {
    scene_.singled_out = command;
    update();
}

void PictureWindow::mark(MapPoint point, TwipRect box) {
    scene_.marked = Mark{point, box};
    update();
}

void PictureWindow::mark_check(MapPoint point) {
    scene_.check_marked = CheckMark{point};
    update();
}

void PictureWindow::lay_grid(QSize cells, const QTransform& to_picture) {
    grid_ = cells;
    grid_to_picture_ = to_picture;
    scene_.cells_under = QImage();
    scene_.cells_over = QImage();
    update();
}

void PictureWindow::colour_cells(std::span<const QPoint> cells, const QColor& colour, Layer layer) {
    // A layer costs memory: none is made until a cell is coloured.
    if (cells.empty()) {
        return;
    }
    QImage& image = layer == Layer::UnderDrawing ? scene_.cells_under : scene_.cells_over;
    if (image.isNull()) {
        image = QImage(grid_, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    for (const QPoint& cell : cells) {
        if (image.valid(cell)) {
            image.setPixelColor(cell, colour);
        }
    }
    update();
}

QImage PictureWindow::drawn_picture(qreal pixel_ratio) const {
    return drawn_at(pixel_ratio).copy();
}

const QPixmap& PictureWindow::picture_at(qreal pixel_ratio) const {
    if (pixel_ratio == 1 || sharper_picture_name_.isEmpty()) {
        return picture_;
    }
    if (scaled_picture_.devicePixelRatio() != pixel_ratio) {
        // Scaled down smoothly, the sharper picture keeps its diagonals straight where the
        // picture itself, stretched, would repeat its pixels unevenly.
        QImage picture(sharper_picture_name_);
        const QSize size = (QSizeF(picture_.size()) * pixel_ratio).toSize();
        if (picture.size() != size) {
            picture = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        scaled_picture_ = QPixmap::fromImage(picture);
        scaled_picture_.setDevicePixelRatio(pixel_ratio);
    }
    return scaled_picture_;
}

const QPixmap& PictureWindow::circle_stamp(const QPen& pen, int32_t radius,
                                           qreal pixel_ratio) const {
    for (const CircleStamp& stamp : circle_stamps_) {
        if (stamp.pen == pen && stamp.radius == radius &&
            stamp.picture.devicePixelRatio() == pixel_ratio) {
            return stamp.picture;
        }
    }
    const double reach = pixels(radius) + pen.widthF();
    const int side = static_cast<int>(std::ceil(2 * reach)) + 2;
    QPixmap picture(QSize(side, side) * pixel_ratio);
    picture.setDevicePixelRatio(pixel_ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(pen);
    paint(painter, Circle{static_cast<float>(twips(side / 2.0)),
                          static_cast<float>(twips(side / 2.0)), radius});
    painter.end();
    return circle_stamps_.emplace_back(CircleStamp{pen, radius, picture}).picture;
}

const QImage& PictureWindow::drawn_at(qreal pixel_ratio) const {
    if (!drawn_.isNull() && drawn_.devicePixelRatio() == pixel_ratio && drawn_scene_ == scene_) {
        return drawn_;
    }
    drawn_ = QImage((QSizeF(picture_.size()) * pixel_ratio).toSize(), QImage::Format_RGB32);
    drawn_.setDevicePixelRatio(pixel_ratio);
    drawn_.fill(Qt::white);
    QPainter painter(&drawn_);
    painter.drawPixmap(0, 0, picture_at(pixel_ratio));
    paint_scene(painter, pixel_ratio);
    drawn_scene_ = scene_;
    return drawn_;
}

// QWidget::setWindowFlags would make the window anew, hidden and shown again, which wipes the
// drawing and leaves no window of the program active. The window system takes the hint on the
// shown window instead, and the widget's record of its flags follows.
void PictureWindow::keep_above_others(bool above) {
    toolkit::keep_above_others(*this, above);
}

// The region to paint leaves out every control that fills its own background. Drawn through
// that ragged outline, the picture would be blended span by span on worker threads started
// for it; one rectangle of the region at a time, it is a plain copy.
void PictureWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    // The scale the painter applies is the ratio of the device it paints on, be that the screen
    // or a picture the window is rendered into.
    const qreal pixel_ratio = painter.deviceTransform().m11();
    // With nothing drawn, as at start-up, the picture needs no drawn copy of its own.
    const bool nothing_drawn = scene_ == Scene();
    if (nothing_drawn) {
        drawn_ = QImage();
    }
    for (const QRect& rect : event->region()) {
        painter.setClipRect(rect);
        if (nothing_drawn) {
            painter.drawPixmap(0, 0, picture_at(pixel_ratio));
        } else {
            painter.drawImage(0, 0, drawn_at(pixel_ratio));
        }
    }
}

// Each cell is drawn as the square it is on the grid, turned and stretched as the grid lies on
// the picture, its edges at the screen's pixels.
void PictureWindow::paint_cells(QPainter& painter, const QImage& cells) const {
    if (cells.isNull()) {
        return;
    }
    painter.save();
    painter.setTransform(grid_to_picture_, true);
    painter.drawImage(0, 0, cells);
    painter.restore();
}

// At 100 % each circle is stroked where it lies, so that the drawing stays the same to the pixel.
// At other scales a thousand circles stroked one by one take more than a frame: each is a copy of
// one stroked at the screen's pixels, placed to the nearest of them.
void PictureWindow::paint_scene(QPainter& painter, qreal pixel_ratio) const {
    paint_cells(painter, scene_.cells_under);
    painter.setPen(pen_);
    painter.setBrush(Qt::NoBrush);
    const auto paint_all = [&](const std::vector<DrawCommand>& commands) {
        for (const DrawCommand& command : commands) {
            const Circle* circle = std::get_if<Circle>(&command);
            if (circle && pixel_ratio != 1) {
                const QPixmap& stamp = circle_stamp(painter.pen(), circle->radius, pixel_ratio);
                const QPointF middle = QRectF(QPointF(), stamp.deviceIndependentSize()).center();
                painter.drawPixmap(QPointF(pixels(circle->X), pixels(circle->Y)) - middle, stamp);
            } else {
                std::visit([&painter](const auto& shape) { paint(painter, shape); }, command);
            }
        }
    };
    paint_all(scene_.drawing);
    painter.setPen(highlight_pen_);
    paint_all(scene_.highlighted);
    if (scene_.singled_out) {
        painter.setBrush(highlight_pen_.color());
        std::visit([&painter](const auto& shape) { paint(painter, shape); }, *scene_.singled_out);
        painter.setBrush(Qt::NoBrush);
    }
    if (scene_.marked) {
        painter.setPen(marker_pen_);
        paint_cross(painter, scene_.marked->point, scene_.marked->box, pen_);
    }
    if (scene_.check_marked) {
        painter.setPen(check_pen_);
        paint_check_mark(painter, scene_.check_marked->point);
    }
    paint_cells(painter, scene_.cells_over);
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
