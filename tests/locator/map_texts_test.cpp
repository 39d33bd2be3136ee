/*
 * Tests the map's text builders: fixed messages, tooltips, descriptions, captions, menu access
 * keys, hint lines, position lists and hint-number refusals. Each case builds a HuntState from
 * state_of and layers one change on it through small helpers such as with_ruled_out, cut_nothing,
 * none_fitting, standing_exactly and past_the_box, then compares the exact string. Tooltips and
 * multi-line texts separate their lines with "\r". The last two tests use the translator fixture:
 * one requires every word to come from a marked "Map" text, and the other installs a reordering
 * translation to check that placeholders and list joins follow it.
 */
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

// Both messages are compared in full, so any change to their wording must be made here too.
TEST(MapTexts, DrawMessages) {
    EXPECT_EQ(refusal_message(), "Coordinates must be between 0 and 255");
    EXPECT_EQ(log_full_message(),
              "The log is full: 1000 hints are recorded. Press Reset to start a new search, "
              "or Ctrl+Z to take back the last hint.");
}

// The expected format puts spaces inside the parentheses and around the comma; the two cases cover
// both ends of the 0..255 coordinate range.
TEST(MapTexts, PositionInTheLabelsNotation) {
    EXPECT_EQ(position_text({130, 110}), "( 130 , 110 )");
    EXPECT_EQ(position_text({0, 255}), "( 0 , 255 )");
}

// The box after the three hints NE at (100, 100), SW at (150, 120) and NE at (130, 110);
// (70, 45) lies at about (4447, 1855) inside it, (130, 110) at about (4369, 3815) below it.
const RegionSurvey kWalkThrough{{4294, -100, 3263, 4601}, 1715};
// One position: (100, 100) at (4055, 3188).
const RegionSurvey kOne{{4050, 3180, 3195, 4060}, 1};
// A survey holding no positions, used where no position fits every hint and the yellow area takes
// over.
const RegionSurvey kNone{{5000, 100, 200, 4000}, 0};
// 65536 is 256 × 256, every position of the 0..255 grid, so this box has not been cut at all.
const RegionSurvey kUncut{{-100, -100, 10000, 10000}, 65536};

// A hunt's state with that many hints, whose places play no part in these texts, and its box
// with all of its positions left.
HuntState state_of(int16_t hints, const RegionSurvey& box,
                   std::optional<GamePosition> cross = std::nullopt, bool ended = false,
                   Contradictions contradictions = {}) {
    // The hint entries are left default, because only their count reaches the texts.
    HuntState state;
    state.hints.resize(hints);
    state.survey = box;
    // left_count starts equal to the box's count, and the tests show that the description then
    // omits the ", N of them left" clause.
    state.left_count = box.positions;
    state.cross = cross;
    state.ended = ended;
    state.contradictions = std::move(contradictions);
    return state;
}

// A step of that kind, for its name.
HuntStep step_of(StepKind kind, int16_t hint = 0, GamePosition tile = {}) {
    // Value-initialised, so fields a caller does not pass stay zero.
    HuntStep step{};
    step.kind = kind;
    step.hint = hint;
    step.tile = tile;
    return step;
}

// The cross at (70, 45) is what the texts name as the best spot or the place to stand.
HuntState walk_through(Contradictions contradictions = {}) {
    return state_of(3, kWalkThrough, GamePosition{70, 45}, false, std::move(contradictions));
}

HuntState one_left() {
    // Ended with two hints, and kOne gives left_count 1, so the texts read "1 position".
    HuntState state = state_of(2, kOne, std::nullopt, true);
    // The left set is what the description lists under "The positions left:", here "x 100: y 100".
    state.left.set(position_index({100, 100}));
    return state;
}

// The end of the hunt, with `ticked` of the 50 positions to search ticked.
HuntState ended_with_ticks(int32_t ticked) {
    HuntState state = state_of(3, kWalkThrough, std::nullopt, true);
    // With ticked 38, left_count becomes 12 and the texts read "12 of 50".
    state.to_search_count = 50;
    state.left_count = 50 - ticked;
    // With all 50 ticked, no bit is set, so the description carries no position list.
    if (ticked < 50) {
        state.left.set(position_index({96, 147}));
    }
    return state;
}

// Hints have ruled out all but 412 of the box's positions.
HuntState with_ruled_out(HuntState state, int32_t left) {
    // Only the count changes, so the box still holds 1715 and the texts add ", 412 of them left".
    state.left_count = left;
    return state;
}

HuntState cut_nothing(HuntState state, int16_t hint) {
    // The hint number given here is the one the texts report as having cut nothing.
    state.cut_nothing = hint;
    return state;
}

