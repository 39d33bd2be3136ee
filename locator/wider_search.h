// The search past the box, for when a hint was wrong: the positions searched already, how many
// recorded hints each position does not fit, and the yellow area of the unsearched positions
// that fit the most of them.
#pragma once

#include <bitset>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "locator/observation.h"
#include "locator/search_region.h"

namespace orvel {

// Every position of the map, (0, 0) to (255, 255).
constexpr int32_t kPositionCount = (kLargestCoordinate + 1) * (kLargestCoordinate + 1);

// A set of positions, a bit each: 8 KiB.
using PositionSet = std::bitset<kPositionCount>;

constexpr int32_t position_index(GamePosition p) {
    return p.x * (kLargestCoordinate + 1) + p.y;
}

constexpr GamePosition position_of(int32_t index) {
    return {static_cast<int16_t>(index / (kLargestCoordinate + 1)),
            static_cast<int16_t>(index % (kLargestCoordinate + 1))};
}

// The positions whose projected points the box contains.
PositionSet positions_inside(const SearchRegion& box);

// For each position, by position_index, the number of recorded hints it does not fit: its
// misfits. A hint with no direction fits every position.
std::vector<int16_t> misfits(std::span<const Observation> hints);

// Brings the misfits (for every position, by position_index) up to date for a hint counted
// (by 1) or taken away (by -1): the positions off its side misfit it.
void add_misfits(std::span<int16_t> misfits, const Observation& hint, int16_t by);

// The unsearched positions with the fewest misfits: if that many hints are wrong, the grate is
// among them.
struct YellowArea {
    PositionSet positions;
    int32_t count = 0;    // 0 once every position has been searched
    int16_t misfits = 0;  // of each of its positions
};

// The positions that fit every hint, with no misfits: the yellow area of an unsearched map, found
// from the hints' sides alone while any position fits them all. Empty when none does.
YellowArea fitting_every_hint(std::span<const Observation> hints);

// `misfits` holds a count for every position, by position_index, as `misfits` gives them.
YellowArea yellow_area(std::span<const int16_t> misfits, const PositionSet& searched);

// The search past the box: the positions the player has searched in vain, and how often the
// player has widened the search. The yellow area shows from the first widening on.
struct WiderSearch {
    PositionSet searched;
    int16_t widenings = 0;
};

// Whether the search can be widened: a hint with a direction is recorded, and a position is
// left unsearched.
bool can_widen(const WiderSearch& search, std::span<const Observation> hints);

}  // namespace orvel
