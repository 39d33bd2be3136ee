// Thousands of random but reproducible steps on both windows, as a player takes them: hints
// typed or pasted and drawn with the button or with Enter, taken back and put back with the Undo
// and Redo keys or the map's menu, left out from a circle, the list of hints or by number, Reset
// (and its undo), the search widened past the box and past the yellow area, the two lookups, the
// help pages, minimising, and the pointer resting on the map. The texts hold digits and signs,
// letters of other scripts, control characters and NUL. After every step both windows must agree
// with a model kept beside them: the log and its drawing with the contradicting hints and the
// likely wrong one, the positions searched and the yellow area, the marked best spot, the history
// of steps, the boxes that keep the Undo keys, every label in full, the caption that tells the
// state of the hunt, the tooltip, the map's menu, what a screen reader hears, the coordinate rule
// on a box the focus has left, each message box with its title, and the refusals of the dialog
// that asks for a hint's number.
//
// ORVEL_STRESS_SEED and ORVEL_STRESS_ACTIONS choose the run (the number of steps); a failure
// names both and the step, so the run can be replayed.
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "help/help_pages.h"
#include "locator/coordinate_rules.h"
#include "locator/hints.h"
#include "locator/hunt.h"
#include "locator/map_texts.h"
#include "locator/observation_log.h"
#include "locator/projection.h"
#include "locator/search_region.h"
#include "locator/wider_search.h"
#include "lookups/lookups.h"
#include "window_driver.h"
#include "window_fixture.h"
#include "windows/main_window.h"

namespace orvel {
namespace {

using testing::click;
using testing::control;
using testing::top_level;

constexpr unsigned kDefaultSeed = 20261212;
constexpr unsigned kDefaultActions = 8000;

constexpr double kTwipsPerPixel = 15;  // at 96 dots per inch
// The pointer falls on a hint's circle within its radius, 50 twips, and two pixels.
constexpr double kCircleReach = 80;
constexpr int kHelpPages = 6;

// What the player must read, as the layout and the messages give it.
const QString kTitle = "Orvel Sewers";
const QString kRefusal = "Coordinates must be between 0 and 255";
const QString kLogFull =
    "The log is full: 1000 hints are recorded. Press Reset to start a new search, or Ctrl+Z "
    "to take back the last hint.";
const QString kRatlingsAtStart = "Level of Ratlings: ---";
const QString kMushroomsAtStart = "Mushrooms: -------";

const char* const kBoxes[] = {"x_box", "y_box", "sewer_level_box", "character_level_box"};
const char* const kOptions[] = {"ne_option", "nw_option", "se_option", "sw_option"};

// A whole number from the environment, or the fallback when it is not set.
unsigned setting(const char* name, unsigned fallback) {
    if (!qEnvironmentVariableIsSet(name)) {
        return fallback;
    }
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    if (!ok) {
        qFatal("%s must be a whole number", name);
    }
    return value;
}

// A text of the core as a label or a tooltip shows it.
QString shown(const std::string& core_text) {
    return QString::fromStdString(core_text).replace('\r', '\n');
}

// A text for a failure message: escaped, and cut short when long.
QString quoted(const QString& text) {
    constexpr qsizetype kShown = 160;
    QString escaped;
    for (const QChar c : text.left(kShown)) {
        escaped += c.unicode() >= 0x20 && c.unicode() < 0x7F
                       ? QString(c)
                       : QString("\\u%1").arg(c.unicode(), 4, 16, QChar('0'));
    }
    const QString more =
        text.size() > kShown ? QString("... (%1 characters)").arg(text.size()) : "";
    return '"' + escaped + '"' + more;
}

// What texts are made of: mostly the characters of numbers, then letters and digits of other
// scripts (a minus sign, an Arabic-Indic and a full-width digit), a no-break space, control
// characters and NUL, a character outside the basic plane, and half of one.
QStringList text_characters() {
    QStringList characters = QString("01234567890123456789 .+-eE,x").split("", Qt::SkipEmptyParts);
    characters << QString(QChar(0)) << QString(QChar(0xD800));
    characters += {"\t",
                   "\r",
                   "\n",
                   "\x01",
                   "\x1b",
                   "\x7f",
                   QStringLiteral("\u00e9"),
                   QStringLiteral("\u00df"),
                   QStringLiteral("\u00a0"),
                   QStringLiteral("\u2212"),
                   QStringLiteral("\u0663"),
                   QStringLiteral("\uff11"),
                   QStringLiteral("\u4e2d"),
                   QStringLiteral("\U0001F600")};
    return characters;
}

// The headless platform warns each time a window is raised, grabs the keyboard or passes on its
// size hints. Those warnings say nothing about the program, and a long run would use up the
// messages Qt Test prints, the run's summary among them.
QtMessageHandler qt_test_handler = nullptr;

void drop_platform_warnings(QtMsgType type, const QMessageLogContext& context,
                            const QString& message) {
    if (type != QtWarningMsg || !message.startsWith("This plugin does not support")) {
        qt_test_handler(type, context, message);
    }
}

}  // namespace

class StressTest : public testing::MainWindowFixture {
    Q_OBJECT

  private slots:
    void initTestCase() { qt_test_handler = qInstallMessageHandler(drop_platform_warnings); }

