// What the map shows of the positions left: the box's positions a hint has ruled out shaded, a
// hint that cut nothing named, and at the end of the hunt every position to search painted over
// the drawing. Pixels are worked out by hand from the map's projection:
// X = 15.68627 (x - y) + 4055 and Y = 15.67627 (x + y - 255) + 4050 twips, 15 twips to a pixel
// at 100 %. Each position shows as the diamond between its neighbours' points, 2 x 15.68627 by
// 2 x 15.67627 twips across: 2 x 15.68627 x 15.67627 / 225 = 2.18585 pixels at 100 %.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QRegularExpression>
#include <cmath>
#include <cstdlib>

#include "window_driver.h"
#include "window_fixture.h"

namespace orvel {
namespace {

using testing::description_of_map;
using testing::enter_hint;
using testing::hunt_caption_of;
using testing::map_of;

const QRgb kRuledOutShade = qRgb(32, 32, 32);  // over half of the map's colour
const QRgb kToSearchMagenta = qRgb(255, 0, 255);
const QRgb kCrossRed = qRgb(0xFF, 0x00, 0x00);
const QRgb kCheckBlue = qRgb(0x00, 0x50, 0xFF);

QPointF point_of(int x, int y) {
    return {15.68627 * (x - y) + 4055, 15.67627 * (x + y - 255) + 4050};
}

constexpr double kPixelsOfAPosition = 2.18585;

// The screen pixel that holds a position's point, at `ratio` screen pixels a point.
QPoint pixel_of(int x, int y, qreal ratio = 1) {
    const QPointF point = point_of(x, y) * ratio / 15;
    return {static_cast<int>(point.x()), static_cast<int>(point.y())};
}

int pixels_of_colour(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return count;
}

}  // namespace

class HuntEndTest : public testing::MainWindowFixture {
    Q_OBJECT

  private slots:
    // NE at (100, 100) puts the left edge at X 3980; NE at (102, 100), at X 4086.4, moves it in
    // to 4011; NE at (100, 100) again moves it back out to 3980. Hint 2 still rules out the
    // positions in between, x - y = -4 and -3: (50, 53) at pixel (267, 111) is shaded, the map
    // showing through, (50, 50) at (270, 108) is left. Hint 3 rules out nothing more. Outside the
    // box the map keeps its own colours: (20, 200), at pixel (82, 233), lies west of the left edge.
    void ruled_out_positions_are_shaded_and_a_hint_that_cut_nothing_is_named() {
        const QRgb outside_before = testing::shown(*main_window_).pixel(pixel_of(20, 200));
        enter_hint(*main_window_, {"100", "100", "ne_option"});
        enter_hint(*main_window_, {"102", "100", "ne_option"});
        const QString caption_after_two = hunt_caption_of(*main_window_);
        QVERIFY2(
            QRegularExpression("^Stand (exactly )?at \\( \\d+ , \\d+ \\): \\d+ positions left$")
                .match(caption_after_two)
                .hasMatch(),
            qPrintable(caption_after_two));
        enter_hint(*main_window_, {"100", "100", "ne_option"});

        const QImage shown = testing::shown(*main_window_);
        const QImage map(":/assets/map.png");
        QVERIFY(testing::shaded_with(shown.pixel(pixel_of(50, 53)), map.pixel(pixel_of(50, 53)),
                                     kRuledOutShade));
        QCOMPARE(shown.pixel(pixel_of(50, 50)), map.pixel(pixel_of(50, 50)));
        QCOMPARE(shown.pixel(pixel_of(20, 200)), outside_before);
        // The caption says so and still names the spot, as it did before.
        const QString stand = caption_after_two.section(": ", 0, 0);
        QCOMPARE(hunt_caption_of(*main_window_),
                 "Nothing cut: " + stand.left(1).toLower() + stand.mid(1));
        QVERIFY(description_of_map(*main_window_)
                    .contains(" of them left. Hint 3 cut nothing. Stand near"));
    }

