// The map at the screen's own pixels, run at 100 %, 125 %, 150 % and 200 % (QT_SCALE_FACTOR):
// the picture's diagonals step one screen pixel a row, the copied map has the screen's pixels,
// each hint's ring lies around it, and at 100 % the circles, edges and cross are Qt's plain
// two-pixel strokes on the picture.
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "window_driver.h"
#include "window_fixture.h"

namespace orvel {
namespace {

using testing::enter_hint;

constexpr int kMapSize = 543;
constexpr int kMiddle = kMapSize / 2;  // the middle pixel of each edge, and the centre

// Nearer white than the map's dark edge line: a pixel the edge covers less than half of, where
// the picture is scaled smoothly.
bool is_whitish(QRgb c) {
    return qGray(c) > (255 + 49) / 2;
}

// The colours of the drawing: green circles and edges, orange ones, the red cross.
bool is_drawing(QRgb c) {
    return c == testing::kDrawingGreen || c == testing::kContradictionOrange ||
           c == qRgb(0xFF, 0x00, 0x00);
}

// Today's drawing at one pixel a point, worked out with a plain painter on the picture: each
// circle and line a two-pixel stroke without smoothing, the orange ones over them, the likely
// wrong circle filled, a cross 9 pixels across with the box's edges again over it near it.
QImage plain_drawing(const toolkit::PictureWindow& window) {
    QImage image = QImage(":/assets/map.png").convertToFormat(QImage::Format_RGB32);
    QPainter painter(&image);
    const auto paint = [&painter](const DrawCommand& command) {
        if (const auto* circle = std::get_if<Circle>(&command)) {
            painter.drawEllipse(QPointF(circle->X / 15, circle->Y / 15), circle->radius / 15.0,
                                circle->radius / 15.0);
        } else {
            const Line& line = std::get<Line>(command);
            painter.drawLine(
                QLineF(line.x1 / 15.0, line.y1 / 15.0, line.x2 / 15.0, line.y2 / 15.0));
        }
    };
    painter.setPen(QPen(QColor(testing::kDrawingGreen), 2));
    std::ranges::for_each(window.drawing(), paint);
    painter.setPen(QPen(QColor(testing::kContradictionOrange), 2));
    std::ranges::for_each(window.highlighted(), paint);
    painter.setBrush(QColor(testing::kContradictionOrange));
    paint(*window.singled_out());
    painter.setBrush(Qt::NoBrush);
    const QPointF cross(window.marked()->X / 15, window.marked()->Y / 15);
    painter.setPen(QPen(QColor(0xFF, 0x00, 0x00), 2));
    painter.drawLine(cross - QPointF(4.5, 4.5), cross + QPointF(4.5, 4.5));
    painter.drawLine(cross - QPointF(4.5, -4.5), cross + QPointF(4.5, -4.5));
    painter.setPen(QPen(QColor(testing::kDrawingGreen), 2));
    painter.setClipRect(QRectF(cross - QPointF(11, 11), QSizeF(22, 22)));
    std::ranges::for_each(std::span(window.drawing()).last(4), paint);  // the box's edges
    return image;
}

// Along the map's top-left edge, below the Quit button and above the left corner, where the
// picture first turns from white to its dark edge line in each row of screen pixels. A straight 45
// degree edge drawn at the screen's pixels moves one pixel a row; the picture stretched to twice
// its size moves in steps of 0 and 2, and to 150 % in steps of 0, 1 and 2.
QList<int> edge_steps(const QImage& shown, qreal ratio) {
    QList<int> steps;
    std::optional<int> previous;
    const int first = static_cast<int>(std::ceil(190 * ratio));
    const int last = static_cast<int>(std::floor((kMiddle - 10) * ratio));
    for (int y = first; y <= last; ++y) {
        int x = 0;
        while (is_whitish(shown.pixel(x, y))) {
            ++x;
        }
        if (previous) {
            steps.append(*previous - x);
        }
        previous = x;
    }
    return steps;
}

// Where the window's controls lie over the map, which hide its drawing.
QRegion controls_over_map(QWidget& window) {
    QRegion controls;
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control != testing::map_of(window)) {
            controls += control->geometry();
        }
    }
    return controls;
}

}  // namespace

