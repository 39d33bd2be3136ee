// The main window driven through its controls: the road of a hint, the refusals, Reset, the
// lookups, the keyboard, the full log and the ways the program ends.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <memory>
#include <vector>

#include "locator/map_texts.h"
#include "locator/observation_log.h"
#include "lookups/lookups.h"
#include "window_driver.h"
#include "window_fixture.h"
#include "windows/main_window.h"
#include "windows/toolkit.h"

namespace orvel {
namespace {

using testing::click;
using testing::control;
using testing::enter_hint;
using testing::focused_name;
using testing::Hint;
using testing::hunt_caption_of;
using testing::message_from;
using testing::press;
using testing::type_into;

// The point of a command that shows on the map: a circle's centre or a line's middle, in
// pixels.
QPointF shown_at(const DrawCommand& command) {
    // std::get_if returns null unless the command holds a Circle. Any other command is read as a
    // Line, and std::get throws std::bad_variant_access if it holds anything else.
    if (const auto* circle = std::get_if<Circle>(&command)) {
        return QPointF(toolkit::pixels(circle->X), toolkit::pixels(circle->Y));
    }
    const auto& line = std::get<Line>(command);
    // The ends are added in twips before converting and halved after. For the road's top edge,
    // (4294, -100) to (4601, -100), this gives the pixels of (8895, -200) over two.
    return QPointF(toolkit::pixels(line.x1 + line.x2), toolkit::pixels(line.y1 + line.y2)) / 2;
}

// How many of the commands have green pixels, or the orange of contradicting hints, around
// their point, among those whose point lies on the window.
int commands_seen_drawn(QWidget& window, const std::vector<DrawCommand>& commands) {
    // One snapshot of the window serves every command in the list.
    const QImage image = testing::shown(window);
    int seen = 0;
    for (const DrawCommand& command : commands) {
        const QPointF at = shown_at(command);
        // A command counts once if green, or the orange of contradicting hints, lies within 5
        // pixels of its point. Because of ||, the orange search runs only when no green is found.
        seen += testing::green_pixels_near(image, at, 5) > 0 ||
                        testing::pixels_near(image, at, 5, testing::kContradictionOrange) > 0
                    ? 1
                    : 0;
    }
    return seen;
}

// Keeps the circles in drawing order and drops the lines, so a test can check where a hint was
// placed whatever region edges were drawn.
std::vector<Circle> circles_of(const std::vector<DrawCommand>& drawing) {
    std::vector<Circle> circles;
    for (const DrawCommand& command : drawing) {
        if (const auto* circle = std::get_if<Circle>(&command)) {
            circles.push_back(*circle);
        }
    }
    return circles;
}

// Within the precision of a circle's single-precision centre.
bool centred_at(const Circle& circle, QPointF twips) {
    // The tolerance is 0.01 twips on each axis.
    return std::abs(circle.X - twips.x()) < 0.01 && std::abs(circle.Y - twips.y()) < 0.01;
}

int commands_on_window(const QWidget& window, const std::vector<DrawCommand>& commands) {
    // The point is rounded by toPoint() and tested against the window's own rect. The count gives
    // the expected result of commands_seen_drawn for the same list.
    return static_cast<int>(std::ranges::count_if(commands, [&window](const DrawCommand& c) {
        return window.rect().contains(shown_at(c).toPoint());
    }));
}

using testing::kRoad;

// Worked out by hand: (100, 100) is X = 4055, Y = 4050 - 15.67627 * 55; (150, 120) is
// X = 4055 + 15.68627 * 30, Y = 4050 + 15.67627 * 15; (130, 110) is X = 4055 + 15.68627 * 20,
// Y = 4050 - 15.67627 * 15. The edges are those of the three hints' cuts.
std::vector<DrawCommand> road_overlay() {
    // The circles come in the order the road's hints are entered. The list is compared with == as
    // a whole, so their order matters as much as their values.
    std::vector<DrawCommand> overlay = {Circle{4055.0F, 3187.80515F, 50},
                                        Circle{4525.5881F, 4285.14405F, 50},
                                        Circle{4368.7254F, 3814.85595F, 50}};
    // The four lines below form a rectangle. The top edge's middle has Y = -100 twips, above the
    // window, so only three edges can be seen.
    const int32_t left = 4294, up = -100, down = 3263, right = 4601;
    overlay.emplace_back(Line{left, up, right, up});
    overlay.emplace_back(Line{left, down, right, down});
    overlay.emplace_back(Line{left, up, left, down});
    overlay.emplace_back(Line{right, up, right, down});
    return overlay;
}

}  // namespace

class MainWindowTest : public testing::MainWindowFixture {
    Q_OBJECT

