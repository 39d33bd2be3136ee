// Searching past the box when a hint was wrong: the map menu's item, the searched positions in
// dark grey and the yellow area in yellow on the map, undo and redo of a widening, Reset, and
// what the tooltip and a screen reader are told. Pixels are worked out by hand from the map's
// projection: X = 15.68627 (x - y) + 4055 and Y = 15.67627 (x + y - 255) + 4050 twips, 15
// twips to a pixel.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QRegularExpression>

#include "window_driver.h"
#include "window_fixture.h"

namespace orvel {
namespace {

using testing::description_of_map;
using testing::enter_hint;
using testing::hunt_caption_of;
using testing::map_of;

// The grate at (100, 150); the fourth hint, at (111, 143), says NE where the grate lies NW.
const testing::Hint kOneWrong[] = {{"30", "200", "se_option"},
                                   {"170", "156", "nw_option"},
                                   {"100", "178", "ne_option"},
                                   {"111", "143", "ne_option"},
                                   {"93", "148", "se_option"}};

// The pixel that holds the grate's point: (3270.69, 3971.62) twips.
const QPoint kGratePixel(218, 264);
// Bare map by the centre, clear of every control.
const QPoint kNearCentre(270, 270);

// The shades of the yellow area and the searched positions, over half of the map's colour.
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kSearchedGrey = qRgb(96, 96, 96);
const QRgb kBestSpotRed = qRgb(0xFF, 0x00, 0x00);

// The pixel that holds the point of the position named in "Stand near ( x , y )".
QPoint pixel_of_named_spot(const QString& description) {
    const QRegularExpressionMatch named =
        QRegularExpression(R"(Stand near \( (\d+) , (\d+) \))").match(description);
    if (!named.hasMatch()) {
        return {-1, -1};
    }
    const int x = named.captured(1).toInt();
    const int y = named.captured(2).toInt();
    return {static_cast<int>((15.68627 * (x - y) + 4055) / 15),
            static_cast<int>((15.67627 * (x + y - 255) + 4050) / 15)};
}

// The caption that names the spot the description names, with the count of positions left:
// "Stand at ( 156 , 92 ): 4016 positions left".
QString stand_at(const QString& description, const QString& count) {
    const QString spot = description.section("Stand near ", 1).section(" for the next", 0, 0);
    return "Stand at " + spot + ": " + count + " positions left";
}

QRgb colour_at(const QWidget& window, QPoint pixel) {
    return testing::shown(window).pixel(pixel);
}

// Whether the picture shows the shade over half of the map at the pixel.
bool shaded(const QImage& picture, QPoint pixel, QRgb shade) {
    static const QImage map(":/assets/map.png");
    return testing::shaded_with(picture.pixel(pixel), map.pixel(pixel), shade);
}

bool shaded(const QWidget& window, QPoint pixel, QRgb shade) {
    return shaded(testing::shown(window), pixel, shade);
}

}  // namespace

class SearchWiderTest : public testing::MainWindowFixture {
    Q_OBJECT

    using Items = QList<std::pair<QString, bool>>;

    // The map menu's item that widens the search, and whether it is enabled.
    std::pair<QString, bool> widen_item() {
        const Items items =
            testing::choose_from_context_menu(*map_of(*main_window_), kNearCentre, "");
        testing::give_activation_back(*main_window_);
        const auto item = std::ranges::find_if(items, [](const auto& text_enabled) {
            return text_enabled.first.startsWith("Not in");
        });
        return item != items.end() ? *item : std::pair<QString, bool>{};
    }

    void choose(const QString& item) {
        testing::choose_from_context_menu(*map_of(*main_window_), kNearCentre, item);
        testing::give_activation_back(*main_window_);
    }

  private slots:
    // The item stands between the list of hints and Copy map, enabled once a hint with a
    // direction is recorded, and W chooses it.
    void the_item_waits_for_a_hint_with_a_direction() {
        QCOMPARE(widen_item(), (std::pair<QString, bool>{"Not in the box: search &wider", false}));
        testing::type_into(*main_window_, "x_box", "100");
        testing::type_into(*main_window_, "y_box", "100");
        testing::click(*main_window_, "draw_button");  // no option chosen
        QCOMPARE(widen_item().second, false);
        enter_hint(*main_window_, kOneWrong[0]);
        QCOMPARE(widen_item(), (std::pair<QString, bool>{"Not in the box: search &wider", true}));
        QCOMPARE(QKeySequence::mnemonic("Not in the box: search &wider"),
                 QKeySequence(Qt::ALT | Qt::Key_W));
    }

