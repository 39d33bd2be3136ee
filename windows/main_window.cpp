#include "windows/main_window.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "locator/coordinate_rules.h"
#include "locator/map_texts.h"
#include "locator/projection.h"
#include "lookups/lookups.h"
#include "windows/close_up_window.h"
#include "windows/help_window.h"
#include "windows/hunt_colours.h"
#include "windows/hunt_command.h"
#include "windows/program_icon.h"
#include "windows/small_window.h"
#include "windows/toolkit.h"

namespace orvel {
namespace {

using toolkit::Background;
using toolkit::TwipRect;

constexpr const char* kMap = ":/assets/map.png";
constexpr int kDrawingWidth = 2;  // pixels

// The map's shades under the drawing let half of it through, so that its walls still show; the
// close-up draws the same colours solid.
QColor see_through(QColor colour) {
    colour.setAlpha(128);
    return colour;
}
const QColor kSearchedShade = see_through(kSearchedColour);
const QColor kRuledOutShade = see_through(kRuledOutColour);
const QColor kYellowAreaShade = see_through(kYellowAreaColour);

// How far from a hint's point the pointer still falls on its circle: its radius and two pixels.
constexpr double kCircleReach = ObservationLog::kCircleRadius + 2 * toolkit::kTwipsPerPixel;

// "&Undo hint 3", or "&Undo" with no step to take back.
QString undo_item(const QString& step) {
    if (step.isEmpty()) {
        //: An item of the map's menu; & comes before its access key.
        return QCoreApplication::translate("MainWindow", "&Undo");
    }
    //: An item of the map's menu; & comes before its access key, %1 names the step, as in
    //: "hint 3".
    return QCoreApplication::translate("MainWindow", "&Undo %1").arg(step);
}

// "&Redo hint 3", or "&Redo" with no step to put again.
QString redo_item(const QString& step) {
    if (step.isEmpty()) {
        //: An item of the map's menu; & comes before its access key.
        return QCoreApplication::translate("MainWindow", "&Redo");
    }
    //: An item of the map's menu; & comes before its access key, %1 names the step, as in
    //: "hint 3".
    return QCoreApplication::translate("MainWindow", "&Redo %1").arg(step);
}

}  // namespace

// The controls in the order they are laid on the window, left, top, width and height in twips.
std::span<const toolkit::LayoutRow<MainWindow>> MainWindow::layout() {
    static const toolkit::LayoutRow<MainWindow> kLayout[] = {
        {&MainWindow::credits_,
         {.name = "credits",
          .geometry = TwipRect{120, 0, 2775, 1455},
          .tab_index = 20,
          .font = {"Tahoma", 9.75}}},
        {&MainWindow::help_button_,
         {.name = "help_button",
          .caption = QT_TRANSLATE_NOOP("MainWindow", "&Help!"),
          .geometry = TwipRect{840, 1560, 975, 495},
          .tab_index = 21,
          .tab_stop = false}},
        {&MainWindow::quit_button_,
         {.name = "quit_button",
          .caption = QT_TRANSLATE_NOOP("MainWindow", "&Quit"),
          .geometry = TwipRect{120, 2280, 975, 495},
          .tab_index = 19,
          .tab_stop = false}},
        {&MainWindow::coordinates_label_,
         {.name = "coordinates_label",
          .caption = QT_TRANSLATE_NOOP("MainWindow", "Coordinates when given direction:"),
          .geometry = TwipRect{4920, 240, 1455, 495},
          .tab_index = 14,
          .centred = true,
          .background = Background::White}},
        {&MainWindow::x_y_label_,
         {.name = "x_y_label",
          .caption = "( X , Y )",
          .geometry = TwipRect{6840, 120, 615, 255},
          .tab_index = 13,
          .background = Background::White}},
        {&MainWindow::x_box_,
         {.name = "x_box",
          .geometry = TwipRect{6600, 360, 495, 285},
          .tab_index = 4,
          .centred = true,
          .accessible_name = QT_TRANSLATE_NOOP("MainWindow", "X coordinate")}},
        {&MainWindow::y_box_,
         {.name = "y_box",
          .geometry = TwipRect{7200, 360, 495, 285},
          .tab_index = 5,
          .centred = true,
          .accessible_name = QT_TRANSLATE_NOOP("MainWindow", "Y coordinate")}},
        {&MainWindow::direction_label_,
         {.name = "direction_label",
          .caption = QT_TRANSLATE_NOOP("MainWindow", "Direction given:"),
          .geometry = TwipRect{5400, 960, 1215, 255},
          .tab_index = 12,
          .centred = true,
          .background = Background::White}},
        {&MainWindow::nw_option_,
         {.name = "nw_option",
          .caption = "NW",
          .geometry = TwipRect{6720, 840, 600, 495},
          .tab_index = 0,
          .background = Background::White}},
        {&MainWindow::ne_option_,
         {.name = "ne_option",
          .caption = "NE",
          .geometry = TwipRect{7440, 840, 600, 495},
          .tab_index = 1,
          .tab_stop = false,
          .background = Background::White}},
        {&MainWindow::sw_option_,
         {.name = "sw_option",
          .caption = "SW",
          .geometry = TwipRect{6720, 1200, 600, 495},
          .tab_index = 2,
          .tab_stop = false,
          .background = Background::White}},
        {&MainWindow::se_option_,
         {.name = "se_option",
          .caption = "SE",
          .geometry = TwipRect{7440, 1200, 600, 495},
          .tab_index = 3,
          .tab_stop = false,
          .background = Background::White}},
        {&MainWindow::draw_button_,
         {.name = "draw_button",
          .caption = QT_TRANSLATE_NOOP("MainWindow", "&Draw"),
          .geometry = TwipRect{6840, 1680, 975, 495},
          .tab_index = 6}},
        {&MainWindow::reset_button_,
         {.name = "reset_button",
          .caption = QT_TRANSLATE_NOOP("MainWindow", "&Reset"),
          .geometry = TwipRect{7200, 2520, 855, 375},
          .tab_index = 22,
          .tab_stop = false}},
        {&MainWindow::sewer_level_label_,
         {.name = "sewer_level_label",
          .caption = QT_TRANSLATE_NOOP("MainWindow", "Sewer level: (1 to 16)"),
          .geometry = TwipRect{120, 5520, 975, 495},
          .tab_index = 16,
          .centred = true,
          .background = Background::White}},
        {&MainWindow::sewer_level_box_,
         {.name = "sewer_level_box",
          .geometry = TwipRect{240, 6000, 735, 285},
          .tab_index = 9,
          .max_length = 2,
          .accessible_name = QT_TRANSLATE_NOOP("MainWindow", "Sewer level (1 to 16)")}},
        {&MainWindow::show_button_,
         {.name = "show_button",
          .caption = QT_TRANSLATE_NOOP("MainWindow", "&Show"),
          .geometry = TwipRect{240, 6480, 735, 375},
          .tab_index = 10}},
        {&MainWindow::ratling_level_,
         {.name = "ratling_level",
          .caption = QT_TRANSLATE_NOOP("MainWindow", "Level of Ratlings: ---"),
          .geometry = TwipRect{600, 7080, 2295, 255},
          .tab_index = 17,
          .background = Background::White}},
        {&MainWindow::mushrooms_,
         {.name = "mushrooms",
          .caption = QT_TRANSLATE_NOOP("MainWindow", "Mushrooms: -------"),
          .geometry = TwipRect{600, 7560, 2055, 255},
          .tab_index = 18,
          .background = Background::White}},
        {&MainWindow::character_level_label_,
         {.name = "character_level_label",
          .caption = QT_TRANSLATE_NOOP("MainWindow", "Your character's level:"),
          .geometry = TwipRect{6360, 6000, 1695, 255},
          .tab_index = 15,
          .background = Background::White}},
        {&MainWindow::character_level_box_,
         {.name = "character_level_box",
          .geometry = TwipRect{6720, 6240, 855, 285},
          .tab_index = 7,
          .max_length = 3,
          .accessible_name = QT_TRANSLATE_NOOP("MainWindow", "Your character's level")}},
        {&MainWindow::where_button_,
         {.name = "where_button",
          .caption = QT_TRANSLATE_NOOP("MainWindow", "&Where?"),
          .geometry = TwipRect{6360, 6720, 975, 375},
          .tab_index = 8}},
        {&MainWindow::start_area_advice_,
         {.name = "start_area_advice",
          .geometry = TwipRect{5640, 7320, 1935, 495},
          .tab_index = 11,
          .centred = true,
          .background = Background::System,
          .border = true}},
        // In the white corner below the lookups, clear of the map's diamond and of any box.
        {&MainWindow::hunt_caption_,
         {.name = "hunt_caption",
          .geometry = TwipRect{120, 7860, 3630, 285},
          .tab_index = 23,
          .background = Background::White}},
    };
    return kLayout;
}

MainWindow::MainWindow()
    : PictureWindow(kMap, QPen(kDrawingColour, kDrawingWidth),
                    QPen(kContradictionColour, kDrawingWidth), QPen(kBestSpotColour, kDrawingWidth),
                    QPen(kCheckSpotColour, kDrawingWidth)) {
    using namespace toolkit;
    set_up_window(*this, "MainWindow", kProgramTitle, TitleButtons::MinimiseAndClose);
    // The player comes to the map from the game's window: the map tells what lies under the
    // pointer before this window is clicked.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    give_program_icon(*this);
    lay_grid(QSize(kLargestCoordinate + 1, kLargestCoordinate + 1), positions_on_map());
    build_layout(*this, layout());
    credits_->setText(QCoreApplication::translate("MainWindow",
                                                  "Orvel Sewers %1\nby the Orvel Sewers "
                                                  "team\nMap drawn for this program\nRing "
                                                  "icon drawn for it too")
                          .arg(ORVEL_VERSION));
    // Made after the controls, the map comes last on the tab road.
    map_ = new MapArea(
        *this, [this](MapPoint point) { return map_tooltip_at(point); },
        [this](QMenu& menu, std::optional<MapPoint> at) { fill_map_menu(menu, at); });

    // A text box keeps the Undo and Redo keys while it has typing to take back.
    undo_ = new QAction(this);
    undo_->setShortcuts(QKeySequence::Undo);
    redo_ = new QAction(this);
    redo_->setShortcuts(QKeySequence::Redo);
    addActions({undo_, redo_});
    connect(undo_, &QAction::triggered, &history_, &QUndoStack::undo);
    connect(redo_, &QAction::triggered, &history_, &QUndoStack::redo);
    connect(&history_, &QUndoStack::indexChanged, this, &MainWindow::name_history_items);
    name_history_items();
    search_wider_ = new QAction(this);
    //: An item of the map's menu; & comes before its access key.
    copy_ = new QAction(QCoreApplication::translate("MainWindow", "Co&py map"), this);
    //: An item of the map's menu that keeps this window above the game's; & comes before its
    //: access key.
    keep_above_ =
        new QAction(QCoreApplication::translate("MainWindow", "&Keep above other windows"), this);
    keep_above_->setCheckable(true);
    // A window shortcut: no text box has a use for Ctrl+T, so it reaches the window from any.
    keep_above_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    addAction(keep_above_);
    //: An item of the map's menu that opens the close-up; & comes before its access key.
    close_up_item_ = new QAction(QCoreApplication::translate("MainWindow", "&Close-up"), this);
    // A window shortcut like Ctrl+T: no text box has a use for Ctrl+L.
    close_up_item_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    addAction(close_up_item_);
    //: An item of the map's menu that turns the main window into a small one for play beside
    //: the game, and back; & comes before its access key.
    small_window_item_ =
        new QAction(QCoreApplication::translate("MainWindow", "S&mall window"), this);
    small_window_item_->setCheckable(true);
    // A window shortcut like Ctrl+T: no text box has a use for Ctrl+M.
    small_window_item_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    addAction(small_window_item_);
    //: An item of the map's menu that ticks off the position typed in the boxes as searched; &
    //: comes before its access key.
    tick_typed_ =
        new QAction(QCoreApplication::translate("MainWindow", "&Tick the typed position"), this);
    tick_typed_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    // Only in the boxes, where the position is typed: elsewhere Ctrl+Return keeps its own use.
    tick_typed_->setShortcutContext(Qt::WidgetShortcut);
    show_hunt();

    take_hints_from(own_entry());
    connect(reset_button_, &QPushButton::clicked, this, &MainWindow::reset);
    connect(quit_button_, &QPushButton::clicked, this, &MainWindow::quit);
    connect(help_button_, &QPushButton::clicked, this, &MainWindow::show_help);
    connect(show_button_, &QPushButton::clicked, this, &MainWindow::show_sewer_level);
    connect(where_button_, &QPushButton::clicked, this, &MainWindow::advise_start_area);
    connect(sewer_level_box_, &QLineEdit::returnPressed, this, &MainWindow::show_sewer_level);
    connect(character_level_box_, &QLineEdit::returnPressed, this, &MainWindow::advise_start_area);
    connect(search_wider_, &QAction::triggered, this, &MainWindow::search_wider);
    connect(copy_, &QAction::triggered, this, &MainWindow::copy_map);
    connect(keep_above_, &QAction::toggled, this, [this](bool above) {
        keep_above_others(above);
        if (close_up_) {
            close_up_->keep_above_others(above);
        }
        if (small_) {
            small_->keep_above_others(above);
        }
    });
    connect(close_up_item_, &QAction::triggered, this, &MainWindow::show_close_up);
    connect(small_window_item_, &QAction::toggled, this, &MainWindow::play_in_small_window);
    connect(tick_typed_, &QAction::triggered, this, &MainWindow::tick_typed_position);
}

MainWindow::~MainWindow() = default;

void MainWindow::closeEvent(QCloseEvent* /*event*/) {
    toolkit::end_program();
}

void MainWindow::on_drawing_wiped() {
    if (!hunt_.state().hints.empty()) {
        hunt_caption_->setText(toolkit::caption_text(drawing_wiped_caption()));
    }
}

// Draw: records the hint in the boxes and draws the whole overlay again.
void MainWindow::draw_hint() {
    clear_drawing();
    const HintEntry entry = shown_entry();
    // A drop or assistive software can set a box's text without the focus passing through it,
    // so Draw applies the focus-loss rule itself. A box that never had a text stays empty.
    for (QLineEdit* box : {entry.x_box, entry.y_box}) {
        if (!box->text().isEmpty()) {
            validate_box(*box);
        }
    }
    // Every box forgets its typing, so that the Undo key next takes back a hint rather than the
    // digits of one already drawn, until the player types again.
    for (QLineEdit* box : {entry.x_box, entry.y_box, sewer_level_box_, character_level_box_}) {
        toolkit::forget_typing(*box);
    }
    QWidget& shown = *entry.x_box->window();
    const std::optional<GamePosition> position =
        read_coordinates(toolkit::box_text(entry.x_box), toolkit::box_text(entry.y_box));
    if (!position) {
        on_drawing_wiped();  // as Draw cleared it
        toolkit::show_message(shown, refusal_message());
        return;
    }
    Hunt::DrawChange change = hunt_.draw(*position, chosen_direction(entry));
    // A Draw that records nothing may still have moved the edges: that is no step of its own.
    push_step(std::move(change.step));
    if (change.outcome == DrawOutcome::LogFull) {
        toolkit::show_message(shown, log_full_message());
    }
}

// Reset: a step that can be undone, once there is something to forget.
void MainWindow::reset() {
    if (std::optional<HuntStep> step = hunt_.reset()) {
        push_step(std::move(step));
    } else {
        clear_drawing();
    }
}

// Quit
void MainWindow::quit() {
    toolkit::end_program();
}

// Help!: the help window takes this window's place.
void MainWindow::show_help() {
    hide();
    if (!help_) {
        help_ = std::make_unique<HelpWindow>(*this);
    }
    // The help stands where this window stood, above the game's window too when this one was.
    help_->setWindowFlag(Qt::WindowStaysOnTopHint, keep_above_->isChecked());
    help_->show();
}

// Show
void MainWindow::show_sewer_level() {
    const ShowCaptions captions = show_captions(toolkit::box_text(sewer_level_box_));
    mushrooms_->setText(toolkit::caption_text(captions.mushrooms));
    ratling_level_->setText(toolkit::caption_text(captions.ratlings));
}

// Where?
void MainWindow::advise_start_area() {
    start_area_advice_->setText(
        toolkit::caption_text(where_caption(toolkit::box_text(character_level_box_))));
}

void MainWindow::validate_box(QLineEdit& box) {
    const std::string text = toolkit::box_text(&box);
    const std::string valid = validate_coordinate(text);
    if (valid != text) {
        box.setText(QString::fromStdString(valid));
    }
}

HintEntry MainWindow::shown_entry() const {
    return small_window_item_->isChecked() ? small_->entry() : own_entry();
}

HintEntry MainWindow::own_entry() const {
    return {x_box_, y_box_, nw_option_, ne_option_, sw_option_, se_option_, draw_button_};
}

void MainWindow::take_hints_from(const HintEntry& entry) {
    connect(entry.draw_button, &QPushButton::clicked, this, &MainWindow::draw_hint);
    for (QLineEdit* box : {entry.x_box, entry.y_box}) {
        toolkit::on_focus_moved_away(*box, [this, box] { validate_box(*box); });
        connect(box, &QLineEdit::returnPressed, this, [this, box] { draw_from(*box); });
        // Ctrl+Return ticks in either window: in a box without the action it would draw the
        // grate's position as a hint.
        box->addAction(tick_typed_);
    }
    choose_direction_by_keys(entry);
}

void MainWindow::play_in_small_window(bool small) {
    if (small) {
        if (!small_) {
            QAction* const items[] = {undo_, redo_, close_up_item_, keep_above_,
                                      small_window_item_};
            small_ = std::make_unique<SmallWindow>(items, *small_window_item_);
            take_hints_from(small_->entry());
            show_hunt();
        }
        carry_over(own_entry(), small_->entry());
        small_->keep_above_others(keep_above_->isChecked());
        small_->open_at_corner_of(*this);
        place_ = pos();
        hide();
        small_->show();
        small_->activateWindow();
    } else {
        carry_over(small_->entry(), own_entry());
        small_->hide();
        move(place_);
        show();
        activateWindow();
        show_hunt();  // hiding wiped the drawing
    }
}

void MainWindow::draw_from(QLineEdit& box) {
    draw_hint();
    box.selectAll();
}

void MainWindow::leave_out_hint(int16_t hint) {
    push_step(hunt_.leave_out(hint));
}

void MainWindow::search_wider() {
    push_step(hunt_.search_wider());
}

void MainWindow::leave_out_hint_by_number() {
    const int16_t hints = hunt_.state().hint_count();
    const std::optional<std::string> answer =
        toolkit::ask(*this, hint_number_question(hints), [hints](const std::string& typed) {
            return read_hint_number(typed, hints)
                       ? std::nullopt
                       : std::optional(hint_number_refusal(typed, hints));
        });
    if (answer) {
        leave_out_hint(*read_hint_number(*answer, hints));
    }
}

void MainWindow::copy_map() {
    QGuiApplication::clipboard()->setImage(drawn_picture(devicePixelRatioF()));
}

void MainWindow::show_close_up() {
    if (!close_up_) {
        QAction* const hunt_actions[] = {undo_, redo_};
        close_up_ = std::make_unique<CloseUpWindow>(
            *this, *map_, hunt_, [this](GamePosition position) { tick(position); }, hunt_actions);
    }
    close_up_->keep_above_others(keep_above_->isChecked());
    close_up_->show();
    close_up_->raise();
    close_up_->activateWindow();
}

void MainWindow::tick(GamePosition position) {
    push_step(hunt_.tick(position));
}

// As Draw, the boxes are read by the focus-loss rule and forget their typing, so that the Undo
// key next takes the tick back.
void MainWindow::tick_typed_position() {
    const HintEntry entry = shown_entry();
    for (QLineEdit* box : {entry.x_box, entry.y_box}) {
        if (!box->text().isEmpty()) {
            validate_box(*box);
        }
        toolkit::forget_typing(*box);
    }
    const std::optional<GamePosition> position =
        read_coordinates(toolkit::box_text(entry.x_box), toolkit::box_text(entry.y_box));
    if (!position) {
        toolkit::show_message(*entry.x_box->window(), refusal_message());
        return;
    }
    Hunt::TypedTickChange change = hunt_.tick_typed(*position);
    push_step(std::move(change.step));
    if (change.outcome != Hunt::TypedTick::Ticked) {
        const QString caption =
            toolkit::caption_text(typed_tick_caption(*position, change.outcome));
        hunt_caption_->setText(caption);
        if (small_) {
            small_->show_next_step(caption);
        }
    }
    for (QLineEdit* box : {entry.x_box, entry.y_box}) {
        if (box->hasFocus()) {
            box->selectAll();
        }
    }
}

void MainWindow::push_step(std::optional<HuntStep> step) {
    if (step) {
        history_.push(new HuntCommand(hunt_, std::move(*step), [this] { show_hunt(); }));
    } else {
        show_hunt();
    }
}

void MainWindow::name_history_items() {
    undo_->setText(undo_item(history_.undoText()));
    redo_->setText(redo_item(history_.redoText()));
    undo_->setEnabled(history_.canUndo());
    redo_->setEnabled(history_.canRedo());
}

void MainWindow::show_hunt() {
    const HuntState& hunt = hunt_.state();
    map_->setAccessibleDescription(toolkit::caption_text(map_description(hunt)));
    const QString caption = toolkit::caption_text(hunt_caption(hunt));
    hunt_caption_->setText(caption);
    search_wider_->setText(QString::fromStdString(search_wider_item(hunt.yellow.has_value())));
    search_wider_->setEnabled(hunt.can_widen);

    clear_drawing();
    colour_positions();
    if (!hunt.hints.empty()) {
        const std::vector<DrawCommand> overlay = hunt_.log().overlay();
        draw(overlay);
        std::vector<DrawCommand> contradicting_circles;
        for (size_t i = 0; i < hunt.hints.size(); ++i) {
            if (hunt.contradictions.contradicted[i]) {
                contradicting_circles.push_back(overlay[i]);
            }
        }
        highlight(contradicting_circles);
        if (const std::optional<LikelyWrong>& wrong = hunt.contradictions.likely_wrong) {
            single_out(overlay[wrong->hint - 1]);
        }
    }
    if (hunt.cross) {
        mark(project(hunt.cross->x, hunt.cross->y), cross_bounds());
    }
    if (hunt.check) {
        mark_check(project(hunt.check->x, hunt.check->y));
    }
    colour_positions_to_search();
    map_->renew_tooltip();
    if (close_up_) {
        close_up_->show_hunt();
    }
    if (small_) {
        small_->show_next_step(caption);
    }
}

// The yellow area has no box: its cross may take its full size anywhere on the map. The box's
// cross stays within the box.
TwipRect MainWindow::cross_bounds() const {
    if (hunt_.state().yellow) {
        return {0, 0, static_cast<int32_t>(toolkit::twips(width())),
                static_cast<int32_t>(toolkit::twips(height()))};
    }
    const auto& [left, up, down, right] = hunt_.log().region();
    return {left, up, right - left, down - up};
}

// Each position is a cell of the grid laid on the map, centred on its point: the cells tile the
// map's diamond, so that positions coloured side by side show as one area.
QTransform MainWindow::positions_on_map() {
    const MapPoint origin = project(0, 0);
    const MapPoint x_step = project(1, 0);
    const MapPoint y_step = project(0, 1);
    const QPointF along_x(toolkit::pixels(x_step.X - origin.X),
                          toolkit::pixels(x_step.Y - origin.Y));
    const QPointF along_y(toolkit::pixels(y_step.X - origin.X),
                          toolkit::pixels(y_step.Y - origin.Y));
    const QPointF corner =
        QPointF(toolkit::pixels(origin.X), toolkit::pixels(origin.Y)) - (along_x + along_y) / 2;
    return QTransform(along_x.x(), along_x.y(), along_y.x(), along_y.y(), corner.x(), corner.y());
}

// Under the drawing, each position's cell: ruled out by a hint in a dark shade, searched in dark
// grey, the yellow area's in yellow.
void MainWindow::colour_positions() {
    const HuntState& hunt = hunt_.state();
    std::vector<QPoint> ruled_out;
    std::vector<QPoint> searched;
    std::vector<QPoint> area;
    for (int32_t i = 0; i < kPositionCount; ++i) {
        std::vector<QPoint>* colour = hunt.searched[i]                           ? &searched
                                      : hunt.ruled_out[i]                        ? &ruled_out
                                      : hunt.yellow && hunt.yellow->positions[i] ? &area
                                                                                 : nullptr;
        if (colour) {
            colour->push_back(cell_of(i));
        }
    }
    colour_cells(ruled_out, kRuledOutShade);
    colour_cells(searched, kSearchedShade);
    colour_cells(area, kYellowAreaShade);
}

// At the end, the positions to search over the circles and edges, so that every one shows.
void MainWindow::colour_positions_to_search() {
    const HuntState& hunt = hunt_.state();
    if (!hunt.ended) {
        return;
    }
    std::vector<QPoint> left;
    for (int32_t i = 0; i < kPositionCount; ++i) {
        if (hunt.left[i]) {
            left.push_back(cell_of(i));
        }
    }
    colour_cells(left, hunt.yellow ? kYellowAreaColour : kBoxLeftColour, Layer::OverDrawing);
}

QPoint MainWindow::cell_of(int32_t position) {
    const GamePosition p = position_of(position);
    return {p.x, p.y};
}

// Over hints' circles, the tooltip first names every hint there; then the position under the
// pointer.
std::optional<QString> MainWindow::map_tooltip_at(MapPoint point) const {
    const HuntState& hunt = hunt_.state();
    std::vector<std::string> lines;
    if (const std::vector<int16_t> under = hints_at(hunt.hints, point, kCircleReach);
        !under.empty()) {
        lines.push_back(hints_lines(hunt.hints, under, hunt.contradictions.likely_wrong));
    }
    if (const std::optional<GamePosition> position = position_at(point)) {
        lines.push_back(map_tooltip(*position, hunt));
    }
    if (lines.empty()) {
        return std::nullopt;
    }
    std::string text = lines.front();
    for (size_t i = 1; i < lines.size(); ++i) {
        text += "\r" + lines[i];
    }
    return toolkit::caption_text(text);
}

// Over hints' circles the menu first offers to leave each of those hints out, the latest first;
// the submenu lists the latest hints, the likely wrong one first, then asks for any hint's number.
// A hint's item takes a digit of its number for its access key, as the menu's other items take
// letters.
void MainWindow::fill_map_menu(QMenu& menu, std::optional<MapPoint> at) {
    const HuntState& hunt = hunt_.state();
    const std::vector<int16_t> under =
        at ? hints_at(hunt.hints, *at, kCircleReach) : std::vector<int16_t>();
    const std::vector<std::string> under_numbers = keyed_numbers(under);
    for (size_t i = 0; i < under.size(); ++i) {
        const int16_t hint = under[i];
        connect(menu.addAction(QString::fromStdString(leave_out_item(under_numbers[i]))),
                &QAction::triggered, this, [this, hint] { leave_out_hint(hint); });
    }
    menu.addAction(undo_);
    menu.addAction(redo_);
    //: An item of the map's menu; & comes before its access key.
    QMenu* every_hint =
        menu.addMenu(QCoreApplication::translate("MainWindow", "&Leave out a hint"));
    every_hint->setEnabled(!hunt.hints.empty());
    const std::optional<LikelyWrong>& wrong = hunt.contradictions.likely_wrong;
    const std::vector<int16_t> listed = listed_hints(hunt.hint_count(), wrong);
    const std::vector<std::string> listed_numbers = keyed_numbers(listed);
    for (size_t i = 0; i < listed.size(); ++i) {
        const int16_t h = listed[i];
        const std::string item =
            hint_menu_item(listed_numbers[i], hunt.hints[h - 1], wrong && wrong->hint == h);
        connect(every_hint->addAction(QString::fromStdString(item)), &QAction::triggered, this,
                [this, h] { leave_out_hint(h); });
    }
    connect(every_hint->addAction(QString::fromStdString(leave_out_number_item())),
            &QAction::triggered, this, &MainWindow::leave_out_hint_by_number);
    menu.addAction(search_wider_);
    menu.addAction(copy_);
    menu.addAction(small_window_item_);
    menu.addAction(close_up_item_);
    menu.addAction(tick_typed_);
    menu.addSeparator();
    menu.addAction(keep_above_);
}

}  // namespace orvel