  private slots:
    void the_road_of_hints_draws_circles_and_region_edges() {
        const std::vector<DrawCommand> expected = road_overlay();
        // Before any hint, neither green nor orange lies near any of these points.
        QCOMPARE(commands_seen_drawn(*main_window_, expected), 0);

        for (const Hint& hint : kRoad) {
            enter_hint(*main_window_, hint);
        }
        QVERIFY(main_window_->drawing() == expected);
        QCOMPARE(commands_seen_drawn(*main_window_, expected),
                 commands_on_window(*main_window_, expected));
        // Six points lie on the window: the three circles, plus the left, right and bottom edges.
        // The top edge lies at Y = -100.
        QCOMPARE(commands_on_window(*main_window_, expected),
                 6);  // every circle, three of the edges
    }

    // Leaving x_box for another control checks its text. Integers are clamped: -3 becomes 0 and
    // 300 becomes 255. Letters, an empty box and 123456 (beyond 16 bits) show 0, while a fraction
    // or a padded number stays as typed.
    void a_box_left_for_another_control_is_validated_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("next_control");
        QTest::addColumn<QString>("shown");
        struct Row {
            const char* name;
            const char* typed;
            const char* next_control;
            const char* shown;
        };
        const Row rows[] = {
            {"negative", "-3", "y_box", "0"},
            {"too large, left for a button off the tab road", "300", "reset_button", "255"},
            {"letters, left for an option", "abc", "se_option", "0"},
            {"beyond 16 bits", "123456", "sewer_level_box", "0"},
            {"left empty", "", "y_box", "0"},
            {"a fraction stays as typed", "7.5", "y_box", "7.5"},
            {"blanks stay as typed", " 12 ", "y_box", " 12 "},
        };
        for (const Row& row : rows) {
            QTest::newRow(row.name)
                << QString(row.typed) << QString(row.next_control) << QString(row.shown);
        }
    }
    void a_box_left_for_another_control_is_validated() {
        QFETCH(QString, typed);
        QFETCH(QString, next_control);
        QFETCH(QString, shown);
        type_into(*main_window_, "x_box", typed);
        // control() takes a const char*. toLatin1() turns the row's QString into one, and the
        // object names used here are plain ASCII.
        click(*main_window_, next_control.toLatin1().constData());
        // The focus must reach the next control: checking the box never keeps the focus in it.
        QCOMPARE(focused_name(), next_control);
        QCOMPARE(control<QLineEdit>(*main_window_, "x_box")->text(), shown);
    }

    // Here "300" stays unclamped. Losing the focus to another window does not check the box,
    // unlike moving to another control in the same window.
    void a_box_keeps_its_text_when_another_window_takes_the_focus() {
        type_into(*main_window_, "y_box", "300");
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(control<QLineEdit>(*main_window_, "y_box")->text(), QString("300"));
    }

