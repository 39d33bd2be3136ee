// Keeping the main window above other windows: from the map's menu and by Ctrl+T, with the
// window's place, size, drawing and keyboard focus kept, while minimising and the help window
// still wipe the drawing.
#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QWindow>
#include <tuple>

#include "window_driver.h"
#include "window_fixture.h"

namespace orvel {
namespace {

using testing::click;
using testing::control;
using testing::focused_name;

const QString kItem = "&Keep above other windows";
const QPoint kNearCentre(270, 270);
// Around the road's three circles and the cross, clear of every control.
const QRect kMapMiddle(200, 100, 120, 300);

// What the shown window itself was given, which the desktop is asked by: a flag recorded on
// the widget alone would never reach it.
bool kept_above(const QWidget& window) {
    const QWindow* shown = window.windowHandle();
    return shown && shown->flags().testFlag(Qt::WindowStaysOnTopHint);
}

// Where the window stands and how large it is, whether it is shown and active, and which control
// has the keyboard focus, once the window's activation has settled.
using Place = std::tuple<QRect, bool, QString>;

Place place_of(QWidget& window) {
    // The platform's window may be active while the program holds no active window.
    const bool active = QTest::qWaitForWindowActive(&window) && window.isActiveWindow();
    return {window.geometry(), active, focused_name()};
}

// The end of the map's menu as the player sees it, and its last item as a screen reader hears
// it.
struct MenuEnd {
    QStringList last_items;  // the texts of the last three items
    bool checkable = false;
    bool checked = false;
    QString heard_name;
    bool heard_checkable = false;
    bool heard_checked = false;
};

MenuEnd menu_end(QWidget& window) {
    MenuEnd end;
    QWidget* map = control(window, "map");
    const bool opened = testing::look_at_context_menu(*map, kNearCentre, [&end](QMenu& menu) {
        const QList<QAction*> actions = menu.actions();
        for (qsizetype i = std::max<qsizetype>(actions.size() - 3, 0); i < actions.size(); ++i) {
            end.last_items.append(actions[i]->isSeparator() ? "-" : actions[i]->text());
        }
        end.checkable = actions.back()->isCheckable();
        end.checked = actions.back()->isChecked();
        QAccessibleInterface* menu_heard = QAccessible::queryAccessibleInterface(&menu);
        QAccessibleInterface* item_heard = menu_heard->child(menu_heard->childCount() - 1);
        end.heard_name = item_heard->text(QAccessible::Name);
        end.heard_checkable = item_heard->state().checkable;
        end.heard_checked = item_heard->state().checked;
    });
    testing::give_activation_back(window);
    if (!opened) {
        end.last_items = QStringList{"no menu opened"};
    }
    return end;
}

}  // namespace

class KeepAboveTest : public testing::MainWindowFixture {
    Q_OBJECT

    void choose_item() {
        testing::choose_from_context_menu(*control(*main_window_, "map"), kNearCentre, kItem);
        QVERIFY(testing::give_activation_back(*main_window_));
    }

    void press_ctrl_t() {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::ControlModifier);
    }

  private slots:
    // Each start begins ordinary; the item after the typed tick, set apart, turns keeping above on
    // and off, and its check mark and a screen reader tell which.
    void the_menu_item_keeps_the_window_above_and_lets_it_go() {
        QVERIFY(!kept_above(*main_window_));
        MenuEnd end = menu_end(*main_window_);
        QCOMPARE(end.last_items, (QStringList{"&Tick the typed position", "-", kItem}));
        QVERIFY(end.checkable && end.heard_checkable);
        QVERIFY(!end.checked && !end.heard_checked);
        QCOMPARE(end.heard_name, QString("Keep above other windows"));
        QCOMPARE(QKeySequence::mnemonic(kItem), QKeySequence(Qt::ALT | Qt::Key_K));

        testing::type_into(*main_window_, "x_box", "100");
        const Place place = place_of(*main_window_);
        QCOMPARE(std::get<QString>(place), QString("x_box"));
        choose_item();
        QVERIFY(kept_above(*main_window_));
        QCOMPARE(place_of(*main_window_), place);
        end = menu_end(*main_window_);
        QVERIFY(end.checked && end.heard_checked);

        choose_item();
        QVERIFY(!kept_above(*main_window_));
        QCOMPARE(place_of(*main_window_), place);
        end = menu_end(*main_window_);
        QVERIFY(!end.checked && !end.heard_checked);
    }

