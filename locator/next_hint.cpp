#include "locator/next_hint.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "locator/hints.h"
#include "locator/projection.h"

namespace orvel {
namespace {

constexpr int kCellsAcross = 2 * kMostAcross + 1;  // x - y, from -255
constexpr int kCellsDown = kMostSum + 1;           // x + y, from 0

// How many positions of a set lie in any rectangle of cells, one cell for each x - y and x + y,
// in constant time: the grid holds the count of the set's positions above and left of each
// corner. A position is the cell of its own x - y and x + y, and a hint's side a rectangle.
class CellCounts {
  public:
    explicit CellCounts(const PositionSet& set)
        : corners_((kCellsAcross + 1) * (kCellsDown + 1), 0) {
        for (int32_t i = 0; i < kPositionCount; ++i) {
            if (set[i]) {
                const GamePosition p = position_of(i);
                at(across_index(p.x - p.y) + 1, p.x + p.y + 1) = 1;
            }
        }
        for (int i = 1; i <= kCellsAcross; ++i) {
            for (int j = 1; j <= kCellsDown; ++j) {
                at(i, j) += at(i - 1, j) + at(i, j - 1) - at(i - 1, j - 1);
            }
        }
    }

    int32_t on(const HintSide& side) const {
        const int a0 = across_index(std::max(side.across_first, -kMostAcross));
        const int a1 = across_index(std::min(side.across_last, kMostAcross)) + 1;
        const int s0 = std::max(side.sum_first, 0);
        const int s1 = std::min(side.sum_last, kMostSum) + 1;
        if (a0 >= a1 || s0 >= s1) {
            return 0;
        }
        return at(a1, s1) - at(a0, s1) - at(a1, s0) + at(a0, s0);
    }

  private:
    static int across_index(int across) { return across + kMostAcross; }
    int32_t& at(int i, int j) { return corners_[i * (kCellsDown + 1) + j]; }
    int32_t at(int i, int j) const { return corners_[i * (kCellsDown + 1) + j]; }

    std::vector<int32_t> corners_;
};

// The edges of the sides of a hint from any spot. The edges across follow from the spot's
// x - y alone and those down from its x + y alone, so each is worked out once for the map.
class SideEdges {
  public:
    SideEdges() {
        for (int across = -kMostAcross; across <= kMostAcross; ++across) {
            const GamePosition spot{static_cast<int16_t>(std::max(across, 0)),
                                    static_cast<int16_t>(std::max(-across, 0))};
            east_first_[across + kMostAcross] = side_of({spot, Direction::NE})->across_first;
            west_last_[across + kMostAcross] = side_of({spot, Direction::SW})->across_last;
        }
        for (int sum = 0; sum <= kMostSum; ++sum) {
            const int x = std::min(sum, static_cast<int>(kLargestCoordinate));
            const GamePosition spot{static_cast<int16_t>(x), static_cast<int16_t>(sum - x)};
            north_last_[sum] = side_of({spot, Direction::NE})->sum_last;
            south_first_[sum] = side_of({spot, Direction::SW})->sum_first;
        }
    }

    // The four sides, NE, NW, SE and SW, of hints from the spot: as side_of gives them.
    std::array<HintSide, 4> of(GamePosition spot) const {
        const int across = spot.x - spot.y + kMostAcross;
        const int sum = spot.x + spot.y;
        HintSide ne;
        ne.across_first = east_first_[across];
        ne.sum_last = north_last_[sum];
        HintSide nw;
        nw.across_last = west_last_[across];
        nw.sum_last = north_last_[sum];
        HintSide se;
        se.across_first = east_first_[across];
        se.sum_first = south_first_[sum];
        HintSide sw;
        sw.across_last = west_last_[across];
        sw.sum_first = south_first_[sum];
        return {ne, nw, se, sw};
    }

  private:
    std::array<int, kCellsAcross> east_first_{};
    std::array<int, kCellsAcross> west_last_{};
    std::array<int, kCellsDown> north_last_{};
    std::array<int, kCellsDown> south_first_{};
};

// N * N times the squared distance in twips from a projected point to the mean of the set's N
// projected points, kept in whole numbers until the scales come in, so that equal distances
// compare equal.
class DistanceToMean {
  public:
    explicit DistanceToMean(const PositionSet& set) {
        for (int32_t i = 0; i < kPositionCount; ++i) {
            if (set[i]) {
                const GamePosition p = position_of(i);
                ++count_;
                across_sum_ += p.x - p.y;
                sum_sum_ += p.x + p.y;
            }
        }
    }

    double scaled(GamePosition p) const {
        const auto across = static_cast<double>(count_ * (p.x - p.y) - across_sum_);
        const auto sum = static_cast<double>(count_ * (p.x + p.y) - sum_sum_);
        return kAcrossScale * kAcrossScale * across * across + kDownScale * kDownScale * sum * sum;
    }

  private:
    int64_t count_ = 0;
    int64_t across_sum_ = 0;  // of x - y
    int64_t sum_sum_ = 0;     // of x + y
};

// Whether a hint that is sure to leave `left` of `count` positions is worth taking: it rules out
// more than a tenth of them. Near the square that no hint can cut, the most a hint can be sure to
// rule out is the row of positions along one edge, a tenth or less, and only from the tiles of
// one row: a player who stands a few tiles off the cross would take hint after hint for it.
bool worth_a_hint(int32_t count, int32_t left) {
    return 10 * (count - left) > count;
}

PositionSet spots_with_hints(std::span<const Observation> hints) {
    PositionSet spots;
    for (const Observation& hint : hints) {
        if (hint.dir != Direction::None) {
            spots.set(position_index(hint.position));
        }
    }
    return spots;
}

}  // namespace

PositionsLeft left_in_box(const SearchRegion& box, std::span<const int16_t> misfits) {
    const PositionSet inside = positions_inside(box);
    PositionsLeft left;
    left.misfits = std::numeric_limits<int16_t>::max();
    for (int32_t i = 0; i < kPositionCount; ++i) {
        if (inside[i]) {
            left.misfits = std::min(left.misfits, misfits[i]);
        }
    }
    if (inside.none()) {
        left.misfits = 0;
        return left;
    }
    for (int32_t i = 0; i < kPositionCount; ++i) {
        left.positions[i] = inside[i] && misfits[i] == left.misfits;
    }
    return left;
}

NextHint next_hint(const PositionSet& left, std::span<const Observation> hints) {
    static const SideEdges kEdges;
    const CellCounts counts(left);
    const DistanceToMean distance(left);
    const PositionSet taken = spots_with_hints(hints);
    const auto count = static_cast<int32_t>(left.count());

    std::optional<GamePosition> cross;
    int32_t least_worst = 0;
    double least_distance = 0;
    // Spots in increasing order of x, then y, so that the first of equals stays.
    for (int32_t i = 0; i < kPositionCount; ++i) {
        if (!left[i] || taken[i]) {
            continue;
        }
        const GamePosition spot = position_of(i);
        int32_t worst = 0;
        for (const HintSide& side : kEdges.of(spot)) {
            worst = std::max(worst, counts.on(side));
        }
        const double spot_distance = distance.scaled(spot);
        if (!cross || worst < least_worst ||
            (worst == least_worst && spot_distance < least_distance)) {
            cross = spot;
            least_worst = worst;
            least_distance = spot_distance;
        }
    }
    if (!cross || !worth_a_hint(count, least_worst)) {
        return {std::nullopt, true};
    }
    return {cross, false};
}

}  // namespace orvel
