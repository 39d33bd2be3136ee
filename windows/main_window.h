// The main window: the sewer map with the overlay of hints, the boxes for a hint, and the two
// lookups.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QTransform>
#include <QUndoStack>

#include "common/types.h"
#include "locator/hunt.h"
#include "windows/hint_entry.h"
#include "windows/map_area.h"
#include "windows/picture_window.h"
#include "windows/toolkit.h"

class QAction;
class QLabel;
class QMenu;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvel {

class CloseUpWindow;
class HelpWindow;
class SmallWindow;

class MainWindow : public toolkit::PictureWindow {
  public:
    MainWindow();
    ~MainWindow() override;

  protected:
    // Closing the window ends the program, even while a hidden help window exists.
    void closeEvent(QCloseEvent* event) override;
    // The caption says how to bring the hunt's drawing back.
    void on_drawing_wiped() override;

  private:
    static std::span<const toolkit::LayoutRow<MainWindow>> layout();

    void draw_hint();
    void reset();
    void quit();
    void show_help();
    void show_sewer_level();
    void advise_start_area();
    void validate_box(QLineEdit& box);
    // The boxes, the options and Draw of the window shown: this one's, or the small window's.
    HintEntry shown_entry() const;
    HintEntry own_entry() const;
    // Return in a box, Draw, leaving a box and the direction keys, in either window.
    void take_hints_from(const HintEntry& entry);
    // The small window takes this window's place, or gives it back; everything the player left
    // in the boxes and options goes along.
    void play_in_small_window(bool small);

    // Return or Enter in a coordinate box: Draw, then the box's text selected for the next one.
    void draw_from(QLineEdit& box);
    void leave_out_hint(int16_t hint);
    // Marks searched what the player searched in vain: the box, then the yellow area.
    void search_wider();
    // Asks for the number of a hint to leave out, one the list of hints may not reach.
    void leave_out_hint_by_number();
    void copy_map();
    // Opens the close-up, or brings it to the front.
    void show_close_up();
    // Ticks the position off as searched, or unticks it: a click or Space in the close-up.
    void tick(GamePosition position);
    // Ticks the position typed in the boxes off as searched, and never unticks it: the caption
    // says when it ticks nothing. The box's text is left selected for the next grate's.
    void tick_typed_position();
    // Makes a step the hunt has just made one that can be undone and redone, and shows it.
    void push_step(std::optional<HuntStep> step);
    // Names the steps the Undo and Redo items take back and put again, and enables them.
    void name_history_items();
    // Shows what the hunt's state says: the map's caption, description and menu item, and the
    // drawing: the searched positions and the yellow area, the overlay with contradicting hints
    // in orange, and the cross where to stand next.
    void show_hunt();
    void colour_positions();
    void colour_positions_to_search();
    static QTransform positions_on_map();
    // The cell of the grid of positions that shows the position.
    static QPoint cell_of(int32_t position);
    toolkit::TwipRect cross_bounds() const;
    std::optional<QString> map_tooltip_at(MapPoint point) const;
    void fill_map_menu(QMenu& menu, std::optional<MapPoint> at);

    QLabel* credits_;           // credits
    QPushButton* help_button_;  // "Help!"
    QPushButton* quit_button_;  // "Quit"
    QLabel* coordinates_label_;
    QLabel* x_y_label_;
    QLineEdit* x_box_;  // first coordinate
    QLineEdit* y_box_;  // second coordinate
    QLabel* direction_label_;
    QRadioButton* nw_option_;    // NW
    QRadioButton* ne_option_;    // NE
    QRadioButton* sw_option_;    // SW
    QRadioButton* se_option_;    // SE
    QPushButton* draw_button_;   // "Draw"
    QPushButton* reset_button_;  // "Reset"
    QLabel* sewer_level_label_;
    QLineEdit* sewer_level_box_;  // sewer level
    QPushButton* show_button_;    // "Show"
    QLabel* ratling_level_;       // Ratling level
    QLabel* mushrooms_;           // mushrooms
    QLabel* character_level_label_;
    QLineEdit* character_level_box_;  // character's level
    QPushButton* where_button_;       // "Where?"
    QLabel* start_area_advice_;       // starting area advice
    QLabel* hunt_caption_;            // the state of the hunt, in a few words

    MapArea* map_;
    Hunt hunt_;
    QUndoStack history_;     // of the hunt's steps: Draws that record, leave-outs, widenings, Reset
    QAction* undo_;          // "Undo …", also on the Undo key
    QAction* redo_;          // "Redo …", also on the Redo key
    QAction* search_wider_;  // "Not in the box: search wider", then "Not in the yellow area: …"
    QAction* copy_;          // "Copy map"
    QAction* keep_above_;    // "Keep above other windows", checkable, also on Ctrl+T
    QAction* close_up_item_;            // "Close-up", also on Ctrl+L
    QAction* small_window_item_;        // "Small window", checkable, also on Ctrl+M
    QPoint place_;                      // where this window stood when the small window took over
    QAction* tick_typed_;               // "Tick the typed position", also on Ctrl+Return in a box
    std::unique_ptr<HelpWindow> help_;  // created by the first Help!
    std::unique_ptr<CloseUpWindow> close_up_;  // created when first asked for
    std::unique_ptr<SmallWindow> small_;       // created when first asked for
};

}  // namespace orvel
