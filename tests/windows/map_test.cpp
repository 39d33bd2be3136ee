// What the map itself offers: the game position under the pointer, the best spot for the next
// hint, taking back the last hint, Draw from the keyboard, copying the map, and what a screen
// reader hears. Expected positions and counts were worked out by hand or apart from this program.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QToolTip>

#include "window_driver.h"
#include "window_fixture.h"

namespace orvel {
namespace {

using testing::click;
using testing::description_of_map;
using testing::enter_hint;
using testing::hunt_caption_of;
using testing::kRoad;
using testing::map_of;
using testing::type_into;

// Pixels of projected points: (128, 128) near the centre, (69, 44) and (62, 48) in the upper
// quarter, (130, 110) just above the centre.
const QPoint kNearCentre(270, 270);
const QPointF kSpotAfterRoad(333.08, 170.72);
const QPointF kSpotBeforeLastHint(286.02, 349.43);
const QPoint kAt130And110(291, 254);
// The circles of the three hints, in pixels.
const QPointF kCircle1(270.33, 212.52);
const QPointF kCircle2(301.71, 285.68);
const QPointF kCircle3(291.25, 254.32);
// Bare map outside the diamond, clear of every control: the window's white corners.
const QPoint kBareCorner(535, 535);
const QPoint kOtherBareCorner(535, 5);

const QRgb kBestSpotRed = qRgb(0xFF, 0x00, 0x00);

// The last item of the map's menu, after a separator: an item without text.
const QString kKeepAbove = "&Keep above other windows";

// The last item of the list of hints to leave out.
const QString kByNumber = "Leave out hint &number\u2026";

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

using Items = QList<std::pair<QString, bool>>;

int red_pixels_near(QWidget& window, QPointF point) {
    return testing::pixels_near(testing::shown(window), point, 2, kBestSpotRed);
}

}  // namespace

class MapTest : public testing::MainWindowFixture {
    Q_OBJECT

    // The items of the map's menu opened at a point, chosen none; the window gets its
    // activation back after, as a desktop gives it.
    Items menu_items_at(QPoint at) {
        const Items items = testing::choose_from_context_menu(*map_of(*main_window_), at, "");
        testing::give_activation_back(*main_window_);
        return items;
    }

    QStringList submenu_items() {
        QStringList texts;
        for (const auto& [text, enabled] : testing::choose_from_context_menu(
                 *map_of(*main_window_), kNearCentre, "&Leave out a hint/")) {
            texts.append(text);
        }
        testing::give_activation_back(*main_window_);
        return texts;
    }

  private slots:
    void the_tooltip_names_the_position_under_the_pointer() {
        QCOMPARE(tooltip_at(*main_window_, kNearCentre), QString("( 128 , 128 )"));
        for (const QPoint outside : {kBareCorner, kOtherBareCorner, QPoint(540, 270)}) {
            QCOMPARE(main_window_->childAt(outside), map_of(*main_window_));
            QCOMPARE(tooltip_at(*main_window_, outside), QString());
        }
        const QWidget* draw = testing::control(*main_window_, "draw_button");
        QCOMPARE(tooltip_at(*main_window_, draw->geometry().center()), QString());

        for (const auto& hint : kRoad) {
            enter_hint(*main_window_, hint);
        }
        QCOMPARE(tooltip_at(*main_window_, QPoint(333, 170)),  // the pixel holding kSpotAfterRoad
                 QString("( 110 , 50 )\ninside the yellow area (9025 positions)\n"
                         "best spot for the next hint: ( 110 , 50 )"));
        QCOMPARE(tooltip_at(*main_window_, kAt130And110),
                 QString("hint 3 of 3 at ( 130 , 110 ): NE, contradicts hint 2\n( 130 , 110 )\n"
                         "outside the yellow area (9025 positions)\n"
                         "best spot for the next hint: ( 110 , 50 )"));
    }

    void the_tooltip_follows_the_pointer() {
        QCOMPARE(tooltip_at(*main_window_, kNearCentre), QString("( 128 , 128 )"));
        QTest::mouseMove(map_of(*main_window_), kAt130And110);
        QTRY_COMPARE(QToolTip::text(), QString("( 130 , 110 )"));  // no hint there yet
        QCOMPARE(main_window_->childAt(kBareCorner), map_of(*main_window_));
        QTest::mouseMove(map_of(*main_window_), kBareCorner);
        QTRY_VERIFY(!QToolTip::isVisible());
    }

