#include "locator/hunt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "locator/hints.h"
#include "locator/map_texts.h"
#include "locator/projection.h"
#include "tests/locator/toward.h"

namespace orvel {
namespace {

using enum Direction;

// The box the three hints NE at (100, 100), SW at (150, 120) and NE at (130, 110) cut: each edge
// 75 twips beyond a hint's projected point, rounded; it holds 1715 positions.
constexpr SearchRegion kAfterThree{4294, -100, 3263, 4601};
constexpr SearchRegion kAfterTwo{3980, -100, 3263, 4601};

Hunt hunt_of(std::initializer_list<Observation> hints) {
    Hunt hunt;
    for (const Observation& hint : hints) {
        hunt.draw(hint.position, hint.dir);
    }
    return hunt;
}

Hunt walk_through() {
    return hunt_of({{{100, 100}, NE}, {{150, 120}, SW}, {{130, 110}, NE}});
}

std::vector<Observation> hints_of(const Hunt& hunt) {
    return hunt.state().hints;
}

TEST(Hunt, EachDrawIsAStepThatGoesBackAndComesAgain) {
    Hunt hunt = walk_through();
    EXPECT_EQ(hunt.log().region(), kAfterThree);
    EXPECT_EQ(hunt.state().survey->positions, 1715);

    Hunt::DrawChange change = hunt.draw({60, 40}, SE);
    ASSERT_EQ(change.outcome, DrawOutcome::Recorded);
    ASSERT_TRUE(change.step);
    EXPECT_EQ(step_name(*change.step), "hint 4");
    const std::vector<Observation> four = hints_of(hunt);
    const SearchRegion box_of_four = hunt.log().region();

    hunt.undo(*change.step);
    EXPECT_EQ(hints_of(hunt).size(), 3U);
    EXPECT_EQ(hunt.log().region(), kAfterThree);
    EXPECT_EQ(hunt.state().survey->positions, 1715);
    hunt.redo(*change.step);
    EXPECT_EQ(hints_of(hunt), four);
    EXPECT_EQ(hunt.log().region(), box_of_four);
}

TEST(Hunt, ADrawAtTheLastPlaceChangesItsDirectionOrNothing) {
    Hunt hunt = walk_through();
    EXPECT_FALSE(hunt.draw({130, 110}, NE).step);

    Hunt::DrawChange change = hunt.draw({130, 110}, SW);
    ASSERT_TRUE(change.step);
    EXPECT_EQ(step_name(*change.step), "direction of hint 3");
    EXPECT_EQ(hints_of(hunt).back().dir, SW);
    hunt.undo(*change.step);
    EXPECT_EQ(hints_of(hunt).back().dir, NE);
    EXPECT_EQ(hunt.log().region(), kAfterThree);
}

// NE at (100, 100) corrected to SW leaves the box SW draws, not the square around the player
// that both directions' edges would make: every position left lies in it.
TEST(Hunt, ACorrectedDirectionLeavesTheBoxOfThatDirection) {
    constexpr SearchRegion kSouthWest{-100, 3113, 10000, 4130};
    Hunt hunt = hunt_of({{{100, 100}, NE}});
    Hunt::DrawChange change = hunt.draw({100, 100}, SW);
    ASSERT_TRUE(change.step);
    const HuntState& state = hunt.state();
    EXPECT_EQ(hunt.log().region(), kSouthWest);
    EXPECT_EQ(state.left_count, hunt_of({{{100, 100}, SW}}).state().left_count);
    EXPECT_EQ(state.left & ~positions_inside(kSouthWest), PositionSet{});
    EXPECT_GE(state.survey->positions, state.left_count);

    hunt.undo(*change.step);
    EXPECT_EQ(hunt.log().region(), (SearchRegion{3980, -100, 3263, 10000}));
    hunt.redo(*change.step);
    EXPECT_EQ(hunt.log().region(), kSouthWest);
    EXPECT_EQ(state.survey->positions, hunt_of({{{100, 100}, SW}}).state().survey->positions);
}

TEST(Hunt, LeavingOutAHintDrawsTheBoxFromTheOthers) {
    Hunt hunt = walk_through();
    EXPECT_FALSE(hunt.leave_out(0));
    EXPECT_FALSE(hunt.leave_out(4));

    std::optional<HuntStep> step = hunt.leave_out(3);
    ASSERT_TRUE(step);
    EXPECT_EQ(step_name(*step), "leave out hint 3");
    EXPECT_EQ(hunt.log().region(), kAfterTwo);
    hunt.undo(*step);
    EXPECT_EQ(hints_of(hunt).size(), 3U);
    EXPECT_EQ(hunt.log().region(), kAfterThree);
}

// The positions of the map that `misfits` of the hints do not fit, counted by hand.
PositionSet misfitting(std::span<const Observation> hints, int misfits) {
    PositionSet set;
    for (int32_t i = 0; i < kPositionCount; ++i) {
        const auto count = std::ranges::count_if(
            hints, [i](const Observation& hint) { return !fits(hint, position_of(i)); });
        set[i] = count == misfits;
    }
    return set;
}

PositionSet inside_by_hand(const SearchRegion& box) {
    PositionSet set;
    for (int32_t i = 0; i < kPositionCount; ++i) {
        set[i] = contains(box, project(position_of(i).x, position_of(i).y));
    }
    return set;
}

// The positions left are those with the fewest misfits anywhere on the map. While the hints
// agree they lie in the box; once no position fits every hint they show as the yellow area
// straight away, wherever they lie. The shade is the rest of the box.
TEST(Hunt, ThePositionsLeftMisfitTheFewestHintsAnywhere) {
    struct Case {
        const char* name;
        std::vector<Observation> hints;
        int fewest;
        bool all_in_the_box;
    };
    const Case kCases[] = {
        {"true hints",
         {{{30, 200}, SE}, {{170, 156}, NW}, {{100, 178}, NE}, {{111, 143}, NW}, {{93, 148}, SE}},
         0,
         true},
        // The last SE hint, inside the box, moves its left and top edges out past those of the
        // second hint: the box holds positions that hint ruled out, and they are shaded.
        {"an edge moved outwards",
         {{{100, 100}, SE}, {{110, 100}, SE}, {{120, 100}, NW}, {{108, 100}, SE}},
         0,
         true},
        // The NW hint lies west of the box, so it cuts only its bottom edge; no position of the
        // box lies on its side, and the positions of its side outside the box misfit one hint.
        {"a hint that misses the box", {{{100, 100}, NE}, {{40, 100}, NW}}, 1, false},
        {"contradicting hints", {{{100, 100}, NE}, {{150, 120}, SW}, {{130, 110}, NE}}, 1, false},
    };
    for (const Case& c : kCases) {
        Hunt hunt;
        for (const Observation& hint : c.hints) {
            hunt.draw(hint.position, hint.dir);
        }
        const HuntState& state = hunt.state();
        for (int fewer = 0; fewer < c.fewest; ++fewer) {
            ASSERT_TRUE(misfitting(c.hints, fewer).none()) << c.name;
        }
        const PositionSet left = misfitting(c.hints, c.fewest);
        const PositionSet box = inside_by_hand(hunt.log().region());
        ASSERT_TRUE(left.any()) << c.name;
        EXPECT_EQ(state.left, left) << c.name;
        EXPECT_EQ(state.left_count, static_cast<int32_t>(left.count())) << c.name;
        EXPECT_EQ((left & ~box).none(), c.all_in_the_box) << c.name;
        EXPECT_EQ(state.ruled_out, box & ~left) << c.name;
        EXPECT_EQ(state.yellow.has_value(), c.fewest > 0) << c.name;
        ASSERT_TRUE(state.cross) << c.name;
        EXPECT_TRUE(left[position_index(*state.cross)]) << c.name;
    }
}

// A player's hunt for the grate at (190, 90) with hint 2 wrong, each hint 2 to 6 tiles off the
// cross. Its box holds 33 positions, 22 of them misfitting hints 9 and 17, both true; 850
// positions misfit hint 2 alone, the grate among them, and they are the positions left.
TEST(Hunt, WithOneHintWrongTheGrateIsAmongThePositionsLeft) {
    const std::vector<Observation> kHints = {
        {{30, 30}, SE},   {{168, 96}, SW},  {{200, 176}, NE}, {{182, 138}, NE}, {{177, 123}, NE},
        {{166, 107}, SE}, {{181, 116}, NE}, {{179, 105}, NE}, {{179, 98}, SE},  {{181, 106}, NE},
        {{182, 105}, NE}, {{179, 109}, NE}, {{174, 101}, SE}, {{171, 106}, SE}, {{173, 105}, SE},
        {{181, 106}, NE}, {{181, 99}, NE}};
    const GamePosition grate{190, 90};
    Hunt hunt;
    for (const Observation& hint : kHints) {
        hunt.draw(hint.position, hint.dir);
    }
    const HuntState& state = hunt.state();
    const PositionSet box = inside_by_hand(hunt.log().region());
    ASSERT_EQ(box.count(), 33U);
    ASSERT_TRUE(misfitting(kHints, 0).none());
    ASSERT_EQ((box & misfitting(kHints, 2)).count(), 22U);
    ASSERT_EQ(misfitting(kHints, 1).count(), 850U);
    EXPECT_FALSE(fits(kHints[1], grate));

    EXPECT_EQ(state.left, misfitting(kHints, 1));
    EXPECT_TRUE(state.left[position_index(grate)]);
    ASSERT_TRUE(state.yellow);
    EXPECT_EQ(state.yellow->misfits, 1);
    EXPECT_EQ(state.ruled_out, box);  // every position of the box misfits a hint more
    ASSERT_TRUE(state.cross);
    EXPECT_TRUE(state.left[position_index(*state.cross)]);
    EXPECT_FALSE(state.ended);

    const std::string description = map_description(state);
    EXPECT_EQ(description.find("box holds"), std::string::npos) << description;
    EXPECT_EQ(description.rfind("17 hints recorded; no position fits every hint. If one hint is "
                                "wrong, the grate is in the yellow area: 850 positions.",
                                0),
              0U)
        << description;
    EXPECT_EQ(
        map_tooltip(grate, state).rfind("( 190 , 90 )\rinside the yellow area (850 positions)", 0),
        0U);
    EXPECT_EQ(search_wider_item(state.yellow.has_value()), "Not in the yellow area: search &wider");

    // Not there: the next positions left misfit two hints, the box's 22 among them.
    ASSERT_TRUE(hunt.search_wider());
    EXPECT_EQ(hunt.state().left, misfitting(kHints, 2));
    EXPECT_EQ(hunt.state().searched, misfitting(kHints, 1));
}

TEST(Hunt, WideningMarksThePositionsLeftSearchedAndGoesOnToTheNextFewest) {
    Hunt hunt = walk_through();
    const std::vector<Observation> hints = hints_of(hunt);
    const std::optional<GamePosition> first_cross = hunt.state().cross;
    ASSERT_TRUE(first_cross);
    ASSERT_TRUE(hunt.state().yellow);  // hints 1 and 2 contradict each other
    const PositionSet one_wrong = misfitting(hints, 1);
    EXPECT_EQ(hunt.state().left, one_wrong);

    std::optional<HuntStep> step = hunt.search_wider();
    ASSERT_TRUE(step);
    const HuntState& state = hunt.state();
    EXPECT_EQ(state.widenings, 1);
    EXPECT_EQ(state.searched, one_wrong);
    ASSERT_TRUE(state.yellow);
    EXPECT_EQ(state.yellow->misfits, 2);
    EXPECT_EQ(state.left, misfitting(hints, 2));
    // The cross is the yellow area's now, never a searched position.
    ASSERT_TRUE(state.cross);
    EXPECT_TRUE(state.yellow->positions[position_index(*state.cross)]);
    EXPECT_FALSE(state.searched[position_index(*state.cross)]);

    hunt.undo(*step);
    EXPECT_EQ(hunt.state().widenings, 0);
    EXPECT_EQ(hunt.state().searched.count(), 0U);
    EXPECT_EQ(hunt.state().left, one_wrong);
    EXPECT_EQ(hunt.state().cross, first_cross);
}

TEST(Hunt, OnceEveryPositionIsSearchedTheSearchCantBeWidened) {
    // One hint's box is its side: the yellow area past it is every other position.
    Hunt hunt = hunt_of({{{100, 100}, NE}});
    ASSERT_TRUE(hunt.search_wider());
    ASSERT_TRUE(hunt.state().can_widen);
    ASSERT_TRUE(hunt.search_wider());
    EXPECT_TRUE(hunt.state().searched.all());
    EXPECT_FALSE(hunt.state().can_widen);
    EXPECT_FALSE(hunt.search_wider());
    EXPECT_EQ(hunt.state().widenings, 2);
    EXPECT_EQ(hunt_caption(hunt.state()), "Every position has been searched");
}

TEST(Hunt, WithEveryHintLeftOutAfterAWideningNoYellowAreaShows) {
    Hunt hunt = hunt_of({{{100, 100}, NE}});
    hunt.search_wider();
    hunt.leave_out(1);
    const HuntState& state = hunt.state();
    EXPECT_FALSE(state.yellow);
    EXPECT_FALSE(state.cross);
    EXPECT_FALSE(state.can_widen);
    EXPECT_EQ(map_tooltip({20, 30}, state), "( 20 , 30 )");
    EXPECT_EQ(state.widenings, 1);  // kept for the hints' return
}

TEST(Hunt, ResetForgetsThePositionsSearchedEvenWithEveryHintLeftOut) {
    Hunt hunt = hunt_of({{{100, 100}, NE}});
    hunt.search_wider();
    hunt.leave_out(1);
    std::optional<HuntStep> reset = hunt.reset();
    ASSERT_TRUE(reset);
    EXPECT_EQ(step_name(*reset), "Reset");
    EXPECT_FALSE(hunt.reset());  // nothing left to forget

    hunt.draw({150, 120}, SW);
    EXPECT_EQ(hunt.state().searched.count(), 0U);
    EXPECT_FALSE(hunt.state().yellow);
    EXPECT_TRUE(hunt.state().cross);  // the box's

    Hunt undone = hunt_of({{{100, 100}, NE}});
    undone.search_wider();
    std::optional<HuntStep> step = undone.reset();
    undone.undo(*step);
    EXPECT_EQ(undone.state().widenings, 1);
    EXPECT_EQ(hints_of(undone).size(), 1U);
    EXPECT_TRUE(undone.state().yellow);
}

TEST(Hunt, ATickTakesAPositionOffTheLeftAndUndoPutsItBack) {
    Hunt hunt = walk_through();
    const HuntState& state = hunt.state();
    // No position fits every hint: the 9025 that only hint 2 rules out are left.
    ASSERT_EQ(state.left_count, 9025);
    const GamePosition cross = *state.cross;
    EXPECT_FALSE(hunt.tick({-1, 20}));
    EXPECT_FALSE(hunt.tick({20, 256}));

    std::optional<HuntStep> step = hunt.tick(cross);
    ASSERT_TRUE(step);
    EXPECT_EQ(step_name(*step), "tick " + position_text(cross));
    EXPECT_FALSE(state.left[position_index(cross)]);
    EXPECT_EQ(state.left_count, 9024);
    EXPECT_EQ(state.to_search_count, 9025);
    EXPECT_EQ(state.searched.count(), 1U);
    EXPECT_TRUE(state.ticked[position_index(cross)]);
    EXPECT_FALSE(state.ruled_out[position_index(cross)]);
    EXPECT_EQ(state.cross, cross);  // a tick records a search; it does not move the cross

    hunt.undo(*step);
    EXPECT_EQ(state.left_count, 9025);
    EXPECT_EQ(state.ticked.count(), 0U);
    EXPECT_EQ(state.cross, cross);
    hunt.redo(*step);
    EXPECT_EQ(state.left_count, 9024);

    // A second tick unticks; a position outside the yellow area is searched, but nothing is left
    // less.
    std::optional<HuntStep> untick = hunt.tick(cross);
    ASSERT_TRUE(untick);
    EXPECT_EQ(state.left_count, 9025);
    EXPECT_EQ(state.searched.count(), 0U);
    ASSERT_TRUE(hunt.tick({0, 0}));
    EXPECT_EQ(state.left_count, 9025);
    EXPECT_TRUE(state.searched[position_index({0, 0})]);
    hunt.undo(*untick);  // takes the untick back: ticked again
    EXPECT_EQ(state.left_count, 9024);
}

// A typed position ticks only a position to search, and never unticks one typed again.
TEST(Hunt, ATypedTickTicksOnlyAPositionToSearchAndNeverUnticks) {
    Hunt hunt = walk_through();
    const HuntState& state = hunt.state();
    const GamePosition cross = *state.cross;
    using enum Hunt::TypedTick;
    struct Case {
        GamePosition typed;
        Hunt::TypedTick outcome;
        int32_t left_after;
    };
    // The 9025 positions left are those only hint 2 rules out; (0, 0) is none of them.
    const Case kCases[] = {
        {cross, Ticked, 9024},         {cross, AlreadyTicked, 9024},   {{0, 0}, NotToSearch, 9024},
        {{-1, 20}, NotToSearch, 9024}, {{20, 256}, NotToSearch, 9024},
    };
    for (const Case& c : kCases) {
        const Hunt::TypedTickChange change = hunt.tick_typed(c.typed);
        EXPECT_EQ(change.outcome, c.outcome) << c.typed.x << ", " << c.typed.y;
        EXPECT_EQ(change.step.has_value(), c.outcome == Ticked);
        EXPECT_EQ(state.left_count, c.left_after);
    }
    EXPECT_TRUE(state.ticked[position_index(cross)]);
    EXPECT_FALSE(state.searched[position_index({0, 0})]);

    // A widening marks the positions to search searched, the ticked one too: it is no longer
    // one to search, though it stays ticked.
    hunt.search_wider();
    EXPECT_EQ(hunt.tick_typed(cross).outcome, NotToSearch);
}

// Where a player who can't reach the very tile stands, 2 to 6 tiles off it, a hint after hint.
constexpr GamePosition kOffTheCross[] = {{3, -2}, {-4, 5}, {2, 6}, {-6, -3}, {5, 2}, {-2, -5}};

// Takes hints toward the grate until the hunt ends: each at the cross, or, when `off`, a few
// tiles off it (kept on the map), but on it when told to stand exactly there or when the last
// hint cut nothing. The first is taken at `first`.
void play_to_end(Hunt& hunt, GamePosition grate, GamePosition first, bool off = false) {
    GamePosition spot = first;
    for (int hint = 1; hint <= 60 && !hunt.state().ended; ++hint) {
        hunt.draw(spot, toward(spot, grate));
        const HuntState& state = hunt.state();
        if (state.cross) {
            const GamePosition o = off && !state.stand_exactly && !state.cut_nothing
                                       ? kOffTheCross[hint % 6]
                                       : GamePosition{0, 0};
            spot = {static_cast<int16_t>(std::clamp(state.cross->x + o.x, 0, 255)),
                    static_cast<int16_t>(std::clamp(state.cross->y + o.y, 0, 255))};
        }
    }
    ASSERT_TRUE(hunt.state().ended);
}

// The hunt for the grate at (100, 150), each hint taken at the cross, played to its end.
Hunt ended_hunt() {
    Hunt hunt;
    play_to_end(hunt, {100, 150}, {30, 200});
    return hunt;
}

std::vector<GamePosition> positions_in(const PositionSet& set) {
    std::vector<GamePosition> positions;
    for (int32_t i = 0; i < kPositionCount; ++i) {
        if (set[i]) {
            positions.push_back(position_of(i));
        }
    }
    return positions;
}

// Hunts played to their end three ways: at the cross, a few tiles off it, and in the yellow area
// after a wrong second hint and a widening. In each, ticking some of the positions to search
// would leave a set that a hint is again sure to cut by a tenth.
Hunt ended_at_the_cross() {
    Hunt hunt;
    play_to_end(hunt, {173, 150}, {25, 246});
    return hunt;
}

Hunt ended_off_the_cross() {
    Hunt hunt;
    play_to_end(hunt, {141, 125}, {151, 103}, true);
    return hunt;
}

Hunt ended_in_the_yellow_area() {
    constexpr GamePosition kGrate{186, 199};
    constexpr GamePosition kFirst{142, 23};
    constexpr GamePosition kSecond{113, 232};
    Hunt hunt;
    hunt.draw(kFirst, toward(kFirst, kGrate));
    hunt.draw(kSecond, toward(kSecond, kGrate) == SE ? NW : SE);
    play_to_end(hunt, kGrate, hunt.state().cross.value_or(GamePosition{120, 120}));
    if (!hunt.state().yellow) {
        EXPECT_TRUE(hunt.search_wider());
        play_to_end(hunt, kGrate, hunt.state().cross.value_or(GamePosition{120, 120}));
    }
    EXPECT_TRUE(hunt.state().yellow);
    return hunt;
}

enum class Order { ByX, Reversed, Shuffled };

// Ticking records grates searched; it never changes the hunt's course. Each tick, in any order,
// leaves the end, no cross and the rest of the list as they were, one position fewer, until
// every position is ticked and the search must be widened.
TEST(Hunt, TicksCountDownWithoutEverUndoingTheEnd) {
    struct Case {
        const char* hunt;
        Hunt (*play)();
    };
    const Case kHunts[] = {{"at the cross", ended_at_the_cross},
                           {"off the cross", ended_off_the_cross},
                           {"in the yellow area", ended_in_the_yellow_area}};
    for (const Case& c : kHunts) {
        for (const Order order : {Order::ByX, Order::Reversed, Order::Shuffled}) {
            SCOPED_TRACE(testing::Message() << c.hunt << ", order " << static_cast<int>(order));
            Hunt hunt = c.play();
            const HuntState& state = hunt.state();
            ASSERT_TRUE(state.ended);
            ASSERT_FALSE(state.cross);
            std::vector<GamePosition> to_tick = positions_in(state.left);
            const auto to_search = static_cast<int32_t>(to_tick.size());
            ASSERT_GE(to_search, 40);  // an end is some 50 to 60 positions
            if (order == Order::Reversed) {
                std::ranges::reverse(to_tick);
            } else if (order == Order::Shuffled) {
                std::mt19937 random(20261214);
                std::ranges::shuffle(to_tick, random);
            }
            PositionSet rest = state.left;
            for (const GamePosition p : to_tick) {
                ASSERT_TRUE(hunt.tick(p));
                rest.reset(position_index(p));
                ASSERT_TRUE(state.ended);
                ASSERT_FALSE(state.cross);
                ASSERT_FALSE(state.stand_exactly);
                ASSERT_EQ(state.left, rest);
                ASSERT_EQ(state.left_count, static_cast<int32_t>(rest.count()));
                ASSERT_EQ(state.to_search_count, to_search);
            }
            EXPECT_TRUE(state.all_ticked());
            EXPECT_EQ(hunt_caption(state), "Every position is ticked: search wider");
            EXPECT_TRUE(state.can_widen);
        }
    }
}

TEST(Hunt, OnceAllAreTickedTheSearchWidens) {
    constexpr GamePosition kGrate{100, 150};
    Hunt hunt = ended_hunt();
    const HuntState& state = hunt.state();
    ASSERT_TRUE(state.left[position_index(kGrate)]);
    const int32_t to_search = state.left_count;

    // With every other grate searched, only the one at kGrate is left.
    for (const GamePosition p : positions_in(state.left)) {
        if (p != kGrate) {
            ASSERT_TRUE(hunt.tick(p));
        }
    }
    EXPECT_EQ(state.left_count, 1);
    EXPECT_EQ(state.to_search_count, to_search);
    EXPECT_FALSE(state.all_ticked());
    EXPECT_EQ(hunt_caption(state),
              "1 of " + std::to_string(to_search) + " positions still to search");
    EXPECT_EQ(positions_to_search_text(state), "x 100: y 150");

    std::optional<HuntStep> last = hunt.tick(kGrate);
    ASSERT_TRUE(last);
    EXPECT_EQ(state.left_count, 0);
    EXPECT_TRUE(state.all_ticked());
    EXPECT_TRUE(state.can_widen);
    EXPECT_EQ(positions_to_search_text(state), "");

    // Widening then marks nothing more searched, and the yellow area takes over.
    const PositionSet searched = state.searched;
    std::optional<HuntStep> wider = hunt.search_wider();
    ASSERT_TRUE(wider);
    EXPECT_EQ(state.searched, searched);
    EXPECT_TRUE(state.yellow);
    EXPECT_GT(state.left_count, 0);
    hunt.undo(*wider);
    hunt.undo(*last);
    EXPECT_EQ(state.left_count, 1);
    EXPECT_TRUE(state.ended);
}

TEST(Hunt, AWideningAfterTicksMarksOnlyTheUntickedSearched) {
    Hunt hunt = walk_through();
    const HuntState& state = hunt.state();
    const std::vector<GamePosition> to_search = positions_in(state.left);
    for (size_t i = 0; i < to_search.size(); i += 49) {
        ASSERT_TRUE(hunt.tick(to_search[i]));
    }
    const PositionSet ticked = state.ticked;
    const PositionSet unticked = state.left;
    ASSERT_EQ(ticked.count() + unticked.count(), 9025U);

    std::optional<HuntStep> wider = hunt.search_wider();
    ASSERT_TRUE(wider);
    EXPECT_EQ(state.searched, ticked | unticked);
    EXPECT_EQ(state.ticked, ticked);
    EXPECT_FALSE(hunt.tick(to_search[1]));  // a widening searched it already

    // A tick in the yellow area leaves it as many positions to search, one fewer left.
    const int32_t yellow = state.left_count;
    ASSERT_GT(yellow, 0);
    std::optional<HuntStep> yellow_tick = hunt.tick(*state.cross);
    ASSERT_TRUE(yellow_tick);
    EXPECT_EQ(state.to_search_count, yellow);
    EXPECT_EQ(state.left_count, yellow - 1);
    hunt.undo(*yellow_tick);
    hunt.undo(*wider);
    EXPECT_EQ(state.searched, ticked);
    EXPECT_EQ(state.left, unticked);
}

TEST(Hunt, ResetForgetsTheTicksAndItsUndoBringsThemBack) {
    Hunt hunt;
    ASSERT_TRUE(hunt.tick({12, 34}));
    std::optional<HuntStep> reset = hunt.reset();  // ticks alone are something to forget
    ASSERT_TRUE(reset);
    EXPECT_EQ(hunt.state().searched.count(), 0U);
    EXPECT_FALSE(hunt.reset());
    hunt.undo(*reset);
    EXPECT_TRUE(hunt.state().ticked[position_index({12, 34})]);

    Hunt ticked = walk_through();
    const GamePosition cross = *ticked.state().cross;
    ticked.tick(cross);
    std::optional<HuntStep> forgotten = ticked.reset();
    ticked.undo(*forgotten);
    EXPECT_EQ(ticked.state().left_count, 9024);
    EXPECT_TRUE(ticked.state().searched[position_index(cross)]);
    ticked.redo(*forgotten);
    EXPECT_EQ(ticked.state().ticked.count(), 0U);
}

// A hunt played at the cross to its end, the hint numbered `wrong` turned `turns` quarters
// clockwise from the way the grate lies.
struct EndedHunt {
    GamePosition grate;
    GamePosition first;
    int wrong;  // 0: every hint true
    int turns;
};

Direction turned(Direction dir, int turns) {
    constexpr Direction kClockwise[] = {NE, SE, SW, NW};
    int at = 0;
    while (kClockwise[at] != dir) {
        ++at;
    }
    return kClockwise[(at + turns) % 4];
}

Hunt played(const EndedHunt& h) {
    Hunt hunt;
    GamePosition spot = h.first;
    for (int hint = 1; hint <= 40 && (hint == 1 || hunt.state().cross); ++hint) {
        const Direction dir = toward(spot, h.grate);
        hunt.draw(spot, hint == h.wrong ? turned(dir, h.turns) : dir);
        spot = hunt.state().cross.value_or(spot);
    }
    return hunt;
}

// How many positions of the set fit the hint: counted one by one.
int32_t fitting(const Observation& hint, const std::vector<GamePosition>& positions) {
    return static_cast<int32_t>(
        std::ranges::count_if(positions, [&hint](GamePosition p) { return fits(hint, p); }));
}

// The positions that misfit exactly one recorded hint, counted a hint at a time.
std::vector<GamePosition> misfitting_one(std::span<const Observation> hints) {
    std::vector<GamePosition> positions;
    for (int32_t i = 0; i < kPositionCount; ++i) {
        const GamePosition p = position_of(i);
        const auto misfits =
            std::ranges::count_if(hints, [p](const Observation& h) { return !fits(h, p); });
        if (misfits == 1) {
            positions.push_back(p);
        }
    }
    return positions;
}

// At the end of a hunt with one wrong hint, the grate is not among the positions left. A true
// answer from the check spot keeps none of them for most grates that the other hints allow,
// and then no position fits every hint; it never rules the grate out.
TEST(Hunt, TheCheckExposesAWrongHintAndNeverRulesOutTheGrate) {
    const EndedHunt kHunts[] = {{{214, 76}, {249, 131}, 2, 1}, {{53, 117}, {138, 149}, 5, 1},
                                {{100, 46}, {81, 218}, 4, 3},  {{78, 99}, {60, 129}, 5, 3},
                                {{201, 28}, {110, 97}, 3, 1},  {{124, 223}, {62, 7}, 2, 3}};
    int exposed = 0;  // hunts whose check showed at once that no position fits every hint
    for (const EndedHunt& h : kHunts) {
        SCOPED_TRACE(testing::Message() << "grate " << position_text(h.grate));
        Hunt hunt = played(h);
        const HuntState& state = hunt.state();
        ASSERT_TRUE(state.ended);
        ASSERT_FALSE(state.left[position_index(h.grate)]);
        ASSERT_TRUE(state.check);
        const GamePosition check = *state.check;
        EXPECT_FALSE(state.left[position_index(check)]);
        const std::vector<GamePosition> left = positions_in(state.left);
        const auto left_count = static_cast<int32_t>(left.size());

        // On average over the grates the other hints allow, the answer rules out at least half
        // of the positions left.
        const std::vector<GamePosition> other = misfitting_one(state.hints);
        ASSERT_FALSE(other.empty());
        int64_t ruled_out = 0;
        for (const GamePosition grate : other) {
            ruled_out += left_count - fitting({check, toward(check, grate)}, left);
        }
        EXPECT_GE(2 * ruled_out, int64_t{left_count} * std::ssize(other));

        const Observation answer{check, toward(check, h.grate)};
        const int32_t kept = fitting(answer, left);
        hunt.draw(answer.position, answer.dir);
        if (kept == 0) {
            // Exposed: the grate is among the positions that fit every hint but one.
            ++exposed;
            ASSERT_TRUE(state.yellow);
            EXPECT_EQ(state.yellow->misfits, 1);
            EXPECT_TRUE(state.left[position_index(h.grate)]);
        } else {
            EXPECT_EQ(state.left_count, kept);
            EXPECT_TRUE(fits(answer, h.grate));
        }
    }
    EXPECT_GE(exposed, 3);
}

// Six true hints toward the grate at (102, 106) leave 66 positions, with the cross on the grate.
// From 2 to 6 tiles off it a hint would cut nothing for more than a quarter of them, but it could
// also show a wrong hint, as one from the cross never can: the hunt weighs the places off the
// cross with the grates one wrong hint would allow, those that misfit exactly one hint, and does
// not tell the player to stand exactly on it.
TEST(Hunt, WeighsWhatAHintOffTheCrossCouldShowOfAWrongHint) {
    const Hunt hunt = hunt_of({{{128, 128}, NW},
                               {{69, 131}, SE},
                               {{100, 134}, NE},
                               {{98, 111}, NE},
                               {{96, 102}, SE},
                               {{102, 105}, SW}});
    const HuntState& state = hunt.state();
    ASSERT_EQ(state.left_count, 66);
    ASSERT_EQ(state.cross, (GamePosition{102, 106}));
    PositionSet other;
    for (const GamePosition p : misfitting_one(state.hints)) {
        other.set(position_index(p));
    }
    EXPECT_TRUE(next_hint(state.left, state.hints).stand_exactly);
    EXPECT_FALSE(next_hint(state.left, state.hints, other).stand_exactly);
    EXPECT_FALSE(state.stand_exactly);
}

// With every hint true, the answer from the check spot keeps the grate; one that leaves the
// positions to search as they were agrees with them, and the check is not offered again for
// them, until its Undo.
TEST(Hunt, TheCheckIsOfferedOnceForEachSetOfPositions) {
    // In each, another spot would be worth a check for the same set after the first agreed.
    const EndedHunt kHunts[] = {{{190, 73}, {48, 138}, 0, 0},
                                {{75, 118}, {73, 7}, 0, 0},
                                {{74, 221}, {36, 251}, 0, 0},
                                {{47, 143}, {183, 112}, 0, 0}};
    for (const EndedHunt& h : kHunts) {
        SCOPED_TRACE(testing::Message() << "grate " << position_text(h.grate));
        Hunt hunt = played(h);
        const HuntState& state = hunt.state();
        ASSERT_TRUE(state.ended);
        ASSERT_TRUE(state.check);
        const GamePosition check = *state.check;
        const PositionSet to_search = state.left;
        Hunt::DrawChange change = hunt.draw(check, toward(check, h.grate));
        ASSERT_TRUE(change.step);
        EXPECT_TRUE(state.left[position_index(h.grate)]);
        ASSERT_EQ(state.left, to_search);  // the answer agreed
        EXPECT_TRUE(state.ended);
        EXPECT_FALSE(state.check);
        // Another hint that agrees, and ticks, leave it so.
        hunt.draw({0, 0}, toward({0, 0}, h.grate));
        ASSERT_EQ(state.left, to_search);
        EXPECT_FALSE(state.check);
        ASSERT_TRUE(hunt.tick(positions_in(to_search).front()));
        EXPECT_FALSE(state.check);

        Hunt again = played(h);
        std::optional<HuntStep> step = again.draw(check, toward(check, h.grate)).step;
        again.undo(*step);
        EXPECT_EQ(again.state().check, check);
        again.redo(*step);
        EXPECT_FALSE(again.state().check);
    }
}

// The check stays while some of the positions to search are ticked, and goes once every one of
// them is: the grate was in none, and a hint no longer helps to search them. Unticking the last
// brings it back.
TEST(Hunt, TheCheckGoesOnceEveryPositionToSearchIsTicked) {
    Hunt hunt = played({{190, 73}, {48, 138}, 0, 0});
    const HuntState& state = hunt.state();
    ASSERT_TRUE(state.check);
    const GamePosition check = *state.check;
    const std::vector<GamePosition> to_search = positions_in(state.left);
    for (size_t i = 0; i + 1 < to_search.size(); ++i) {
        ASSERT_TRUE(hunt.tick(to_search[i]));
    }
    EXPECT_EQ(state.check, check);
    std::optional<HuntStep> last = hunt.tick(to_search.back());
    ASSERT_TRUE(last);
    ASSERT_TRUE(state.all_ticked());
    EXPECT_FALSE(state.check);
    hunt.undo(*last);
    EXPECT_EQ(state.check, check);
}

// The hunt as a new one works it out from the log, the positions the widenings marked and the
// ticks put in place at once, by taking back a Reset that forgot them: nothing is kept from
// earlier changes.
HuntState from_scratch(const Hunt& played, const WiderSearch& widened) {
    HuntStep forgotten{StepKind::Reset,
                       0,
                       played.log().tail(1),
                       {},
                       std::make_unique<const SearchChange>(
                           SearchChange{widened.searched, false, widened.widenings, 0}),
                       {},
                       std::make_unique<const PositionSet>(played.state().ticked),
                       nullptr};
    Hunt fresh;
    fresh.undo(forgotten);
    return fresh.state();
}

// Field by field, so that a failure names what the hunt kept wrong. `cut_nothing` tells of the
// Draw just made, and a new hunt does not know which check agreed with its positions: where the
// played hunt offers a check, it is the one a new hunt offers.
void expect_same(const HuntState& kept, const HuntState& fresh) {
    EXPECT_EQ(kept.hints, fresh.hints);
    ASSERT_EQ(kept.survey.has_value(), fresh.survey.has_value());
    if (kept.survey) {
        EXPECT_EQ(kept.survey->region, fresh.survey->region);
        EXPECT_EQ(kept.survey->positions, fresh.survey->positions);
    }
    EXPECT_EQ(kept.contradictions.contradicted, fresh.contradictions.contradicted);
    EXPECT_EQ(kept.contradictions.pairs, fresh.contradictions.pairs);
    EXPECT_EQ(kept.contradictions.likely_wrong, fresh.contradictions.likely_wrong);
    EXPECT_EQ(kept.searched, fresh.searched);
    EXPECT_EQ(kept.ticked, fresh.ticked);
    EXPECT_EQ(kept.widenings, fresh.widenings);
    ASSERT_EQ(kept.yellow.has_value(), fresh.yellow.has_value());
    if (kept.yellow) {
        EXPECT_EQ(kept.yellow->positions, fresh.yellow->positions);
        EXPECT_EQ(kept.yellow->count, fresh.yellow->count);
        EXPECT_EQ(kept.yellow->misfits, fresh.yellow->misfits);
    }
    EXPECT_EQ(kept.left, fresh.left);
    EXPECT_EQ(kept.left_count, fresh.left_count);
    EXPECT_EQ(kept.to_search_count, fresh.to_search_count);
    EXPECT_EQ(kept.ruled_out, fresh.ruled_out);
    EXPECT_EQ(kept.cross, fresh.cross);
    EXPECT_EQ(kept.stand_exactly, fresh.stand_exactly);
    EXPECT_EQ(kept.ended, fresh.ended);
    if (kept.check) {
        EXPECT_EQ(kept.check, fresh.check);
    }
    EXPECT_EQ(kept.can_widen, fresh.can_widen);
}

// One of the player's moves: a Draw at a position, or at the cross (or (128, 128) while there is
// none) toward the grate; leaving out a hint; searching wider; a tick on the first position left;
// Reset; Undo; Redo.
struct Move {
    enum What { Draw, AtCross, LeaveOut, Widen, Tick, ResetAll, Undo, Redo } what;
    GamePosition at{};
    Direction dir = None;
    int16_t hint = 0;
};

// Plays the moves as the main window does, each step kept on a history with the positions the
// widenings had marked before and after it, and after every move weighs what the hunt kept
// against a new hunt's working out.
void play_against_scratch(std::span<const Move> moves, GamePosition grate) {
    struct Kept {
        HuntStep step;
        WiderSearch before;
        WiderSearch after;
    };
    Hunt hunt;
    WiderSearch widened;
    std::vector<Kept> history;
    size_t done = 0;
    for (size_t i = 0; i < moves.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "move " << i + 1);
        const Move& move = moves[i];
        const HuntState& state = hunt.state();
        const WiderSearch before = widened;
        std::optional<HuntStep> step;
        switch (move.what) {
            case Move::Draw:
                step = hunt.draw(move.at, move.dir).step;
                break;
            case Move::AtCross: {
                const GamePosition spot = state.cross.value_or(GamePosition{128, 128});
                step = hunt.draw(spot, toward(spot, grate)).step;
                break;
            }
            case Move::LeaveOut:
                step = hunt.leave_out(move.hint);
                break;
            case Move::Widen:
                step = hunt.search_wider();
                ASSERT_TRUE(step);
                widened.searched |= step->search_change->positions;
                widened.widenings = step->search_change->widenings_after;
                break;
            case Move::Tick:
                ASSERT_GT(state.left_count, 0);
                step = hunt.tick(positions_in(state.left).front());
                break;
            case Move::ResetAll:
                step = hunt.reset();
                widened = {};
                break;
            case Move::Undo:
                ASSERT_GT(done, 0U);
                hunt.undo(history[--done].step);
                widened = history[done].before;
                break;
            case Move::Redo:
                ASSERT_LT(done, history.size());
                hunt.redo(history[done].step);
                widened = history[done++].after;
                break;
        }
        if (step) {
            history.resize(done);
            history.push_back({std::move(*step), before, widened});
            ++done;
        }
        expect_same(hunt.state(), from_scratch(hunt, widened));
    }
}

// Whatever a change touched, what the hunt keeps between changes agrees with a new hunt's
// working out: hints come and go at either end and in the middle, the direction of the last
// changes, widenings, ticks and Reset are taken back across one another.
TEST(Hunt, WhatIsKeptAgreesWithANewHuntAfterEveryMove) {
    using enum Move::What;
    struct Case {
        const char* name;
        GamePosition grate;
        std::vector<Move> moves;
    };
    const Case kCases[] = {
        {"a true hunt to its end, with ticks and a widening",
         {100, 150},
         {{AtCross}, {AtCross},  {AtCross}, {Undo},    {Redo}, {AtCross}, {AtCross},
          {AtCross}, {AtCross},  {AtCross}, {AtCross}, {Tick}, {Tick},    {LeaveOut, {}, None, 1},
          {Undo},    {Tick},     {Widen},   {Tick},    {Undo}, {Undo},    {Undo},
          {Redo},    {ResetAll}, {Undo},    {Redo},    {Undo}}},
        {"a wrong second hint, left out, taken back and widened over",
         {186, 199},
         {{Draw, {142, 23}, SE},
          {Draw, {113, 232}, NW},
          {AtCross},
          {AtCross},
          {AtCross},
          {LeaveOut, {}, None, 2},
          {AtCross},
          {Undo},
          {Undo},
          {Widen},
          {AtCross},
          {Widen},
          {LeaveOut, {}, None, 1},
          {Undo},
          {Undo},
          {Undo},
          {Redo},
          {Redo}}},
        {"a changed direction, a hint with none, every hint left out after a widening",
         {40, 60},
         {{Draw, {200, 30}, NE},
          {Draw, {200, 30}, SW},
          {Draw, {90, 90}, None},
          {Draw, {60, 200}, NW},
          {Draw, {60, 200}, NE},
          {Undo},
          {Widen},
          {LeaveOut, {}, None, 1},
          {LeaveOut, {}, None, 1},
          {LeaveOut, {}, None, 1},
          {Draw, {10, 10}, SE},
          {Undo},
          {Undo},
          {Undo},
          {ResetAll},
          {Undo}}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        play_against_scratch(c.moves, c.grate);
    }
}

}  // namespace
}  // namespace orvel
