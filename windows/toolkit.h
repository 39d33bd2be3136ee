// The thin layer between the two windows and Qt: twips, fonts, controls placed from a layout
// table, the message box and ending the program. Nothing above this layer knows that twips
// become pixels or that a carriage return becomes a line break in a label.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <variant>

#include <QFont>
#include <QRect>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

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
};

// The two end points of a horizontal decorative line; y2 equals y1.
struct TwipSegment {
    int32_t x1;
    int32_t y1;
    int32_t x2;
    int32_t y2;
};

inline constexpr int16_t kNoTabIndex = -1;  // decorations take no part in the tab order

// One row of a window's layout table: where the control named `name` sits, and its place in
// the tab order.
struct Placement {
    const char* name;
    std::variant<TwipRect, TwipSegment> geometry;
    int16_t tab_index;
};

double pixels(double twips);
QRect pixel_rect(const TwipRect& rect);

// A font whose size is given in points, set in pixels at 96 dots per inch so that layouts do
// not depend on the resolution the display reports. The families are tried in order.
QFont point_font(const QStringList& families, double points, bool bold = false);
// The small sans-serif font of every control the layout gives no font.
QFont control_font();

// A text of the core as a control shows it: its carriage returns become line breaks.
QString caption_text(std::string_view core_text);
std::string box_text(const QLineEdit* box);

enum class TitleButtons { MinimiseAndClose, None };

// Name, caption, fixed client size, white background, fixed border without a maximise button, the
// control font, and a place in the middle of the screen.
void set_up_window(QWidget& window, const char* name, const char* caption, TwipSize client,
                   TitleButtons buttons);

// The controls, each named after its row in the layout table. A label wraps its words within
// its width and shows its text left and top unless told otherwise.
QPushButton* new_button(QWidget& window, const char* name, const char* caption);
QLineEdit* new_text_box(QWidget& window, const char* name, int max_length);
QRadioButton* new_option(QWidget& window, const char* name, const char* caption);
QLabel* new_label(QWidget& window, const char* name, const QString& caption);
QFrame* new_line(QWidget& window, const char* name);

void set_background(QWidget& control, const QColor& colour);
// A button or option that Tab passes over; it still takes the focus when clicked.
void skip_on_tab(QWidget& control);

// Places every control of the table and chains the focusable ones in tab index order.
void apply_layout(QWidget& window, std::span<const Placement> layout);

// Calls `handler` when the focus leaves `box` for another control of its window, before the
// click that moved it is handled; not when another window or application takes the focus.
void on_focus_moved_away(QLineEdit& box, std::function<void()> handler);

// A modal box with the text, a single OK button and the program's title.
void show_message(QWidget& parent, std::string_view text);

// Ends the program at once, with every window, and no further events.
void end_program();

}  // namespace orvel::toolkit
