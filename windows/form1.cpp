/*
 * Builds the main window from a fixed table of controls, wires its buttons to handlers, and checks
 * the coordinate boxes when focus leaves them. Draw reads the two boxes and the chosen direction,
 * records them in log_, and paints the overlay that log_ returns onto the picture set up by
 * PictureWindow. Reset clears both the picture and the log. Show and Where? pass a box's text to
 * the lookups and write the resulting captions into labels. Help! hides this window and shows the
 * one help window, which help_ keeps once it is first made.
 */
#include "windows/form1.h"

#include <utility>

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "locator/coordinate_rules.h"
#include "lookups/lookups.h"
#include "windows/form2.h"
#include "windows/program_icon.h"
#include "windows/toolkit.h"

namespace orvel {
namespace {

using toolkit::TwipRect;

// The size of the window's inside, in twips, the same unit as kLayout's rectangles.
constexpr toolkit::TwipSize kClientArea{8130, 8160};

// One row per control made in the constructor: its object name, its left, top, width and height in
// twips, and its tab index.
constexpr toolkit::Placement kLayout[] = {
    {"Label9", TwipRect{120, 0, 2775, 1455}, 20},
    {"Command4", TwipRect{840, 1560, 975, 495}, 21},
    {"Command3", TwipRect{120, 2280, 975, 495}, 19},
    {"Label2", TwipRect{4920, 240, 1455, 495}, 14},
    {"Label3", TwipRect{6840, 120, 615, 255}, 13},
    {"txtX", TwipRect{6600, 360, 495, 285}, 4},
    {"txtY", TwipRect{7200, 360, 495, 285}, 5},
    {"Label4", TwipRect{5400, 960, 1215, 255}, 12},
    {"Option2", TwipRect{6720, 840, 600, 495}, 0},
    {"Option1", TwipRect{7440, 840, 600, 495}, 1},
    {"Option4", TwipRect{6720, 1200, 600, 495}, 2},
    {"Option3", TwipRect{7440, 1200, 600, 495}, 3},
    {"Button", TwipRect{6840, 1680, 975, 495}, 6},
    {"Command5", TwipRect{7200, 2520, 855, 375}, 22},
    {"Label6", TwipRect{120, 5520, 975, 495}, 16},
    {"Text4", TwipRect{240, 6000, 735, 285}, 9},
    {"Command1", TwipRect{240, 6480, 735, 375}, 10},
    {"Label7", TwipRect{600, 7080, 2295, 255}, 17},
    {"Label8", TwipRect{600, 7560, 2055, 255}, 18},
    {"Label1", TwipRect{6360, 6000, 1695, 255}, 15},
    {"Text1", TwipRect{6720, 6240, 855, 285}, 7},
    {"Command2", TwipRect{6360, 6720, 975, 375}, 8},
    {"Label5", TwipRect{5640, 7320, 1935, 495}, 11},
};

constexpr const char* kMap = ":/assets/map.png";
constexpr QColor kDrawingColour(0x00, 0xFF, 0x00);
constexpr int kDrawingWidth = 2;  // pixels

// A maximum length of zero leaves txtX and txtY open while typing; validate_box replaces their
// text with validate_coordinate's result when focus leaves.
constexpr int kNoLimit = 0;
// Two characters cover the sewer levels 1 to 16 that Label6 asks for, and three cover the
// character's level.
constexpr int kSewerLevelLength = 2;
constexpr int kCharacterLevelLength = 3;

// The version macro joins the first line by string-literal concatenation.
constexpr const char* kCredits = "Orvel Sewers " ORVEL_VERSION
                                 "\n"
                                 "by the Orvel Sewers team\n"
                                 "Map drawn for this program\n"
                                 "Ring icon drawn for it too";

constexpr const char* kRefusal = "Coordinates must be between 0 and 255";
constexpr const char* kLogFull =
    "The log is full: 1000 positions are recorded. Press Reset to start a new search.";

}  // namespace

// The base class gets the map picture and the pen the overlay is drawn with.
Form1::Form1() : PictureWindow(kMap, QPen(kDrawingColour, kDrawingWidth)) {
    using namespace toolkit;
    set_up_window(*this, "Form1", kProgramTitle, kClientArea, TitleButtons::MinimiseAndClose);
    setWindowIcon(program_icon());

    Label9 = new_label(*this, "Label9", kCredits);
    Label9->setFont(point_font({"Tahoma", "Liberation Sans"}, 9.75));
    Command4 = new_button(*this, "Command4", "Help!");
    Command3 = new_button(*this, "Command3", "Quit");
    Label2 = new_label(*this, "Label2", "Coordinates when given direction:");
    Label3 = new_label(*this, "Label3", "( X , Y )");
    txtX = new_text_box(*this, "txtX", kNoLimit);
    txtY = new_text_box(*this, "txtY", kNoLimit);
    Label4 = new_label(*this, "Label4", "Direction given:");
    Option2 = new_option(*this, "Option2", "NW");
    Option1 = new_option(*this, "Option1", "NE");
    Option4 = new_option(*this, "Option4", "SW");
    Option3 = new_option(*this, "Option3", "SE");
    Button = new_button(*this, "Button", "Draw");
    Command5 = new_button(*this, "Command5", "Reset");
    Label6 = new_label(*this, "Label6", "Sewer level: (1 to 16)");
    Text4 = new_text_box(*this, "Text4", kSewerLevelLength);
    Command1 = new_button(*this, "Command1", "Show");
    Label7 = new_label(*this, "Label7", "Level of Ratlings: ---");
    Label8 = new_label(*this, "Label8", "Mushrooms: -------");
    Label1 = new_label(*this, "Label1", "Your character's level:");
    Text1 = new_text_box(*this, "Text1", kCharacterLevelLength);
    Command2 = new_button(*this, "Command2", "Where?");
    Label5 = new_label(*this, "Label5", QString());

    for (QLabel* label : {Label2, Label4, Label6, Label5}) {
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    }
    for (QLineEdit* box : {txtX, txtY}) {
        box->setAlignment(Qt::AlignCenter);
    }
    const std::initializer_list<QWidget*> on_white = {
        Label2, Label3, Label4, Label6, Label7, Label8, Label1, Option2, Option1, Option4, Option3};
    for (QWidget* control : on_white) {
        set_background(*control, Qt::white);
    }
    // The system's colours for text on a window, inside a plain single border.
    Label5->setBackgroundRole(QPalette::Base);
    Label5->setForegroundRole(QPalette::Text);
    // Without auto-fill the Base background role would not be painted, and Label5 would show the
    // window's own colour.
    Label5->setAutoFillBackground(true);
    Label5->setFrameStyle(QFrame::Box | QFrame::Plain);
    // Only Option2 of the four directions stays in the tab order, so Tab enters that group once;
    // Quit, Help! and Reset are left out of it too.
    const std::initializer_list<QWidget*> off_the_tab_road = {Option1,  Option4,  Option3,
                                                              Command3, Command4, Command5};
    for (QWidget* control : off_the_tab_road) {
        skip_on_tab(*control);
    }
    apply_layout(*this, kLayout);

    connect(Button, &QPushButton::clicked, this, &Form1::Button_Click);
    connect(Command5, &QPushButton::clicked, this, &Form1::Command5_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Form1::Command4_Click);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
    // Checking when focus leaves, rather than on each keystroke, lets the player type a partial
    // number.
    on_focus_moved_away(*txtX, [this] { validate_box(*txtX); });
    on_focus_moved_away(*txtY, [this] { validate_box(*txtY); });
}

Form1::~Form1() = default;

void Form1::closeEvent(QCloseEvent* /*event*/) {
    toolkit::end_program();
}

// Draw: records the hint in the boxes and draws the whole overlay again.
void Form1::Button_Click() {
    // The drawing is cleared before the boxes are read, so a refused entry leaves the picture
    // without an overlay.
    clear_drawing();
    const std::optional<GamePosition> position =
        read_coordinates(toolkit::box_text(txtX), toolkit::box_text(txtY));
    // With no position read, the log is left untouched and only the refusal is shown.
    if (!position) {
        toolkit::show_message(*this, kRefusal);
        return;
    }
    // The overlay that log_ returns is drawn in every outcome; LogFull only adds the message
    // afterwards.
    const DrawResult result = log_.record_draw(position->x, position->y, chosen_direction());
    draw(result.overlay);
    if (result.outcome == DrawOutcome::LogFull) {
        toolkit::show_message(*this, kLogFull);
    }
}

// Reset
void Form1::Command5_Click() {
    // Both the picture and the log are emptied, so nothing of the previous search stays on screen
    // or in the log.
    clear_drawing();
    log_.reset_log();
}

// Quit
void Form1::Command3_Click() {
    toolkit::end_program();
}

// Help!: the help window takes this window's place.
void Form1::Command4_Click() {
    // Later clicks reuse the same Form2. Its Form_Load runs only in its constructor, so it reopens
    // on the page the player left.
    hide();
    if (!help_) {
        help_ = std::make_unique<Form2>(*this);
    }
    help_->show();
}

// Show
void Form1::Command1_Click() {
    const ShowCaptions captions = show_captions(toolkit::box_text(Text4));
    Label8->setText(toolkit::caption_text(captions.mushrooms));
    Label7->setText(toolkit::caption_text(captions.ratlings));
}

// Where?
void Form1::Command2_Click() {
    Label5->setText(toolkit::caption_text(where_caption(toolkit::box_text(Text1))));
}

void Form1::validate_box(QLineEdit& box) {
    const std::string text = toolkit::box_text(&box);
    const std::string valid = validate_coordinate(text);
    // Writing only when the text changed means an accepted entry keeps its cursor and sends no
    // textChanged.
    if (valid != text) {
        box.setText(QString::fromStdString(valid));
    }
}

// The options are tested in the order NE, NW, SE, SW; none chosen gives Direction::None.
Direction Form1::chosen_direction() const {
    const std::pair<QRadioButton*, Direction> options[] = {{Option1, Direction::NE},
                                                           {Option2, Direction::NW},
                                                           {Option3, Direction::SE},
                                                           {Option4, Direction::SW}};
    // The loop does not stop at a checked option, so if several were checked, the last one in the
    // list, SW, would win.
    Direction code = Direction::None;
    for (const auto& [option, direction] : options) {
        if (option->isChecked()) {
            code = direction;
        }
    }
    return code;
}

}  // namespace orvel