    void random_steps_keep_the_windows_consistent() {
        random_.seed(seed_);
        qInfo("seed %u, %u steps; replay with ORVEL_STRESS_SEED=%u ORVEL_STRESS_ACTIONS=%u", seed_,
              actions_, seed_, actions_);
        for (QLabel* label : main_window_->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            labels_[label->objectName()] = label->text();
        }
        QCOMPARE(labels_.at("ratling_level"), kRatlingsAtStart);
        QCOMPARE(labels_.at("mushrooms"), kMushroomsAtStart);
        QCOMPARE(labels_.at("start_area_advice"), QString());
        start_hunt();

        while (steps_ < actions_ && !QTest::currentTestFailed()) {
            take_a_turn();
        }
        qInfo(
            "highest hint count %d; refusals %d; message boxes %zu; undos %d by key and %d "
            "from the menu, %d of them of Reset; redos %d; hints left out %d; widenings %d; "
            "directions "
            "corrected %d; draws by Enter %d; tooltips %d shown and %d none; help opened %d "
            "times",
            highest_count_, refusals_, answerer_.seen().size(), undos_by_key_, undos_from_menu_,
            resets_undone_, redos_, left_out_, widenings_, corrections_, draws_by_enter_,
            tooltips_shown_, tooltips_none_, help_opened_);
        if (full_log_messages_ > 0) {
            qInfo("the log filled: %d full-log messages, the first at step %d", full_log_messages_,
                  first_full_log_step_);
        } else {
            qInfo("the log never filled");  // the registered runs fail on this
        }
    }

  private:
    using Plan = void (StressTest::*)();
    struct Turn {
        int weight;
        Plan plan;
    };

    // A turn of the player on the window that shows: a plan of one or a few steps.
    void take_a_turn() {
        if (help_shown_) {
            turn_help_pages();
            return;
        }
        if (hunt_over() && pick(3) == 0) {
            reset();
            return;
        }
        static constexpr Turn kTurns[] = {
            {40, &StressTest::enter_hint},         {23, &StressTest::walk_on},
            {2, &StressTest::correct_direction},   {5, &StressTest::type_or_paste_anything},
            {2, &StressTest::choose_option},       {3, &StressTest::move_focus_with_keys},
            {4, &StressTest::undo_with_key},       {2, &StressTest::redo_with_key},
            {3, &StressTest::leave_out_a_hint},    {2, &StressTest::use_map_menu},
            {7, &StressTest::rest_pointer_on_map}, {3, &StressTest::look_up},
            {2, &StressTest::open_help},           {2, &StressTest::minimise_and_restore},
        };
        int roll = pick(100);
        for (const Turn& turn : kTurns) {
            if (roll < turn.weight) {
                (this->*turn.plan)();
                return;
            }
            roll -= turn.weight;
        }
    }

    // A search from one Reset to the next: most are short, some go on until the log is full and
    // a few more positions have met the full-log message.
    void start_hunt() {
        long_hunt_ = pick(2) == 0;
        hunt_hints_ = long_hunt_ ? ObservationLog::kCapacity : 1 + pick(60);
        full_messages_to_see_ = 1 + pick(4);
        full_messages_in_hunt_ = 0;
    }

    bool hunt_over() const {
        return hint_count() >= hunt_hints_ &&
               (!long_hunt_ || full_messages_in_hunt_ >= full_messages_to_see_);
    }

    // --- The plans

    // Both coordinates typed, perhaps a direction chosen, and Draw by the button or by Enter.
    void enter_hint() {
        const QString x = coordinate_text();
        step("click x_box and type " + quoted(x), [&] { type_over("x_box", x); });
        const QString y = coordinate_text();
        if (pick(2) == 0) {
            step("Tab and type " + quoted(y), [&] {
                if (press(Qt::Key_Tab)) {
                    type_into_focus(y);
                }
            });
        } else {
            step("click y_box and type " + quoted(y), [&] { type_over("y_box", y); });
        }
        if (pick(5) < 2) {
            choose_option();
        }
        if (pick(3) == 0) {
            step("click Draw", [&] {
                expect_draw(QApplication::focusWidget());
                click(*main_window_, "draw_button");
            });
        } else {
            press_enter();
        }
    }

    // The player walks on: the coordinate in the box with the focus (or the second one) typed
    // over, then Enter.
    void walk_on() {
        const QString text = coordinate_text();
        step("type over the coordinate " + quoted(text), [&] {
            if (!is_coordinate_box(QApplication::focusWidget())) {
                click_into("y_box");
            }
            type_into_focus(text);
        });
        press_enter();
    }

    void press_enter() {
        const bool keypad = pick(2) == 0;
        step(keypad ? "keypad Enter" : "Return", [&] {
            QWidget* focus = QApplication::focusWidget();
            if (is_coordinate_box(focus)) {
                expect_draw(nullptr);
                entered_box_ = static_cast<QLineEdit*>(focus);
                ++draws_by_enter_;
            }
            press(keypad ? Qt::Key_Enter : Qt::Key_Return,
                  keypad ? Qt::KeypadModifier : Qt::NoModifier);
        });
    }