class ScaleTest : public testing::MainWindowFixture {
    Q_OBJECT

  private slots:
    void the_map_s_diagonal_edge_steps_one_screen_pixel_a_row() {
        const QImage shown = testing::shown(*main_window_);
        const QList<int> steps = edge_steps(shown, main_window_->devicePixelRatioF());
        QVERIFY(steps.size() > 60);
        const qsizetype single = std::ranges::count(steps, 1);
        QVERIFY2(single == steps.size(),
                 qPrintable(QString("%1 of %2 rows step one pixel").arg(single).arg(steps.size())));
    }

    // The copy has the screen's pixels: 543 points, each as many pixels as the screen gives it.
    void copy_map_copies_at_the_screen_s_pixels() {
        enter_hint(*main_window_, testing::kRoad[0]);
        testing::choose_from_context_menu(*testing::map_of(*main_window_), QPoint(270, 270),
                                          "Co&py map");
        const QImage copied = QGuiApplication::clipboard()->image();
        const int side = qRound(kMapSize * main_window_->devicePixelRatioF());
        QCOMPARE(copied.size(), QSize(side, side));
        QVERIFY(testing::green_pixels_near(copied, copied.rect().center(), side / 2) > 0);
    }

    // Every pixel of the map that the drawing colours, on the screen, is the one a plain
    // painter colours the same on the picture, and no other, outside the controls.
    void at_100_percent_the_drawing_is_unchanged_to_the_pixel() {
        if (main_window_->devicePixelRatioF() != 1) {
            QSKIP("the drawing at 100 % only");
        }
        for (const testing::Hint& hint : testing::kRoad) {
            enter_hint(*main_window_, hint);
        }
        QVERIFY(!main_window_->highlighted().empty());
        QVERIFY(main_window_->singled_out() && main_window_->marked());
        const QImage expected = plain_drawing(*main_window_);
        const QImage shown = testing::shown(*main_window_);
        const QRegion controls = controls_over_map(*main_window_);
        int drawn = 0;
        const QRect both = expected.rect() & shown.rect();
        for (int y = both.top(); y <= both.bottom(); ++y) {
            for (int x = both.left(); x <= both.right(); ++x) {
                const QRgb want = expected.pixel(x, y);
                const QRgb got = shown.pixel(x, y);
                if (controls.contains(QPoint(x, y)) || !(is_drawing(want) || is_drawing(got))) {
                    continue;
                }
                QVERIFY2(want == got, qPrintable(QString("at (%1, %2)").arg(x).arg(y)));
                ++drawn;
            }
        }
        QVERIFY(drawn > 500);
    }

    // At every scale each hint's ring passes through the four points its radius away from the
    // hint, north, south, east and west of it.
    void each_circle_rings_its_hint() {
        for (const testing::Hint& hint : testing::kRoad) {
            enter_hint(*main_window_, hint);
        }
        const QImage shown = testing::shown(*main_window_);
        const qreal ratio = main_window_->devicePixelRatioF();
        const QRegion controls = controls_over_map(*main_window_);
        int checked = 0;
        for (const DrawCommand& command : main_window_->drawing()) {
            const auto* circle = std::get_if<Circle>(&command);
            if (circle == nullptr) {
                continue;
            }
            const QPointF centre(circle->X / 15, circle->Y / 15);
            const double radius = circle->radius / 15.0;
            for (const QPointF way :
                 {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)}) {
                const QPointF point = centre + way * radius;
                if (controls.contains(point.toPoint())) {
                    continue;
                }
                const QPoint pixel(static_cast<int>(std::floor(point.x() * ratio)),
                                   static_cast<int>(std::floor(point.y() * ratio)));
                QVERIFY2(is_drawing(shown.pixel(pixel)),
                         qPrintable(QString("at (%1, %2)").arg(pixel.x()).arg(pixel.y())));
                ++checked;
            }
        }
        QVERIFY(checked >= 12);
    }
};

}  // namespace orvel

ORVEL_WINDOW_TEST_MAIN(orvel::ScaleTest)
#include "scale_test.moc"