    // The pixel that holds the red cross of (110, 50) names (110, 50), not a neighbour.
    void the_tooltip_names_the_tile_whose_point_the_pixel_holds() {
        for (const auto& hint : kRoad) {
            enter_hint(*main_window_, hint);
        }
        const QPoint cross_pixel(333, 170);  // (4996.18, 2560.75) twips
        QVERIFY(red_pixels_near(*main_window_, cross_pixel) > 0);
        QVERIFY(tooltip_at(*main_window_, cross_pixel).startsWith("( 110 , 50 )\n"));
    }

    // A tooltip that shows while the hints change tells what they say now.
    void a_shown_tooltip_is_renewed_on_every_change() {
        for (const auto& hint : kRoad) {
            enter_hint(*main_window_, hint);
        }
        QCOMPARE(testing::focused_name(), QString("draw_button"));
        QVERIFY(tooltip_at(*main_window_, kAt130And110).contains("9025 positions"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
                 QString("( 130 , 110 )\noutside the yellow area (30020 positions)\n"
                         "best spot for the next hint: ( 173 , 158 )"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::AltModifier);  // Reset
        QTRY_COMPARE(QToolTip::text(), QString("( 130 , 110 )"));
        type_into(*main_window_, "x_box", "100");
        type_into(*main_window_, "y_box", "100");
        QVERIFY(tooltip_at(*main_window_, kAt130And110) == "( 130 , 110 )");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // Draw
        QCOMPARE(QToolTip::text(), QString("( 130 , 110 )\noutside the box (11015 "
                                           "positions)\nbest spot for the next hint: ( 100 , "
                                           "56 )"));
    }

    // Enter draws and leaves the box with no typing of its own to undo, so the Undo key takes
    // back the hint; typing again gives the box its own Undo until the next Draw.
    void after_enter_draws_the_undo_key_takes_back_the_hint() {
        click(*main_window_, "ne_option");
        type_into(*main_window_, "x_box", "100");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "100");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), "120");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(main_window_->drawing().size(), size_t{6});
        auto* box = testing::control<QLineEdit>(*main_window_, "y_box");

        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString("120"));
        QCOMPARE(main_window_->drawing().size(), size_t{5});
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString("120"));
        QCOMPARE(main_window_->drawing().size(), size_t{0});

        QTest::keyClicks(box, "7");
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(box->text(), QString("120"));
    }

    // A box typed in since the last Draw keeps both keys once its own typing is all taken back:
    // one press too many must not undo the Reset or redo a hint behind the player's back. A
    // level box forgets its typing at Draw too.
    void a_box_typed_in_keeps_the_undo_keys_until_the_next_draw() {
        const auto key = [](Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, modifiers);
        };
        const Qt::KeyboardModifiers undo = Qt::ControlModifier;
        const Qt::KeyboardModifiers redo = Qt::ControlModifier | Qt::ShiftModifier;
        auto* box = testing::control<QLineEdit>(*main_window_, "y_box");
        enter_hint(*main_window_, kRoad[0]);
        click(*main_window_, "reset_button");  // Reset
        type_into(*main_window_, "y_box", "5");
        key(undo);
        QCOMPARE(box->text(), QString("100"));
        key(undo);
        QVERIFY(main_window_->drawing().empty());  // the Reset stands
        key(redo);
        QCOMPARE(box->text(), QString("5"));
        key(redo);
        QCOMPARE(box->text(), QString("5"));

        click(*main_window_, "ne_option");
        key(undo);  // the Reset
        key(undo);  // hint 1, which can now be redone
        QVERIFY(main_window_->drawing().empty());
        type_into(*main_window_, "y_box", "6");
        key(undo);
        key(redo);
        key(redo);
        QVERIFY(main_window_->drawing().empty());  // hint 1 not redone

        type_into(*main_window_, "sewer_level_box", "3");
        click(*main_window_, "draw_button");  // Draw (100, 6) NE
        QCOMPARE(main_window_->drawing().size(), size_t{5});
        click(*main_window_, "sewer_level_box");
        key(undo);
        QVERIFY(main_window_->drawing().empty());
        QCOMPARE(testing::control<QLineEdit>(*main_window_, "sewer_level_box")->text(),
                 QString("3"));
    }

    // The player comes from the game's window: the map tells what lies under the pointer
    // while another window is active.
    void tooltips_show_while_another_window_is_active() {
        QWidget game;
        game.resize(100, 100);
        game.show();
        game.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&game));
        QVERIFY(!main_window_->isActiveWindow());
        QTest::mouseMove(map_of(*main_window_), kNearCentre);
        QTRY_COMPARE(QToolTip::text(), QString("( 128 , 128 )"));
        QVERIFY(QToolTip::isVisible());
    }

    void the_best_spot_is_marked_after_draw_and_undo_and_goes_with_the_drawing() {
        for (const auto& hint : kRoad) {
            enter_hint(*main_window_, hint);
        }
        QVERIFY(red_pixels_near(*main_window_, kSpotAfterRoad) > 0);
        QCOMPARE(red_pixels_near(*main_window_, kSpotBeforeLastHint), 0);

        click(*main_window_, "nw_option");  // the keyboard focus away from the boxes
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(red_pixels_near(*main_window_, kSpotBeforeLastHint) > 0);
        QCOMPARE(red_pixels_near(*main_window_, kSpotAfterRoad), 0);

        main_window_->showMinimized();
        main_window_->showNormal();
        QVERIFY(QTest::qWaitForWindowActive(main_window_.get()));
        QCOMPARE(red_pixels_near(*main_window_, kSpotBeforeLastHint), 0);
        // Hint 3 again, NW now: the yellow area's cross moves to (57, 47).
        const QPointF spot_after_nw(280.79, 112.19);
        click(*main_window_, "draw_button");
        QVERIFY(red_pixels_near(*main_window_, spot_after_nw) > 0);
        click(*main_window_, "reset_button");
        QCOMPARE(red_pixels_near(*main_window_, spot_after_nw), 0);
    }

    // Ctrl+Z and Ctrl+Shift+Z take back and put back Draws; a text box with typing of its own
    // keeps them.
    void undo_and_redo_take_back_and_put_back_draws() {
        for (const auto& hint : kRoad) {
            enter_hint(*main_window_, hint);
        }
        const std::vector<DrawCommand> three = main_window_->drawing();
        type_into(*main_window_, "x_box", "7");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(testing::control<QLineEdit>(*main_window_, "x_box")->text(), QString("130"));
        QVERIFY(main_window_->drawing() == three);

        click(*main_window_, "nw_option");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(main_window_->drawing().size(), size_t{6});  // two circles and four edges
        QCOMPARE(menu_items_at(kNearCentre), (Items{{"&Undo hint 2", true},
                                                    {"&Redo hint 3", true},
                                                    {"&Leave out a hint", true},
                                                    {"Not in the yellow area: search &wider", true},
                                                    {"Co&py map", true},
                                                    {"S&mall window", true},
                                                    {"&Close-up", true},
                                                    {"&Tick the typed position", true},
                                                    {"", true},
                                                    {kKeepAbove, true}}));
        testing::give_activation_back(*main_window_);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(main_window_->drawing() == three);
        QVERIFY(red_pixels_near(*main_window_, kSpotAfterRoad) > 0);

        // The menu's items do the same.
        testing::choose_from_context_menu(*map_of(*main_window_), kNearCentre, "&Undo hint 3");
        testing::choose_from_context_menu(*map_of(*main_window_), kNearCentre, "&Undo hint 2");
        QCOMPARE(main_window_->drawing().size(), size_t{5});
        const std::vector<DrawCommand> one = main_window_->drawing();
        testing::choose_from_context_menu(*map_of(*main_window_), kNearCentre, "&Undo hint 1");
        QVERIFY(main_window_->drawing().empty());
        QCOMPARE(menu_items_at(kNearCentre), (Items{{"&Undo", false},
                                                    {"&Redo hint 1", true},
                                                    {"&Leave out a hint", false},
                                                    {"Not in the box: search &wider", false},
                                                    {"Co&py map", true},
                                                    {"S&mall window", true},
                                                    {"&Close-up", true},
                                                    {"&Tick the typed position", true},
                                                    {"", true},
                                                    {kKeepAbove, true}}));
        // A new Draw drops what could have been redone; the first hint again is new to the log.
        testing::give_activation_back(*main_window_);
        enter_hint(*main_window_, kRoad[0]);
        QVERIFY(main_window_->drawing() == one);
        QCOMPARE(menu_items_at(kNearCentre).at(1), (std::pair<QString, bool>{"&Redo", false}));
    }

    // Every item of the map's menu and of its list of hints has an access key of its own, on a
    // key every keyboard types, with 20 hints: over the overlapping circles of hints 18 to 20,
    // where the menu first offers to leave each of them out, and elsewhere. Hints 1 to 17 stand
    // apart along the top edge, hints 18 to 20 at (128, 128) and beside it, all drawn with no
    // direction. Run in each language the program speaks.
    void every_item_of_the_menu_has_an_access_key_of_its_own() {
        auto* x_box = testing::control<QLineEdit>(*main_window_, "x_box");
        auto* y_box = testing::control<QLineEdit>(*main_window_, "y_box");
        for (int i = 1; i <= 17; ++i) {
            x_box->setText(QString::number(i * 12));
            y_box->setText("0");
            testing::control<QPushButton>(*main_window_, "draw_button")->click();
        }
        for (const auto& [x, y] : {std::pair{"128", "128"}, {"129", "128"}, {"128", "129"}}) {
            x_box->setText(x);
            y_box->setText(y);
            testing::control<QPushButton>(*main_window_, "draw_button")->click();
        }
        // Over the three circles, their items and the ten of the menu elsewhere, the
        // separator among them.
        for (const auto& [at, items] : {std::pair{kNearCentre, 13}, {kBareCorner, 10}}) {
            qsizetype shown = 0;
            QStringList faults;
            QVERIFY(testing::look_at_context_menu(*map_of(*main_window_), at, [&](QMenu& menu) {
                shown = menu.actions().size();
                faults = testing::access_key_faults(menu);
            }));
            testing::give_activation_back(*main_window_);
            QCOMPARE(shown, items);
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        }
    }

    // Right-clicking a circle offers to leave that hint out first; every hint is in the list.
    // Without hint 2 the walk-through keeps 9,025 positions, without hints 2 and 3 11,015.
    void any_hint_can_be_left_out_and_brought_back() {
        for (const auto& hint : kRoad) {
            enter_hint(*main_window_, hint);
        }
        const std::vector<DrawCommand> three = main_window_->drawing();
        const Items items = testing::choose_from_context_menu(
            *map_of(*main_window_), kCircle2.toPoint(), "Leave out hint &2");
        QCOMPARE(items, (Items{{"Leave out hint &2", true},
                               {"&Undo hint 3", true},
                               {"&Redo", false},
                               {"&Leave out a hint", true},
                               {"Not in the yellow area: search &wider", true},
                               {"Co&py map", true},
                               {"S&mall window", true},
                               {"&Close-up", true},
                               {"&Tick the typed position", true},
                               {"", true},
                               {kKeepAbove, true}}));
        QCOMPARE(main_window_->drawing().size(), size_t{6});
        QVERIFY(description_of_map(*main_window_)
                    .startsWith("2 hints recorded; the box holds 9025 positions."));
        QCOMPARE(submenu_items(),
                 (QStringList{"&2: ( 130 , 110 ) NE", "&1: ( 100 , 100 ) NE", kByNumber}));

        testing::choose_from_context_menu(*map_of(*main_window_), kNearCentre,
                                          "&Leave out a hint/&2: ( 130 , 110 ) NE");
        QVERIFY(description_of_map(*main_window_)
                    .startsWith("1 hint recorded; the box holds 11015 positions."));
        QCOMPARE(menu_items_at(kNearCentre).front(),
                 (std::pair<QString, bool>{"&Undo leave out hint 2", true}));
        testing::choose_from_context_menu(*map_of(*main_window_), kNearCentre,
                                          "&Undo leave out hint 2");
        testing::choose_from_context_menu(*map_of(*main_window_), kNearCentre,
                                          "&Undo leave out hint 2");
        QVERIFY(main_window_->drawing() == three);
        testing::choose_from_context_menu(*map_of(*main_window_), kNearCentre,
                                          "&Redo leave out hint 2");
        QVERIFY(description_of_map(*main_window_).contains("9025 positions"));
    }

    // The list holds the latest 20 hints; any other is left out by its number, which the dialog
    // refuses until it names a recorded hint. Hints 1 to 25 stand at (1, 0) to (25, 0), drawn
    // with no direction, so that none contradicts another.
    void the_list_holds_the_latest_hints_and_any_hint_is_left_out_by_number() {
        auto* first = testing::control<QLineEdit>(*main_window_, "x_box");
        testing::control<QLineEdit>(*main_window_, "y_box")->setText("0");
        for (int i = 1; i <= 25; ++i) {
            first->setText(QString::number(i));
            testing::control<QPushButton>(*main_window_, "draw_button")->click();
        }
        // The latest ten take their last digits; the older ones find every digit taken.
        const QStringList numbers{"2&5", "2&4", "2&3", "2&2", "2&1", "2&0", "1&9",
                                  "1&8", "1&7", "1&6", "15",  "14",  "13",  "12",
                                  "11",  "10",  "9",   "8",   "7",   "6"};
        QStringList latest;
        for (const QString& number : numbers) {
            latest.append(
                QString("%1: ( %2 , 0 ) no direction").arg(number, QString(number).remove('&')));
        }
        QCOMPARE(submenu_items(), latest + QStringList{kByNumber});

        const testing::DialogAnswerer answerer({"1001", "x", "0", "3"});
        testing::choose_from_context_menu(*map_of(*main_window_), kNearCentre,
                                          "&Leave out a hint/" + kByNumber);
        // Each refused answer is selected: the next one typed replaces it.
        QCOMPARE(answerer.typed(), (QStringList{"1001", "x", "0", "3"}));
        QCOMPARE(answerer.refusals(),
                 (QStringList{"There is no hint 1001: hints 1 to 25 are recorded.",
                              "Type a hint's number: hints 1 to 25 are recorded.",
                              "There is no hint 0: hints 1 to 25 are recorded."}));
        QCOMPARE(answerer.title(), QString("Orvel Sewers"));
        QVERIFY(description_of_map(*main_window_).startsWith("24 hints recorded"));
        QCOMPARE(menu_items_at(kNearCentre).front(),
                 (std::pair<QString, bool>{"&Undo leave out hint 3", true}));

        const testing::DialogAnswerer canceller({QString()});
        testing::choose_from_context_menu(*map_of(*main_window_), kNearCentre,
                                          "&Leave out a hint/" + kByNumber);
        QVERIFY(description_of_map(*main_window_).startsWith("24 hints recorded"));
    }

    // Five contradictory hints and a Draw at the last place again, which moves the top and
    // bottom edges from 4571 and 4705 to 4680 and 4768 without a step of its own: undo takes
    // that back with the fifth hint, and redo brings back both.
    void redo_brings_back_what_undo_took_away() {
        const testing::Hint contradictory[] = {{"114", "174", "nw_option"},
                                               {"114", "182", "nw_option"},
                                               {"116", "184", "se_option"},
                                               {"116", "176", "ne_option"},
                                               {"108", "185", "sw_option"}};
        for (const auto& hint : contradictory) {
            enter_hint(*main_window_, hint);
        }
        QCOMPARE(std::get<Line>(main_window_->drawing()[5]),
                 (Line{2913, 4571, 3063, 4571}));  // top
        click(*main_window_, "draw_button");
        QCOMPARE(std::get<Line>(main_window_->drawing()[5]), (Line{2913, 4680, 3063, 4680}));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(main_window_->drawing().size(), size_t{8});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(std::get<Line>(main_window_->drawing()[5]), (Line{2913, 4680, 3063, 4680}));
        QCOMPARE(std::get<Line>(main_window_->drawing()[6]), (Line{2913, 4768, 3063, 4768}));
    }

    // Reset is a step too: undone, it brings back every hint, the region, the drawing and the
    // cross, with the edges where the last Draw left them.
    void reset_can_be_undone_and_redone() {
        for (const auto& hint : kRoad) {
            enter_hint(*main_window_, hint);
        }
        click(*main_window_,
              "draw_button");  // the same place again moves no edge here, and is no step
        const std::vector<DrawCommand> three = main_window_->drawing();
        const QString described = description_of_map(*main_window_);
        click(*main_window_, "reset_button");
        QVERIFY(main_window_->drawing().empty());
        QCOMPARE(description_of_map(*main_window_), QString("No hints recorded."));
        QCOMPARE(menu_items_at(kNearCentre).front(),
                 (std::pair<QString, bool>{"&Undo Reset", true}));
        testing::give_activation_back(*main_window_);

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(main_window_->drawing() == three);
        QCOMPARE(description_of_map(*main_window_), described);
        QVERIFY(red_pixels_near(*main_window_, kSpotAfterRoad) > 0);
        QCOMPARE(menu_items_at(kNearCentre).at(1), (std::pair<QString, bool>{"&Redo Reset", true}));
        testing::give_activation_back(*main_window_);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(main_window_->drawing().empty());
        QCOMPARE(red_pixels_near(*main_window_, kSpotAfterRoad), 0);
    }

    // Drawn with the wrong option, a hint is corrected by choosing the right one and drawing
    // again at the same place. NE at (100, 100) keeps 11,015 positions; as SW it leaves the box
    // SW draws from the start region, {-100, 3113, 10000, 4130}, not the square NE's edges and
    // SW's together would leave.
    void a_draw_with_another_direction_corrects_the_last_hint() {
        enter_hint(*main_window_, kRoad[0]);
        click(*main_window_, "sw_option");
        click(*main_window_, "draw_button");
        QCOMPARE(main_window_->drawing().size(), size_t{5});
        const QPoint circle = kCircle1.toPoint();
        QVERIFY(tooltip_at(*main_window_, circle).startsWith("hint 1 of 1 at ( 100 , 100 ): SW\n"));
        QCOMPARE(std::get<Line>(main_window_->drawing()[2]),
                 (Line{-100, 10000, 4130, 10000}));  // bottom
        QCOMPARE(menu_items_at(kNearCentre).front(),
                 (std::pair<QString, bool>{"&Undo direction of hint 1", true}));
        testing::give_activation_back(*main_window_);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(tooltip_at(*main_window_, circle).startsWith("hint 1 of 1 at ( 100 , 100 ): NE\n"));
        QVERIFY(description_of_map(*main_window_).contains("11015 positions"));
        click(*main_window_, "draw_button");  // SW is still chosen: the same correction again
        QVERIFY(tooltip_at(*main_window_, circle).startsWith("hint 1 of 1 at ( 100 , 100 ): SW\n"));
    }

    // The map comes last on the tab road, shows a focus frame, and opens its menu from the
    // keyboard: Shift+F10, or the Menu key, which desktops turn into a keyboard context menu.
    // The frame is a line around the diamond: beside the button that loses the focus, it changes
    // only pixels of the white corners within 8 pixels of the map's drawing, in each quarter of
    // the window, and far fewer than the corners hold.
    void the_map_takes_the_focus_last_and_opens_its_menu_from_the_keys() {
        enter_hint(*main_window_, kRoad[0]);
        QWidget* show = testing::control(*main_window_, "show_button");
        show->setFocus();
        const QImage unfocused = testing::shown(*main_window_);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(testing::focused_name(), QString("map"));
        const QImage focused = testing::shown(*main_window_);
        const QImage picture(":/assets/map.png");
        const auto near_the_drawing = [&picture](int x, int y) {
            return testing::pixels_near(picture, QPoint(x, y), 8, qRgb(0xFF, 0xFF, 0xFF)) < 17 * 17;
        };
        int changed = 0;
        int quarters[2][2] = {};
        for (int y = 0; y < focused.height(); ++y) {
            for (int x = 0; x < focused.width(); ++x) {
                // Show, which loses the focus, changes its own looks.
                if (focused.pixel(x, y) == unfocused.pixel(x, y) ||
                    show->geometry().adjusted(-2, -2, 2, 2).contains(x, y)) {
                    continue;
                }
                ++changed;
                ++quarters[y < 272 ? 0 : 1][x < 271 ? 0 : 1];
                QVERIFY2(picture.pixel(x, y) == qRgb(0xFF, 0xFF, 0xFF) && near_the_drawing(x, y),
                         qPrintable(QString("(%1, %2)").arg(x).arg(y)));
            }
        }
        QVERIFY2(changed < 2000, qPrintable(QString::number(changed)));
        for (const auto& row : quarters) {
            QVERIFY(row[0] > 50 && row[1] > 50);
        }

        const Items by_keys = testing::choose_from_menu(
            [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F10, Qt::ShiftModifier); },
            "&Undo hint 1");
        QVERIFY(!by_keys.isEmpty());  // a menu opened
        QCOMPARE(by_keys.front(), (std::pair<QString, bool>{"&Undo hint 1", true}));
        QVERIFY(main_window_->drawing().empty());
        testing::give_activation_back(*main_window_);
        QCOMPARE(testing::focused_name(), QString("map"));
        const Items by_menu_key = testing::choose_from_menu(
            [&] {
                QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, QPoint(20, 20),
                                           map_of(*main_window_)->mapToGlobal(QPoint(20, 20)));
                QApplication::sendEvent(map_of(*main_window_), &menu_key);
            },
            "&Redo hint 1");
        QVERIFY(!by_menu_key.isEmpty());
        QCOMPARE(by_menu_key.front(), (std::pair<QString, bool>{"&Undo", false}));
        QCOMPARE(main_window_->drawing().size(), size_t{5});
        testing::give_activation_back(*main_window_);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(testing::focused_name(), QString("ne_option"));  // the chosen one of the options
    }

    void return_in_a_coordinate_box_draws_and_selects_the_box() {
        click(*main_window_, "ne_option");
        type_into(*main_window_, "x_box", "100");
        type_into(*main_window_, "y_box", "100");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(main_window_->drawing().size(), size_t{5});
        QCOMPARE(testing::focused_name(), QString("y_box"));
        QCOMPARE(testing::control<QLineEdit>(*main_window_, "y_box")->selectedText(),
                 QString("100"));

        type_into(*main_window_, "x_box", "300");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);  // the keypad's Enter
        QCOMPARE(testing::control<QLineEdit>(*main_window_, "x_box")->text(), QString("255"));
        QCOMPARE(main_window_->drawing().size(), size_t{6});

        testing::control<QLineEdit>(*main_window_, "y_box")->clear();
        const testing::MessageSeen seen = testing::message_from(
            [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); });
        QCOMPARE(seen.text, QString("Coordinates must be between 0 and 255"));
        QVERIFY(main_window_->drawing().empty());
        QCOMPARE(main_window_->focusWidget()->objectName(), QString("x_box"));
        QCOMPARE(testing::control<QLineEdit>(*main_window_, "x_box")->selectedText(),
                 QString("255"));
    }

    void copy_map_puts_the_drawn_map_on_the_clipboard() {
        enter_hint(*main_window_, kRoad[0]);
        QGuiApplication::clipboard()->clear();
        testing::choose_from_context_menu(*map_of(*main_window_), kNearCentre, "Co&py map");
        const QImage copied = QGuiApplication::clipboard()->image();
        QCOMPARE(copied.size(), QSize(543, 543));
        // The circle at (100, 100): X = 4055, Y = 4050 - 15.67627 * 55 twips, about (270, 213).
        QVERIFY(testing::green_pixels_near(copied, QPointF(270.33, 212.52), 5) > 0);
        // No controls: where Draw sits on the window, the copy shows the map's white corner.
        const QPoint draw = testing::control(*main_window_, "draw_button")->geometry().center();
        QVERIFY(main_window_->grab().toImage().pixel(draw) != qRgb(0xFF, 0xFF, 0xFF));
        QCOMPARE(copied.pixel(draw), qRgb(0xFF, 0xFF, 0xFF));
    }

    void a_screen_reader_hears_what_the_map_holds() {
        QCOMPARE(
            QAccessible::queryAccessibleInterface(map_of(*main_window_))->text(QAccessible::Name),
            QString("Sewer map"));
        QCOMPARE(description_of_map(*main_window_), QString("No hints recorded."));
        for (const auto& hint : kRoad) {
            enter_hint(*main_window_, hint);
        }
        QCOMPARE(description_of_map(*main_window_),
                 QString("3 hints recorded; no position fits every hint. If one hint is wrong, "
                         "the grate is in the yellow area: 9025 positions. Stand near "
                         "( 110 , 50 ) for the next hint. Contradicting hints: 1 and 2, 2 and 3. "
                         "Hint 2 contradicts 2 others: it is most likely the wrong one."));
        click(*main_window_, "nw_option");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(description_of_map(*main_window_),
                 QString("2 hints recorded; no position fits every hint. If one hint is wrong, "
                         "the grate is in the yellow area: 30020 positions. Stand near "
                         "( 173 , 158 ) for the next hint. Hints 1 and 2 contradict each other."));
        click(*main_window_, "reset_button");
        QCOMPARE(description_of_map(*main_window_), QString("No hints recorded."));
    }

    // Hint 2, SW at (150, 120), keeps x + y >= 266; hint 1, NE at (100, 100), keeps
    // x + y <= 204, and hint 3, NE at (130, 110), x + y <= 244. Hint 2 contradicts both, the
    // others one each: hint 2 stands apart, its circle filled, where the others are rings of
    // radius 3.3 pixels with nothing orange within a pixel of their middle.
    void contradicting_hints_are_drawn_orange_and_named() {
        for (const auto& hint : kRoad) {
            enter_hint(*main_window_, hint);
        }
        const auto orange_near = [&](QPointF at, int reach) {
            return testing::pixels_near(testing::shown(*main_window_), at, reach,
                                        testing::kContradictionOrange);
        };
        for (const QPointF circle : {kCircle1, kCircle2, kCircle3}) {
            QVERIFY(orange_near(circle, 5) > 0);
        }
        QCOMPARE(orange_near(kCircle1, 1), 0);
        QCOMPARE(orange_near(kCircle3, 1), 0);
        QCOMPARE(orange_near(kCircle2, 1), 9);
        QVERIFY(description_of_map(*main_window_)
                    .endsWith(" Contradicting hints: 1 and 2, 2 and 3. Hint 2 contradicts 2 "
                              "others: it is most "
                              "likely the wrong one."));
        QVERIFY(tooltip_at(*main_window_, kCircle2.toPoint())
                    .startsWith("hint 2 of 3 at ( 150 , 120 ): SW, contradicts hints 1 and 3\n"
                                "Hint 2 contradicts 2 others: it is most likely the wrong one.\n"
                                "( "));
        QVERIFY(tooltip_at(*main_window_, kCircle1.toPoint())
                    .startsWith("hint 1 of 3 at ( 100 , 100 ): NE, contradicts hint 2\n( "));
        QCOMPARE(submenu_items(),
                 (QStringList{"&2: ( 150 , 120 ) SW, likely wrong", "&3: ( 130 , 110 ) NE",
                              "&1: ( 100 , 100 ) NE", kByNumber}));

        // Without hint 2 nothing contradicts: the circles are green again.
        testing::choose_from_context_menu(*map_of(*main_window_), kCircle2.toPoint(),
                                          "Leave out hint &2");
        for (const QPointF circle : {kCircle1, kCircle3}) {
            QCOMPARE(orange_near(circle, 5), 0);
            QVERIFY(testing::green_pixels_near(testing::shown(*main_window_), circle, 5) > 0);
        }
        QVERIFY(!description_of_map(*main_window_).contains("contradict"));
    }

    // Hints 1 and 3 at one place, hint 2 at another 133 twips away, beyond the pointer's reach
    // of 80: (132, 58) lies at (5215.8, 3031.0) twips, in pixel (347, 202). The tooltip and the
    // menu name both hints there, and hint 1 can be left out from its circle.
    void every_hint_under_the_pointer_is_named_and_offered() {
        const testing::Hint same_place[] = {
            {"132", "58", "sw_option"}, {"132", "64", "ne_option"}, {"132", "58", "ne_option"}};
        for (const auto& hint : same_place) {
            enter_hint(*main_window_, hint);
        }
        const QPoint at(347, 202);
        QVERIFY(
            tooltip_at(*main_window_, at).startsWith("hints 1 and 3 at ( 132 , 58 ): SW, NE\n"));
        const Items items =
            testing::choose_from_context_menu(*map_of(*main_window_), at, "Leave out hint &1");
        QCOMPARE(items.mid(0, 2),
                 (Items{{"Leave out hint &3", true}, {"Leave out hint &1", true}}));
        QCOMPARE(submenu_items(),
                 (QStringList{"&2: ( 132 , 58 ) NE", "&1: ( 132 , 64 ) NE", kByNumber}));
        QVERIFY(tooltip_at(*main_window_, at).startsWith("hint 2 of 2 at ( 132 , 58 ): NE\n"));
    }

    // The pointer names a hint within its circle's radius and two pixels: (128, 128), drawn
    // with no direction, is at (4055, 4065.68) twips; 5 pixels to the right of its pixel is
    // 77.8 twips away, 6 pixels 92.7.
    void the_tooltip_names_the_hint_whose_circle_is_under_the_pointer() {
        type_into(*main_window_, "x_box", "128");
        type_into(*main_window_, "y_box", "128");
        click(*main_window_, "draw_button");  // no option chosen
        QVERIFY(tooltip_at(*main_window_, QPoint(270, 271))
                    .startsWith("hint 1 of 1 at ( 128 , 128 ): no direction\n( 128 , 128 )"));
        QVERIFY(tooltip_at(*main_window_, QPoint(275, 271)).startsWith("hint 1 of 1"));
        QVERIFY(!tooltip_at(*main_window_, QPoint(276, 271)).startsWith("hint"));
    }
};

}  // namespace orvel

ORVEL_WINDOW_TEST_MAIN(orvel::MapTest)
#include "map_test.moc"
