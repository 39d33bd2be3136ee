// The small window for play beside the game: Ctrl+M and the menus' items turn the main window
// into it and back with everything the player left kept; it draws, says what to do next on its
// one line, takes the direction keys, and stays small and on the screen at every scale.
#include <QAccessible>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>

#include "locator/map_texts.h"
#include "window_driver.h"
#include "window_fixture.h"

namespace orvel {
namespace {

using testing::click;
using testing::control;
using testing::focused_name;
using testing::hunt_caption_of;
using testing::type_into;

const QString kItem = "S&mall window";
const QPoint kNearCentre(270, 270);
// Right of Draw and above the line: the window itself, where its own menu opens.
const QPoint kClearOfControls(270, 40);

QLabel* next_step_of(const QWidget& small) {
    return control<QLabel>(small, "next_step");
}

bool chosen(const QWidget& window, const char* option) {
    return control<QRadioButton>(window, option)->isChecked();
}

}  // namespace

class SmallWindowTest : public testing::MainWindowFixture {
    Q_OBJECT

    // The shown small window, active, once Ctrl+M or an item has asked for it; null otherwise.
    QWidget* small_window() {
        QWidget* small = testing::top_level("SmallWindow");
        return small != nullptr && small->isVisible() && QTest::qWaitForWindowActive(small)
                   ? small
                   : nullptr;
    }

    void press_ctrl(Qt::Key key, Qt::KeyboardModifiers more = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::ControlModifier | more);
    }

  private slots:
    // Three hints, the last taken back, a hint half typed: the small window shows the same
    // texts, direction, focus and caption; Undo and Redo work there; back again, the main window
    // stands where it was with all of it and its drawing, and Redo still puts the hint again.
    void ctrl_m_and_back_keeps_the_hunt_and_the_typing() {
        for (const auto& hint : testing::kRoad) {
            testing::enter_hint(*main_window_, hint);
        }
        const QString three_hints = hunt_caption_of(*main_window_);
        press_ctrl(Qt::Key_Z);
        const QString two_hints = hunt_caption_of(*main_window_);
        QVERIFY(two_hints != three_hints);
        click(*main_window_, "sw_option");
        type_into(*main_window_, "x_box", "77");
        type_into(*main_window_, "y_box", "12");
        const QRect place = main_window_->geometry();

        press_ctrl(Qt::Key_M);
        QWidget* small = small_window();
        QVERIFY(small);
        QVERIFY(!main_window_->isVisible());
        QCOMPARE(control<QLineEdit>(*small, "x_box")->text(), QString("77"));
        QCOMPARE(control<QLineEdit>(*small, "y_box")->text(), QString("12"));
        QVERIFY(chosen(*small, "sw_option") && !chosen(*small, "ne_option"));
        QCOMPARE(QApplication::focusWidget(), control(*small, "y_box"));
        QCOMPARE(next_step_of(*small)->text(), two_hints);
        press_ctrl(Qt::Key_Z, Qt::ShiftModifier);
        QCOMPARE(next_step_of(*small)->text(), three_hints);
        press_ctrl(Qt::Key_Z);
        QCOMPARE(next_step_of(*small)->text(), two_hints);

        press_ctrl(Qt::Key_M);
        QVERIFY(QTest::qWaitForWindowActive(main_window_.get()));
        QVERIFY(!small->isVisible());
        QCOMPARE(main_window_->geometry(), place);
        QCOMPARE(control<QLineEdit>(*main_window_, "x_box")->text(), QString("77"));
        QCOMPARE(control<QLineEdit>(*main_window_, "y_box")->text(), QString("12"));
        QVERIFY(chosen(*main_window_, "sw_option"));
        QCOMPARE(focused_name(), QString("y_box"));
        QCOMPARE(hunt_caption_of(*main_window_), two_hints);
        QCOMPARE(main_window_->drawing().size(), size_t{6});  // two circles and four edges
        press_ctrl(Qt::Key_Z, Qt::ShiftModifier);
        QCOMPARE(hunt_caption_of(*main_window_), three_hints);
    }

