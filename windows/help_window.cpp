/*
 * Builds the help window from a fixed table of controls and moves through the help pages with the
 * pager. Previous and Next move the pager, and then show_page copies its captions and page body
 * onto the labels and buttons. Return, Escape and a close request all hide this window and show
 * the main one again, so the window and its pager stay alive between visits.
 */
#include "windows/help_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

#include "windows/toolkit.h"

namespace orvel {
namespace {

using toolkit::Background;
using toolkit::TwipRect;
using toolkit::TwipSegment;

constexpr QColor kTitleColour(0xFF, 0x80, 0x80);

}  // namespace

// The controls in the order they are laid on the window, in twips: left, top, width and height,
// or a line's two end points.
std::span<const toolkit::LayoutRow<HelpWindow>> HelpWindow::layout() {
    // Built once on the first call and shared by every window; the member pointers let each row
    // reach the control of whichever window is being laid out. Keyboard order follows tab_index,
    // not row order: Return 0, the body 1, Previous 2, Next 3. The lines at 600, 720 and 840 sit
    // above the body, which starts at 960 and ends at 960 + 5535 = 6495, just above the lines at
    // 6600 to 6840.
    static const toolkit::LayoutRow<HelpWindow> kLayout[] = {
        {&HelpWindow::title_,
         {.name = "title",
          .caption = QT_TRANSLATE_NOOP("HelpWindow", "Orvel Sewers Help!"),
          .geometry = TwipRect{2400, 120, 3495, 495},
          .tab_index = 5,
          .font = {"Arial", 18, true},
          .background = Background::White,
          .text_colour = kTitleColour}},
        {&HelpWindow::Line5, {.name = "Line5", .geometry = TwipSegment{600, 600, 7440, 600}}},
        {&HelpWindow::Line6, {.name = "Line6", .geometry = TwipSegment{240, 720, 7800, 720}}},
        {&HelpWindow::Line3, {.name = "Line3", .geometry = TwipSegment{600, 840, 7440, 840}}},
        {&HelpWindow::page_text_,
         {.name = "page_text",
          .geometry = TwipRect{360, 960, 7425, 5535},
          .tab_index = 1,
          .background = Background::White}},
        {&HelpWindow::Line2, {.name = "Line2", .geometry = TwipSegment{600, 6600, 7440, 6600}}},
        {&HelpWindow::Line1, {.name = "Line1", .geometry = TwipSegment{240, 6720, 7800, 6720}}},
        {&HelpWindow::Line4, {.name = "Line4", .geometry = TwipSegment{600, 6840, 7440, 6840}}},
        {&HelpWindow::previous_button_,
         {.name = "previous_button",
          .caption = "Previous",
          .geometry = TwipRect{2040, 6960, 1215, 495},
          .tab_index = 2}},
        {&HelpWindow::page_label_,
         {.name = "page_label",
          .caption = "Page 2",
          .geometry = TwipRect{3840, 7080, 615, 255},
          .tab_index = 4,
          .background = Background::White}},
        {&HelpWindow::next_button_,
         {.name = "next_button",
          .caption = "Next",
          .geometry = TwipRect{4920, 6960, 1215, 495},
          .tab_index = 3}},
        {&HelpWindow::return_button_,
         {.name = "return_button",
          .caption = QT_TRANSLATE_NOOP("HelpWindow", "&Return"),
          .geometry = TwipRect{3480, 7560, 1215, 495},
          .tab_index = 0}},
    };
    return kLayout;
}

HelpWindow::HelpWindow(QWidget& main_window) : main_window_(main_window) {
    toolkit::set_up_window(*this, "HelpWindow", QT_TRANSLATE_NOOP("HelpWindow", "Help!"),
                           toolkit::TitleButtons::None);
    // The connections below use the control pointers, so they come after the layout is built.
    toolkit::build_layout(*this, layout());

    connect(previous_button_, &QPushButton::clicked, this, &HelpWindow::show_previous_page);
    connect(next_button_, &QPushButton::clicked, this, &HelpWindow::show_next_page);
    connect(return_button_, &QPushButton::clicked, this, &HelpWindow::return_to_map);
    // Escape leaves the help as Return does, wherever the focus is.
    connect(new QShortcut(Qt::Key_Escape, this), &QShortcut::activated, this,
            &HelpWindow::return_to_map);
    // The first page is in place before the window is ever shown.
    load();
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    // Ignoring the event stops Qt from closing the window; it is only hidden, so the pager keeps
    // its page.
    event->ignore();
    return_to_map();
}

void HelpWindow::showEvent(QShowEvent* event) {
    return_button_->setFocus();
    QWidget::showEvent(event);
}

void HelpWindow::load() {
    pager_.first_load();
    show_page();
}

void HelpWindow::show_previous_page() {
    pager_.Go_Prev();
    show_page();
}

void HelpWindow::show_next_page() {
    pager_.Go_Next();
    show_page();
}

void HelpWindow::return_to_map() {
    hide();
    main_window_.show();
}

// The page's captions, and its text in the body; a page without text leaves the body as it is.
void HelpWindow::show_page() {
    // The captions are read again on every move, because the page label and the button captions
    // can change with the page.
    const PagerCaptions captions = pager_.captions();
    page_label_->setText(toolkit::caption_text(captions.page));
    previous_button_->setText(toolkit::caption_text(captions.prev));
    next_button_->setText(toolkit::caption_text(captions.next));
    if (const std::optional<std::string> body = pager_.body()) {
        page_text_->setText(toolkit::caption_text(*body));
    }
}

}  // namespace orvel
