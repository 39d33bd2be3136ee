#include <QImage>
#include <QPoint>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr int kMapSize = 543;
constexpr int kMiddle = kMapSize / 2;  // the middle pixel of each edge, and the centre

// Steps along x and y from the centre; the turned square's edge is kMiddle steps out.
int steps_from_centre(QPoint p) {
    return std::abs(p.x() - kMiddle) + std::abs(p.y() - kMiddle);
}

QByteArray at(QPoint p) {
    return QByteArray::number(p.x()) + "," + QByteArray::number(p.y());
}

bool is_white(QRgb c) {
    return qRed(c) == 255 && qGreen(c) == 255 && qBlue(c) == 255;
}

// The overlay is pure green, so the map may only use green for the entrance.
bool is_green(QRgb c) {
    return qGreen(c) - std::max(qRed(c), qBlue(c)) >= 80;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private:
    QImage map_{":/assets/map.png"};
    QImage ring_{":/assets/ring.png"};

  private slots:
    void map_is_a_true_colour_square_of_543_pixels() {
        QCOMPARE(map_.size(), QSize(kMapSize, kMapSize));
        QCOMPARE(map_.format(), QImage::Format_RGB32);
        QVERIFY(!map_.hasAlphaChannel());
    }

    // The maze fills a square turned by 45 degrees; its edges run along the
    // diagonals between the edge middles. One pixel either side of that line
    // is left to the drawing.
    void map_is_maze_inside_the_turned_square_and_white_outside() {
        for (int y = 0; y < kMapSize; ++y) {
            for (int x = 0; x < kMapSize; ++x) {
                const QPoint p(x, y);
                const int steps = steps_from_centre(p);
                const bool white = is_white(map_.pixel(p));
                if (steps <= kMiddle - 2) {
                    QVERIFY2(!white, "white inside at " + at(p));
                } else if (steps >= kMiddle + 2) {
                    QVERIFY2(white, "maze outside at " + at(p));
                }
            }
        }
    }

    void map_corners_touch_the_edge_middles() {
        const QPoint middles[] = {
            {kMiddle, 0}, {kMapSize - 1, kMiddle}, {kMiddle, kMapSize - 1}, {0, kMiddle}};
        for (const QPoint& middle : middles) {
            // Along the edge: x for the top and bottom edges, y for the sides.
            const QPoint along = middle.y() == kMiddle ? QPoint(0, 3) : QPoint(3, 0);
            QVERIFY2(!is_white(map_.pixel(middle)), at(middle));
            QVERIFY2(is_white(map_.pixel(middle + along)), at(middle + along));
            QVERIFY2(is_white(map_.pixel(middle - along)), at(middle - along));
        }
        for (const QPoint corner : {QPoint(0, 0), QPoint(kMapSize - 1, 0), QPoint(0, kMapSize - 1),
                                    QPoint(kMapSize - 1, kMapSize - 1)}) {
            QVERIFY2(is_white(map_.pixel(corner)), at(corner));
        }
    }

    void map_is_green_only_at_the_entrance_in_the_centre() {
        QVERIFY(is_green(map_.pixel(kMiddle, kMiddle)));
        for (int y = 0; y < kMapSize; ++y) {
            for (int x = 0; x < kMapSize; ++x) {
                if (is_green(map_.pixel(x, y))) {
                    QVERIFY2(std::hypot(x - kMiddle, y - kMiddle) <= 6, "green at " + at({x, y}));
                }
            }
        }
    }

    void ring_is_a_256_colour_icon_of_27_by_25_on_a_clear_ground() {
        QCOMPARE(ring_.size(), QSize(27, 25));
        QCOMPARE(ring_.format(), QImage::Format_Indexed8);
        QVERIFY(ring_.colorCount() <= 256);
        QCOMPARE(qAlpha(ring_.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(ring_.pixel(13, 20)), 255);  // the front of the band
    }
};

QTEST_GUILESS_MAIN(PicturesTest)
#include "pictures_test.moc"