    // The map's menu has the item before Close-up, checked while the small window shows; the
    // small window's own menu has it too, and closing the small window also brings the main
    // window back.
    void the_menus_items_and_closing_switch_too() {
        testing::choose_from_context_menu(*testing::map_of(*main_window_), kNearCentre, kItem);
        QWidget* small = small_window();
        QVERIFY(small);
        QCOMPARE(QKeySequence::mnemonic(kItem), QKeySequence(Qt::ALT | Qt::Key_M));
        const auto items =
            testing::choose_from_context_menu(*small, kClearOfControls, "S&mall window");
        QCOMPARE(items, (QList<std::pair<QString, bool>>{{"&Undo", false},
                                                         {"&Redo", false},
                                                         {"&Close-up", true},
                                                         {"&Keep above other windows", true},
                                                         {kItem, true}}));
        QVERIFY(QTest::qWaitForWindowActive(main_window_.get()));
        QVERIFY(!small->isVisible());

        press_ctrl(Qt::Key_M);
        QVERIFY(small_window());
        small->close();
        QVERIFY(QTest::qWaitForWindowActive(main_window_.get()));
        QVERIFY(!small->isVisible());
        const auto map_items = testing::choose_from_context_menu(*testing::map_of(*main_window_),
                                                                 kNearCentre, "&Close-up");
        // The item stands just before Close-up, enabled.
        const qsizetype close_up = map_items.indexOf(std::pair<QString, bool>{"&Close-up", true});
        QVERIFY(close_up > 0);
        QCOMPARE(map_items.at(close_up - 1), (std::pair<QString, bool>{kItem, true}));
    }

    // An empty box is refused over the small window; a hint typed there, its direction by key
    // and Return, is recorded, and the line names where to stand, as the map's description
    // does; the Undo key takes the hint back.
    void a_hint_drawn_in_the_small_window_is_recorded() {
        press_ctrl(Qt::Key_M);
        QWidget* small = small_window();
        QVERIFY(small);
        QCOMPARE(next_step_of(*small)->text(), QString("Type your position, then Draw"));
        {
            testing::MessageAnswerer answerer;
            click(*small, "draw_button");
            QCOMPARE(answerer.seen().size(), size_t{1});
        }
        QVERIFY(testing::give_activation_back(*small));

        type_into(*small, "x_box", "100");
        type_into(*small, "y_box", "100");
        testing::press(Qt::Key_PageUp);
        testing::press(Qt::Key_Return);
        QVERIFY(testing::description_of_map(*main_window_).startsWith("1 hint recorded;"));
        const QRegularExpressionMatch stand =
            QRegularExpression(R"(^Stand (exactly )?at \( (\d+) , (\d+) \): \d+ positions left$)")
                .match(next_step_of(*small)->text());
        QVERIFY2(stand.hasMatch(), qPrintable(next_step_of(*small)->text()));
        QCOMPARE(QPoint(stand.captured(2).toInt(), stand.captured(3).toInt()),
                 testing::spot_to_stand(*main_window_));
        QCOMPARE(control<QLineEdit>(*small, "y_box")->selectedText(), QString("100"));

        // Ctrl+Return ticks there as in the main window: a grate's position typed at the end
        // is never drawn as a hint. West of an NE hint, ( 30 , 200 ) is not one to search.
        type_into(*small, "x_box", "30");
        type_into(*small, "y_box", "200");
        QTest::keyClick(control(*small, "y_box"), Qt::Key_Return, Qt::ControlModifier);
        QVERIFY(testing::description_of_map(*main_window_).startsWith("1 hint recorded;"));
        QCOMPARE(next_step_of(*small)->text(), QString("( 30 , 200 ) is not a position to search"));

        press_ctrl(Qt::Key_Z);
        QCOMPARE(next_step_of(*small)->text(), QString("Type your position, then Draw"));
    }

    // From a box, Home, Page Up, End and Page Down each choose a direction as the keys lie on
    // the keyboard, in both windows; the box keeps its text and the focus.
    void a_key_chooses_each_direction_from_a_box() {
        const std::pair<Qt::Key, const char*> kKeys[] = {{Qt::Key_PageDown, "se_option"},
                                                         {Qt::Key_Home, "nw_option"},
                                                         {Qt::Key_End, "sw_option"},
                                                         {Qt::Key_PageUp, "ne_option"}};
        for (const bool small : {false, true}) {
            if (small) {
                press_ctrl(Qt::Key_M);
            }
            QWidget* window = small ? small_window() : main_window_.get();
            QVERIFY(window);
            for (const char* box : {"x_box", "y_box"}) {
                type_into(*window, box, "42");
                for (const auto& [key, option] : kKeys) {
                    testing::press(key);
                    QVERIFY2(chosen(*window, option), option);
                    QCOMPARE(focused_name(), QString(box));
                    QCOMPARE(control<QLineEdit>(*window, box)->text(), QString("42"));
                }
            }
        }
    }

