// The controls a hint is typed and chosen in: the two coordinate boxes, the four options of the
// direction and Draw. The main window and the small window each have a set of them; only the
// shown window's set is in use.
#pragma once

#include "common/types.h"

class QLineEdit;
class QPushButton;
class QRadioButton;

namespace orvel {

struct HintEntry {
    QLineEdit* x_box;
    QLineEdit* y_box;
    QRadioButton* nw_option;
    QRadioButton* ne_option;
    QRadioButton* sw_option;
    QRadioButton* se_option;
    QPushButton* draw_button;
};

// The options are tested in the order NE, NW, SE, SW, and the first chosen one counts; none
// chosen gives Direction::None.
Direction chosen_direction(const HintEntry& entry);

// Gives `to` what the player left in `from`: the typed texts, the chosen direction, and the
// keyboard focus when one of the entry's controls has it in its window. The Undo key in a box
// of `to` takes back a step of the hunt until the player types there.
void carry_over(const HintEntry& from, const HintEntry& to);

// Home, Page Up, End and Page Down on any of the entry's controls choose NW, NE, SW and SE, as
// the keys lie on the keyboard; the focus stays where it is. Digits are the boxes' own.
void choose_direction_by_keys(const HintEntry& entry);

}  // namespace orvel
