// What the map itself offers: the game position under the pointer, the best spot for the next
// hint, taking back the last hint, Draw from the keyboard, copying the map, and what a screen
// reader hears. Expected positions and counts were worked out by hand or apart from this program.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include "window_driver.h"
#include "window_fixture.h"

namespace orvel {
namespace {

using testing::click;
using testing::enter_hint;
using testing::type_into;

// NE at (100, 100), SW at (150, 120), NE at (130, 110): the region keeps 1715 positions and the
// best spot is (70, 45); without the last hint it keeps 3705 and the best spot is (62, 47).
const testing::Hint kRoad[] = {
    {"100", "100", "Option1"}, {"150", "120", "Option4"}, {"130", "110", "Option1"}};

// Pixels of projected points: (128, 128) near the centre, (70, 45) and (62, 47) in the upper
// quarter, (130, 110) just above the centre.
const QPoint kNearCentre(270, 270);
const QPointF kSpotAfterRoad(296.48, 123.69);
const QPointF kSpotBeforeLastHint(286.02, 117.42);
const QPoint kAt130And110(291, 254);
// Bare map outside the diamond, clear of every control: the window's white corners.
const QPoint kBareCorner(535, 535);
const QPoint kOtherBareCorner(535, 5);

const QRgb kBestSpotRed = qRgb(0xFF, 0x00, 0x00);

QWidget* map_of(const QWidget& window) {
    return testing::control(window, "map");
}

// What a tooltip shows when the pointer rests on a point of the window: the text, or a null
// text when none shows.
QString tooltip_at(QWidget& window, QPoint at) {
    QToolTip::hideText();  // fades out: wait until it is gone
    if (!QTest::qWaitFor([] { return !QToolTip::isVisible(); })) {
        return "the last tooltip never went";
    }
    QWidget* under = window.childAt(at);
    QHelpEvent help(QEvent::ToolTip, under->mapFrom(&window, at), window.mapToGlobal(at));
    QApplication::sendEvent(under, &help);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QString description_of_map(const QWidget& window) {
    return QAccessible::queryAccessibleInterface(map_of(window))->text(QAccessible::Description);
}

int red_pixels_near(QWidget& window, QPointF point) {
    return testing::pixels_near(testing::shown(window), point, 2, kBestSpotRed);
}

}  // namespace

class MapTest : public testing::MainWindowFixture {
    Q_OBJECT

  private slots:
    void the_tooltip_names_the_position_under_the_pointer() {
        QCOMPARE(tooltip_at(*form_, kNearCentre), QString("( 128 , 128 )"));
        for (const QPoint outside : {kBareCorner, kOtherBareCorner, QPoint(540, 270)}) {
            QCOMPARE(form_->childAt(outside), map_of(*form_));
            QCOMPARE(tooltip_at(*form_, outside), QString());
        }
        const QWidget* draw = testing::control(*form_, "Button");
        QCOMPARE(tooltip_at(*form_, draw->geometry().center()), QString());

        for (const auto& hint : kRoad) {
            enter_hint(*form_, hint);
        }
        QCOMPARE(tooltip_at(*form_, kSpotAfterRoad.toPoint()),
                 QString("( 70 , 45 )\ninside the search region (1715 positions)\n"
                         "best spot for the next hint: ( 70 , 45 )"));
        QCOMPARE(tooltip_at(*form_, kAt130And110),
                 QString("( 130 , 110 )\noutside the search region (1715 positions)\n"
                         "best spot for the next hint: ( 70 , 45 )"));
    }

