// The main window: the sewer map with the overlay of hints, the boxes for a hint, and the two
// lookups.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <QUndoStack>

#include "common/types.h"
#include "locator/hints.h"
#include "locator/observation_log.h"
#include "locator/search_region.h"
#include "locator/wider_search.h"
#include "windows/log_step.h"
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

class Form2;

class Form1 : public toolkit::PictureWindow {
  public:
    Form1();
    ~Form1() override;

  protected:
    // Closing the window ends the program, even while a hidden help window exists.
    void closeEvent(QCloseEvent* event) override;

  private:
    static std::span<const toolkit::LayoutRow<Form1>> layout();

    void Button_Click();
    void Command5_Click();
    void Command3_Click();
    void Command4_Click();
    void Command1_Click();
    void Command2_Click();
    void validate_box(QLineEdit& box);
    Direction chosen_direction() const;

    // Return or Enter in a coordinate box: Draw, then the box's text selected for the next one.
    void draw_from(QLineEdit& box);
    void leave_out_hint(int16_t hint);
    // Marks searched what the player searched in vain: the box, then the yellow area.
    void search_wider();
    // Asks for the number of a hint to leave out, one the list of hints may not reach.
    void leave_out_hint_by_number();
    void copy_map();
    // Makes a change of the log that was just made, from the tail taken before it, a step that
    // can be undone and redone, and shows the log.
    void push_step(const std::string& name, LogTail before,
                   const SearchChange* search_change = nullptr);
    // Brings the survey, the contradictions, the yellow area, the map's description and the
    // drawing up to date with the log: the searched positions and the yellow area, the overlay
    // with contradicting hints in orange, and the best spot marked.
    void show_log();
    void colour_search();
    std::optional<QString> map_tooltip_at(MapPoint point) const;
    void fill_map_menu(QMenu& menu, std::optional<MapPoint> at);

    QLabel* Label9;         // credits
    QPushButton* Command4;  // "Help!"
    QPushButton* Command3;  // "Quit"
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* txtX;  // first coordinate
    QLineEdit* txtY;  // second coordinate
    QLabel* Label4;
    QRadioButton* Option2;  // NW
    QRadioButton* Option1;  // NE
    QRadioButton* Option4;  // SW
    QRadioButton* Option3;  // SE
    QPushButton* Button;    // "Draw"
    QPushButton* Command5;  // "Reset"
    QLabel* Label6;
    QLineEdit* Text4;       // sewer level
    QPushButton* Command1;  // "Show"
    QLabel* Label7;         // Ratling level
    QLabel* Label8;         // mushrooms
    QLabel* Label1;
    QLineEdit* Text1;       // character's level
    QPushButton* Command2;  // "Where?"
    QLabel* Label5;         // starting area advice
    QLabel* Label10;        // the state of the hunt, in a few words

    MapArea* map_;
    ObservationLog log_;
    QUndoStack history_;     // of the changes to the log: Draws that record, leave-outs, Reset
    QAction* undo_;          // "Undo …", also on the Undo key
    QAction* redo_;          // "Redo …", also on the Redo key
    QAction* search_wider_;  // "Not in the box: search wider", then "Not in the yellow area: …"
    QAction* copy_;          // "Copy map"
    std::vector<Observation> hints_;      // the log's hints, in order
    std::optional<RegionSurvey> survey_;  // none while the log is empty
    Contradictions contradictions_;
    WiderSearch wider_;                 // what the player searched past the box
    std::optional<YellowArea> yellow_;  // from the first widening on
    std::unique_ptr<Form2> help_;       // created by the first Help!
};

}  // namespace orvel
