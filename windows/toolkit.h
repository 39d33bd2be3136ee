// The thin layer between the two windows and Qt: twips, fonts, controls placed from a layout
// table, the message box and ending the program. Nothing above this layer knows that twips
// become pixels or that a carriage return becomes a line break in a label.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include <QColor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMargins>
#include <QPoint>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QSize>
#include <QString>

#include "common/types.h"

namespace orvel::toolkit {

inline constexpr int kTwipsPerPixel = 15;
inline constexpr const char* kProgramTitle = "Orvel Sewers";

struct TwipSize {
    int32_t width;
    int32_t height;
};

// A control's left, top, width and height.
struct TwipRect {
    int32_t left;
    int32_t top;
    int32_t width;
    int32_t height;
    friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

// The two end points of a horizontal decorative line; y2 equals y1.
struct TwipSegment {
    int32_t x1;
    int32_t y1;
    int32_t x2;
    int32_t y2;
};

double pixels(double twips);
double twips(double pixels);
// The point at the centre of a pixel, in twips: where the pointer resting on the pixel points.
MapPoint pixel_centre(QPoint pixel);
// A window's size in whole pixels.
QSize pixel_size(TwipSize size);

// A text of the core as a control shows it: its carriage returns become line breaks.
QString caption_text(std::string_view core_text);
std::string box_text(const QLineEdit* box);

enum class TitleButtons { MinimiseAndClose, None };

// Name, caption, fixed client size, white background, fixed border without a maximise button,
// the control font, and a place in the middle of the screen. The caption is shown in the
// player's language, translated in the context of the window's name.
void set_up_window(QWidget& window, const char* name, const char* caption, TitleButtons buttons);

// Keeps the window above every other window, or lets it go back among them, as far as the window
// system allows. The window stays shown throughout: it keeps its place, its size, its activation
// and the keyboard focus.
void keep_above_others(QWidget& window, bool above);

// What the window's frame adds around its client area on each side: a window of the same kind
// placed beside it takes as much.
QMargins frame_margins(const QWidget& window);

inline constexpr int16_t kNoTabIndex = -1;  // decorations take no part in the tab order

// Both windows have this client area.
inline constexpr TwipSize kClientArea{8130, 8160};

// A font of the layout; no family means the small sans-serif font of every other control.
struct LayoutFont {
    const char* family = nullptr;
    double points = 0;
    bool bold = false;
};

enum class Background {
    Window,  // shows the window through, as a transparent label does
    White,
    System,  // the system's colours for text on a window
};

// What the layout gives one control besides its kind: its name, caption, place, place on the
// tab road and looks. Tab passes over a control whose tab_stop is false; a click still gives
// it the focus. The caption and the accessible name are English, marked with QT_TRANSLATE_NOOP
// in the context of the window's name ("MainWindow"), and shown in the player's language.
struct Look {
    const char* name;
    const char* caption = "";
    std::variant<TwipRect, TwipSegment> geometry;
    int16_t tab_index = kNoTabIndex;
    bool tab_stop = true;
    LayoutFont font{};
    bool centred = false;
    Background background = Background::Window;
    std::optional<QColor> text_colour{};  // none: the window's black
    int max_length = 0;                   // characters a text box takes; 0 for no limit
    bool border = false;
    const char* accessible_name = nullptr;  // for a control whose caption does not name it
};

// One row of a window's layout table: the member that holds the control, whose type is the
// control's kind, and what the layout gives it.
template <class Window>
struct LayoutRow {
    std::variant<QPushButton * Window::*, QLineEdit * Window::*, QRadioButton * Window::*,
                 QLabel * Window::*, QFrame * Window::*>
        member;
    Look look;
};

// Why a layout table cannot build its window: a name or tab index used twice, or a gap in the
// tab indices where a row is missing. None when it can.
std::optional<std::string> layout_fault(std::span<const Look> looks);

// Gives the control what its look says, and places it. One per kind of control. A push button
// is pressed by Return or Enter while it has the focus, as in a dialog. A text box lets the
// window's Undo and Redo keys through until the player types in it, and keeps them from then
// on, until its typing is forgotten.
void build(QPushButton& button, const Look& look);
void build(QLineEdit& box, const Look& look);
void build(QRadioButton& option, const Look& look);
void build(QLabel& label, const Look& look);
void build(QFrame& line, const Look& look);

// Chains the controls that take the focus in tab index order.
void chain_tab_road(std::span<QWidget* const> controls, std::span<const Look> looks);

[[noreturn]] void reject_layout(const QWidget& window, const std::string& fault);

// Creates every control of the table on the window, in table order, into its member, then lays
// the tab road. A faulty table ends the program at start-up, naming the fault.
template <class Window>
void build_layout(Window& window, std::span<const LayoutRow<Window>> rows) {
    std::vector<Look> looks;
    std::vector<QWidget*> controls;
    for (const LayoutRow<Window>& row : rows) {
        looks.push_back(row.look);
    }
    if (const std::optional<std::string> fault = layout_fault(looks)) {
        reject_layout(window, *fault);
    }
    for (const LayoutRow<Window>& row : rows) {
        std::visit(
            [&](auto Window::*member) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(window.*member)>>;
                auto* control = new Control(&window);
                window.*member = control;
                build(*control, row.look);
                controls.push_back(control);
            },
            row.member);
    }
    chain_tab_road(controls, looks);
}

// Sets the box's text anew, which forgets its typing: its own undo and redo, and that it was
// typed in, so that the window's Undo and Redo keys pass through it again.
void forget_typing(QLineEdit& box);

// Calls `handler` when the focus leaves `box` for another control of its window, before the
// click that moved it is handled; not when another window or application takes the focus.
void on_focus_moved_away(QLineEdit& box, std::function<void()> handler);

// A modal box with the text, a single OK button and the program's title.
void show_message(QWidget& parent, std::string_view text);

// Why an answer is refused, or none when it is taken.
using Refusal = std::function<std::optional<std::string>(const std::string& answer)>;

// A modal dialog with the program's title that asks the question and takes a typed answer. OK
// with an answer that `refusal` refuses shows why under the box, wrapped and whole, and keeps
// the dialog open, the answer selected for typing over. The answer taken; none when the dialog
// was cancelled.
std::optional<std::string> ask(QWidget& parent, std::string_view question, const Refusal& refusal);

// Ends the program at once, with every window, and no further events.
void end_program();

}  // namespace orvel::toolkit
