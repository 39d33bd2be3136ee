#include "help/help_pager.h"

#include "common/numbers.h"
#include "common/text.h"
#include "help/help_pages.h"

namespace orvel {
namespace {

int16_t page_before(int16_t page) {
    return page == 1 ? kPageCount : static_cast<int16_t>(page - 1);
}

int16_t page_after(int16_t page) {
    return page == kPageCount ? int16_t{1} : static_cast<int16_t>(page + 1);
}

// The caption of a page button.
std::string go_to(int16_t page) {
    //: The caption of a button that shows help page %1.
    return filled(translated("Help", "Go Page %1"), {decimal_text(page)});
}

}  // namespace

void HelpPager::first_load() {
    cur_page_ = 1;
}

void HelpPager::Go_Prev() {
    cur_page_ = page_before(cur_page_);
}

void HelpPager::Go_Next() {
    cur_page_ = page_after(cur_page_);
}

PagerCaptions HelpPager::captions() const {
    //: The caption above the help page %1.
    return {filled(translated("Help", "Page %1"), {decimal_text(cur_page_)}),
            go_to(page_before(cur_page_)), go_to(page_after(cur_page_))};
}

std::optional<std::string> HelpPager::body() const {
    return Ch_Text(cur_page_);
}

}  // namespace orvel