    // The box holds positions that fit every hint; the grate fits all but the wrong one, so it
    // lies in the yellow area once the box is searched, and searched itself after the second
    // widening.
    void widening_greys_the_box_and_shows_the_yellow_area() {
        for (const auto& hint : kOneWrong) {
            enter_hint(*main_window_, hint);
        }
        const QString in_the_box = description_of_map(*main_window_);
        const QPoint box_spot = pixel_of_named_spot(in_the_box);
        QVERIFY(in_the_box.startsWith("5 hints recorded; the box holds"));
        QCOMPARE(colour_at(*main_window_, box_spot), kBestSpotRed);
        const QRgb grate_before = colour_at(*main_window_, kGratePixel);

        choose("Not in the box: search &wider");
        const QString widened = description_of_map(*main_window_);
        QVERIFY2(QRegularExpression("^5 hints recorded; the box has been searched. If one hint is "
                                    "wrong, the grate is in the yellow area: \\d+ positions. "
                                    "Stand near \\( \\d+ , \\d+ \\) for the next hint.$")
                     .match(widened)
                     .hasMatch(),
                 qPrintable(widened));
        QVERIFY(shaded(*main_window_, box_spot, kSearchedGrey));
        QVERIFY(shaded(*main_window_, kGratePixel, kYellow));
        const QString area_count = widened.section("yellow area: ", 1).section(' ', 0, 0);
        QCOMPARE(hunt_caption_of(*main_window_), stand_at(widened, area_count));
        QVERIFY(testing::pixels_near(testing::shown(*main_window_), pixel_of_named_spot(widened), 2,
                                     kBestSpotRed) > 0);
        QCOMPARE(widen_item(),
                 (std::pair<QString, bool>{"Not in the yellow area: search &wider", true}));
        // Copy map carries the searched and yellow pixels.
        choose("Co&py map");
        const QImage copied = QGuiApplication::clipboard()->image();
        QVERIFY(shaded(copied, kGratePixel, kYellow));
        QVERIFY(shaded(copied, box_spot, kSearchedGrey));
        const QString tooltip = testing::tooltip_resting_at(*main_window_, kGratePixel);
        QVERIFY2(tooltip.startsWith("( 100 , 150 )\ninside the yellow area ("),
                 qPrintable(tooltip));
        QVERIFY(testing::tooltip_resting_at(*main_window_, box_spot).contains("\nsearched\n"));

        // Undo and redo of the widening, by the menu and by the keys.
        choose("&Undo search wider");
        QCOMPARE(description_of_map(*main_window_), in_the_box);
        const QString box_count = in_the_box.section("holds ", 1).section(' ', 0, 0);
        QCOMPARE(hunt_caption_of(*main_window_), stand_at(in_the_box, box_count));
        QCOMPARE(colour_at(*main_window_, kGratePixel), grate_before);
        QCOMPARE(colour_at(*main_window_, box_spot), kBestSpotRed);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(description_of_map(*main_window_), widened);
        QVERIFY(shaded(*main_window_, kGratePixel, kYellow));

        choose("Not in the yellow area: search &wider");
        QVERIFY(shaded(*main_window_, kGratePixel, kSearchedGrey));
        QVERIFY(shaded(*main_window_, box_spot, kSearchedGrey));
        QVERIFY(description_of_map(*main_window_).contains("If two hints are wrong"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(description_of_map(*main_window_), widened);
    }

    // Reset forgets what was searched, and its undo brings it back; a hint drawn later weighs
    // the positions again.
    void reset_forgets_the_search_and_its_undo_brings_it_back() {
        for (const auto& hint : kOneWrong) {
            enter_hint(*main_window_, hint);
        }
        choose("Not in the box: search &wider");
        const QString widened = description_of_map(*main_window_);

        testing::click(*main_window_, "reset_button");
        QCOMPARE(description_of_map(*main_window_), QString("No hints recorded."));
        QCOMPARE(hunt_caption_of(*main_window_), QString("Type your position, then Draw"));
        QCOMPARE(widen_item(), (std::pair<QString, bool>{"Not in the box: search &wider", false}));
        QVERIFY(!shaded(*main_window_, kGratePixel, kYellow));
        // A new hunt starts with its box.
        enter_hint(*main_window_, kOneWrong[0]);
        QVERIFY(description_of_map(*main_window_).startsWith("1 hint recorded; the box holds"));
        choose("&Undo hint 1");
        choose("&Undo Reset");
        QCOMPARE(description_of_map(*main_window_), widened);
        QVERIFY(shaded(*main_window_, kGratePixel, kYellow));

        // A true hint from the spot named: the grate stays in the yellow area, which shrinks.
        const QString count_before = widened.section("yellow area: ", 1).section(' ', 0, 0);
        const QRegularExpressionMatch spot =
            QRegularExpression(R"(Stand near \( (\d+) , (\d+) \))").match(widened);
        const int x = spot.captured(1).toInt();
        const int y = spot.captured(2).toInt();
        // From the spot, the grate at (100, 150) lies east where its x - y, -50, is not less
        // than the spot's, and north where its x + y, 250, is not more.
        const bool north = 250 <= x + y;
        const bool east = -50 >= x - y;
        const char* option =
            north ? (east ? "ne_option" : "nw_option") : (east ? "se_option" : "sw_option");
        const QByteArray spot_x = spot.captured(1).toLatin1();
        const QByteArray spot_y = spot.captured(2).toLatin1();
        enter_hint(*main_window_, {spot_x.constData(), spot_y.constData(), option});
        const QString after = description_of_map(*main_window_);
        QVERIFY2(after.startsWith("6 hints recorded; the box has been searched. If one hint is "
                                  "wrong"),
                 qPrintable(after));
        QVERIFY(after.section("yellow area: ", 1).section(' ', 0, 0).toInt() <
                count_before.toInt());
        QVERIFY(shaded(*main_window_, kGratePixel, kYellow));
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::SearchWiderTest)
#include "search_wider_test.moc"
