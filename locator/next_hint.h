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

// The positions of the box with the fewest misfits. While the hints agree, these are the
// positions that fit every hint: they only ever get fewer, though a hint taken off the cross can
// move an edge of the box outwards.
struct PositionsLeft {
    PositionSet positions;
    int16_t misfits = 0;  // of each of them; 0 when no position is inside the box
};

// `misfits` holds a count for every position, by position_index, as `misfits` gives them.
PositionsLeft left_in_box(const SearchRegion& box, std::span<const int16_t> misfits);

// Where to stand for the next hint, and whether the hunt has come to its end for the set.
struct NextHint {
    // A position of the set where no hint with a direction is recorded. A hint there leaves,
    // whichever way it points, the set's positions on its side; the cross is the spot whose
    // largest such remainder is the smallest, so that the next hint is sure to rule out the
    // most. Of equals, the spot nearest the mean of the set's projected points, then the smaller
    // first coordinate, then the smaller second. None when settled.
    std::optional<GamePosition> cross;
    // No spot of the set is sure to rule out more than a tenth of its positions, whichever way
    // the hint points, or the set holds no spot without a hint: every grate of the set must be
    // searched. A side reaches 75 twips past the spot, so this comes once the set fits in a
    // square about 150 twips a side, give or take a step of the map's grid: 50 to 60 positions.
    bool settled = false;
};

// Every position of the set weighed as a spot, each in constant time: a few milliseconds for
// the whole map.
NextHint next_hint(const PositionSet& left, std::span<const Observation> hints);

}  // namespace orvel