// No position fits every hint: before any widening, the yellow area of (10, 20) and (11, 20)
// holds the positions left, which fit all hints but `misfits`.
HuntState none_fitting(HuntState state, int16_t misfits) {
    // misfits decides the wording: 1 gives "If one hint is wrong".
    YellowArea area;
    area.positions.set(position_index({10, 20}));
    area.positions.set(position_index({11, 20}));
    area.count = 2;
    area.misfits = misfits;
    state.yellow = area;
    // left and left_count are copied from the area so the tooltip's "(2 positions)" agrees with
    // the description.
    state.left = area.positions;
    state.left_count = area.count;
    return state;
}

HuntState standing_exactly(HuntState state) {
    // This flag turns "Stand near"/"Stand at" into "Stand exactly at".
    state.stand_exactly = true;
    return state;
}

// The first line is always the position under the pointer. Any further lines appear only when
// there is a box with a cross, or when the hunt has ended.
TEST(MapTexts, TooltipSaysWhereThePointerIsAndWhereToStand) {
    struct Case {
        GamePosition under_pointer;
        HuntState hunt;
        std::string tooltip;
    };
    // The empty state and the uncut box have no cross, so only the position is shown. The count in
    // parentheses is left_count: outside the box it reads 412, not 1715.
    const Case kCases[] = {
        {{130, 110}, HuntState{}, "( 130 , 110 )"},
        {{130, 110}, state_of(1, kUncut), "( 130 , 110 )"},
        {{70, 45},
         walk_through(),
         "( 70 , 45 )\rinside the box (1715 positions)\r"
         "best spot for the next hint: ( 70 , 45 )"},
        {{130, 110},
         with_ruled_out(walk_through(), 412),
         "( 130 , 110 )\routside the box (412 positions)\r"
         "best spot for the next hint: ( 70 , 45 )"},
        {{100, 100},
         one_left(),
         "( 100 , 100 )\rinside the box (1 position)\r"
         "The box can't get smaller: search the grates at the positions left.\r"
         "Not there? Pick \"Not in the box: search wider\" from the map's menu.\r"
         "Pick \"Close-up\" from the map's menu, or press Ctrl+L, to see them large and tick "
         "them off."},
        {{100, 100},
         none_fitting(state_of(5, kNone), 1),
         "( 100 , 100 )\routside the yellow area (2 positions)"},
        {{11, 20},
         none_fitting(state_of(5, kNone, GamePosition{10, 20}), 1),
         "( 11 , 20 )\rinside the yellow area (2 positions)\r"
         "best spot for the next hint: ( 10 , 20 )"},
    };
    // Each case is checked on its own, so a failure points to the state and tooltip that differ.
    for (const Case& c : kCases) {
        EXPECT_EQ(map_tooltip(c.under_pointer, c.hunt), c.tooltip);
    }
}