    // Any text, typed or pasted over a box's text or at its cursor, into any box.
    void type_or_paste_anything() {
        const char* box = kBoxes[pick(std::size(kBoxes))];
        if (pick(2) == 0) {
            const QString text = any_text(12);
            step(QString("type ") + quoted(text) + " into " + box, [&] { type_over(box, text); });
            return;
        }
        const QString text = pick(20) == 0 ? any_text(200000) : any_text(400);
        const bool over = pick(2) == 0;
        step(QString("paste ") + quoted(text) + (over ? " over " : " into ") + box, [&] {
            QGuiApplication::clipboard()->setText(text);
            click_into(box);
            if (over) {
                press(Qt::Key_A, Qt::ControlModifier);
            }
            press(Qt::Key_V, Qt::ControlModifier);
        });
    }

    void choose_option() {
        const char* option = kOptions[pick(std::size(kOptions))];
        step(QString("click ") + option, [&] { click(*main_window_, option); });
    }

    // Arrow keys also move the focus among the buttons and check the options.
    void move_focus_with_keys() {
        static constexpr Qt::Key kKeys[] = {Qt::Key_Tab,  Qt::Key_Backtab, Qt::Key_Up,
                                            Qt::Key_Down, Qt::Key_Left,    Qt::Key_Right};
        const Qt::Key key = kKeys[pick(std::size(kKeys))];
        step("press " + QKeySequence(key).toString(), [&] { press(key); });
    }

    // Ctrl+Z takes back a hint unless the focus is in a text box typed in since the last Draw.
    void undo_with_key() {
        if (pick(4) != 0) {
            choose_option();  // the focus away from the boxes
        }
        for (int i = hints_to_take_back(); i > 0; --i) {
            step("Ctrl+Z", [&] {
                const bool kept = in_typed_box();
                if (press(Qt::Key_Z, Qt::ControlModifier) && !kept && expect_undo()) {
                    ++undos_by_key_;
                }
            });
        }
    }

    // Another option chosen and Draw again at the same place: the last hint's direction changes.
    void correct_direction() {
        choose_option();
        step("click Draw", [&] {
            expect_draw(QApplication::focusWidget());
            click(*main_window_, "draw_button");
        });
    }

    // Ctrl+Shift+Z puts back what was taken back, unless the focus is in a text box typed in
    // since the last Draw.
    void redo_with_key() {
        if (pick(4) != 0) {
            choose_option();
        }
        for (int i = 1 + pick(2); i > 0; --i) {
            step("Ctrl+Shift+Z", [&] {
                const bool kept = in_typed_box();
                if (press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier) && !kept &&
                    expect_redo()) {
                    ++redos_;
                }
            });
        }
    }

    // A hint left out by right-clicking its circle, from the list of the latest hints, or by its
    // number, which any hint can be.
    void leave_out_a_hint() {
        if (hint_count() == 0) {
            return;
        }
        const auto hint = static_cast<int16_t>(1 + pick(hint_count()));
        const GamePosition position = hunt().hints[hint - 1].position;
        const MapPoint point = project(position.x, position.y);
        const QPoint circle(static_cast<int>(point.X / kTwipsPerPixel),
                            static_cast<int>(point.Y / kTwipsPerPixel));
        if (pick(2) == 0 && main_window_->childAt(circle) == map()) {
            // The menu offers every hint whose circle lies under the pointer, this one among them.
            choose_from_map_menu(item_of(hint, leave_out_items(testing_pixel_centre(circle))),
                                 circle);
        } else if (const std::vector<int16_t> list = expected_list();
                   std::ranges::find(list, hint) != list.end() && pick(4) != 0) {
            choose_from_map_menu("&Leave out a hint/" + item_of(hint, listed_items()),
                                 QPoint(pick(main_window_->width()), pick(main_window_->height())));
        } else {
            leave_out_by_number(hint,
                                QPoint(pick(main_window_->width()), pick(main_window_->height())));
        }
    }

    // The dialog asks for the number; now and then a wrong answer comes first, which it must
    // refuse, and now and then the player cancels.
    void leave_out_by_number(int16_t hint, QPoint at) {
        step(QString("leave out hint %1 by its number").arg(hint), [&] {
            if (main_window_->childAt(at) != map()) {
                return;
            }
            const int16_t hints = hint_count();
            QStringList answers;
            QStringList refusals;
            if (pick(3) == 0) {
                const QString wrong =
                    pick(2) == 0 ? QString::number(hints + 1 + pick(1000)) : "#" + any_text(5);
                answers.append(wrong);
                refusals.append(shown(hint_number_refusal(wrong.toStdString(), hints)));
            }
            const bool cancel = pick(6) == 0;
            answers.append(cancel ? QString() : QString::number(hint));
            const QString item = "&Leave out a hint/" + shown(leave_out_number_item());
            const QList<std::pair<QString, bool>> expected_items = expected_menu(at, item);
            const testing::DialogAnswerer answerer(answers);
            const auto items = testing::choose_from_context_menu(*map(), at, item);
            verify(items == expected_items, "the list of hints to leave out");
            verify(answerer.refusals() == refusals, "the refusals of the hint's number");
            verify_equal(answerer.title(), kTitle, "the title of the dialog");
            if (!cancel) {
                expect_leave_out(hint);
            }
        });
    }

    void use_map_menu() {
        const QPoint at(pick(main_window_->width()), pick(main_window_->height()));
        switch (pick(5)) {
            case 0:
                choose_from_map_menu("Co&py map", at);
                return;
            case 2:
                choose_from_map_menu(
                    QString::fromStdString(search_wider_item(hunt().yellow.has_value())), at);
                return;
            case 1:
                choose_from_map_menu(history_item(false), at);
                return;
            default:
                for (int i = hints_to_take_back(); i > 0; --i) {
                    choose_from_map_menu(history_item(true), at);
                }
        }
    }

