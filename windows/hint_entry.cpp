/*
 * Works on the seven controls of a hint entry: it reads the chosen direction, copies one entry's
 * state onto another, and lets keys choose the direction. controls_of lists the controls in one
 * fixed order, and carry_over uses that order to pair each control with its match in the other
 * entry. Each control gets its own key filter, which is owned by that control.
 */
#include "windows/hint_entry.h"

#include <array>
#include <utility>

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "windows/toolkit.h"

namespace orvel {
namespace {

// Both entries must list their controls in this order, because carry_over pairs them by index and
// casts the ones at positions 2 to 5 to radio buttons.
std::array<QWidget*, 7> controls_of(const HintEntry& entry) {
    return {entry.x_box,     entry.y_box,     entry.nw_option,  entry.ne_option,
            entry.sw_option, entry.se_option, entry.draw_button};
}

// Catches the four keys before a box moves its cursor with them.
class DirectionKeysFilter : public QObject {
  public:
    DirectionKeysFilter(QWidget& control, const HintEntry& entry)
        : QObject(&control), entry_(entry) {
        control.installEventFilter(this);
    }

    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) {
            return false;
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // Num Lock off, the keypad's 7, 9, 1 and 3 send these keys too.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            return false;
        }
        QRadioButton* option = nullptr;
        switch (key->key()) {
            case Qt::Key_Home:
                option = entry_.nw_option;
                break;
            case Qt::Key_PageUp:
                option = entry_.ne_option;
                break;
            case Qt::Key_End:
                option = entry_.sw_option;
                break;
            case Qt::Key_PageDown:
                option = entry_.se_option;
                break;
            default:
                return false;
        }
        option->setChecked(true);
        // Eating the key keeps the box's cursor where it was; checking an auto-exclusive option
        // unchecks the others.
        return true;
    }

  private:
    // This holds a copy of the pointers, because the entry passed in is often a temporary, as
    // own_entry() is.
    HintEntry entry_;
};

}  // namespace

Direction chosen_direction(const HintEntry& entry) {
    const std::pair<QRadioButton*, Direction> options[] = {{entry.ne_option, Direction::NE},
                                                           {entry.nw_option, Direction::NW},
                                                           {entry.se_option, Direction::SE},
                                                           {entry.sw_option, Direction::SW}};
    for (const auto& [option, direction] : options) {
        if (option->isChecked()) {
            return direction;
        }
    }
    return Direction::None;
}

void carry_over(const HintEntry& from, const HintEntry& to) {
    // The texts arrive without their typing, so that the Undo key there takes back a step.
    for (const auto& [from_box, to_box] :
         {std::pair{from.x_box, to.x_box}, {from.y_box, to.y_box}}) {
        to_box->setText(from_box->text());
        toolkit::forget_typing(*to_box);
    }
    const std::array<QWidget*, 7> from_controls = controls_of(from);
    const std::array<QWidget*, 7> to_controls = controls_of(to);
    // Radio buttons of one window are exclusive: with none chosen there, none is chosen here.
    for (QRadioButton* option : {to.nw_option, to.ne_option, to.sw_option, to.se_option}) {
        // setChecked(false) on its own leaves a checked auto-exclusive button checked, so
        // exclusivity is lifted around it.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
    for (size_t i = 0; i < from_controls.size(); ++i) {
        if (auto* option = qobject_cast<QRadioButton*>(from_controls[i]);
            option && option->isChecked()) {
            static_cast<QRadioButton*>(to_controls[i])->setChecked(true);
        }
        // The window's focus widget counts even when that window is not the active one.
        if (from_controls[i]->window()->focusWidget() == from_controls[i]) {
            to_controls[i]->setFocus();
        }
    }
}

void choose_direction_by_keys(const HintEntry& entry) {
    for (QWidget* control : controls_of(entry)) {
        new DirectionKeysFilter(*control, entry);
    }
}

}  // namespace orvel