// The description grows clause by clause: the hint count, the box or "no position fits", the left
// count, the hint that cut nothing, where to stand, then the contradictions.
TEST(MapTexts, DescriptionCountsHintsAndPositions) {
    // The second member lists the contradicting pairs. One pair reads "Hints 2 and 3 contradict
    // each other", while two or more read "Contradicting hints: 1 and 2, 2 and 3".
    const Contradictions kOnePair{{false, true, true}, {{2, 3}}, false, std::nullopt};
    const Contradictions kTwoPairs{{true, true, true}, {{1, 2}, {2, 3}}, false, std::nullopt};
    // With the third member true, ", and more" follows the five listed pairs.
    const Contradictions kMany{{}, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}, true, std::nullopt};
    // LikelyWrong{1, 3} adds "Hint 1 contradicts 3 others: it is most likely the wrong one."
    const Contradictions kOneAgainstThree{
        {true, true, true, true}, {{1, 2}, {1, 3}, {1, 4}}, false, LikelyWrong{1, 3}};
    struct Case {
        HuntState hunt;
        std::string description;
    };
    // In the ended cases the position list follows after a "\r", while the sentences before it are
    // joined by spaces.
    const Case kCases[] = {
        {HuntState{}, "No hints recorded."},
        {state_of(1, kUncut), "1 hint recorded; the box holds 65536 positions."},
        {walk_through(),
         "3 hints recorded; the box holds 1715 positions. Stand near ( 70 , 45 ) for the next "
         "hint."},
        {with_ruled_out(walk_through(), 412),
         "3 hints recorded; the box holds 1715 positions, 412 of them left. Stand near ( 70 , 45 "
         ") for the next hint."},
        {cut_nothing(with_ruled_out(walk_through(), 412), 3),
         "3 hints recorded; the box holds 1715 positions, 412 of them left. Hint 3 cut nothing. "
         "Stand near ( 70 , 45 ) for the next hint."},
        {one_left(),
         "2 hints recorded; the box holds 1 position. The box can't get smaller: search the "
         "grates at the positions left. Not there? Pick \"Not in the box: search wider\" from "
         "the map's menu. Pick \"Close-up\" from the map's menu, or press Ctrl+L, to see them "
         "large and tick them off.\rThe positions left:\rx 100: y 100"},
        {ended_with_ticks(38),
         "3 hints recorded; the box holds 1715 positions, 12 of them left. The box can't get "
         "smaller: search the grates at the positions left. 12 of 50 positions are still to "
         "search. Not there? Pick \"Not in the box: search wider\" from the map's menu. Pick "
         "\"Close-up\" from the map's menu, or press Ctrl+L, to see them large and tick them "
         "off.\rThe positions left:\rx 96: y 147"},
        {ended_with_ticks(50),
         "3 hints recorded; the box holds 1715 positions, 0 of them left. Every position to "
         "search is ticked. Not there? Pick \"Not in the box: search wider\" from the map's "
         "menu."},
        {none_fitting(state_of(5, kNone), 1),
         "5 hints recorded; no position fits every hint. If one hint is wrong, the grate is in "
         "the yellow area: 2 positions."},
        {none_fitting(state_of(3, kNone, std::nullopt, false, kOnePair), 1),
         "3 hints recorded; no position fits every hint. If one hint is wrong, the grate is in "
         "the yellow area: 2 positions. Hints 2 and 3 contradict each other."},
        {walk_through(kTwoPairs),
         "3 hints recorded; the box holds 1715 positions. Stand near ( 70 , 45 ) for the next "
         "hint. Contradicting hints: 1 and 2, 2 and 3."},
        {standing_exactly(with_ruled_out(walk_through(), 72)),
         "3 hints recorded; the box holds 1715 positions, 72 of them left. Stand exactly at "
         "( 70 , 45 ) for the next hint."},
        {none_fitting(state_of(7, kNone, std::nullopt, false, kMany), 2),
         "7 hints recorded; no position fits every hint. If two hints are wrong, the grate is in "
         "the yellow area: 2 positions. Contradicting hints: 1 and 2, 1 and 3, 1 and 4, 1 and 5, "
         "1 and 6, and more."},
        {none_fitting(state_of(4, kNone, GamePosition{10, 20}, false, kOneAgainstThree), 1),
         "4 hints recorded; no position fits every hint. If one hint is wrong, the grate is in "
         "the yellow area: 2 positions. Stand near ( 10 , 20 ) for the next hint. Contradicting "
         "hints: 1 and 2, 1 and 3, 1 and 4. Hint 1 contradicts 3 others: it is most likely the "
         "wrong one."},
    };
    // Only the description is compared, so tooltips and captions for the same states are covered
    // by other tests.
    for (const Case& c : kCases) {
        EXPECT_EQ(map_description(c.hunt), c.description);
    }
}

// Past the box: a yellow area of two positions, (10, 20) and (11, 20), whose positions fit all
// hints but `misfits`, after `widenings` widenings, with (70, 45) searched.
HuntState past_the_box(int16_t misfits, std::optional<GamePosition> cross, bool ended,
                       int16_t widenings = 1) {
    // Nine hints over kWalkThrough, replaced by a two-position yellow area. The searched bit at
    // (70, 45) makes the tooltip there say "searched".
    HuntState state = none_fitting(state_of(9, kWalkThrough, cross, ended), misfits);
    // A widenings count of 1 gives "the box has been searched", and 2 gives "the box and the
    // yellow area have been searched".
    state.widenings = widenings;
    state.searched.set(position_index({70, 45}));
    return state;
}

// Every position searched.
HuntState nothing_left(int16_t widenings = 2) {
    HuntState state = state_of(9, kNone);
    // An empty yellow area with a left_count of 0 leads the texts to "Every position has been
    // searched."
    state.yellow = YellowArea{};
    state.left_count = 0;
    state.widenings = widenings;
    state.searched.set();
    return state;
}