    void the_tooltip_follows_the_pointer() {
        QCOMPARE(tooltip_at(*form_, kNearCentre), QString("( 128 , 128 )"));
        QTest::mouseMove(map_of(*form_), kAt130And110);
        QTRY_COMPARE(QToolTip::text(), QString("( 130 , 110 )"));
        QCOMPARE(form_->childAt(kBareCorner), map_of(*form_));
        QTest::mouseMove(map_of(*form_), kBareCorner);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // The pixel that holds the red cross of (70, 45) names (70, 45), not a neighbour.
    void the_tooltip_names_the_tile_whose_point_the_pixel_holds() {
        for (const auto& hint : kRoad) {
            enter_hint(*form_, hint);
        }
        const QPoint cross_pixel(296, 123);  // (4447.39, 1855.43) twips
        QVERIFY(red_pixels_near(*form_, cross_pixel) > 0);
        QVERIFY(tooltip_at(*form_, cross_pixel).startsWith("( 70 , 45 )\n"));
    }

    // A tooltip that shows while the hints change tells what they say now.
    void a_shown_tooltip_is_renewed_on_every_change() {
        for (const auto& hint : kRoad) {
            enter_hint(*form_, hint);
        }
        QCOMPARE(testing::focused_name(), QString("Button"));
        QVERIFY(tooltip_at(*form_, kAt130And110).contains("1715 positions"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
                 QString("( 130 , 110 )\noutside the search region (3705 positions)\n"
                         "best spot for the next hint: ( 62 , 47 )"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);  // Reset
        QTRY_COMPARE(QToolTip::text(), QString("( 130 , 110 )"));
        type_into(*form_, "txtX", "100");
        type_into(*form_, "txtY", "100");
        QVERIFY(tooltip_at(*form_, kAt130And110) == "( 130 , 110 )");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Draw
        QCOMPARE(QToolTip::text(), QString("( 130 , 110 )\noutside the search region (11015 "
                                           "positions)\nbest spot for the next hint: ( 100 , "
                                           "35 )"));
    }

    // Enter draws and leaves the box with no typing of its own to undo, so the Undo key takes
    // back the hint; typing again gives the box its own Undo until the next Draw.
    void after_enter_draws_the_undo_key_takes_back_the_hint() {
        click(*form_, "Option1");
        type_into(*form_, "txtX", "100");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "100");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "120");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form_->drawing().size(), size_t{6});
        auto* box = testing::control<QLineEdit>(*form_, "txtY");

        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString("120"));
        QCOMPARE(form_->drawing().size(), size_t{5});
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString("120"));
        QCOMPARE(form_->drawing().size(), size_t{4});