    // True hints, each taken where the map says to stand, close in on the grate at (100, 150)
    // until the map says to search: the cross goes, and every position left shows in magenta
    // over the drawing, the grate's among them, on the window and on the copied map. Side by
    // side, they cover their share of the screen's pixels as one area, at every scale.
    void at_the_end_every_position_to_search_shows() {
        const QPoint grate(100, 150);
        testing::play_to_the_end(*main_window_, grate);
        const QString caption = hunt_caption_of(*main_window_);
        QVERIFY2(QRegularExpression(R"(^(\d+ positions left: search every grate|)"
                                    R"(Search all grates, or check hints at \( \d+ , \d+ \))$)")
                     .match(caption)
                     .hasMatch(),
                 qPrintable(caption));
        const QRegularExpressionMatch end =
            QRegularExpression(R"(the box holds (\d+) positions(, (\d+) of them left)?\.)")
                .match(description_of_map(*main_window_));
        QVERIFY(end.hasMatch());
        const int left = end.captured(end.captured(3).isEmpty() ? 1 : 3).toInt();
        QVERIFY(left <= 60);

        const QImage shown = testing::shown(*main_window_);
        const qreal ratio = main_window_->devicePixelRatioF();
        const double share = left * kPixelsOfAPosition * ratio * ratio;
        const int magenta = pixels_of_colour(shown, kToSearchMagenta);
        QVERIFY2(std::abs(magenta - share) <= share / 10,
                 qPrintable(QString("%1 pixels for %2 positions").arg(magenta).arg(left)));
        QCOMPARE(shown.pixel(pixel_of(grate.x(), grate.y(), ratio)), kToSearchMagenta);
        QCOMPARE(pixels_of_colour(shown, kCrossRed), 0);

        testing::choose_from_context_menu(*map_of(*main_window_), QPoint(270, 270), "Co&py map");
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(pixels_of_colour(copied, kToSearchMagenta), magenta);
    }

    // At the end of the hunt for the grate at (100, 150), the caption names where one more hint
    // checks the others, and a blue ringed cross marks it. With every hint true, the answer
    // there keeps the grate and agrees: the check goes, the positions to search stay, and Undo
    // brings the check back.
    void the_check_spot_is_named_marked_and_answered() {
        const QPoint grate(100, 150);
        testing::play_to_the_end(*main_window_, grate);
        const QRegularExpressionMatch named =
            QRegularExpression(R"(^Search all grates, or check hints at \( (\d+) , (\d+) \)$)")
                .match(hunt_caption_of(*main_window_));
        QVERIFY2(named.hasMatch(), qPrintable(hunt_caption_of(*main_window_)));
        const QPoint check(named.captured(1).toInt(), named.captured(2).toInt());
        QVERIFY(
            description_of_map(*main_window_)
                .contains(
                    QString("take one more hint at ( %1 , %2 )").arg(check.x()).arg(check.y())));
        const qreal ratio = main_window_->devicePixelRatioF();
        const QImage shown = testing::shown(*main_window_);
        const QPoint centre = pixel_of(check.x(), check.y(), ratio);
        const int reach = static_cast<int>(std::ceil(8 * ratio));
        const QImage around =
            shown.copy(QRect(centre, QSize()).adjusted(-reach, -reach, reach, reach));
        QVERIFY(pixels_of_colour(around, kCheckBlue) > 0);
        QCOMPARE(pixels_of_colour(shown, kCheckBlue), pixels_of_colour(around, kCheckBlue));

        const QString before = description_of_map(*main_window_);
        const QByteArray x = QByteArray::number(check.x());
        const QByteArray y = QByteArray::number(check.y());
        enter_hint(*main_window_, {x.constData(), y.constData(), testing::toward(check, grate)});
        QVERIFY2(QRegularExpression(R"(^\d+ positions left: search every grate$)")
                     .match(hunt_caption_of(*main_window_))
                     .hasMatch(),
                 qPrintable(hunt_caption_of(*main_window_)));
        QCOMPARE(pixels_of_colour(testing::shown(*main_window_), kCheckBlue), 0);
        testing::give_activation_back(*main_window_);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(description_of_map(*main_window_), before);
        QVERIFY(pixels_of_colour(testing::shown(*main_window_), kCheckBlue) > 0);
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::HuntEndTest)
#include "hunt_end_test.moc"