// Once the box is widened, the yellow area takes the box's place in the tooltip, the description
// and the ended advice. The menu item also switches to the yellow area's wording.
TEST(MapTexts, PastTheBoxTheYellowAreaTakesTheBoxsPlace) {
    const HuntState with_spot = past_the_box(1, GamePosition{12, 30}, false);
    const HuntState ended = past_the_box(1, std::nullopt, true);
    struct Case {
        GamePosition under_pointer;
        // The member is a reference, so each case refers to the named states declared above.
        const HuntState& hunt;
        std::string tooltip;
    };
    const std::string kAreaEnded =
        "The yellow area can't get smaller: search the grates at the positions left.";
    const std::string kWayOn =
        "Not there? Pick \"Not in the yellow area: search wider\" from the map's menu.";
    const std::string kCloseUp =
        "Pick \"Close-up\" from the map's menu, or press Ctrl+L, to see them large and tick "
        "them off.";
    // This is the position list as the description ends it, one line for each x, with both yellow
    // positions sharing x... no, each listed on its own line because they differ in x.
    const std::string kListed = "\rThe positions left:\rx 10: y 20\rx 11: y 20";
    const std::string kAllSearched = "Every position has been searched.";
    const std::string kCheck = "Check the hints you typed, or press Reset to start again.";
    const HuntState all_searched = nothing_left();
    const Case kCases[] = {
        {{11, 20},
         with_spot,
         "( 11 , 20 )\rinside the yellow area (2 positions)\r"
         "best spot for the next hint: ( 12 , 30 )"},
        {{12, 20},
         with_spot,
         "( 12 , 20 )\routside the yellow area (2 positions)\r"
         "best spot for the next hint: ( 12 , 30 )"},
        {{70, 45}, ended, "( 70 , 45 )\rsearched\r" + kAreaEnded + "\r" + kWayOn + "\r" + kCloseUp},
        {{70, 45}, all_searched, "( 70 , 45 )\rsearched\r" + kAllSearched + "\r" + kCheck},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(map_tooltip(c.under_pointer, c.hunt), c.tooltip);
    }

    // Every past-the-box description with one widening begins with this sentence.
    const std::string searched = "9 hints recorded; the box has been searched. ";
    EXPECT_EQ(map_description(with_spot),
              searched +
                  "If one hint is wrong, the grate is in the yellow area: 2 positions. "
                  "Stand near ( 12 , 30 ) for the next hint.");
    EXPECT_EQ(map_description(ended),
              searched + "If one hint is wrong, the grate is in the yellow area: 2 positions. " +
                  kAreaEnded + " " + kWayOn + " " + kCloseUp + kListed);
    // A hint that cut nothing, told by the caption, is told here too.
    EXPECT_EQ(map_description(cut_nothing(with_spot, 12)),
              searched +
                  "If one hint is wrong, the grate is in the yellow area: 2 positions. Hint 12 "
                  "cut nothing. Stand near ( 12 , 30 ) for the next hint.");
    EXPECT_EQ(map_description(nothing_left(1)), searched + kAllSearched + " " + kCheck);
    // Two widenings change the opening sentence, and misfits 2 gives "two".
    EXPECT_EQ(map_description(past_the_box(2, GamePosition{12, 30}, false, 2)),
              "9 hints recorded; the box and the yellow area have been searched. If two hints "
              "are wrong, the grate is in the yellow area: 2 positions. Stand near ( 12 , 30 ) "
              "for the next hint.");
    HuntState contradicting = nothing_left(1);
    contradicting.contradictions = {{false, true, true}, {{2, 3}}, false, std::nullopt};
    // The contradiction sentence comes after the advice to check the hints.
    EXPECT_EQ(map_description(contradicting),
              searched + kAllSearched + " " + kCheck + " Hints 2 and 3 contradict each other.");

    struct Wrong {
        int16_t misfits;
        const char* sentence;
    };
    // The count is spelled "no" for 0 and "two" for 2, and written in digits from 3 on; 1 ("one")
    // is covered elsewhere.
    const Wrong kWrong[] = {
        {0, "If no hint is wrong, the grate is in the yellow area: 2 positions."},
        {2, "If two hints are wrong, the grate is in the yellow area: 2 positions."},
        {3, "If 3 hints are wrong, the grate is in the yellow area: 2 positions."},
        {12, "If 12 hints are wrong, the grate is in the yellow area: 2 positions."},
    };
    for (const Wrong& w : kWrong) {
        EXPECT_EQ(
            map_description(past_the_box(w.misfits, std::nullopt, true)),
            searched + w.sentence + " " + kAreaEnded + " " + kWayOn + " " + kCloseUp + kListed);
    }
    // The "&" marks the menu access key before "wider"; the argument chooses between the box and
    // the yellow-area wording.
    EXPECT_EQ(search_wider_item(false), "Not in the box: search &wider");
    EXPECT_EQ(search_wider_item(true), "Not in the yellow area: search &wider");
    EXPECT_EQ(step_name(step_of(StepKind::SearchWider)), "search wider");
}