    // Mostly one or two; now and then, early in a hunt, all of them and once more on the empty
    // log.
    int hints_to_take_back() {
        return hint_count() < 20 && pick(3) == 0 ? hint_count() + 1 : 1 + pick(2);
    }

    // Opens the map's menu at a point of the window (on a control, no menu opens) and chooses
    // the item: "&Undo …", "&Redo …", "Leave out hint 2&3", "&Leave out a hint/…", "Not in the …:
    // search &wider" or "Co&py map".
    void choose_from_map_menu(const QString& item, QPoint at) {
        step("choose " + item + " from the map's menu", [&] {
            if (main_window_->childAt(at) != map()) {
                return;
            }
            const QList<std::pair<QString, bool>> expected_items = expected_menu(at, item);
            const auto items = testing::choose_from_context_menu(*map(), at, item);
            verify(items == expected_items, "the map's menu and what is enabled on it");
            if (item == "Co&py map") {
                verify(QGuiApplication::clipboard()->image().size() == QSize(543, 543),
                       "the copied map is 543 by 543 pixels");
            } else if (item.startsWith("&Undo")) {
                undos_from_menu_ += expect_undo() ? 1 : 0;
            } else if (item.startsWith("&Redo")) {
                redos_ += expect_redo() ? 1 : 0;
            } else if (item.startsWith("Leave out") || item.startsWith("&Leave out")) {
                expect_leave_out(hint_named_by(item));
            } else if (item.startsWith("Not in the")) {
                expect_search_wider();
            }
        });
    }

    void rest_pointer_on_map() {
        const QPoint at = pointer_target();
        step(QString("rest the pointer at (%1, %2)").arg(at.x()).arg(at.y()), [&] {
            QTest::mouseMove(main_window_.get(), at);
            const QString tooltip = testing::tooltip_resting_at(*main_window_, at);
            if (tooltip.isNull()) {
                ++tooltips_none_;
            } else {
                ++tooltips_shown_;
            }
            verify_equal(tooltip, expected_tooltip(at), "the tooltip");
        });
    }

    // A level typed, then Show or Where? (or either of them on whatever the box holds).
    void look_up() {
        const bool sewer = pick(2) == 0;
        const char* box = sewer ? "sewer_level_box" : "character_level_box";
        if (pick(4) != 0) {
            const QString text = level_text(sewer);
            step(QString("type ") + quoted(text) + " into " + box, [&] { type_over(box, text); });
        }
        step(sewer ? "Show" : "Where?", [&] {
            const std::string text = control<QLineEdit>(*main_window_, box)->text().toStdString();
            if (sewer) {
                const ShowCaptions captions = show_captions(text);
                labels_["ratling_level"] = shown(captions.ratlings);
                labels_["mushrooms"] = shown(captions.mushrooms);
            } else {
                labels_["start_area_advice"] = shown(where_caption(text));
            }
            click(*main_window_, sewer ? "show_button" : "where_button");
        });
    }

    // Reset, and now and then taken back at once.
    void reset() {
        step("Reset", [&] {
            click(*main_window_, "reset_button");
            record_step(hunt_.reset());
            expected_drawing_.clear();
            start_hunt();
        });
        if (pick(3) == 0) {
            step("Ctrl+Z after Reset", [&] {
                const bool reset_on_top = history_item(true) == "&Undo Reset";
                if (press(Qt::Key_Z, Qt::ControlModifier) && expect_undo() && reset_on_top) {
                    ++resets_undone_;
                }
            });
        }
    }

    // Help! hides the main window, which wipes its drawing; the help opens at page 1 the first
    // time and where it was left after that.
    void open_help() {
        step("Help!", [&] {
            click(*main_window_, "help_button");
            expected_drawing_.clear();
            help_shown_ = true;
            help_page_ = help_page_ == 0 ? 1 : help_page_;
            ++help_opened_;
        });
    }

    void minimise_and_restore() {
        step("minimise and restore", [&] {
            main_window_->showMinimized();
            QCoreApplication::processEvents();
            expected_drawing_.clear();
            main_window_->showNormal();
        });
    }

    // The pages form a ring; Return, or a close asked for from outside, brings the main window
    // back.
    void turn_help_pages() {
        QWidget& help = *top_level("HelpWindow");
        const int roll = pick(20);
        if (roll < 4) {
            const bool close = roll == 0;
            step(close ? "close the help window" : "Return", [&] {
                if (close) {
                    help.close();
                } else {
                    click(help, "return_button");
                }
                help_shown_ = false;
            });
        } else if (roll < 10) {
            step("Previous", [&] {
                click(help, "previous_button");
                help_page_ = help_page_ == 1 ? kHelpPages : help_page_ - 1;
            });
        } else {
            step("Next", [&] {
                click(help, "next_button");
                help_page_ = help_page_ == kHelpPages ? 1 : help_page_ + 1;
            });
        }
    }

    // --- What the model says