    // No control keeps Ctrl+T for itself: a text box types no T and keeps its text.
    void ctrl_t_toggles_it_from_every_control_data() {
        QTest::addColumn<QString>("control");
        for (const char* name : {"x_box", "y_box", "sewer_level_box", "character_level_box",
                                 "nw_option", "draw_button", "map"}) {
            QTest::newRow(name) << QString(name);
        }
    }
    void ctrl_t_toggles_it_from_every_control() {
        QFETCH(QString, control);
        testing::type_into(*main_window_, "y_box", "120");
        QWidget* focused = testing::control(*main_window_, qPrintable(control));
        focused->setFocus();
        auto* box = qobject_cast<QLineEdit*>(focused);
        const QString typed = box != nullptr ? box->text() : QString();
        const Place place = place_of(*main_window_);
        QCOMPARE(std::get<QString>(place), control);

        press_ctrl_t();
        QVERIFY(kept_above(*main_window_));
        QCOMPARE(place_of(*main_window_), place);
        QVERIFY(menu_end(*main_window_).checked);
        if (box != nullptr) {
            QCOMPARE(box->text(), typed);
        }

        press_ctrl_t();
        QVERIFY(!kept_above(*main_window_));
        QCOMPARE(place_of(*main_window_), place);
        QVERIFY(!menu_end(*main_window_).checked);
    }

    // The drawing outlives turning keeping above on and off, by the menu and by the keys.
    void the_drawing_stays_through_toggling() {
        for (const auto& hint : testing::kRoad) {
            testing::enter_hint(*main_window_, hint);
        }
        const QImage drawn = testing::shown(*main_window_).copy(kMapMiddle);
        QVERIFY(testing::green_pixels_near(drawn, kMapMiddle.center() - kMapMiddle.topLeft(),
                                           kMapMiddle.width()) > 0);
        const size_t commands = main_window_->drawing().size();
        const auto expect_drawing_shown = [&] {
            QCOMPARE(main_window_->drawing().size(), commands);
            QCOMPARE(testing::shown(*main_window_).copy(kMapMiddle), drawn);
        };
        choose_item();
        QVERIFY(kept_above(*main_window_));
        expect_drawing_shown();
        press_ctrl_t();
        QVERIFY(!kept_above(*main_window_));
        expect_drawing_shown();
        press_ctrl_t();
        QVERIFY(kept_above(*main_window_));
        expect_drawing_shown();
        choose_item();
        QVERIFY(!kept_above(*main_window_));
        expect_drawing_shown();
    }

    // Kept above, the window still loses its drawing when minimised or when the help takes its
    // place; the help window opens above the others too, and is ordinary again once the main
    // window is.
    void minimising_and_the_help_still_wipe_the_drawing() {
        testing::enter_hint(*main_window_, testing::kRoad[0]);
        press_ctrl_t();
        QVERIFY(!main_window_->drawing().empty());
        main_window_->showMinimized();
        QVERIFY(main_window_->drawing().empty());
        main_window_->showNormal();
        QVERIFY(QTest::qWaitForWindowActive(main_window_.get()));
        QVERIFY(kept_above(*main_window_));

        click(*main_window_, "draw_button");
        QVERIFY(!main_window_->drawing().empty());
        click(*main_window_, "help_button");
        QWidget* help = testing::top_level("HelpWindow");
        QVERIFY(QTest::qWaitForWindowActive(help));
        QVERIFY(main_window_->drawing().empty());
        QVERIFY(kept_above(*help));
        click(*help, "return_button");
        QVERIFY(QTest::qWaitForWindowActive(main_window_.get()));
        QVERIFY(kept_above(*main_window_));

        press_ctrl_t();
        click(*main_window_, "help_button");
        QVERIFY(QTest::qWaitForWindowActive(help));
        QVERIFY(!kept_above(*help));
    }
};

}  // namespace orvel

ORVEL_WINDOW_TEST_MAIN(orvel::KeepAboveTest)
#include "keep_above_test.moc"
