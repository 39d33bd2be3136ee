#include "windows/form2.h"

#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

#include "windows/toolkit.h"

namespace orvel {
namespace {

using toolkit::kNoTabIndex;
using toolkit::TwipRect;
using toolkit::TwipSegment;

constexpr toolkit::TwipSize kClientArea{8130, 8160};

constexpr toolkit::Placement kLayout[] = {
    {"Label2", TwipRect{2400, 120, 3495, 495}, 5},
    {"Line5", TwipSegment{600, 600, 7440, 600}, kNoTabIndex},
    {"Line6", TwipSegment{240, 720, 7800, 720}, kNoTabIndex},
    {"Line3", TwipSegment{600, 840, 7440, 840}, kNoTabIndex},
    {"Label1", TwipRect{360, 960, 7425, 5535}, 1},
    {"Line2", TwipSegment{600, 6600, 7440, 6600}, kNoTabIndex},
    {"Line1", TwipSegment{240, 6720, 7800, 6720}, kNoTabIndex},
    {"Line4", TwipSegment{600, 6840, 7440, 6840}, kNoTabIndex},
    {"prev", TwipRect{2040, 6960, 1215, 495}, 2},
    {"page", TwipRect{3840, 7080, 615, 255}, 4},
    {"nex", TwipRect{4920, 6960, 1215, 495}, 3},
    {"return", TwipRect{3480, 7560, 1215, 495}, 0},
};

constexpr QColor kTitleColour(0xFF, 0x80, 0x80);

}  // namespace

Form2::Form2(QWidget& main_window) : main_window_(main_window) {
    using namespace toolkit;
    set_up_window(*this, "Form2", "Help!", kClientArea, TitleButtons::None);

    Label2 = new_label(*this, "Label2", "Orvel Sewers Help!");
    Label2->setFont(point_font({"Arial", "Liberation Sans"}, 18, true));
    QPalette title_palette = Label2->palette();
    title_palette.setColor(QPalette::WindowText, kTitleColour);
    Label2->setPalette(title_palette);
    Line5 = new_line(*this, "Line5");
    Line6 = new_line(*this, "Line6");
    Line3 = new_line(*this, "Line3");
    Label1 = new_label(*this, "Label1", "Label1");
    Line2 = new_line(*this, "Line2");
    Line1 = new_line(*this, "Line1");
    Line4 = new_line(*this, "Line4");
    prev = new_button(*this, "prev", "Previous");
    page = new_label(*this, "page", "Page 2");
    nex = new_button(*this, "nex", "Next");
    return_ = new_button(*this, "return", "Return");

    for (QLabel* label : {Label2, Label1, page}) {
        set_background(*label, Qt::white);
    }
    apply_layout(*this, kLayout);

    connect(prev, &QPushButton::clicked, this, &Form2::prev_Click);
    connect(nex, &QPushButton::clicked, this, &Form2::nex_Click);
    connect(return_, &QPushButton::clicked, this, &Form2::return_Click);
    Form_Load();
}

void Form2::closeEvent(QCloseEvent* event) {
    event->ignore();
    return_Click();
}

void Form2::showEvent(QShowEvent* event) {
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
