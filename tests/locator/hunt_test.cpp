#include "locator/hunt.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "locator/map_texts.h"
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

TEST(Hunt, WideningMarksTheBoxSearchedAndTheYellowAreaTakesItsPlace) {
    Hunt hunt = walk_through();
    const std::optional<GamePosition> box_cross = hunt.state().cross;
    ASSERT_TRUE(box_cross);
    EXPECT_TRUE(hunt.state().left[position_index(*box_cross)]);

    std::optional<HuntStep> step = hunt.search_wider();
    ASSERT_TRUE(step);
    const HuntState& state = hunt.state();
    EXPECT_EQ(state.widenings, 1);
    EXPECT_EQ(state.searched.count(), 1715U);
    ASSERT_TRUE(state.yellow);
    EXPECT_EQ(state.yellow->misfits, 1);
    // The cross is the yellow area's now, never a searched position.
    ASSERT_TRUE(state.cross);
    EXPECT_TRUE(state.yellow->positions[position_index(*state.cross)]);
    EXPECT_FALSE(state.searched[position_index(*state.cross)]);

    hunt.undo(*step);
    EXPECT_EQ(hunt.state().widenings, 0);
    EXPECT_EQ(hunt.state().searched.count(), 0U);
    EXPECT_FALSE(hunt.state().yellow);
    EXPECT_EQ(hunt.state().cross, box_cross);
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
    ASSERT_EQ(state.left_count, 1715);  // every hint agrees: the box's positions are left
    const GamePosition cross = *state.cross;
    EXPECT_FALSE(hunt.tick({-1, 20}));
    EXPECT_FALSE(hunt.tick({20, 256}));

    std::optional<HuntStep> step = hunt.tick(cross);
    ASSERT_TRUE(step);
    EXPECT_EQ(step_name(*step), "tick " + position_text(cross));
    EXPECT_FALSE(state.left[position_index(cross)]);
    EXPECT_EQ(state.left_count, 1714);
    EXPECT_EQ(state.to_search_count, 1715);
    EXPECT_EQ(state.searched.count(), 1U);
    EXPECT_TRUE(state.ticked[position_index(cross)]);
    EXPECT_FALSE(state.ruled_out[position_index(cross)]);
    ASSERT_TRUE(state.cross);
    EXPECT_NE(*state.cross, cross);  // never a ticked position

    hunt.undo(*step);
    EXPECT_EQ(state.left_count, 1715);
    EXPECT_EQ(state.ticked.count(), 0U);
    EXPECT_EQ(state.cross, cross);
    hunt.redo(*step);
    EXPECT_EQ(state.left_count, 1714);

    // A second tick unticks; a position outside the box is searched, but nothing is left less.
    std::optional<HuntStep> untick = hunt.tick(cross);
    ASSERT_TRUE(untick);
    EXPECT_EQ(state.left_count, 1715);
    EXPECT_EQ(state.searched.count(), 0U);
    ASSERT_TRUE(hunt.tick({0, 0}));
    EXPECT_EQ(state.left_count, 1715);
    EXPECT_TRUE(state.searched[position_index({0, 0})]);
    hunt.undo(*untick);  // takes the untick back: ticked again
    EXPECT_EQ(state.left_count, 1714);
}

// The hunt for the grate at (100, 150), each hint taken at the cross, played to its end.
Hunt ended_hunt() {
    constexpr GamePosition kGrate{100, 150};
    Hunt hunt;
    GamePosition spot{30, 200};
    for (int hint = 1; hint <= 40 && !hunt.state().ended; ++hint) {
        hunt.draw(spot, toward(spot, kGrate));
        if (hunt.state().cross) {
            spot = *hunt.state().cross;
        }
    }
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

TEST(Hunt, TicksChangeTheEndAndOnceAllAreTickedTheSearchWidens) {
    constexpr GamePosition kGrate{100, 150};
    Hunt hunt = ended_hunt();
    const HuntState& state = hunt.state();
    ASSERT_TRUE(state.ended);
    ASSERT_TRUE(state.left[position_index(kGrate)]);
    const int32_t to_search = state.left_count;
    ASSERT_GT(to_search, 2);

    // With every other grate searched, only the one at kGrate is left: the search ends there.
    for (const GamePosition p : positions_in(state.left)) {
        if (p != kGrate) {
            ASSERT_TRUE(hunt.tick(p));
        }
    }
    EXPECT_EQ(state.left_count, 1);
    EXPECT_EQ(state.to_search_count, to_search);
    EXPECT_TRUE(state.ended);
    EXPECT_FALSE(state.all_ticked());
    EXPECT_EQ(positions_to_search_text(state), "x 100: y 150");

    std::optional<HuntStep> last = hunt.tick(kGrate);
    ASSERT_TRUE(last);
    EXPECT_EQ(state.left_count, 0);
    EXPECT_TRUE(state.all_ticked());
    EXPECT_FALSE(state.ended);
    EXPECT_FALSE(state.cross);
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
    const std::vector<GamePosition> box = positions_in(state.left);
    for (size_t i = 0; i < box.size(); i += 7) {
        ASSERT_TRUE(hunt.tick(box[i]));
    }
    const PositionSet ticked = state.ticked;
    const PositionSet unticked = state.left;
    ASSERT_EQ(ticked.count() + unticked.count(), 1715U);

    std::optional<HuntStep> wider = hunt.search_wider();
    ASSERT_TRUE(wider);
    EXPECT_EQ(state.searched, ticked | unticked);
    EXPECT_EQ(state.ticked, ticked);
    EXPECT_FALSE(hunt.tick(box[1]));  // a widening searched it already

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
    EXPECT_EQ(ticked.state().left_count, 1714);
    EXPECT_TRUE(ticked.state().searched[position_index(cross)]);
    ticked.redo(*forgotten);
    EXPECT_EQ(ticked.state().ticked.count(), 0U);
}

}  // namespace
}  // namespace orvel
