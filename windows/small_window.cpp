#include "windows/small_window.h"

#include <algorithm>

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include "windows/program_icon.h"

namespace orvel {
namespace {

using toolkit::TwipRect;

// 276 by 80 pixels: the line is wider than the main window's caption, so whatever fits there
// fits here.
constexpr toolkit::TwipSize kSmallArea{4140, 1200};

}  // namespace

// The controls in the order they are laid on the window, left, top, width and height in twips:
// the boxes, the options as the directions lie on the map, Draw, and the line below them.
std::span<const toolkit::LayoutRow<SmallWindow>> SmallWindow::layout() {
    static const toolkit::LayoutRow<SmallWindow> kLayout[] = {
        {&SmallWindow::x_box_,
         {.name = "x_box",
          .geometry = TwipRect{120, 240, 495, 285},
          .tab_index = 0,
          .centred = true,
          .accessible_name = QT_TRANSLATE_NOOP("SmallWindow", "X coordinate")}},
        {&SmallWindow::y_box_,
         {.name = "y_box",
          .geometry = TwipRect{720, 240, 495, 285},
          .tab_index = 1,
          .centred = true,
          .accessible_name = QT_TRANSLATE_NOOP("SmallWindow", "Y coordinate")}},
        {&SmallWindow::nw_option_,
         {.name = "nw_option",
          .caption = "NW",
          .geometry = TwipRect{1380, 60, 660, 330},
          .tab_index = 2}},
        {&SmallWindow::ne_option_,
         {.name = "ne_option",
          .caption = "NE",
          .geometry = TwipRect{2100, 60, 660, 330},
          .tab_index = 3,
          .tab_stop = false}},
        {&SmallWindow::sw_option_,
         {.name = "sw_option",
          .caption = "SW",
          .geometry = TwipRect{1380, 390, 660, 330},
          .tab_index = 4,
          .tab_stop = false}},
        {&SmallWindow::se_option_,
         {.name = "se_option",
          .caption = "SE",
          .geometry = TwipRect{2100, 390, 660, 330},
          .tab_index = 5,
          .tab_stop = false}},
        {&SmallWindow::draw_button_,
         {.name = "draw_button",
          .caption = QT_TRANSLATE_NOOP("SmallWindow", "&Draw"),
          .geometry = TwipRect{2940, 135, 975, 495},
          .tab_index = 6}},
        {&SmallWindow::next_step_,
         {.name = "next_step", .geometry = TwipRect{120, 840, 3900, 285}, .tab_index = 7}},
    };
    return kLayout;
}

SmallWindow::SmallWindow(std::span<QAction* const> menu, QAction& back)
    : menu_(menu.begin(), menu.end()), back_(back) {
    using namespace toolkit;
    set_up_window(*this, "SmallWindow", kProgramTitle, TitleButtons::MinimiseAndClose);
    setFixedSize(pixel_size(kSmallArea));
    give_program_icon(*this);
    build_layout(*this, layout());
    addActions(menu_);
}

HintEntry SmallWindow::entry() const {
    return {x_box_, y_box_, nw_option_, ne_option_, sw_option_, se_option_, draw_button_};
}

void SmallWindow::show_next_step(const QString& text) {
    next_step_->setText(text);
}

void SmallWindow::open_at_corner_of(const QWidget& main_window) {
    const QRect screen = main_window.screen()->availableGeometry();
    const QRect main_frame = main_window.frameGeometry();
    // This window's frame will be as wide as the main window's.
    const QSize size = this->size().grownBy(toolkit::frame_margins(main_window));
    const int left = main_frame.right() + 1 - size.width();
    move(
        std::clamp(left, screen.left(), std::max(screen.left(), screen.right() + 1 - size.width())),
        std::clamp(main_frame.top(), screen.top(),
                   std::max(screen.top(), screen.bottom() + 1 - size.height())));
}

void SmallWindow::keep_above_others(bool above) {
    toolkit::keep_above_others(*this, above);
}

// Closing this window is no way to lose the hunt: the main window comes back instead.
void SmallWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    back_.trigger();
}

// A box keeps its own menu of editing commands; the rest of the window offers these.
void SmallWindow::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    menu.addActions(menu_);
    menu.exec(event->globalPos());
}

}  // namespace orvel