    // Draw, from the texts in the boxes before it: the box the focus leaves for the button takes
    // the coordinate rule, an empty text too, and then each box that is not empty takes it. The
    // position is recorded and drawn, or the drawing goes and the refusal shows; a new position
    // that finds the log full brings the full-log message.
    void expect_draw(const QWidget* focus_leaves) {
        const auto rule = [&](const char* box) {
            const std::string text = box_text(box);
            const bool left = focus_leaves == control(*main_window_, box);
            return text.empty() && !left ? text : validate_coordinate(text);
        };
        expected_boxes_ = {rule("x_box"), rule("y_box")};
        typed_in_.clear();  // every box forgets its typing, even when Draw refuses
        const std::optional<GamePosition> at =
            read_coordinates(expected_boxes_->first, expected_boxes_->second);
        if (!at) {
            expected_drawing_.clear();
            expected_message_ = kRefusal;
            ++refusals_;
            return;
        }
        Hunt::DrawChange change = hunt_.draw(*at, chosen_direction());
        if (change.outcome == DrawOutcome::DirectionChanged) {
            ++corrections_;
        }
        record_step(std::move(change.step));
        expected_drawing_ = hunt_.log().overlay();
        highest_count_ = std::max<int>(highest_count_, hint_count());
        if (change.outcome == DrawOutcome::LogFull) {
            expected_message_ = kLogFull;
            ++full_messages_in_hunt_;
            if (full_log_messages_++ == 0) {
                first_full_log_step_ = steps_;
            }
        }
    }

    // A new step drops the steps that could have been redone.
    void record_step(std::optional<HuntStep> step) {
        if (!step) {
            return;
        }
        history_.erase(history_.begin() + static_cast<ptrdiff_t>(done_), history_.end());
        history_.push_back(std::move(*step));
        ++done_;
    }

    // Whether there was a step to take back. Edges moved by Draws that recorded nothing since
    // the step go with it, and come back with its redo.
    bool expect_undo() {
        if (done_ == 0) {
            return false;
        }
        hunt_.undo(history_[--done_]);
        expected_drawing_ = drawing_of_log();
        return true;
    }

    bool expect_redo() {
        if (done_ == history_.size()) {
            return false;
        }
        hunt_.redo(history_[done_++]);
        expected_drawing_ = drawing_of_log();
        return true;
    }

    // The hint of "Leave out hint 2&3", or of "&Leave out a hint/2&3: ( 130 , 110 ) NE".
    static int16_t hint_named_by(const QString& item) {
        const QString last_part = QString(item.section('/', -1)).remove('&');
        const QString number =
            item.contains('/') ? last_part.section(':', 0, 0) : last_part.section(' ', -1);
        return static_cast<int16_t>(number.toInt());
    }

    void expect_leave_out(int16_t hint) {
        record_step(hunt_.leave_out(hint));
        expected_drawing_ = drawing_of_log();
        ++left_out_;
    }

    // The box the first time, the yellow area after: marked searched.
    void expect_search_wider() {
        record_step(hunt_.search_wider());
        expected_drawing_ = drawing_of_log();
        ++widenings_;
    }

    const HuntState& hunt() const { return hunt_.state(); }
    int16_t hint_count() const { return hunt().hint_count(); }

    std::vector<DrawCommand> drawing_of_log() const {
        return hint_count() > 0 ? hunt_.log().overlay() : std::vector<DrawCommand>();
    }

    // "&Undo hint 3" or "&Redo leave out hint 2"; the bare word when there is nothing to do.
    QString history_item(bool undo) const {
        const bool can = undo ? done_ > 0 : done_ < history_.size();
        const HuntStep* step = can ? &history_[undo ? done_ - 1 : done_] : nullptr;
        const std::string name = step ? " " + step_name(*step) : "";
        return QString::fromStdString((undo ? "&Undo" : "&Redo") + name);
    }

    // The map's menu at a point: leaving out each hint under it, the latest first, then Undo,
    // Redo, the list of hints, Copy map, Small window, Close-up, ticking the typed position and,
    // set apart, keeping the window above others.
    QList<std::pair<QString, bool>> expected_menu(QPoint at, const QString& chosen) {
        QList<std::pair<QString, bool>> items;
        for (const auto& [hint, item] : leave_out_items(testing_pixel_centre(at))) {
            items.append({item, true});
        }
        items.append({history_item(true), done_ > 0});
        items.append({history_item(false), done_ < history_.size()});
        if (chosen.startsWith("&Leave out a hint/")) {
            items.clear();  // the items of the list, then the item that asks for a number
            for (const auto& [hint, item] : listed_items()) {
                items.append({item, true});
            }
            items.append({shown(leave_out_number_item()), true});
            return items;
        }
        items.append({"&Leave out a hint", hint_count() > 0});
        items.append({QString::fromStdString(search_wider_item(hunt().yellow.has_value())),
                      hunt().can_widen});
        items.append({"Co&py map", true});
        items.append({"S&mall window", true});
        items.append({"&Close-up", true});
        items.append({"&Tick the typed position", true});
        items.append({"", true});  // the separator
        items.append({"&Keep above other windows", true});
        return items;
    }

    using HintItems = std::vector<std::pair<int16_t, QString>>;

    // The map's items over a point that leave out each hint whose circle lies under it, the
    // latest first.
    HintItems leave_out_items(MapPoint at) const {
        const std::vector<int16_t> hints = hints_at(hunt().hints, at, kCircleReach);
        const std::vector<std::string> numbers = keyed_numbers(hints);
        HintItems items;
        for (size_t i = 0; i < hints.size(); ++i) {
            items.emplace_back(hints[i], QString::fromStdString(leave_out_item(numbers[i])));
        }
        return items;
    }