    // At most 420 by 120 points at every scale, with its frame's top-right corner where the
    // main window's was; near the screen's edge, wholly on the screen. Back again, the main
    // window stands where it was.
    void it_is_small_and_opens_at_the_main_windows_corner() {
        const QRect screen = main_window_->screen()->availableGeometry();
        const QPoint corner = main_window_->frameGeometry().topRight();
        press_ctrl(Qt::Key_M);
        QWidget* small = small_window();
        QVERIFY(small);
        QVERIFY(small->width() <= 420 && small->height() <= 120);
        QCOMPARE(small->frameGeometry().topRight(), corner);
        press_ctrl(Qt::Key_M);
        QVERIFY(QTest::qWaitForWindowActive(main_window_.get()));

        for (const QPoint& place : {QPoint(screen.left() - 400, screen.top()),
                                    QPoint(screen.right() - 100, screen.bottom() - 30)}) {
            main_window_->move(place);
            press_ctrl(Qt::Key_M);
            QVERIFY(small_window());
            QVERIFY2(screen.contains(small->frameGeometry()),
                     qPrintable(QString("%1,%2").arg(small->x()).arg(small->y())));
            press_ctrl(Qt::Key_M);
            QVERIFY(QTest::qWaitForWindowActive(main_window_.get()));
            QCOMPARE(main_window_->pos(), place);
        }
    }

    // The program's title and icon; a screen reader hears the line and names each box.
    void it_is_named_and_heard() {
        press_ctrl(Qt::Key_M);
        QWidget* small = small_window();
        QVERIFY(small);
        QCOMPARE(small->windowTitle(), QString("Orvel Sewers"));
        QTRY_VERIFY(!small->windowIcon().isNull());
        const auto heard = [small](const char* name) {
            return QAccessible::queryAccessibleInterface(control(*small, name))
                ->text(QAccessible::Name);
        };
        QCOMPARE(heard("next_step"), QString("Type your position, then Draw"));
        QCOMPARE(heard("x_box"), QString("X coordinate"));
        QCOMPARE(heard("y_box"), QString("Y coordinate"));
    }

    // Ctrl+T keeps the small window above the others, and the main window once it is back;
    // Ctrl+L opens the close-up from it.
    void keep_above_and_the_close_up_work_there() {
        press_ctrl(Qt::Key_M);
        QWidget* small = small_window();
        QVERIFY(small);
        press_ctrl(Qt::Key_T);
        QVERIFY(small->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
        press_ctrl(Qt::Key_L);
        QWidget* close_up = testing::top_level("close_up");
        QVERIFY(close_up && close_up->isVisible());
        QVERIFY(testing::give_activation_back(*small));
        press_ctrl(Qt::Key_M);
        QVERIFY(QTest::qWaitForWindowActive(main_window_.get()));
        QVERIFY(main_window_->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // In the window's language, Draw, the options and the longest texts of the line fit.
    void every_text_fits() {
        press_ctrl(Qt::Key_M);
        QWidget* small = small_window();
        QVERIFY(small);
        const auto text = [](const char* source, int count = -1) {
            return QCoreApplication::translate("Map", source, nullptr, count);
        };
        const QString spot = "( 255 , 255 )";
        QStringList lines{text("Type your position, then Draw"),
                          text("Hints %1 and %2 contradict each other").arg(999).arg(1000),
                          text("Orange hints contradict each other"),
                          text("Hint %1 is most likely wrong").arg(1000),
                          text("No position fits every hint"),
                          text("Every position is ticked: search wider"),
                          text("Every position has been searched"),
                          text("Search all, or check the hints at %1").arg(spot)};
        // Counts 0 and 1 (French writes both in the singular), 65532 (Polish's form for 2 to 4)
        // and 65535.
        for (const int count : {0, 1, 65532, 65535}) {
            lines << text("Hint %1 cut nothing: %n positions left", count).arg(1000)
                  << text("Stand at %1: %n positions left", count).arg(spot)
                  << text("Stand exactly at %1: %n positions left", count).arg(spot)
                  << text("%n positions left: search every grate", count)
                  << text("Yellow area: %1").arg(text("%n positions", count))
                  << text("%n yellow positions: search every grate", count)
                  << text("%n of %1 positions still to search", count).arg(65536);
        }
        for (const QString& line : lines) {
            next_step_of(*small)->setText(line);
            QVERIFY2(testing::caption_fits(*next_step_of(*small)), qPrintable(line));
        }
        for (const QWidget* child : small->findChildren<QWidget*>()) {
            QVERIFY2(testing::caption_fits(*child), qPrintable(child->objectName()));
        }
    }
};

}  // namespace orvel

ORVEL_WINDOW_TEST_MAIN(orvel::SmallWindowTest)
#include "small_window_test.moc"
