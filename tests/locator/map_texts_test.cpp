#include "locator/map_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/common/translator_fixture.h"

namespace orvel {
namespace {

TEST(MapTexts, DrawMessages) {
    EXPECT_EQ(refusal_message(), "Coordinates must be between 0 and 255");
    EXPECT_EQ(log_full_message(),
              "The log is full: 1000 hints are recorded. Press Reset to start a new search, "
              "or Ctrl+Z to take back the last hint.");
}

TEST(MapTexts, PositionInTheLabelsNotation) {
    EXPECT_EQ(position_text({130, 110}), "( 130 , 110 )");
    EXPECT_EQ(position_text({0, 255}), "( 0 , 255 )");
}

// The region after the three hints NE at (100, 100), SW at (150, 120) and NE at (130, 110);
// (70, 45) lies at about (4447, 1855) inside it, (130, 110) at about (4369, 3815) below it.
const RegionSurvey kWalkThrough{{4294, -100, 3263, 4601}, 1715, GamePosition{70, 45}};
// One position left: (100, 100) at (4055, 3188); no hint can leave fewer.
const RegionSurvey kOneLeft{{4050, 3180, 3195, 4060}, 1, std::nullopt, true};
const RegionSurvey kNoneLeft{{5000, 100, 200, 4000}, 0, std::nullopt};
const RegionSurvey kUncut{{-100, -100, 10000, 10000}, 65536, std::nullopt};

TEST(MapTexts, TooltipSaysWhereThePointerIsAndWhereToStand) {
    struct Case {
        GamePosition under_pointer;
        std::optional<RegionSurvey> survey;
        std::string tooltip;
    };
    const Case kCases[] = {
        {{130, 110}, std::nullopt, "( 130 , 110 )"},
        {{130, 110}, kUncut, "( 130 , 110 )"},
        {{70, 45},
         kWalkThrough,
         "( 70 , 45 )\rinside the box (1715 positions)\r"
         "best spot for the next hint: ( 70 , 45 )"},
        {{130, 110},
         kWalkThrough,
         "( 130 , 110 )\routside the box (1715 positions)\r"
         "best spot for the next hint: ( 70 , 45 )"},
        {{100, 100},
         kOneLeft,
         "( 100 , 100 )\rinside the box (1 position)\r"
         "The box can't get smaller: search every grate in it.\r"
         "Not there? Pick \"Not in the box: search wider\" from the map's menu."},
        {{100, 100}, kNoneLeft, "( 100 , 100 )\routside the box (0 positions)"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(map_tooltip(c.under_pointer, c.survey, std::nullopt, false), c.tooltip);
    }
}

TEST(MapTexts, DescriptionCountsHintsAndPositions) {
    struct Case {
        int16_t hints;
        std::optional<RegionSurvey> survey;
        std::string description;
        Contradictions contradictions{};
    };
    const Contradictions kOnePair{{false, true, true}, {{2, 3}}, false, std::nullopt};
    const Contradictions kTwoPairs{{true, true, true}, {{1, 2}, {2, 3}}, false, std::nullopt};
    const Contradictions kMany{{}, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}, true, std::nullopt};
    const Contradictions kOneAgainstThree{
        {true, true, true, true}, {{1, 2}, {1, 3}, {1, 4}}, false, LikelyWrong{1, 3}};
    const Case kCases[] = {
        {0, std::nullopt, "No hints recorded."},
        {1, kUncut, "1 hint recorded; the box holds 65536 positions."},
        {3, kWalkThrough,
         "3 hints recorded; the box holds 1715 positions. Stand near ( 70 , 45 ) for "
         "the next hint."},
        {2, kOneLeft,
         "2 hints recorded; the box holds 1 position. The box can't get smaller: "
         "search every grate in it. Not there? Pick \"Not in the box: search wider\" from the "
         "map's menu."},
        {5, kNoneLeft, "5 hints recorded; the box holds 0 positions. No position fits every hint."},
        {3, kNoneLeft,
         "3 hints recorded; the box holds 0 positions. No position fits every hint. "
         "Hints 2 and 3 contradict each other.",
         kOnePair},
        {3, kWalkThrough,
         "3 hints recorded; the box holds 1715 positions. Stand near ( 70 , 45 ) for "
         "the next hint. Contradicting hints: 1 and 2, 2 and 3.",
         kTwoPairs},
        {7, kNoneLeft,
         "7 hints recorded; the box holds 0 positions. No position fits every hint. "
         "Contradicting hints: 1 and 2, 1 and 3, 1 and 4, 1 and 5, 1 and 6, and more.",
         kMany},
        {4, kNoneLeft,
         "4 hints recorded; the box holds 0 positions. No position fits every hint. "
         "Contradicting hints: 1 and 2, 1 and 3, 1 and 4. Hint 1 contradicts 3 others: it is "
         "most likely the wrong one.",
         kOneAgainstThree},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(map_description(c.hints, c.survey, std::nullopt, c.contradictions),
                  c.description);
    }
}

// A yellow area of two positions, (10, 20) and (11, 20), whose positions fit all hints but one.
YellowArea two_positions(int16_t misfits, std::optional<GamePosition> best_spot) {
    YellowArea area;
    area.positions.set(10 * 256 + 20);
    area.positions.set(11 * 256 + 20);
    area.count = 2;
    area.misfits = misfits;
    area.best_spot = best_spot;
    area.settled = !best_spot;
    return area;
}

TEST(MapTexts, PastTheBoxTheYellowAreaTakesTheBoxsPlace) {
    const YellowArea with_spot = two_positions(1, GamePosition{12, 30});
    const YellowArea settled = two_positions(1, std::nullopt);
    const YellowArea nothing_left;
    struct Case {
        GamePosition under_pointer;
        bool searched;
        const YellowArea& area;
        std::string tooltip;
    };
    const Case kCases[] = {
        {{11, 20},
         false,
         with_spot,
         "( 11 , 20 )\rinside the yellow area (2 positions)\r"
         "best spot for the next hint: ( 12 , 30 )"},
        {{12, 20},
         false,
         with_spot,
         "( 12 , 20 )\routside the yellow area (2 positions)\r"
         "best spot for the next hint: ( 12 , 30 )"},
        {{70, 45},
         true,
         settled,
         "( 70 , 45 )\rsearched\rThe yellow area can't get smaller: search every grate in it."},
        {{70, 45}, true, nothing_left, "( 70 , 45 )\rsearched\rEvery position has been searched."},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(map_tooltip(c.under_pointer, kWalkThrough, c.area, c.searched), c.tooltip);
    }

    const std::string searched = "9 hints recorded; the box has been searched. ";
    EXPECT_EQ(map_description(9, kWalkThrough, with_spot, {}),
              searched +
                  "If one hint is wrong, the grate is in the yellow area: 2 positions. "
                  "Stand near ( 12 , 30 ) for the next hint.");
    EXPECT_EQ(map_description(9, kWalkThrough, settled, {}),
              searched +
                  "If one hint is wrong, the grate is in the yellow area: 2 positions. "
                  "The yellow area can't get smaller: search every grate in it.");
    EXPECT_EQ(map_description(9, kNoneLeft, nothing_left, {}),
              searched + "Every position has been searched.");
    const Contradictions kOnePair{{false, true, true}, {{2, 3}}, false, std::nullopt};
    EXPECT_EQ(map_description(9, kNoneLeft, nothing_left, kOnePair),
              searched + "Every position has been searched. Hints 2 and 3 contradict each other.");

    struct Wrong {
        int16_t misfits;
        const char* sentence;
    };
    const Wrong kWrong[] = {
        {0, "If no hint is wrong, the grate is in the yellow area: 2 positions."},
        {2, "If two hints are wrong, the grate is in the yellow area: 2 positions."},
        {3, "If 3 hints are wrong, the grate is in the yellow area: 2 positions."},
        {12, "If 12 hints are wrong, the grate is in the yellow area: 2 positions."},
    };
    for (const Wrong& w : kWrong) {
        EXPECT_EQ(map_description(9, kWalkThrough, two_positions(w.misfits, std::nullopt), {}),
                  searched + w.sentence +
                      " The yellow area can't get smaller: search every grate in it.");
    }
    EXPECT_EQ(search_wider_item(false), "Not in the box: search &wider");
    EXPECT_EQ(search_wider_item(true), "Not in the yellow area: search &wider");
    EXPECT_EQ(search_wider_step(), "search wider");
}

TEST(MapTexts, CaptionSaysTheStateOfTheHuntInAFewWords) {
    const Contradictions kNone{};
    const Contradictions kOnePair{{false, true, true}, {{2, 3}}, false, std::nullopt};
    const Contradictions kTwoPairs{{true, true, true}, {{1, 2}, {2, 3}}, false, std::nullopt};
    const Contradictions kOneAgainstThree{
        {true, true, true, true}, {{1, 2}, {1, 3}, {1, 4}}, false, LikelyWrong{1, 3}};
    const YellowArea nothing_left;
    struct Case {
        int16_t hints;
        std::optional<RegionSurvey> survey;
        std::optional<YellowArea> yellow;
        const Contradictions& contradictions;
        std::string caption;
    };
    const Case kCases[] = {
        {0, std::nullopt, std::nullopt, kNone, ""},
        {1, kUncut, std::nullopt, kNone, "65536 positions left"},
        {3, kWalkThrough, std::nullopt, kNone, "1715 positions left"},
        {2, kOneLeft, std::nullopt, kNone, "1 position left: search every grate"},
        {5, kNoneLeft, std::nullopt, kNone, "No position fits every hint"},
        {3, kWalkThrough, std::nullopt, kOnePair, "Hints 2 and 3 contradict each other"},
        {3, kNoneLeft, std::nullopt, kTwoPairs, "Orange hints contradict each other"},
        {4, kNoneLeft, std::nullopt, kOneAgainstThree, "Hint 1 is most likely wrong"},
        {9, kNoneLeft, two_positions(1, GamePosition{12, 30}), kTwoPairs,
         "Yellow area: 2 positions"},
        {9, kNoneLeft, two_positions(2, std::nullopt), kNone,
         "2 yellow positions: search every grate"},
        {9, kNoneLeft, nothing_left, kNone, "Every position has been searched"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(hunt_caption(c.hints, c.survey, c.yellow, c.contradictions), c.caption);
    }
}

TEST(MapTexts, HintsAreNamedByNumberPlaceAndDirection) {
    const Observation sw{{150, 120}, Direction::SW};
    const Observation none{{0, 255}, Direction::None};
    EXPECT_EQ(hint_line(2, 3, sw, {}), "hint 2 of 3 at ( 150 , 120 ): SW");
    EXPECT_EQ(hint_line(2, 3, sw, {3}), "hint 2 of 3 at ( 150 , 120 ): SW, contradicts hint 3");
    EXPECT_EQ(hint_line(1, 9, none, {}), "hint 1 of 9 at ( 0 , 255 ): no direction");
    EXPECT_EQ(hint_line(4, 9, sw, {1, 3, 9}),
              "hint 4 of 9 at ( 150 , 120 ): SW, contradicts hints 1, 3 and 9");
    EXPECT_EQ(hint_line(1, 9, sw, {2, 3, 4, 5, 6, 7}),
              "hint 1 of 9 at ( 150 , 120 ): SW, contradicts hints 2, 3, 4, 5, 6 and more");
    EXPECT_EQ(hint_menu_item(3, {{130, 110}, Direction::NE}, false), "3: ( 130 , 110 ) NE");
    EXPECT_EQ(hint_menu_item(3, {{130, 110}, Direction::NE}, true),
              "3: ( 130 , 110 ) NE, likely wrong");
    EXPECT_EQ(hint_menu_item(1, none, false), "1: ( 0 , 255 ) no direction");
    EXPECT_EQ(leave_out_item(2), "Leave out hint 2");
    EXPECT_EQ(leave_out_number_item(), "Leave out hint number\u2026");
    EXPECT_EQ(hint_number_question(1000), "Which hint do you want to leave out? (1 to 1000)");
    EXPECT_EQ(hint_number_question(1), "Which hint do you want to leave out? (1)");
    EXPECT_EQ(draw_step(3), "hint 3");
    EXPECT_EQ(direction_step(3), "direction of hint 3");
    EXPECT_EQ(leave_out_step(2), "leave out hint 2");
    EXPECT_EQ(reset_step(), "Reset");
}

// NE at (132, 64) and SW at (132, 58) share x - y in 64..78 and x + y in 186..200 through the
// margins, and hints at one position with opposite directions meet there: none of the first
// three contradict. NE and NW at (50, 50) keep x + y <= 104, SW at (100, 100) x + y >= 196.
TEST(MapTexts, HintsUnderThePointerOneLineAPosition) {
    const std::vector<Observation> same_place{{{132, 58}, Direction::SW},
                                              {{132, 64}, Direction::NE},
                                              {{132, 58}, Direction::NE},
                                              {{132, 64}, Direction::SE},
                                              {{132, 58}, Direction::None}};
    const std::vector<Observation> contradicted{{{100, 100}, Direction::SW},
                                                {{50, 50}, Direction::NE},
                                                {{100, 100}, Direction::NE},
                                                {{50, 50}, Direction::NW}};
    struct Case {
        const std::vector<Observation>& hints;
        std::vector<int16_t> under;
        std::string lines;
        std::optional<LikelyWrong> likely_wrong{};
    };
    const Case kCases[] = {
        {same_place, {3, 1}, "hints 1 and 3 at ( 132 , 58 ): SW, NE"},
        {same_place, {5, 3, 1}, "hints 1, 3 and 5 at ( 132 , 58 ): SW, NE, no direction"},
        {same_place, {2}, "hint 2 of 5 at ( 132 , 64 ): NE"},
        {same_place,
         {4, 3, 2, 1},
         "hints 2 and 4 at ( 132 , 64 ): NE, SE\rhints 1 and 3 at ( 132 , 58 ): SW, NE"},
        {same_place,
         {3, 2, 1},
         "hints 1 and 3 at ( 132 , 58 ): SW, NE\rhint 2 of 5 at ( 132 , 64 ): NE"},
        {contradicted,
         {3, 1},
         "hints 1 and 3 at ( 100 , 100 ): SW, NE; hint 1 contradicts hints 2 and 4"},
        {contradicted,
         {4, 2},
         "hints 2 and 4 at ( 50 , 50 ): NE, NW; hint 2 contradicts hint 1; hint 4 contradicts "
         "hint 1"},
        {contradicted, {1}, "hint 1 of 4 at ( 100 , 100 ): SW, contradicts hints 2 and 4"},
        {contradicted,
         {3, 1},
         "hints 1 and 3 at ( 100 , 100 ): SW, NE; hint 1 contradicts hints 2 and 4\r"
         "Hint 1 contradicts 2 others: it is most likely the wrong one.",
         LikelyWrong{1, 2}},
        {contradicted,
         {2},
         "hint 2 of 4 at ( 50 , 50 ): NE, contradicts hint 1",
         LikelyWrong{1, 2}},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(hints_lines(c.hints, c.under, c.likely_wrong), c.lines);
    }
}

TEST(MapTexts, HintNumberRefusalsSayWhatTheLogHolds) {
    struct Case {
        const char* text;
        int16_t hints;
        std::string refusal;
    };
    const Case kCases[] = {
        {"1001", 1000, "There is no hint 1001: the log holds hints 1 to 1000."},
        {" 0 ", 30, "There is no hint 0: the log holds hints 1 to 30."},
        {"-4", 30, "There is no hint -4: the log holds hints 1 to 30."},
        {"2", 1, "There is no hint 2: the log holds only hint 1."},
        {"7.5", 30, "Type a hint's number: the log holds hints 1 to 30."},
        {"", 30, "Type a hint's number: the log holds hints 1 to 30."},
        {"x", 1, "Type a hint's number: the log holds only hint 1."},
        {"99999999999999999999", 30, "Type a hint's number: the log holds hints 1 to 30."},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(hint_number_refusal(c.text, c.hints), c.refusal) << '"' << c.text << '"';
    }
}

class TranslatedMapTexts : public TranslatorTest {};

// Every word the map's texts show comes from a text of the "Map" context, save the compass
// directions: none is glued on in English.
TEST_F(TranslatedMapTexts, EveryWordComesFromATranslatedText) {
    mark_words_of("Map");
    const YellowArea nothing_left;
    const Contradictions kOnePair{{false, true, true}, {{2, 3}}, false, std::nullopt};
    const Contradictions kMany{{}, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}, true, std::nullopt};
    const Contradictions kOneAgainstThree{
        {true, true, true, true}, {{1, 2}, {1, 3}, {1, 4}}, false, LikelyWrong{1, 3}};
    const std::vector<Observation> contradicted{{{100, 100}, Direction::SW},
                                                {{50, 50}, Direction::NE},
                                                {{100, 100}, Direction::None},
                                                {{50, 50}, Direction::NW}};
    const std::string kTexts[] = {
        refusal_message(),
        log_full_message(),
        map_tooltip({100, 100}, kOneLeft, std::nullopt, false),
        map_tooltip({130, 110}, kWalkThrough, std::nullopt, false),
        map_tooltip({11, 20}, kWalkThrough, two_positions(1, GamePosition{12, 30}), false),
        map_tooltip({12, 20}, kWalkThrough, two_positions(1, std::nullopt), false),
        map_tooltip({70, 45}, kWalkThrough, nothing_left, true),
        map_description(1, std::nullopt, std::nullopt, kOnePair),
        map_description(3, kWalkThrough, std::nullopt, kMany),
        map_description(2, kOneLeft, std::nullopt, {}),
        map_description(4, kNoneLeft, std::nullopt, kOneAgainstThree),
        map_description(9, kWalkThrough, two_positions(0, GamePosition{12, 30}), {}),
        map_description(1, kWalkThrough, two_positions(3, std::nullopt), kOnePair),
        map_description(9, kNoneLeft, nothing_left, {}),
        hunt_caption(3, kWalkThrough, std::nullopt, {}),
        hunt_caption(2, kOneLeft, std::nullopt, {}),
        hunt_caption(3, kWalkThrough, std::nullopt, kOnePair),
        hunt_caption(4, kNoneLeft, std::nullopt, kOneAgainstThree),
        hunt_caption(9, kNoneLeft, two_positions(1, GamePosition{12, 30}), {}),
        hunt_caption(9, kNoneLeft, two_positions(2, std::nullopt), {}),
        hints_lines(contradicted, {3, 1}, LikelyWrong{1, 1}),
        hints_lines(contradicted, {4, 2}, std::nullopt),
        hint_line(1, 9, contradicted[2], {2, 3, 4, 5, 6, 7}),
        hint_menu_item(3, contradicted[2], true),
        leave_out_item(2),
        leave_out_number_item(),
        hint_number_question(30),
        hint_number_refusal("2", 1),
        hint_number_refusal("x", 30),
        draw_step(3),
        direction_step(3),
        leave_out_step(2),
        reset_step(),
        search_wider_item(true),
        search_wider_step(),
    };
    for (const std::string& text : kTexts) {
        EXPECT_EQ(unmarked_words(text, {"NE", "NW", "SE", "SW"}), std::vector<std::string>{})
            << text;
    }
}

// A translation of a few texts that orders the numbered places its own way and joins lists with
// its own words.
std::string reordered(const char* /*context*/, const char* source) {
    static const std::map<std::string_view, const char*> kTranslations = {
        {"Stand near %1 for the next hint.", "%1: stand there."},
        {"%1 hints recorded; the box holds %2.", "Region: %2 (%1 hints)."},
        {"%1 positions", "%1 places"},
        {"hint %1 of %2 at %3: %4, contradicts hints %5", "%4 at %3 (%1/%2) against %5"},
        {", ", "; "},
        {"%1 and %2", "%1 und %2"},
        {"%1 and more", "%1 usw."},
    };
    const auto found = kTranslations.find(source);
    return found == kTranslations.end() ? source : found->second;
}

TEST_F(TranslatedMapTexts, NumberedPlacesAndListsFollowTheTranslation) {
    set_translator(&reordered);
    EXPECT_EQ(map_description(3, kWalkThrough, std::nullopt, {}),
              "Region: 1715 places (3 hints). ( 70 , 45 ): stand there.");
    const Observation sw{{150, 120}, Direction::SW};
    EXPECT_EQ(hint_line(4, 9, sw, {1, 3, 9}), "SW at ( 150 , 120 ) (4/9) against 1; 3 und 9");
    EXPECT_EQ(hint_line(1, 9, sw, {2, 3, 4, 5, 6, 7}),
              "SW at ( 150 , 120 ) (1/9) against 2; 3; 4; 5; 6 usw.");
}

}  // namespace
}  // namespace orvel