    void draw_without_two_readable_boxes_is_refused_and_clears_the_overlay_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        // The second row leaves x_box readable but y_box empty.
        QTest::newRow("both empty") << QString() << QString();
        QTest::newRow("second never touched") << QString("12") << QString();
    }
    void draw_without_two_readable_boxes_is_refused_and_clears_the_overlay() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        enter_hint(*main_window_, kRoad[0]);
        const std::vector<DrawCommand> drawn = main_window_->drawing();
        // The first hint alone draws five commands.
        QCOMPARE(drawn.size(), size_t{5});

        // Texts as assistive software can leave them, without the focus passing through.
        control<QLineEdit>(*main_window_, "x_box")->setText(first);
        control<QLineEdit>(*main_window_, "y_box")->setText(second);
        // message_from runs the click and returns the message box it saw: its text, its title and
        // its number of buttons.
        const testing::MessageSeen seen =
            message_from([&] { click(*main_window_, "draw_button"); });
        QCOMPARE(seen.text, QString("Coordinates must be between 0 and 255"));
        QCOMPARE(seen.title, QString("Orvel Sewers"));
        QCOMPARE(seen.buttons, 1);
        // A refused Draw also clears the overlay that was there, from both the command list and
        // the screen.
        QVERIFY(main_window_->drawing().empty());
        QCOMPARE(commands_seen_drawn(*main_window_, drawn), 0);
    }

    // Assistive software sets a box's text and presses Draw without moving the focus; a drop
    // would put text in a box the same way. Draw records the positions the boxes' rule allows.
    void text_that_skipped_the_focus_is_validated_at_draw_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QString>("first_shown");
        QTest::addColumn<QString>("second_shown");
        // The expected circle centre, in twips, of the one hint recorded.
        QTest::addColumn<QPointF>("circle");
        // Circles worked out by hand: (255, 7) is X = 4055 + 15.68627 * 248, Y = 4050 +
        // 15.67627 * 7; "11.5" reads as 12, and (0, 12) is X = 4055 - 15.68627 * 12, Y = 4050 -
        // 15.67627 * 243; (0, 0) is X = 4055, Y = 4050 - 15.67627 * 255.
        struct Row {
            const char* name;
            const char* first;
            const char* second;
            const char* first_shown;
            const char* second_shown;
            QPointF circle;
        };
        // Boxes are shown clamped, "300" as 255, or set to 0, for "abc" and "999999". A fraction
        // keeps its text, yet the circle is placed as for 12.
        const Row rows[] = {
            {"too large", "300", "7", "255", "7", {7945.19496, 4159.73389}},
            {"negative and a fraction", "-3", "11.5", "0", "11.5", {3866.76476, 240.66639}},
            {"letters and beyond 16 bits", "abc", "999999", "0", "0", {4055, 52.55115}},
        };
        for (const Row& row : rows) {
            QTest::newRow(row.name)
                << QString(row.first) << QString(row.second) << QString(row.first_shown)
                << QString(row.second_shown) << row.circle;
        }
    }
    void text_that_skipped_the_focus_is_validated_at_draw() {
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QString, first_shown);
        QFETCH(QString, second_shown);
        QFETCH(QPointF, circle);
        click(*main_window_, "ne_option");
        // Draw is pressed through the accessibility action interface, as assistive software does.
        // No mouse click takes place and the focus does not move.
        QAccessibleInterface* draw =
            QAccessible::queryAccessibleInterface(control(*main_window_, "draw_button"));
        // Setting the accessible Value changes each box's text without giving it the focus.
        for (const auto& [box, text] : {std::pair{"x_box", first}, std::pair{"y_box", second}}) {
            QAccessible::queryAccessibleInterface(control(*main_window_, box))
                ->setText(QAccessible::Value, text);
        }
        // The focus still on ne_option shows that neither box ever had it. Any check seen at Draw
        // must therefore come from Draw itself.
        QCOMPARE(focused_name(), QString("ne_option"));
        // The answerer deals with any message box that appears, so the test does not block, and
        // records what it saw.
        const testing::MessageAnswerer answerer;
        draw->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

        // QTRY_VERIFY polls until a circle is drawn or a message appears. The line after it then
        // requires that no message appeared.
        QTRY_VERIFY(!main_window_->drawing().empty() || !answerer.seen().empty());
        QVERIFY(answerer.seen().empty());
        QCOMPARE(control<QLineEdit>(*main_window_, "x_box")->text(), first_shown);
        QCOMPARE(control<QLineEdit>(*main_window_, "y_box")->text(), second_shown);
        const std::vector<Circle> circles = circles_of(main_window_->drawing());
        // Exactly one circle: the one hint this row entered.
        QCOMPARE(circles.size(), size_t{1});
        QVERIFY(centred_at(circles[0], circle));
    }

    void a_text_dropped_on_a_box_is_refused() {
        QMimeData dragged;
        dragged.setText("300");
        for (const char* name : {"x_box", "y_box", "sewer_level_box", "character_level_box"}) {
            auto* box = control<QLineEdit>(*main_window_, name);
            // A DragEnter and then a Drop are sent directly to the box, as a real drag would
            // deliver them. The box must still be empty afterwards.
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton,
                                  Qt::NoModifier);
            QApplication::sendEvent(box, &enter);
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &dragged, Qt::LeftButton,
                            Qt::NoModifier);
            QApplication::sendEvent(box, &drop);
            QVERIFY2(box->text().isEmpty(), name);
        }
    }

    // QLineEdit's default maxLength is 32767. The 40001-character paste must still arrive whole,
    // and it keeps all its characters after Draw.
    void a_paste_longer_than_qts_default_limit_is_kept_whole() {
        const QString long_seven = QString(40000, '0') + "7";
        QGuiApplication::clipboard()->setText(long_seven);
        click(*main_window_, "x_box");
        QTest::keyClick(control(*main_window_, "x_box"), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(control<QLineEdit>(*main_window_, "x_box")->text().size(), long_seven.size());
        type_into(*main_window_, "y_box", "3");
        click(*main_window_, "draw_button");
        QCOMPARE(control<QLineEdit>(*main_window_, "x_box")->text(),
                 long_seven);  // reads as 7: kept
        // (7, 3): X = 4055 + 15.68627 * 4, Y = 4050 - 15.67627 * 245
        const std::vector<Circle> circles = circles_of(main_window_->drawing());
        QCOMPARE(circles.size(), size_t{1});
        // With leading zeros the text reads as 7, so the point is (7, 3): 7 - 3 = 4 and 7 + 3 -
        // 255 = -245.
        QVERIFY(centred_at(circles[0], QPointF(4117.74508, 209.31385)));
    }

    void reset_clears_the_overlay_and_the_log_but_not_the_controls() {
        enter_hint(*main_window_, kRoad[0]);
        const std::vector<DrawCommand> first_overlay = main_window_->drawing();
        // Show with sewer level 3 fills the mushrooms label, which Reset must leave alone.
        type_into(*main_window_, "sewer_level_box", "3");
        click(*main_window_, "show_button");

        // Of the five commands, the circle and two edges can be seen.
        QCOMPARE(commands_seen_drawn(*main_window_, first_overlay), 3);  // the circle, two edges
        click(*main_window_, "reset_button");
        QVERIFY(main_window_->drawing().empty());
        QCOMPARE(commands_seen_drawn(*main_window_, first_overlay), 0);
        // The first hint's x of 100 and its NE option survive Reset.
        QCOMPARE(control<QLineEdit>(*main_window_, "x_box")->text(), QString("100"));
        QVERIFY(control<QRadioButton>(*main_window_, "ne_option")->isChecked());
        QCOMPARE(control<QLabel>(*main_window_, "mushrooms")->text(),
                 QString("Mushrooms: Chylmoth"));

        // The same hint again is new to the emptied log and cuts the start region as before.
        click(*main_window_, "draw_button");
        // The emptied log accepts the same hint again, and it cuts the start region to the same
        // five commands.
        QVERIFY(main_window_->drawing() == first_overlay);
    }

    // While the drawing is wiped, the caption says how to bring it back.
    void minimising_erases_the_overlay_and_draw_brings_it_back() {
        for (const Hint& hint : kRoad) {
            enter_hint(*main_window_, hint);
        }
        const std::vector<DrawCommand> drawn = main_window_->drawing();
        const QString caption = hunt_caption_of(*main_window_);
        const QString kWiped = "Draw shows the map's drawing again";
        main_window_->showMinimized();
        // Minimising alone empties the command list.
        QVERIFY(main_window_->drawing().empty());
        main_window_->showNormal();
        // Waits for the window to be active again before its pixels are grabbed.
        QVERIFY(QTest::qWaitForWindowActive(main_window_.get()));
        QCOMPARE(commands_seen_drawn(*main_window_, drawn), 0);
        // While the drawing is wiped, the hunt's caption is replaced by the wiped caption. Draw
        // must bring back the exact caption from before.
        QCOMPARE(hunt_caption_of(*main_window_), kWiped);

        click(*main_window_, "draw_button");
        QVERIFY(main_window_->drawing() == drawn);
        QCOMPARE(commands_seen_drawn(*main_window_, drawn),
                 commands_on_window(*main_window_, drawn));
        QCOMPARE(hunt_caption_of(*main_window_), caption);

        // The help takes the window's place, which wipes the drawing too.
        click(*main_window_, "help_button");
        click(*testing::top_level("HelpWindow"), "return_button");
        QVERIFY(QTest::qWaitForWindowActive(main_window_.get()));
        // Coming back from the help does not redraw: the list stays empty and the wiped caption
        // shows until Draw.
        QVERIFY(main_window_->drawing().empty());
        QCOMPARE(hunt_caption_of(*main_window_), kWiped);
    }

    void show_and_where_set_their_captions_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("caption");
        struct Row {
            const char* name;
            const char* box;
            const char* typed;
            const char* button;
            const char* label;
            const char* caption;
        };
        // Typing past a box's length keeps its first characters. "123" leaves 12 in the sewer
        // level box, and "9990" leaves 999 in the character level box. That advice caption starts
        // with a space.
        const Row rows[] = {
            {"mushroom", "sewer_level_box", "16", "show_button", "mushrooms", "Mushrooms: Ivnan"},
            {"ratlings", "sewer_level_box", "1", "show_button", "ratling_level",
             "Level of Ratlings: 9"},
            {"no sewer level", "sewer_level_box", "17", "show_button", "ratling_level",
             "Level of Ratlings: none there"},
            {"advice", "character_level_box", "20", "where_button", "start_area_advice",
             "Your item might be in: Sewers 5, 6, 7, or 8."},
            {"sewer level box holds two characters", "sewer_level_box", "123", "show_button",
             "mushrooms", "Mushrooms: Ghestroz"},
            {"character level box holds three characters", "character_level_box", "9990",
             "where_button", "start_area_advice",
             " I don't think you're going to find a sewer item."},
        };
        for (const Row& row : rows) {
            QTest::newRow(row.name) << QString(row.box) << QString(row.typed) << QString(row.button)
                                    << QString(row.label) << QString(row.caption);
        }
    }
    void show_and_where_set_their_captions() {
        QFETCH(QString, box);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(QString, label);
        QFETCH(QString, caption);
        // toLatin1() gives control() and type_into() the const char* names they take.
        type_into(*main_window_, box.toLatin1().constData(), typed);
        click(*main_window_, button.toLatin1().constData());
        QCOMPARE(control<QLabel>(*main_window_, label.toLatin1().constData())->text(), caption);
    }

    void the_keyboard_starts_on_nw_and_tabs_past_the_other_options_and_three_buttons_to_the_map() {
        auto* nw = control<QRadioButton>(*main_window_, "nw_option");
        // The focus starts on nw_option without checking it.
        QCOMPARE(focused_name(), QString("nw_option"));
        QVERIFY(!nw->isChecked());

        // Only one compass option is in the tab chain. After the map, Tab wraps back to nw_option.
        // Reset, Help and Quit are not on this road.
        for (const char* next :
             {"x_box", "y_box", "draw_button", "character_level_box", "where_button",
              "sewer_level_box", "show_button", "map", "nw_option"}) {
            press(Qt::Key_Tab);
            QCOMPARE(focused_name(), QString(next));
        }

        // The arrow keys walk round the compass cross; they choose only once one is chosen.
        const std::pair<Qt::Key, const char*> walk[] = {{Qt::Key_Right, "ne_option"},
                                                        {Qt::Key_Down, "se_option"},
                                                        {Qt::Key_Left, "sw_option"},
                                                        {Qt::Key_Up, "nw_option"}};
        // Right, Down, Left, Up walks round the cross and back to nw. While no option is checked,
        // each arrow moves only the focus.
        for (const auto& [key, next] : walk) {
            press(key);
            QCOMPARE(focused_name(), QString(next));
            QVERIFY(!control<QRadioButton>(*main_window_, next)->isChecked());
        }
        press(Qt::Key_Space);
        // Once Space checks an option, an arrow moves the check along with the focus.
        QVERIFY(nw->isChecked());
        press(Qt::Key_Right);
        QVERIFY(control<QRadioButton>(*main_window_, "ne_option")->isChecked());
        QVERIFY(!nw->isChecked());
    }

    void a_full_log_draws_as_usual_and_says_so() {
        auto* first = control<QLineEdit>(*main_window_, "x_box");
        auto* second = control<QLineEdit>(*main_window_, "y_box");
        auto* draw = control<QPushButton>(*main_window_, "draw_button");
        // Positions (1, 0), (2, 0), ... (255, 0), (0, 1), ...: each differs from the one before.
        const auto enter_position = [&](int i) {
            // Number i gives (i % 256, i / 256). For example, 256 gives (0, 1), 1000 gives (232,
            // 3) and 1001 gives (233, 3), so no position repeats the one before.
            first->setText(QString::number(i % 256));
            second->setText(QString::number(i / 256));
        };
        for (int i = 1; i <= ObservationLog::kCapacity; ++i) {
            enter_position(i);
            // setText and click() skip the focus, so no box is checked on leaving it. Every value
            // stays within 0 to 255 anyway.
            draw->click();
        }
        QCOMPARE(main_window_->drawing().size(), size_t{1004});

        enter_position(ObservationLog::kCapacity + 1);
        const testing::MessageSeen seen =
            message_from([&] { click(*main_window_, "draw_button"); });
        QCOMPARE(seen.text, QString("The log is full: 1000 hints are recorded. Press Reset to "
                                    "start a new search, or Ctrl+Z to take back the last hint."));
        // The refused hint changes nothing: the drawing keeps its 1004 commands.
        QCOMPARE(main_window_->drawing().size(), size_t{1004});

        click(*main_window_, "reset_button");
        // An empty text means no message appeared: after Reset the same hint is accepted again,
        // and it draws five commands.
        QCOMPARE(message_from([&] { click(*main_window_, "draw_button"); }).text, QString());
        QCOMPARE(main_window_->drawing().size(), size_t{5});
    }

    // Return or Enter presses the button that has the focus; in a level box it answers as the
    // box's button does.
    void return_presses_the_focused_button_and_answers_in_the_level_boxes() {
        type_into(*main_window_, "sewer_level_box", "3");
        // Return in the sewer level box answers as Show does.
        press(Qt::Key_Return);
        QCOMPARE(control<QLabel>(*main_window_, "ratling_level")->text(),
                 QString("Level of Ratlings: 13"));
        type_into(*main_window_, "character_level_box", "13");
        // Enter (the keypad key) in the character level box answers as Where? does.
        press(Qt::Key_Enter);
        QCOMPARE(control<QLabel>(*main_window_, "start_area_advice")->text(),
                 QString("Your item might be in: Sewers 1, 2, 3, or 4."));

        click(*main_window_, "ne_option");
        type_into(*main_window_, "x_box", "100");
        type_into(*main_window_, "y_box", "100");
        // Tab from y_box lands on draw_button, as in the tab order.
        press(Qt::Key_Tab);
        QCOMPARE(focused_name(), QString("draw_button"));
        press(Qt::Key_Return);
        QCOMPARE(main_window_->drawing().size(), size_t{5});

        // The label is cleared first, so the next comparison proves that Enter pressed Show again
        // and is not a text left from before.
        control<QLabel>(*main_window_, "ratling_level")->clear();
        control(*main_window_, "show_button")->setFocus();
        press(Qt::Key_Enter);
        QCOMPARE(control<QLabel>(*main_window_, "ratling_level")->text(),
                 QString("Level of Ratlings: 13"));
        control(*main_window_, "reset_button")->setFocus();
        press(Qt::Key_Return);
        QCOMPARE(main_window_->drawing().size(), size_t{0});
    }

    void access_keys_press_their_buttons() {
        click(*main_window_, "ne_option");
        type_into(*main_window_, "x_box", "100");
        type_into(*main_window_, "y_box", "100");
        type_into(*main_window_, "sewer_level_box", "3");
        type_into(*main_window_, "character_level_box", "13");
        // The Alt chord is sent to whichever widget has the focus.
        const auto alt = [](Qt::Key key) {
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        };
        // An access key presses its button as a click would, with the button shown pressed
        // for a moment.
        alt(Qt::Key_D);
        // QTRY waits for the click that follows the brief pressed look.
        QTRY_COMPARE(main_window_->drawing().size(), size_t{5});
        alt(Qt::Key_R);
        QTRY_COMPARE(main_window_->drawing().size(), size_t{0});
        alt(Qt::Key_S);
        QTRY_COMPARE(control<QLabel>(*main_window_, "ratling_level")->text(),
                     QString("Level of Ratlings: 13"));
        alt(Qt::Key_W);
        QTRY_COMPARE(control<QLabel>(*main_window_, "start_area_advice")->text(),
                     QString("Your item might be in: Sewers 1, 2, 3, or 4."));
        alt(Qt::Key_H);
        QTRY_VERIFY(testing::top_level("HelpWindow") != nullptr);
        QWidget* help = testing::top_level("HelpWindow");
        QVERIFY(QTest::qWaitForWindowActive(help));
        // Inside the help window, Alt+R presses Return rather than the main window's Reset.
        alt(Qt::Key_R);
        QTRY_VERIFY(help->isHidden());
        QVERIFY(main_window_->isVisible());
    }

    // The captions carry their access keys; a screen reader hears them plainly, and the boxes
    // by what they hold.
    void screen_readers_hear_plain_captions_and_named_boxes() {
        // The name a screen reader hears: captions without their '&', and boxes by what they hold.
        const std::pair<const char*, const char*> names[] = {
            {"draw_button", "Draw"},
            {"reset_button", "Reset"},
            {"help_button", "Help!"},
            {"quit_button", "Quit"},
            {"show_button", "Show"},
            {"where_button", "Where?"},
            {"x_box", "X coordinate"},
            {"y_box", "Y coordinate"},
            {"sewer_level_box", "Sewer level (1 to 16)"},
            {"character_level_box", "Your character's level"}};
        for (const auto& [control_name, name] : names) {
            QCOMPARE(QAccessible::queryAccessibleInterface(control(*main_window_, control_name))
                         ->text(QAccessible::Name),
                     QString(name));
        }
        // The visible caption itself keeps its '&' access key.
        QCOMPARE(control<QPushButton>(*main_window_, "draw_button")->text(), QString("&Draw"));
    }

    // While hints contradict each other, the caption still names the spot to stand on, the one
    // the map's description names, and a screen reader hears it. The road's hint 2 contradicts
    // the other two; without hint 3, hint 1 alone.
    void the_caption_names_the_spot_while_hints_contradict() {
        const QLabel* caption = control<QLabel>(*main_window_, "hunt_caption");
        const auto heard = [caption] {
            // queryAccessibleInterface takes a non-const QObject*, hence the const_cast.
            return QAccessible::queryAccessibleInterface(const_cast<QLabel*>(caption))
                ->text(QAccessible::Name);
        };
        for (const Hint& hint : testing::kRoad) {
            enter_hint(*main_window_, hint);
        }
        QCOMPARE(hunt_caption_of(*main_window_),
                 QString("Hints contradict: stand at ( 110 , 50 )"));
        QCOMPARE(heard(), hunt_caption_of(*main_window_));
        // Ctrl+Z takes back hint 3. With hint 1 alone contradicting, the spot to stand on changes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(hunt_caption_of(*main_window_),
                 QString("Hints contradict: stand at ( 173 , 158 )"));
        QCOMPARE(heard(), hunt_caption_of(*main_window_));
    }

    void every_caption_fits_its_box() {
        std::vector<std::pair<const char*, std::string>> answers;
        // Show's captions for an empty level, for 0 and odd levels up to 15, and for a fraction.
        for (const char* level : {"", "0", "1", "3", "5", "7", "9", "11", "13", "15", ".5"}) {
            const ShowCaptions show = show_captions(level);
            answers.emplace_back("mushrooms", show.mushrooms);
            answers.emplace_back("ratling_level", show.ratlings);
        }
        for (const char* level : {"", "x", "1", "13", "20", "30", "37", "999"}) {
            answers.emplace_back("start_area_advice", where_caption(level));
        }
        // The longest captions of the hunt's state, in the language the window speaks.
        const auto caption = [](const char* text, QStringList numbers = {}) {
            // "Map" is the translation context, so the text comes out in the window's language.
            // Each arg() fills the lowest-numbered marker left: %1 first, then %2.
            QString filled = QCoreApplication::translate("Map", text);
            for (const QString& number : numbers) {
                filled = filled.arg(number);
            }
            return filled.toStdString();
        };
        for (const std::string& text :
             {caption("Type your position, then Draw"),
              caption("Hints %1 and %2 contradict each other", {"999", "1000"}),
              caption("Orange hints contradict each other"),
              caption("Hint %1 is most likely wrong", {"1000"}),
              caption("No position fits every hint"),
              caption("Every position is ticked: search wider"),
              caption("Every position has been searched"),
              caption("Draw shows the map's drawing again"),
              caption("Search all grates, or check hints at %1", {"( 255 , 255 )"}),
              caption("%1 is already ticked", {"( 255 , 255 )"}),
              caption("%1 is not a position to search", {"( 255 , 255 )"})}) {
            answers.emplace_back("hunt_caption", text);
        }
        // What happened, then where to stand, either way.
        for (const char* stand : {"stand at %1", "stand exactly at %1"}) {
            // The spot is put into the stand caption first, and that caption is then put into the
            // outer caption.
            const QString spot = QString::fromStdString(caption(stand, {"( 255 , 255 )"}));
            answers.emplace_back("hunt_caption", caption("Nothing cut: %1", {spot}));
            answers.emplace_back("hunt_caption", caption("Hints contradict: %1", {spot}));
        }
        // A count's captions in each of the language's forms, with the largest numbers they
        // take: hint 1000, positions ( 255 , 255 ), and counts 0 and 1 (French writes both in
        // the singular), 65532 (Polish's form for 2 to 4) and 65535, of 65536 positions.
        const auto counted_caption = [](const char* text, int count) {
            // Passing the count picks the translation's plural form and fills its %n.
            return QCoreApplication::translate("Map", text, nullptr, count);
        };
        const QString spot = "( 255 , 255 )";
        for (const int count : {0, 1, 65532, 65535}) {
            const QString positions = counted_caption("%n positions", count);
            for (const QString& text :
                 {counted_caption("%n positions left", count),
                  counted_caption("Hint %1 cut nothing: %n positions left", count).arg(1000),
                  counted_caption("Stand at %1: %n positions left", count).arg(spot),
                  counted_caption("Stand exactly at %1: %n positions left", count).arg(spot),
                  counted_caption("%n positions left: search every grate", count),
                  QCoreApplication::translate("Map", "Yellow area: %1").arg(positions),
                  counted_caption("%n yellow positions: search every grate", count),
                  counted_caption("%n of %1 positions still to search", count).arg(65536)}) {
                answers.emplace_back("hunt_caption", text.toStdString());
            }
        }
        // Each candidate text is put in its label in turn and checked there. Each label keeps the
        // last text it was given for the sweep below.
        for (const auto& [label, text] : answers) {
            control<QLabel>(*main_window_, label)->setText(QString::fromStdString(text));
            QVERIFY2(testing::caption_fits(*control(*main_window_, label)), text.c_str());
        }
        // Finally every child of the main window is checked as it now stands.
        for (const QWidget* child : main_window_->findChildren<QWidget*>()) {
            QVERIFY2(testing::caption_fits(*child), qPrintable(child->objectName()));
        }
    }

    // The dialog that asks for a hint's number shows each refusal whole, wrapped within the
    // dialog, in the language the window speaks.
    void the_hint_number_dialog_shows_its_refusals_whole() {
        // The road's three hints give the log hints that can be left out.
        for (const Hint& hint : testing::kRoad) {
            enter_hint(*main_window_, hint);
        }
        // The answerer gives the dialog "32767", then "x", then an empty answer. Two of these draw
        // refusals, and both lists of shown refusals must stay empty.
        const testing::DialogAnswerer answerer({"32767", "x", QString()});
        testing::choose_from_context_menu(
            *control(*main_window_, "map"), QPoint(270, 270),
            QCoreApplication::translate("MainWindow", "&Leave out a hint") + "/" +
                QString::fromStdString(leave_out_number_item()));
        QCOMPARE(answerer.refusals().size(), 2);
        QCOMPARE(answerer.cut_refusals(), QStringList());
        QCOMPARE(answerer.wrapped_refusals(), QStringList());
    }

    void the_program_ends_data() {
        QTest::addColumn<bool>("help_opened_before");
        QTest::addColumn<QString>("how");
        QTest::newRow("Quit") << false << "Quit";
        QTest::newRow("Alt+Q") << false << "Alt+Q";
        QTest::newRow("close control") << false << "close";
        // The help window is hidden, but it still exists while the main window closes.
        QTest::newRow("close control with the help window hidden") << true << "close";
    }
    void the_program_ends() {
        QFETCH(bool, help_opened_before);
        QFETCH(QString, how);
        if (help_opened_before) {
            click(*main_window_, "help_button");
            auto* help = testing::top_level("HelpWindow");
            click(*help, "return_button");
            QVERIFY(help->isHidden());
        }
        // Returns the code the event loop ended with. Each of the four ways must end it with 0.
        const int code = testing::exit_code_of_loop([&] {
            if (how == "Quit") {
                click(*main_window_, "quit_button");
            } else if (how == "Alt+Q") {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Q, Qt::AltModifier);
            } else {
                main_window_->close();
            }
        });
        QCOMPARE(code, 0);
    }
};

}  // namespace orvel

ORVEL_WINDOW_TEST_MAIN(orvel::MainWindowTest)
#include "main_window_test.moc"
