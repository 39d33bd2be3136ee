// Stepping through the help pages in a ring, and the captions that name the pages around.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace orvel {

// The captions of the page label and the two page buttons in the player's language, e.g.
// "Page 3", "Go Page 2" and "Go Page 4".
struct PagerCaptions {
    std::string page;
    std::string prev;
    std::string next;
};

class HelpPager {
  public:
    // The help window's first showing opens the help at page 1.
    void first_load();
    // One page back; page 1 goes round to the last page.
    void Go_Prev();
    // One page on; the last page goes round to page 1.
    void Go_Next();

    // 0 until the first load.
    int16_t cur_page() const { return cur_page_; }
    PagerCaptions captions() const;
    // The text of the current page; none before the first load.
    std::optional<std::string> body() const;

  private:
    int16_t cur_page_ = 0;
};

}  // namespace orvel
