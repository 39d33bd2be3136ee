/*
 * Tests HelpPager: before first_load it has page 0 and no body, first_load opens page 1, and
 * Go_Next and Go_Prev step round the six pages and wrap at either end. After each step, the page
 * caption, the captions naming the neighbouring pages and the body are all checked against Ch_Text
 * of the current page.
 */
#include "help/help_pager.h"

#include <gtest/gtest.h>

#include <span>

#include "help/help_pages.h"
#include "tests/common/translator_fixture.h"

namespace orvel {
namespace {

// The state expected after one step; prev and next name the neighbours round the ring, so page 1's
// prev is page 6.
struct Expected {
    int16_t page;
    const char* page_caption;
    const char* prev_caption;
    const char* next_caption;
};

// Comparing the body with Ch_Text ties the shown text to the page number, so the two cannot drift
// apart.
void expect_on(const HelpPager& pager, const Expected& expected) {
    EXPECT_EQ(pager.cur_page(), expected.page);
    const PagerCaptions captions = pager.captions();
    EXPECT_EQ(captions.page, expected.page_caption);
    EXPECT_EQ(captions.prev, expected.prev_caption);
    EXPECT_EQ(captions.next, expected.next_caption);
    EXPECT_EQ(pager.body(), Ch_Text(expected.page));
}

// Opens the help at page 1, then takes one step at a time and checks each page reached.
void expect_ring_from_page_one(void (HelpPager::*step)(), std::span<const Expected> ring) {
    HelpPager pager;
    pager.first_load();
    // Each entry is the state after one more step, so ring[0] is the page one step away from page
    // 1.
    for (const Expected& expected : ring) {
        (pager.*step)();
        // Labels any failure with the caption of the entry being checked.
        SCOPED_TRACE(expected.page_caption);
        expect_on(pager, expected);
    }
}

TEST(HelpPager, HasNoPageBeforeTheFirstLoad) {
    const HelpPager pager;
    EXPECT_EQ(pager.cur_page(), 0);
    EXPECT_EQ(pager.body(), std::nullopt);
}

TEST(HelpPager, FirstLoadOpensPageOne) {
    HelpPager pager;
    pager.first_load();
    expect_on(pager, {1, "Page 1", "Go Page 6", "Go Page 2"});
    ASSERT_TRUE(pager.body().has_value());
    EXPECT_TRUE(pager.body()->starts_with("1- Introduction"));
}

TEST(HelpPager, NextGoesRoundTheSixPages) {
    const Expected kRing[] = {
        {2, "Page 2", "Go Page 1", "Go Page 3"}, {3, "Page 3", "Go Page 2", "Go Page 4"},
        {4, "Page 4", "Go Page 3", "Go Page 5"}, {5, "Page 5", "Go Page 4", "Go Page 6"},
        {6, "Page 6", "Go Page 5", "Go Page 1"}, {1, "Page 1", "Go Page 6", "Go Page 2"},
        {2, "Page 2", "Go Page 1", "Go Page 3"},
    };
    expect_ring_from_page_one(&HelpPager::Go_Next, kRing);
}

TEST(HelpPager, PrevGoesRoundTheSixPagesBackwards) {
    const Expected kRing[] = {
        {6, "Page 6", "Go Page 5", "Go Page 1"}, {5, "Page 5", "Go Page 4", "Go Page 6"},
        {4, "Page 4", "Go Page 3", "Go Page 5"}, {3, "Page 3", "Go Page 2", "Go Page 4"},
        {2, "Page 2", "Go Page 1", "Go Page 3"}, {1, "Page 1", "Go Page 6", "Go Page 2"},
        {6, "Page 6", "Go Page 5", "Go Page 1"},
    };
    expect_ring_from_page_one(&HelpPager::Go_Prev, kRing);
}

TEST(HelpPager, SixStepsEitherWayReturnToTheSamePage) {
    for (int16_t start = 1; start <= kPageCount; ++start) {
        HelpPager pager;
        pager.first_load();
        // Reaches the start page from page 1; for example, start 4 takes three Go_Next calls, and
        // six more in either direction lead back to 4.
        for (int16_t i = 1; i < start; ++i) {
            pager.Go_Next();
        }
        for (int i = 0; i < kPageCount; ++i) {
            pager.Go_Next();
        }
        EXPECT_EQ(pager.cur_page(), start);
        for (int i = 0; i < kPageCount; ++i) {
            pager.Go_Prev();
        }
        EXPECT_EQ(pager.cur_page(), start);
    }
}

class TranslatedHelpPager : public TranslatorTest {};

TEST_F(TranslatedHelpPager, CaptionsAreTranslatedAroundThePageNumbers) {
    // The marking translator brackets each word of the "Help" texts, while page numbers stay
    // unmarked, as in "[Go] [Page] 1".
    mark_words_of("Help");
    HelpPager pager;
    pager.first_load();
    pager.Go_Next();
    expect_on(pager, {2, "[Page] 2", "[Go] [Page] 1", "[Go] [Page] 3"});
}

}  // namespace
}  // namespace orvel
