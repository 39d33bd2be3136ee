#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPoint>
#include <QSet>
#include <QSvgRenderer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "windows/program_icon.h"

namespace {

constexpr int kMapSize = 543;
constexpr int kMiddle = kMapSize / 2;  // the middle pixel of each edge, and the centre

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

// The sizes icon themes ask for; the program carries the ring drawn at each.
const QList<int> kIconSizes = {16, 24, 32, 48, 64, 128, 256};
constexpr int kLargestHardEdged = 32;

QString icon_file(int size) {
    return QString(":/assets/icons/ring-%1.png").arg(size);
}

// What a picture with an alpha channel shows: how many pixels are clear, how many opaque,
// how many colours the opaque ones have, and the box around them.
struct Drawn {
    int clear = 0;
    int opaque = 0;
    int half_clear = 0;
    int colours = 0;
    QRect box;
};

Drawn look_at(const QImage& picture) {
    Drawn drawn;
    QSet<QRgb> colours;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = picture.pixel(x, y);
            if (qAlpha(c) == 0) {
                ++drawn.clear;
            } else if (qAlpha(c) == 255) {
                ++drawn.opaque;
                colours.insert(c);
                drawn.box |= QRect(x, y, 1, 1);
            } else {
                ++drawn.half_clear;
            }
        }
    }
    drawn.colours = static_cast<int>(colours.size());
    return drawn;
}

// A drawn ring: clear ground around it, a solid body in many shades, filling most of the square.
void verify_a_ring_is_drawn(const QImage& picture) {
    const Drawn drawn = look_at(picture);
    const int area = picture.width() * picture.height();
    QVERIFY2(drawn.clear >= area / 5, "too little clear ground");
    QVERIFY2(drawn.opaque >= area / 4, "too little of the ring is opaque");
    QVERIFY2(drawn.colours >= 8, "too few colours");
    QVERIFY2(drawn.box.width() >= picture.width() * 4 / 5, "spans under 4/5 of the width");
    QVERIFY2(drawn.box.height() >= picture.height() * 4 / 5, "spans under 4/5 of the height");
}

// The map at one and at two pixels a point: `scale` pixels to each of its 543 points along a side.
struct MapAtScale {
    QImage picture;
    int scale;

    // Steps along x and y from the centre, in points, of a pixel's centre.
    double steps_from_centre(QPoint p) const {
        const auto from_middle = [this](int pixel) {
            return std::abs((pixel + 0.5) / scale - (kMiddle + 0.5));
        };
        return from_middle(p.x()) + from_middle(p.y());
    }
};

MapAtScale map_at(int scale) {
    return {QImage(scale == 1 ? ":/assets/map.png" : ":/assets/map@2x.png"), scale};
}

void add_scales() {
    QTest::addColumn<int>("scale");
    QTest::addRow("1x") << 1;
    QTest::addRow("2x") << 2;
}

}  // namespace

class PicturesTest : public QObject {
    Q_OBJECT

  private slots:
    void map_is_a_true_colour_square_of_543_points_data() { add_scales(); }
    void map_is_a_true_colour_square_of_543_points() {
        QFETCH(int, scale);
        const QImage map = map_at(scale).picture;
        QCOMPARE(map.size(), QSize(kMapSize * scale, kMapSize * scale));
        QCOMPARE(map.format(), QImage::Format_RGB32);
        QVERIFY(!map.hasAlphaChannel());
    }

    // The maze fills a square turned by 45 degrees; its edges run along the
    // diagonals between the edge middles. One point either side of that line
    // is left to the drawing.
    void map_is_maze_inside_the_turned_square_and_white_outside_data() { add_scales(); }
    void map_is_maze_inside_the_turned_square_and_white_outside() {
        QFETCH(int, scale);
        const MapAtScale map = map_at(scale);
        for (int y = 0; y < map.picture.height(); ++y) {
            for (int x = 0; x < map.picture.width(); ++x) {
                const QPoint p(x, y);
                const double steps = map.steps_from_centre(p);
                const bool white = is_white(map.picture.pixel(p));
                if (steps <= kMiddle - 2) {
                    QVERIFY2(!white, "white inside at " + at(p));
                } else if (steps >= kMiddle + 2) {
                    QVERIFY2(white, "maze outside at " + at(p));
                }
            }
        }
    }

    void map_corners_touch_the_edge_middles() {
        const QImage map(":/assets/map.png");
        const QPoint middles[] = {
            {kMiddle, 0}, {kMapSize - 1, kMiddle}, {kMiddle, kMapSize - 1}, {0, kMiddle}};
        for (const QPoint& middle : middles) {
            // Along the edge: x for the top and bottom edges, y for the sides.
            const QPoint along = middle.y() == kMiddle ? QPoint(0, 3) : QPoint(3, 0);
            QVERIFY2(!is_white(map.pixel(middle)), at(middle));
            QVERIFY2(is_white(map.pixel(middle + along)), at(middle + along));
            QVERIFY2(is_white(map.pixel(middle - along)), at(middle - along));
        }
        for (const QPoint corner : {QPoint(0, 0), QPoint(kMapSize - 1, 0), QPoint(0, kMapSize - 1),
                                    QPoint(kMapSize - 1, kMapSize - 1)}) {
            QVERIFY2(is_white(map.pixel(corner)), at(corner));
        }
    }

