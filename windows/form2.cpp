/*
 * Builds the help window from a table of placements, shows pager_'s current page, and hands
 * control back to the main window. The constructor makes the controls, connects the three buttons
 * and loads the first page. Each Previous or Next moves pager_, and show_page then rewrites the
 * captions and the body from it. Return and a close request both hide this window and show the
 * main window. The window is therefore never destroyed by them, and pager_ keeps its page between
 * openings.
 */
#include "windows/form2.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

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
std::span<const toolkit::LayoutRow<Form2>> Form2::layout() {
    // Each row pairs a member pointer with the control's description, which lets build_layout
    // store each widget it makes in its member. The six TwipSegment rows make the lines.
    static const toolkit::LayoutRow<Form2> kLayout[] = {
        {&Form2::Label2,
         {.name = "Label2",
          .caption = QT_TRANSLATE_NOOP("Form2", "Orvel Sewers Help!"),
          .geometry = TwipRect{2400, 120, 3495, 495},
          .tab_index = 5,
          .font = {"Arial", 18, true},
          .background = Background::White,
          .text_colour = kTitleColour}},
        {&Form2::Line5, {.name = "Line5", .geometry = TwipSegment{600, 600, 7440, 600}}},
        {&Form2::Line6, {.name = "Line6", .geometry = TwipSegment{240, 720, 7800, 720}}},
        {&Form2::Line3, {.name = "Line3", .geometry = TwipSegment{600, 840, 7440, 840}}},
        {&Form2::Label1,
         {.name = "Label1",
          .caption = "Label1",
          .geometry = TwipRect{360, 960, 7425, 5535},
          .tab_index = 1,
          .background = Background::White}},
        {&Form2::Line2, {.name = "Line2", .geometry = TwipSegment{600, 6600, 7440, 6600}}},
        {&Form2::Line1, {.name = "Line1", .geometry = TwipSegment{240, 6720, 7800, 6720}}},
        {&Form2::Line4, {.name = "Line4", .geometry = TwipSegment{600, 6840, 7440, 6840}}},
        {&Form2::prev,
         {.name = "prev",
          .caption = "Previous",
          .geometry = TwipRect{2040, 6960, 1215, 495},
          .tab_index = 2}},
        {&Form2::page,
         {.name = "page",
          .caption = "Page 2",
          .geometry = TwipRect{3840, 7080, 615, 255},
          .tab_index = 4,
          .background = Background::White}},
        {&Form2::nex,
         {.name = "nex",
          .caption = "Next",
          .geometry = TwipRect{4920, 6960, 1215, 495},
          .tab_index = 3}},
        {&Form2::return_,
         {.name = "return",
          .caption = QT_TRANSLATE_NOOP("Form2", "&Return"),
          .geometry = TwipRect{3480, 7560, 1215, 495},
          .tab_index = 0}},
    };
    return kLayout;
}

Form2::Form2(QWidget& main_window) : main_window_(main_window) {
    // No title-bar buttons are requested, so the way out is Return, or closeEvent for a close
    // asked for by the keyboard.
    toolkit::set_up_window(*this, "Form2", QT_TRANSLATE_NOOP("Form2", "Help!"),
                           toolkit::TitleButtons::None);
    toolkit::build_layout(*this, layout());

    connect(prev, &QPushButton::clicked, this, &Form2::prev_Click);
    connect(nex, &QPushButton::clicked, this, &Form2::nex_Click);
    connect(return_, &QPushButton::clicked, this, &Form2::return_Click);
    // Form_Load runs last, after build_layout has made page, prev, nex and Label1, which show_page
    // writes to.
    Form_Load();
}

void Form2::closeEvent(QCloseEvent* event) {
    // Ignoring the event stops Qt from closing the window; return_Click then hides it, so the
    // object and its page stay as they are.
    event->ignore();
    return_Click();
}

void Form2::showEvent(QShowEvent* event) {
    // Focus is set on every show, not once, because Return and Help! hide and show this same
    // window again and again.
    return_->setFocus();
    QWidget::showEvent(event);
}

void Form2::Form_Load() {
    pager_.first_load();
    show_page();
}

void Form2::prev_Click() {
    pager_.Go_Prev();
    show_page();
}

void Form2::nex_Click() {
    pager_.Go_Next();
    show_page();
}

void Form2::return_Click() {
    hide();
    // main_window_ is the Form1 that owns this window through help_, so it outlives every call
    // made here.
    main_window_.show();
}

// The page's captions, and its text in the body; a page without text leaves the body as it is.
void Form2::show_page() {
    const PagerCaptions captions = pager_.captions();
    page->setText(toolkit::caption_text(captions.page));
    prev->setText(toolkit::caption_text(captions.prev));
    nex->setText(toolkit::caption_text(captions.next));
    if (const std::optional<std::string> body = pager_.body()) {
        Label1->setText(toolkit::caption_text(*body));
    }
}

}  // namespace orvel