    // The items of the list to leave out, each saying whether its hint is the likely wrong one.
    HintItems listed_items() {
        const std::optional<LikelyWrong>& wrong = hunt().contradictions.likely_wrong;
        const std::vector<int16_t> hints = expected_list();
        const std::vector<std::string> numbers = keyed_numbers(hints);
        HintItems items;
        for (size_t i = 0; i < hints.size(); ++i) {
            const int16_t hint = hints[i];
            items.emplace_back(
                hint, QString::fromStdString(hint_menu_item(numbers[i], hunt().hints[hint - 1],
                                                            wrong && wrong->hint == hint)));
        }
        return items;
    }

    static QString item_of(int16_t hint, const HintItems& items) {
        return std::ranges::find(items, hint, &HintItems::value_type::first)->second;
    }

    // The hints of the list to leave out: the likely wrong one, then the others of the latest
    // 20, the latest first.
    std::vector<int16_t> expected_list() {
        const std::optional<LikelyWrong> wrong = hunt().contradictions.likely_wrong;
        std::vector<int16_t> list;
        if (wrong) {
            list.push_back(wrong->hint);
        }
        for (auto h = hint_count(); h >= 1 && h > hint_count() - 20; --h) {
            if (!wrong || h != wrong->hint) {
                list.push_back(h);
            }
        }
        return list;
    }

    static MapPoint testing_pixel_centre(QPoint pixel) {
        return {(pixel.x() + 0.5) * kTwipsPerPixel, (pixel.y() + 0.5) * kTwipsPerPixel};
    }

    // The tooltip of the map where it shows through the controls, for the position under the
    // pointer; none outside the map's diamond.
    QString expected_tooltip(QPoint at) {
        if (main_window_->childAt(at) != map()) {
            return {};
        }
        const MapPoint point = testing_pixel_centre(at);
        const std::vector<Observation>& hints = hunt().hints;
        QStringList lines;
        if (const std::vector<int16_t> under = hints_at(hints, point, kCircleReach);
            !under.empty()) {
            lines.append(shown(hints_lines(hints, under, hunt().contradictions.likely_wrong)));
        }
        if (const std::optional<GamePosition> position = position_at(point)) {
            lines.append(shown(map_tooltip(*position, hunt())));
        }
        return lines.isEmpty() ? QString() : lines.join('\n');
    }

    // --- Steps and checks

    // Runs one step, gives the window that shows its activation back as a desktop would, and
    // checks both windows against the model. Does nothing once the run is over or has failed.
    void step(const QString& doing, const std::function<void()>& action) {
        if (steps_ >= actions_ || QTest::currentTestFailed()) {
            return;
        }
        doing_ = doing;
        expected_message_.reset();
        expected_boxes_.reset();
        entered_box_ = nullptr;
        action();
        QCoreApplication::processEvents();
        note_typing();
        QWidget* showing = help_shown_ ? top_level("HelpWindow") : main_window_.get();
        if (verify(showing != nullptr && testing::give_activation_back(*showing),
                   "the window that shows takes the activation back")) {
            check_windows();
        }
        if (QTest::currentTestFailed()) {
            qInfo(
                "failed at step %u of seed %u: replay with ORVEL_STRESS_SEED=%u "
                "ORVEL_STRESS_ACTIONS=%u",
                steps_, seed_, seed_, steps_ + 1);
        }
        ++steps_;
    }

    void check_windows() {
        QWidget* help = top_level("HelpWindow");
        verify(main_window_->isVisible() == !help_shown_ && !main_window_->isMinimized(),
               "the main window shows unless the help does");
        verify((help != nullptr && help->isVisible()) == help_shown_, "the help shows");
        check_messages();
        check_map();
        check_boxes();
        check_labels();
        if (help_page_ > 0 && verify(help != nullptr, "the help window is kept")) {
            check_help(*help);
        }
    }

    // Exactly the message box the model expects for this step, with the program's title and a
    // single button.
    void check_messages() {
        const std::vector<testing::MessageSeen>& seen = answerer_.seen();
        const size_t opened = seen.size() - messages_checked_;
        messages_checked_ = seen.size();
        if (!verify(opened == (expected_message_ ? 1U : 0U),
                    QString("%1 message boxes opened, %2 expected")
                        .arg(opened)
                        .arg(expected_message_ ? 1 : 0)) ||
            !expected_message_) {
            return;
        }
        verify_equal(seen.back().text, *expected_message_, "the message");
        verify_equal(seen.back().title, kTitle, "the message's title");
        verify(seen.back().buttons == 1, "the message has a single button");
    }

