// The positions a hunt has left, where to stand for the next hint among them, and when no hint
// can leave fewer of them.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "locator/observation.h"
#include "locator/search_region.h"
#include "locator/wider_search.h"

namespace orvel {

// Where to stand for the next hint, and whether the hunt has come to its end for the set.
struct NextHint {
    // A position of the set where no hint with a direction is recorded. A hint there leaves,
    // whichever way it points, the set's positions on its side. Of the spots nearly as good as
    // the one whose largest such remainder is the smallest (sure to rule out at least 7 in 8 of
    // as many, and more than a tenth), the cross is the one whose neighbours 2 to 6 tiles off
    // leave the fewest on average: players who can't stand on the very tile still cut. Of
    // equals, the spot nearest the mean of the set's projected points, measured on the map, then
    // the smaller first coordinate, then the smaller second. None when settled.
    std::optional<GamePosition> cross;
    // No spot of the set is sure to rule out more than a tenth of its positions, whichever way
    // the hint points, or the set holds no spot without a hint: every grate of the set must be
    // searched. A side reaches 75 twips past the spot, so this comes once the set fits in a
    // square about 150 twips a side, give or take a step of the map's grid: 50 to 60 positions.
    bool settled = false;
    // A hint from 2 to 6 tiles off the cross would likely cut much less than one from the cross
    // itself, which is sure to cut: it would cut nothing for more than a quarter of the set's
    // positions as the grate and of the places off the cross. The player must stand on it,
    // unless a hint off it could show that one more hint is wrong, which one from the cross, a
    // position of the set, never can: for at least 1 in 100 of the grates that this allows and
    // of the places off the cross, it would leave no position of the set.
    bool stand_exactly = false;
};

// The spots weighed a block of them at a time, each in constant time, the blocks that can't
// hold one nearly as good as the best passed over whole; then every position a few tiles around
// the nearly best ones: a millisecond or less for the whole map. `other` holds
// the positions where the grate lies if one more hint than those `left` misfits is wrong; with
// none, no hint off the cross is weighed for showing it.
NextHint next_hint(const PositionSet& left, std::span<const Observation> hints,
                   const PositionSet& other = {});

// Where one more hint checks the others before the grates of `left` are searched: if one more
// hint than those `left` misfits is wrong, the grate lies in `other`, and a true answer from the
// spot rules out most of `left` for most of those grates, often all of it, so that no position
// fits every hint any more and the search moves on at once; with the grate in `left` the answer
// never rules it out. A position of the map with no hint that has a direction, outside `left`.
// None when no spot is worth a hint: one whose answer, on average over the grates of `other`,
// would rule out less than half of `left`. The positions of the map weighed a block at a time,
// the blocks that can't hold a better spot passed over whole.
std::optional<GamePosition> check_spot(const PositionSet& left, const PositionSet& other,
                                       std::span<const Observation> hints);

}  // namespace orvel