// Captions put the most pressing item first. The order shown is: the ended advice, then a
// cut-nothing or a contradiction while a cross stands, then the place to stand, then the count.
// Without a cross, the cut-nothing or contradiction names the hints.
TEST(MapTexts, CaptionLeadsWithWhatToDo) {
    const Contradictions kOnePair{{false, true, true}, {{2, 3}}, false, std::nullopt};
    const Contradictions kTwoPairs{{true, true, true}, {{1, 2}, {2, 3}}, false, std::nullopt};
    const Contradictions kOneAgainstThree{
        {true, true, true, true}, {{1, 2}, {1, 3}, {1, 4}}, false, LikelyWrong{1, 3}};
    // Ended with a likely wrong hint: the ended caption still wins over "Hint 1 is most likely
    // wrong".
    HuntState ended_with_wrong_hint = with_ruled_out(one_left(), 1);
    ended_with_wrong_hint.contradictions = kOneAgainstThree;
    // Contradictions added to a yellow-area state with a cross give the "Hints contradict" caption
    // in place of "Stand at".
    HuntState area_with_pairs = past_the_box(1, GamePosition{12, 30}, false);
    area_with_pairs.contradictions = kTwoPairs;
    struct Case {
        HuntState hunt;
        std::string caption;
    };
    // Without a cross, a single pair is named, several pairs read "Orange hints contradict each
    // other", and a likely wrong hint is named by its number.
    const Case kCases[] = {
        {HuntState{}, "Type your position, then Draw"},
        {state_of(1, kUncut), "65536 positions left"},
        {walk_through(), "Stand at ( 70 , 45 ): 1715 positions left"},
        {with_ruled_out(walk_through(), 412), "Stand at ( 70 , 45 ): 412 positions left"},
        {with_ruled_out(state_of(3, kWalkThrough), 412), "412 positions left"},
        // What happened comes first, with where to stand while the map shows a cross.
        {cut_nothing(with_ruled_out(walk_through(), 412), 4), "Nothing cut: stand at ( 70 , 45 )"},
        {cut_nothing(standing_exactly(with_ruled_out(walk_through(), 72)), 4),
         "Nothing cut: stand exactly at ( 70 , 45 )"},
        {cut_nothing(with_ruled_out(state_of(3, kWalkThrough), 412), 4),
         "Hint 4 cut nothing: 412 positions left"},
        {one_left(), "1 position left: search every grate"},
        {with_ruled_out(state_of(3, kWalkThrough, std::nullopt, true), 50),
         "50 positions left: search every grate"},
        {ended_with_wrong_hint, "1 position left: search every grate"},
        {ended_with_ticks(38), "12 of 50 positions still to search"},
        {ended_with_ticks(49), "1 of 50 positions still to search"},
        {ended_with_ticks(50), "Every position is ticked: search wider"},
        {none_fitting(state_of(5, kNone), 1), "No position fits every hint"},
        {walk_through(kOnePair), "Hints contradict: stand at ( 70 , 45 )"},
        {state_of(3, kWalkThrough, std::nullopt, false, kOnePair),
         "Hints 2 and 3 contradict each other"},
        {none_fitting(state_of(3, kNone, std::nullopt, false, kTwoPairs), 1),
         "Orange hints contradict each other"},
        {none_fitting(state_of(4, kNone, std::nullopt, false, kOneAgainstThree), 1),
         "Hint 1 is most likely wrong"},
        {standing_exactly(with_ruled_out(walk_through(), 72)),
         "Stand exactly at ( 70 , 45 ): 72 positions left"},
        // Contradicting hints come first in the yellow area too.
        {area_with_pairs, "Hints contradict: stand at ( 12 , 30 )"},
        {past_the_box(1, GamePosition{12, 30}, false), "Stand at ( 12 , 30 ): 2 positions left"},
        {past_the_box(1, std::nullopt, false), "Yellow area: 2 positions"},
        {past_the_box(1, std::nullopt, true), "2 yellow positions: search every grate"},
        {cut_nothing(past_the_box(1, GamePosition{12, 30}, false), 12),
         "Nothing cut: stand at ( 12 , 30 )"},
        {nothing_left(), "Every position has been searched"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(hunt_caption(c.hunt), c.caption);
    }
}

// A menu's hints keep apart by the digits of their numbers: the rightmost digit that no hint
// above has taken, and none once every digit is taken.
TEST(MapTexts, HintsInAMenuTakeDigitsNoneAboveThemTook) {
    // Worked case {23, 13, 3}: 23 takes its 3 ("2&3"); 13's 3 is taken, so it takes 1 ("&13"); 3's
    // only digit is taken, so it gets no key. Case {100, 10, 1}: 100 takes 0, 10 takes 1, and 1 is
    // left with no key.
    struct Case {
        std::vector<int16_t> numbers;
        std::vector<std::string> keyed;
    };
    const Case kCases[] = {
        {{3, 2, 1}, {"&3", "&2", "&1"}},
        {{23, 13, 3}, {"2&3", "&13", "3"}},
        {{11, 1}, {"1&1", "1"}},
        {{100, 10, 1}, {"10&0", "&10", "1"}},
        // Twenty hints, the latest first: the latest ten keep a digit each.
        {{20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},
         {"2&0", "1&9", "1&8", "1&7", "1&6", "1&5", "1&4", "1&3", "1&2", "1&1",
          "10",  "9",   "8",   "7",   "6",   "5",   "4",   "3",   "2",   "1"}},
        // The likely wrong hint heads the list and keeps its digit.
        {{7, 12, 11, 10}, {"&7", "1&2", "1&1", "1&0"}},
    };
    for (const Case& c : kCases) {
        // Case order is menu order: the key a hint gets depends on every hint above it.
        EXPECT_EQ(keyed_numbers(c.numbers), c.keyed);
    }
}

TEST(MapTexts, ATypedPositionThatTicksNothingIsNamed) {
    // A successful tick gives an empty caption, while the other two outcomes name the typed
    // position.
    EXPECT_EQ(typed_tick_caption({90, 150}, Hunt::TypedTick::AlreadyTicked),
              "( 90 , 150 ) is already ticked");
    EXPECT_EQ(typed_tick_caption({90, 150}, Hunt::TypedTick::NotToSearch),
              "( 90 , 150 ) is not a position to search");
    EXPECT_EQ(typed_tick_caption({90, 150}, Hunt::TypedTick::Ticked), "");
}

TEST(MapTexts, HintsAreNamedByNumberPlaceAndDirection) {
    const Observation sw{{150, 120}, Direction::SW};
    const Observation none{{0, 255}, Direction::None};
    // The contradicted hints are joined with ", " and " and ". With six numbers, only the first
    // five are shown, followed by "and more".
    EXPECT_EQ(hint_line(2, 3, sw, {}), "hint 2 of 3 at ( 150 , 120 ): SW");
    EXPECT_EQ(hint_line(2, 3, sw, {3}), "hint 2 of 3 at ( 150 , 120 ): SW, contradicts hint 3");
    EXPECT_EQ(hint_line(1, 9, none, {}), "hint 1 of 9 at ( 0 , 255 ): no direction");
    EXPECT_EQ(hint_line(4, 9, sw, {1, 3, 9}),
              "hint 4 of 9 at ( 150 , 120 ): SW, contradicts hints 1, 3 and 9");
    EXPECT_EQ(hint_line(1, 9, sw, {2, 3, 4, 5, 6, 7}),
              "hint 1 of 9 at ( 150 , 120 ): SW, contradicts hints 2, 3, 4, 5, 6 and more");
    // A menu item keeps the access key as given and appends ", likely wrong" only when the flag is
    // set.
    EXPECT_EQ(hint_menu_item("&3", {{130, 110}, Direction::NE}, false), "&3: ( 130 , 110 ) NE");
    EXPECT_EQ(hint_menu_item("2&3", {{130, 110}, Direction::NE}, true),
              "2&3: ( 130 , 110 ) NE, likely wrong");
    EXPECT_EQ(hint_menu_item("1", none, false), "1: ( 0 , 255 ) no direction");
    EXPECT_EQ(leave_out_item("1&2"), "Leave out hint 1&2");
    EXPECT_EQ(leave_out_number_item(), "Leave out hint &number\u2026");
    // With a single hint, the range collapses to "(1)".
    EXPECT_EQ(hint_number_question(1000), "Which hint do you want to leave out? (1 to 1000)");
    EXPECT_EQ(hint_number_question(1), "Which hint do you want to leave out? (1)");
    // The step names test the hint number, the Reset name and a ticked position.
    EXPECT_EQ(step_name(step_of(StepKind::Draw, 3)), "hint 3");
    EXPECT_EQ(step_name(step_of(StepKind::DirectionChange, 3)), "direction of hint 3");
    EXPECT_EQ(step_name(step_of(StepKind::LeaveOut, 2)), "leave out hint 2");
    EXPECT_EQ(step_name(step_of(StepKind::Reset)), "Reset");
    EXPECT_EQ(step_name(step_of(StepKind::Tick, 0, {99, 150})), "tick ( 99 , 150 )");
}

// NE at (132, 64) and SW at (132, 58) share x - y in 64..78 and x + y in 186..200 through the
// margins, and hints at one position with opposite directions meet there: none of the first
// three contradict. NE and NW at (50, 50) keep x + y <= 104, SW at (100, 100) x + y >= 196.
TEST(MapTexts, HintsUnderThePointerOneLineAPosition) {
    // Each position holds several hints, so hints_lines must group them. No contradictions are
    // passed in: in these cases they come from the positions and directions alone.
    const std::vector<Observation> same_place{{{132, 58}, Direction::SW},
                                              {{132, 64}, Direction::NE},
                                              {{132, 58}, Direction::NE},
                                              {{132, 64}, Direction::SE},
                                              {{132, 58}, Direction::None}};
    const std::vector<Observation> contradicted{{{100, 100}, Direction::SW},
                                                {{50, 50}, Direction::NE},
                                                {{100, 100}, Direction::NE},
                                                {{50, 50}, Direction::NW}};
    // "under" lists hint numbers latest first. The group of the first-listed hint comes first: {4,
    // 3, 2, 1} starts with (132, 64), while {3, 2, 1} starts with (132, 58). Numbers within a
    // group ascend.
    struct Case {
        const std::vector<Observation>& hints;
        std::vector<int16_t> under;
        std::string lines;
        // The likely-wrong sentence is added only when that hint is under the pointer: with {2} it
        // is left out.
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

// The position list is grouped by ascending x. Consecutive y values collapse to "a to b", even a
// run of two, and the other values are joined by ", ".
TEST(MapTexts, PositionsToSearchOneLineForEachX) {
    HuntState hunt;
    for (const GamePosition p : std::initializer_list<GamePosition>{{97, 146},
                                                                    {96, 147},
                                                                    {96, 148},
                                                                    {97, 147},
                                                                    {96, 149},
                                                                    {96, 150},
                                                                    {97, 149},
                                                                    {97, 151},
                                                                    {97, 152},
                                                                    {255, 0},
                                                                    {255, 255}}) {
        hunt.left.set(position_index(p));
    }
    EXPECT_EQ(positions_to_search_text(hunt), "");  // until the hunt has ended
    hunt.ended = true;
    // Worked case for x 97: the ys 146, 147, 149, 151 and 152 give "146 to 147, 149, 151 to 152".
    EXPECT_EQ(positions_to_search_text(hunt),
              "x 96: y 147 to 150\r"
              "x 97: y 146 to 147, 149, 151 to 152\r"
              "x 255: y 0, 255");
}

TEST(MapTexts, HintNumberRefusalsSayWhichHintsAreRecorded) {
    struct Case {
        const char* text;
        int16_t hints;
        std::string refusal;
    };
    // A text that reads as a whole number, spaces allowed, is named in the refusal even when it is
    // 0 or negative. A fraction, an empty text, letters or a number too long to read all get the
    // "Type a hint's number" form. With one hint recorded, the tail reads "only hint 1 is
    // recorded".
    const Case kCases[] = {
        {"1001", 1000, "There is no hint 1001: hints 1 to 1000 are recorded."},
        {" 0 ", 30, "There is no hint 0: hints 1 to 30 are recorded."},
        {"-4", 30, "There is no hint -4: hints 1 to 30 are recorded."},
        {"2", 1, "There is no hint 2: only hint 1 is recorded."},
        {"7.5", 30, "Type a hint's number: hints 1 to 30 are recorded."},
        {"", 30, "Type a hint's number: hints 1 to 30 are recorded."},
        {"x", 1, "Type a hint's number: only hint 1 is recorded."},
        {"99999999999999999999", 30, "Type a hint's number: hints 1 to 30 are recorded."},
    };
    for (const Case& c : kCases) {
        // The input is printed in quotes, so a failure shows spaces and empty texts.
        EXPECT_EQ(hint_number_refusal(c.text, c.hints), c.refusal) << '"' << c.text << '"';
    }
}

class TranslatedMapTexts : public TranslatorTest {};

// Every word the map's texts show comes from a text of the "Map" context, save the compass
// directions: none is glued on in English.
TEST_F(TranslatedMapTexts, EveryWordComesFromATranslatedText) {
    // The four compass names passed below are the only words allowed outside the "Map" texts.
    mark_words_of("Map");
    const Contradictions kOnePair{{false, true, true}, {{2, 3}}, false, std::nullopt};
    const Contradictions kMany{{}, {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}, true, std::nullopt};
    const Contradictions kOneAgainstThree{
        {true, true, true, true}, {{1, 2}, {1, 3}, {1, 4}}, false, LikelyWrong{1, 3}};
    // Unlike the earlier list, the third hint here has no direction, so "no direction" is checked
    // for marking too.
    const std::vector<Observation> contradicted{{{100, 100}, Direction::SW},
                                                {{50, 50}, Direction::NE},
                                                {{100, 100}, Direction::None},
                                                {{50, 50}, Direction::NW}};
    // One call for each text shape, covering every clause the map's builders can produce.
    const std::string kTexts[] = {
        refusal_message(),
        log_full_message(),
        map_tooltip({100, 100}, one_left()),
        map_tooltip({130, 110}, with_ruled_out(walk_through(), 412)),
        map_tooltip({11, 20}, past_the_box(1, GamePosition{12, 30}, false)),
        map_tooltip({12, 20}, past_the_box(1, std::nullopt, true)),
        map_tooltip({70, 45}, nothing_left()),
        map_description(state_of(1, kUncut, std::nullopt, false, kOnePair)),
        map_description(cut_nothing(with_ruled_out(walk_through(kMany), 412), 3)),
        map_description(one_left()),
        map_description(state_of(4, kNone, std::nullopt, false, kOneAgainstThree)),
        map_description(past_the_box(0, GamePosition{12, 30}, false, 2)),
        map_description(past_the_box(3, std::nullopt, true)),
        map_description(nothing_left()),
        hunt_caption(HuntState{}),
        hunt_caption(walk_through()),
        hunt_caption(one_left()),
        hunt_caption(cut_nothing(walk_through(), 3)),
        hunt_caption(walk_through(kOnePair)),
        hunt_caption(state_of(4, kNone, std::nullopt, false, kOneAgainstThree)),
        hunt_caption(past_the_box(1, GamePosition{12, 30}, false)),
        hunt_caption(past_the_box(2, std::nullopt, true)),
        hunt_caption(nothing_left()),
        map_description(ended_with_ticks(38)),
        map_description(ended_with_ticks(50)),
        hunt_caption(ended_with_ticks(38)),
        hunt_caption(ended_with_ticks(50)),
        drawing_wiped_caption(),
        hints_lines(contradicted, {3, 1}, LikelyWrong{1, 1}),
        hints_lines(contradicted, {4, 2}, std::nullopt),
        hint_line(1, 9, contradicted[2], {2, 3, 4, 5, 6, 7}),
        hint_menu_item("&3", contradicted[2], true),
        leave_out_item("&2"),
        leave_out_number_item(),
        hint_number_question(30),
        hint_number_refusal("2", 1),
        hint_number_refusal("x", 30),
        step_name(step_of(StepKind::Draw, 3)),
        step_name(step_of(StepKind::DirectionChange, 3)),
        step_name(step_of(StepKind::LeaveOut, 2)),
        step_name(step_of(StepKind::Reset)),
        search_wider_item(true),
        step_name(step_of(StepKind::SearchWider)),
        step_name(step_of(StepKind::Tick, 0, {99, 150})),
        typed_tick_caption({90, 150}, Hunt::TypedTick::AlreadyTicked),
        typed_tick_caption({90, 150}, Hunt::TypedTick::NotToSearch),
    };
    for (const std::string& text : kTexts) {
        // The text is streamed on failure, so the offending word can be found in context.
        EXPECT_EQ(unmarked_words(text, {"NE", "NW", "SE", "SW"}), std::vector<std::string>{})
            << text;
    }
}

// A translation of a few texts that orders the numbered places its own way and joins lists with
// its own words.
std::string reordered(const char* /*context*/, const char* source) {
    // Texts not found in this map are returned unchanged, so untranslated pieces stay in English.
    static const std::map<std::string_view, const char*> kTranslations = {
        {"Stand near %1 for the next hint.", "%1: stand there."},
        {"%n hints recorded; the box holds %1.", "Region: %1 (%n hints)."},
        {"%n positions", "%n places"},
        {"hint %1 of %2 at %3: %4, contradicts hints %5", "%4 at %3 (%1/%2) against %5"},
        {", ", "; "},
        {"%1 and %2", "%1 und %2"},
        {"%1 and more", "%1 usw."},
    };
    // The const char* is turned into a string_view for the lookup, so it is the content that is
    // compared, not the pointer.
    const auto found = kTranslations.find(source);
    return found == kTranslations.end() ? source : found->second;
}

// The same translation for counted texts: one form for every count, %n replaced by it.
std::string reordered_counted(const char* context, const char* source, int64_t count) {
    std::string text = reordered(context, source);
    // Only the first "%n" is replaced.
    if (const size_t at = text.find("%n"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(count));
    }
    return text;
}

TEST_F(TranslatedMapTexts, NumberedPlacesAndListsFollowTheTranslation) {
    // Both translators must be installed before the calls, because counted texts such as "%n
    // positions" go through the second one.
    set_translator(&reordered);
    set_count_translator(&reordered_counted);
    // "%1" is filled with the translated "1715 places" and then moved to the front; "%n" becomes
    // 3.
    EXPECT_EQ(map_description(walk_through()),
              "Region: 1715 places (3 hints). ( 70 , 45 ): stand there.");
    const Observation sw{{150, 120}, Direction::SW};
    // The list of {1, 3, 9} is joined with the translated "; " and "%1 und %2", which gives "1; 3
    // und 9".
    EXPECT_EQ(hint_line(4, 9, sw, {1, 3, 9}), "SW at ( 150 , 120 ) (4/9) against 1; 3 und 9");
    EXPECT_EQ(hint_line(1, 9, sw, {2, 3, 4, 5, 6, 7}),
              "SW at ( 150 , 120 ) (1/9) against 2; 3; 4; 5; 6 usw.");
}

}  // namespace
}  // namespace orvel