    // The drawing, the marked best spot, what a screen reader hears, and whether the map's
    // menu and the Undo key offer to take back a hint.
    void check_map() {
        verify(main_window_->drawing() == expected_drawing_,
               QString("the drawing (%1 shapes) differs from the model's (%2 shapes)")
                   .arg(main_window_->drawing().size())
                   .arg(expected_drawing_.size()));
        const std::optional<GamePosition>& cross = hunt().cross;
        std::optional<MapPoint> spot;
        if (!expected_drawing_.empty() && cross) {
            spot = project(cross->x, cross->y);
        }
        const std::optional<MapPoint>& marked = main_window_->marked();
        verify(marked.has_value() == spot.has_value() &&
                   (!marked || (marked->X == spot->X && marked->Y == spot->Y)),
               "the cross on the best spot");
        const Contradictions& contradictions = hunt().contradictions;
        verify_equal(QAccessible::queryAccessibleInterface(map())->text(QAccessible::Description),
                     shown(map_description(hunt())), "the map's description");
        // Hiding or minimising wiped the drawing of a hunt: the caption says how to bring it back.
        const bool wiped = expected_drawing_.empty() && hint_count() > 0;
        labels_["hunt_caption"] = shown(wiped ? drawing_wiped_caption() : hunt_caption(hunt()));
        std::vector<DrawCommand> orange;
        for (size_t i = 0; i < contradictions.contradicted.size() && !expected_drawing_.empty();
             ++i) {
            if (contradictions.contradicted[i]) {
                orange.push_back(expected_drawing_[i]);
            }
        }
        verify(main_window_->highlighted() == orange,
               "the circles of contradicting hints in orange");
        std::optional<DrawCommand> apart;
        if (contradictions.likely_wrong && !expected_drawing_.empty()) {
            apart = expected_drawing_[contradictions.likely_wrong->hint - 1];
        }
        verify(main_window_->singled_out() == apart, "the likely wrong hint's circle filled");
        const QList<QAction*> actions = main_window_->actions();
        for (const bool undo : {true, false}) {
            const QString text = history_item(undo);
            const auto action = std::ranges::find(actions, text, &QAction::text);
            verify(action != actions.end() &&
                       (*action)->isEnabled() == (undo ? done_ > 0 : done_ < history_.size()),
                   "the window's " + text + " is there, enabled just while there is a step");
        }
    }

    // A coordinate box the focus has left holds a text the coordinate rule keeps; Draw leaves
    // the rule's texts in both; Enter leaves the focus in its box with the text selected.
    void check_boxes() {
        for (const char* name : {"x_box", "y_box"}) {
            const std::string text = box_text(name);
            if (main_window_->focusWidget() != control(*main_window_, name) && !text.empty()) {
                verify(validate_coordinate(text) == text, QString(name) + " keeps " +
                                                              quoted(QString::fromStdString(text)) +
                                                              " after the focus left it");
            }
        }
        if (expected_boxes_) {
            verify(box_text("x_box") == expected_boxes_->first &&
                       box_text("y_box") == expected_boxes_->second,
                   "Draw leaves the coordinate rule's texts in the boxes");
        }
        if (entered_box_ != nullptr) {
            verify(QApplication::focusWidget() == entered_box_ &&
                       entered_box_->selectedText() == entered_box_->text(),
                   "after Enter the box keeps the focus, its text selected");
        }
        verify(control<QLineEdit>(*main_window_, "sewer_level_box")->text().size() <= 2,
               "the sewer level box takes 2 characters");
        verify(control<QLineEdit>(*main_window_, "character_level_box")->text().size() <= 3,
               "the character level box takes 3 characters");
    }

    void check_labels() {
        for (const auto& [name, text] : labels_) {
            verify_equal(control<QLabel>(*main_window_, qPrintable(name))->text(), text,
                         qPrintable(name));
        }
    }

    void check_help(const QWidget& help) {
        const auto page_name = [](int page) { return QString("Go Page %1").arg(page); };
        const int before = help_page_ == 1 ? kHelpPages : help_page_ - 1;
        const int after = help_page_ == kHelpPages ? 1 : help_page_ + 1;
        verify_equal(control<QLabel>(help, "page_label")->text(),
                     QString("Page %1").arg(help_page_), "the help's page label");
        verify_equal(control<QPushButton>(help, "previous_button")->text(), page_name(before),
                     "Previous");
        verify_equal(control<QPushButton>(help, "next_button")->text(), page_name(after), "Next");
        verify_equal(control<QLabel>(help, "page_text")->text(),
                     shown(Ch_Text(static_cast<int16_t>(help_page_)).value_or("")), "the page");
    }

    // Fails the run with the seed, the step and what it did; the message says what was wrong.
    bool verify(bool ok, const QString& what) {
        if (!ok) {
            const QString message =
                QString("seed %1, step %2 (%3): %4").arg(seed_).arg(steps_).arg(doing_, what);
            QTest::qFail(qPrintable(message), __FILE__, __LINE__);
        }
        return ok;
    }

    bool verify_equal(const QString& actual, const QString& expected, const QString& what) {
        return verify(actual == expected,
                      what + " reads " + quoted(actual) + ", expected " + quoted(expected));
    }

    // --- Driving the window

    // Clicks into the box and types over its text.
    void type_over(const char* box, const QString& text) {
        click_into(box);
        type_into_focus(text);
    }

    // The active window gives a box it is clicked in the focus, as the checks assume.
    void click_into(const char* box) {
        click(*main_window_, box);
        verify(QApplication::focusWidget() == control(*main_window_, box),
               "a click focuses the box");
    }

    void type_into_focus(const QString& text) {
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (box == nullptr) {
            return;
        }
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(box, Qt::Key_Backspace);
        testing::type_keys(*box, text);
    }

