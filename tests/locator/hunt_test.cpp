#include "locator/hunt.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "locator/map_texts.h"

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
    EXPECT_EQ(step_name(change.step->kind, change.step->hint), "hint 4");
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
    EXPECT_EQ(step_name(change.step->kind, change.step->hint), "direction of hint 3");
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
    EXPECT_EQ(step_name(step->kind, step->hint), "leave out hint 3");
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
    EXPECT_EQ(step_name(reset->kind, reset->hint), "Reset");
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

}  // namespace
}  // namespace orvel