    void map_is_green_only_at_the_entrance_in_the_centre_data() { add_scales(); }
    void map_is_green_only_at_the_entrance_in_the_centre() {
        QFETCH(int, scale);
        const MapAtScale map = map_at(scale);
        QVERIFY(is_green(map.picture.pixel(kMiddle * scale, kMiddle * scale)));
        for (int y = 0; y < map.picture.height(); ++y) {
            for (int x = 0; x < map.picture.width(); ++x) {
                if (is_green(map.picture.pixel(x, y))) {
                    const double dx = (x + 0.5) / scale - (kMiddle + 0.5);
                    const double dy = (y + 0.5) / scale - (kMiddle + 0.5);
                    QVERIFY2(std::hypot(dx, dy) <= 6, "green at " + at({x, y}));
                }
            }
        }
    }

    // The sharper map shows the same maze, numbers and entrance: nearly every pixel of the map
    // has its colour among the four pixels of the sharper map that cover it.
    void map_at_2x_shows_the_same_map() {
        const QImage map(":/assets/map.png");
        const QImage sharper(":/assets/map@2x.png");
        int same = 0;
        for (int y = 0; y < kMapSize; ++y) {
            for (int x = 0; x < kMapSize; ++x) {
                const QRgb colour = map.pixel(x, y);
                same += sharper.pixel(2 * x, 2 * y) == colour ||
                                sharper.pixel(2 * x + 1, 2 * y) == colour ||
                                sharper.pixel(2 * x, 2 * y + 1) == colour ||
                                sharper.pixel(2 * x + 1, 2 * y + 1) == colour
                            ? 1
                            : 0;
            }
        }
        QVERIFY2(same >= kMapSize * kMapSize * 95 / 100,
                 qPrintable(QString("%1 of %2 pixels").arg(same).arg(kMapSize * kMapSize)));
    }

    void icon_is_drawn_at_each_theme_size_data() {
        QTest::addColumn<int>("size");
        for (const int size : kIconSizes) {
            QTest::addRow("%d", size) << size;
        }
    }

    void icon_is_drawn_at_each_theme_size() {
        QFETCH(int, size);
        const QImage picture(icon_file(size));
        QVERIFY2(!picture.isNull(), qPrintable(icon_file(size)));
        QCOMPARE(picture.size(), QSize(size, size));
        QVERIFY(picture.hasAlphaChannel());
        verify_a_ring_is_drawn(picture);
        if (size <= kLargestHardEdged) {
            // Half-clear pixels would blur the few pixels a small icon has.
            QCOMPARE(look_at(picture).half_clear, 0);
        }
    }

    void window_icon_holds_every_size() {
        QList<int> sizes;
        for (const QSize& size : orvel::toolkit::program_icon().availableSizes()) {
            QCOMPARE(size.width(), size.height());
            sizes.append(size.width());
        }
        std::sort(sizes.begin(), sizes.end());
        QCOMPARE(sizes, kIconSizes);
    }

    // Asked for a size, the window icon gives the picture drawn at it; between drawn sizes, the
    // next larger picture scaled down; beyond the largest, the largest as it is. Drawn through
    // paint, the same.
    void window_icon_gives_the_picture_that_suits_each_size_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("drawn_at");
        for (const int size : kIconSizes) {
            QTest::addRow("%d", size) << size << size;
        }
        QTest::addRow("20, between 16 and 24") << 20 << 24;
        QTest::addRow("100, between 64 and 128") << 100 << 128;
        QTest::addRow("300, beyond 256") << 300 << 256;
    }

    void window_icon_gives_the_picture_that_suits_each_size() {
        QFETCH(int, asked);
        QFETCH(int, drawn_at);
        const int side = std::min(asked, drawn_at);
        const QImage expected =
            QPixmap(icon_file(drawn_at))
                .scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .toImage()
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QIcon icon = orvel::toolkit::program_icon();
        QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(side, side));
        QCOMPARE(icon.pixmap(asked).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 expected);

        QImage painted(side, side, QImage::Format_ARGB32_Premultiplied);
        painted.fill(Qt::transparent);
        QPainter painter(&painted);
        icon.paint(&painter, painted.rect());
        painter.end();
        QCOMPARE(painted, expected);
    }

    // The scalable icon, for the sizes in between: it must parse and draw the same ring.
    void scalable_icon_parses_and_draws_a_ring() {
        QSvgRenderer svg(QStringLiteral(ORVEL_SCALABLE_ICON));
        QVERIFY(svg.isValid());
        QCOMPARE(svg.viewBoxF().width(), svg.viewBoxF().height());
        for (const int size : {20, 96}) {
            QImage picture(size, size, QImage::Format_ARGB32);
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            svg.render(&painter);
            painter.end();
            verify_a_ring_is_drawn(picture);
        }
    }
};

QTEST_MAIN(PicturesTest)
#include "pictures_test.moc"