    // A key to the control with the focus; none is pressed while no control has it.
    static bool press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr) {
            QTest::keyClick(focus, key, modifiers);
        }
        return focus != nullptr;
    }

    // A box counts as typed in once it has shown typing of its own to take back or put back,
    // until the next Draw.
    void note_typing() {
        for (const char* name : kBoxes) {
            const auto* box = control<QLineEdit>(*main_window_, name);
            if (box->isUndoAvailable() || box->isRedoAvailable()) {
                typed_in_.insert(box);
            }
        }
    }

    // Whether the focus is in a box that keeps the Undo and Redo keys to itself.
    bool in_typed_box() const {
        return typed_in_.contains(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
    }

    bool is_coordinate_box(const QWidget* widget) const {
        return widget == control(*main_window_, "x_box") ||
               widget == control(*main_window_, "y_box");
    }

    std::string box_text(const char* name) const {
        return control<QLineEdit>(*main_window_, name)->text().toStdString();
    }

    QWidget* map() const { return control(*main_window_, "map"); }

    Direction chosen_direction() const {
        const Direction kCodes[] = {Direction::NE, Direction::NW, Direction::SE, Direction::SW};
        for (size_t i = 0; i < std::size(kOptions); ++i) {
            if (control<QRadioButton>(*main_window_, kOptions[i])->isChecked()) {
                return kCodes[i];
            }
        }
        return Direction::None;
    }

    // Anywhere on the window, or on or beside a position of the map, or beside the best spot.
    QPoint pointer_target() {
        const int roll = pick(3);
        if (roll == 0 || (roll == 2 && !hunt().cross)) {
            return QPoint(pick(main_window_->width()), pick(main_window_->height()));
        }
        const GamePosition position = roll == 1 ? GamePosition{static_cast<int16_t>(pick(256)),
                                                               static_cast<int16_t>(pick(256))}
                                                : *hunt().cross;
        const MapPoint point = project(position.x, position.y);
        return QPoint(qRound(point.X / kTwipsPerPixel) + pick(5) - 2,
                      qRound(point.Y / kTwipsPerPixel) + pick(5) - 2);
    }

    // --- Texts

    // Mostly a coordinate as a player types it; sometimes none, one off the map, a fraction, a
    // number with blanks or signs, or anything at all.
    QString coordinate_text() {
        switch (pick(20)) {
            case 0:
                return "";
            case 1:
                return QString::number(256 + pick(100000));
            case 2:
                return QString::number(-1 - pick(1000));
            case 3:
                return QString("%1.%2").arg(pick(256)).arg(pick(100));
            case 4:
                return QString(" +%1 ").arg(pick(256));
            case 5:
                return any_text(12);
            default:
                return QString::number(pick(256));
        }
    }

    QString level_text(bool sewer) {
        if (pick(4) == 0) {
            return any_text(4);
        }
        return sewer ? (pick(3) == 0 ? QString("%1.5").arg(pick(18)) : QString::number(pick(20)))
                     : QString::number(pick(130));
    }

    // Mostly short; up to `longest` characters now and then.
    QString any_text(qsizetype longest) {
        static const QStringList kCharacters = text_characters();
        const qsizetype length =
            pick(4) == 0 ? pick(longest + 1) : pick(std::min<qsizetype>(longest, 8) + 1);
        QString text;
        text.reserve(length);
        for (qsizetype i = 0; i < length; ++i) {
            text += kCharacters[pick(kCharacters.size())];
        }
        return text;
    }

    int pick(qsizetype count) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_);
    }

    const unsigned seed_ = setting("ORVEL_STRESS_SEED", kDefaultSeed);
    const unsigned actions_ = setting("ORVEL_STRESS_ACTIONS", kDefaultActions);
    std::mt19937 random_;
    testing::MessageAnswerer answerer_;  // Draw's message boxes are modal

    // The model.
    Hunt hunt_;
    std::vector<HuntStep> history_;
    size_t done_ = 0;  // the steps before this are done, the rest can be redone
    std::vector<DrawCommand> expected_drawing_;
    std::map<QString, QString> labels_;    // every label of the main window, by name
    std::set<const QLineEdit*> typed_in_;  // the boxes typed in since the last Draw
    bool help_shown_ = false;
    int help_page_ = 0;  // 0 until the help first opens
    int hunt_hints_ = 0;
    bool long_hunt_ = false;
    int full_messages_to_see_ = 0;
    int full_messages_in_hunt_ = 0;

    // The step, and what it must leave behind besides the model.
    unsigned steps_ = 0;
    QString doing_;
    std::optional<QString> expected_message_;
    std::optional<std::pair<std::string, std::string>> expected_boxes_;
    QLineEdit* entered_box_ = nullptr;
    size_t messages_checked_ = 0;

    // What the run reached.
    int highest_count_ = 0;
    int full_log_messages_ = 0;
    int first_full_log_step_ = -1;
    int refusals_ = 0;
    int undos_by_key_ = 0;
    int undos_from_menu_ = 0;
    int redos_ = 0;
    int left_out_ = 0;
    int widenings_ = 0;
    int corrections_ = 0;
    int resets_undone_ = 0;
    int draws_by_enter_ = 0;
    int tooltips_shown_ = 0;
    int tooltips_none_ = 0;
    int help_opened_ = 0;
};

}  // namespace orvel

QTEST_MAIN(orvel::StressTest)
#include "stress_test.moc"