        QTest::keyClicks(box, "7");
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString("120"));
    }

    // The player comes from the game's window: the map tells what lies under the pointer
    // while another window is active.
    void tooltips_show_while_another_window_is_active() {
        QWidget game;
        game.resize(100, 100);
        game.show();
        game.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game));
        QVERIFY(!form_->isActiveWindow());
        QTest::mouseMove(map_of(*form_), kNearCentre);
        QTRY_COMPARE(QToolTip::text(), QString("( 128 , 128 )"));
        QVERIFY(QToolTip::isVisible());
    }

    void the_best_spot_is_marked_after_draw_and_undo_and_goes_with_the_drawing() {
        for (const auto& hint : kRoad) {
            enter_hint(*form_, hint);
        }
        QVERIFY(red_pixels_near(*form_, kSpotAfterRoad) > 0);
        QCOMPARE(red_pixels_near(*form_, kSpotBeforeLastHint), 0);

        click(*form_, "Option2");  // the keyboard focus away from the boxes
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(red_pixels_near(*form_, kSpotBeforeLastHint) > 0);
        QCOMPARE(red_pixels_near(*form_, kSpotAfterRoad), 0);

        form_->showMinimized();
        form_->showNormal();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QCOMPARE(red_pixels_near(*form_, kSpotBeforeLastHint), 0);
        click(*form_, "Button");
        QVERIFY(red_pixels_near(*form_, kSpotBeforeLastHint) > 0);
        click(*form_, "Command5");
        QCOMPARE(red_pixels_near(*form_, kSpotBeforeLastHint), 0);
    }

    void undo_takes_back_the_last_hint_from_the_keys_or_the_menu() {
        for (const auto& hint : kRoad) {
            enter_hint(*form_, hint);
        }
        const std::vector<DrawCommand> three = form_->drawing();
        // In a text box the Undo key undoes the typing, not a hint.
        type_into(*form_, "txtX", "7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(testing::control<QLineEdit>(*form_, "txtX")->text(), QString("130"));
        QVERIFY(form_->drawing() == three);

        click(*form_, "Option2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form_->drawing().size(), size_t{6});  // two circles and four edges
        const auto items =
            testing::choose_from_context_menu(*map_of(*form_), kNearCentre, "Undo last hint");
        QCOMPARE(items,
                 (QList<std::pair<QString, bool>>{{"Undo last hint", true}, {"Copy map", true}}));
        QCOMPARE(form_->drawing().size(), size_t{5});
        const std::vector<DrawCommand> one = form_->drawing();

        // The menu took the window's activation; a desktop gives it back.
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(form_->drawing().size(), size_t{4});  // only the start region's edges
        const auto empty_menu =
            testing::choose_from_context_menu(*map_of(*form_), kNearCentre, "Undo last hint");
        QCOMPARE(empty_menu.front(), (std::pair<QString, bool>{"Undo last hint", false}));
        QCOMPARE(form_->drawing().size(), size_t{4});
        // After the undo, the first hint again at the same place is new to the log.
        enter_hint(*form_, kRoad[0]);
        QVERIFY(form_->drawing() == one);
    }

    void return_in_a_coordinate_box_draws_and_selects_the_box() {
        click(*form_, "Option1");
        type_into(*form_, "txtX", "100");
        type_into(*form_, "txtY", "100");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(form_->drawing().size(), size_t{5});
        QCOMPARE(testing::focused_name(), QString("txtY"));
        QCOMPARE(testing::control<QLineEdit>(*form_, "txtY")->selectedText(), QString("100"));

        type_into(*form_, "txtX", "300");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);  // the keypad's Enter
        QCOMPARE(testing::control<QLineEdit>(*form_, "txtX")->text(), QString("255"));
        QCOMPARE(form_->drawing().size(), size_t{6});

        testing::control<QLineEdit>(*form_, "txtY")->clear();
        const testing::MessageSeen seen = testing::message_from(
            [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        QCOMPARE(seen.text, QString("Coordinates must be between 0 and 255"));
        QVERIFY(form_->drawing().empty());
        QCOMPARE(form_->focusWidget()->objectName(), QString("txtX"));
        QCOMPARE(testing::control<QLineEdit>(*form_, "txtX")->selectedText(), QString("255"));
    }

    void copy_map_puts_the_drawn_map_on_the_clipboard() {
        enter_hint(*form_, kRoad[0]);
        QGuiApplication::clipboard()->clear();
        testing::choose_from_context_menu(*map_of(*form_), kNearCentre, "Copy map");
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(543, 543));
        // The circle at (100, 100): X = 4055, Y = 4050 - 15.67627 * 55 twips, about (270, 213).
        QVERIFY(testing::green_pixels_near(copied, QPointF(270.33, 212.52), 5) > 0);
        // No controls: where Draw sits on the window, the copy shows the map's white corner.
        const QPoint draw = testing::control(*form_, "Button")->geometry().center();
        QVERIFY(form_->grab().toImage().pixel(draw) != qRgb(0xFF, 0xFF, 0xFF));
        QCOMPARE(copied.pixel(draw), qRgb(0xFF, 0xFF, 0xFF));
    }

    void a_screen_reader_hears_what_the_map_holds() {
        QCOMPARE(QAccessible::queryAccessibleInterface(map_of(*form_))->text(QAccessible::Name),
                 QString("Sewer map"));
        QCOMPARE(description_of_map(*form_), QString("No hints recorded."));
        for (const auto& hint : kRoad) {
            enter_hint(*form_, hint);
        }
        QCOMPARE(description_of_map(*form_),
                 QString("3 hints recorded; the search region holds 1715 positions. Stand near "
                         "( 70 , 45 ) for the next hint."));
        click(*form_, "Option2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(description_of_map(*form_),
                 QString("2 hints recorded; the search region holds 3705 positions. Stand near "
                         "( 62 , 47 ) for the next hint."));
        click(*form_, "Command5");
        QCOMPARE(description_of_map(*form_), QString("No hints recorded."));
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::MapTest)
#include "map_test.moc"
