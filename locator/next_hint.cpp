#include "locator/next_hint.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <tuple>
#include <utility>
#include <vector>

#include "locator/hints.h"
#include "locator/projection.h"

namespace orvel {
namespace {

constexpr int kCellsAcross = 2 * kMostAcross + 1;  // x - y, from -255
constexpr int kCellsDown = kMostSum + 1;           // x + y, from 0

// A rectangle of positions of the map, from (first_x, first_y) to (last_x, last_y).
struct Block {
    int first_x;
    int last_x;
    int first_y;
    int last_y;

    // The runs of x - y and x + y of its positions.
    int across_first() const { return first_x - last_y; }
    int across_last() const { return last_x - first_y; }
    int sum_first() const { return first_x + first_y; }
    int sum_last() const { return last_x + last_y; }
};

constexpr Block kMap{0, kLargestCoordinate, 0, kLargestCoordinate};

// How many positions of a set lie in each of four parts, NE, NW, SE and SW.
using FourCounts = std::array<int32_t, 4>;

// How many positions of a set lie before any corner of cells on both axes, one cell for each
// x - y and x + y, in constant time: the grid holds that count for each corner. A position is
// the cell of its own x - y and x + y; a hint's side, and the positions that lie one way from a
// spot, are the cells beyond a corner on both axes, counted from four corners at most. The grid
// spans only the cells the set's positions lie in: a set late in a hunt is a few hundred cells,
// where the whole map would be a quarter of a million to clear and add up.
class CellCounts {
  public:
    explicit CellCounts(const PositionSet& set) : corners_(spare_grid()) {
        for (int32_t i = 0; i < kPositionCount; ++i) {
            if (set[i]) {
                const GamePosition p = position_of(i);
                across_first_ = std::min(across_first_, p.x - p.y);
                across_last_ = std::max(across_last_, p.x - p.y);
                sum_first_ = std::min(sum_first_, p.x + p.y);
                sum_last_ = std::max(sum_last_, p.x + p.y);
            }
        }
        // An empty set has one corner, 0.
        const bool empty = across_first_ > across_last_;
        rows_ = empty ? 1 : across_last_ - across_first_ + 2;
        columns_ = empty ? 1 : sum_last_ - sum_first_ + 2;
        // The first row and column are 0; each corner below adds its row's count so far to the
        // corner above it.
        const auto width = static_cast<size_t>(columns_);
        corners_.resize(rows_ * width);
        int32_t* above = corners_.data();
        std::fill_n(above, width, 0);
        for (int i = 1; i < rows_; ++i) {
            int32_t* here = above + width;
            here[0] = 0;
            int32_t row = 0;
            for (int j = 1; j < columns_; ++j) {
                row += holds(set, across_first_ + i - 1, sum_first_ + j - 1);
                here[j] = above[j] + row;
            }
            above = here;
        }
    }

    // The set's positions in four parts cut by two bounds on x - y and two on x + y: NE those
    // with x - y from `east` and x + y below `north_end`, NW below `west_end` and below
    // `north_end`, SE from `east` and from `south`, SW below `west_end` and from `south`. Eight
    // reads of the grid, with the corners worked out once: this runs for every spot weighed.
    FourCounts parts(int east, int west_end, int north_end, int south) const {
        const int last_row = rows_ - 1;
        const int last_column = columns_ - 1;
        const auto row = [&](int across_end) {
            return within(across_end - across_first_, last_row);
        };
        const auto column = [&](int sum_end) { return within(sum_end - sum_first_, last_column); };
        const int32_t* grid = corners_.data();
        const auto at = [grid, width = static_cast<size_t>(columns_)](int i, int j) {
            return grid[static_cast<size_t>(i) * width + j];
        };
        const int e = row(east);
        const int w = row(west_end);
        const int n = column(north_end);
        const int s = column(south);
        const int32_t total = at(last_row, last_column);
        return {at(last_row, n) - at(e, n), at(w, n),
                total - at(last_row, s) - at(e, last_column) + at(e, s),
                at(w, last_column) - at(w, s)};
    }

    int32_t total() const { return corners_.back(); }

    // A rectangle that holds every position of the set, from the cells they lie in; none for an
    // empty set.
    std::optional<Block> box() const {
        if (across_first_ > across_last_) {
            return std::nullopt;
        }
        // x is half of (x - y) + (x + y), and y half of (x + y) - (x - y).
        return Block{std::max((across_first_ + sum_first_) / 2, 0),
                     std::min((across_last_ + sum_last_) / 2, int{kLargestCoordinate}),
                     std::max((sum_first_ - across_last_) / 2, 0),
                     std::min((sum_last_ - across_first_) / 2, int{kLargestCoordinate})};
    }

    CellCounts(const CellCounts&) = delete;
    CellCounts& operator=(const CellCounts&) = delete;
    ~CellCounts() { give_back(std::move(corners_)); }

  private:
    // The grids' storage, kept for the next ones: a grid of the whole map is a megabyte, which
    // the allocator would otherwise take from the system, clear and give back each time. A
    // weighing holds at most two grids at once.
    static constexpr size_t kSpareGrids = 2;

    static std::vector<std::vector<int32_t>>& spare_grids() {
        thread_local std::vector<std::vector<int32_t>> spare = [] {
            std::vector<std::vector<int32_t>> grids;
            grids.reserve(kSpareGrids);
            return grids;
        }();
        return spare;
    }

    static std::vector<int32_t> spare_grid() {
        std::vector<std::vector<int32_t>>& spare = spare_grids();
        if (spare.empty()) {
            return {};
        }
        std::vector<int32_t> grid = std::move(spare.back());
        spare.pop_back();
        return grid;
    }

    // Keeps the storage unless as many grids are kept already; never allocates.
    static void give_back(std::vector<int32_t> grid) {
        std::vector<std::vector<int32_t>>& spare = spare_grids();
        if (grid.capacity() > 0 && spare.size() < kSpareGrids) {
            spare.push_back(std::move(grid));
        }
    }

    // The corner's index brought within 0..last. By value: std::clamp's references made the
    // sanitizers keep each call's numbers on the stack, and this runs four times for each four
    // parts counted.
    static int within(int index, int last) { return index < 0 ? 0 : (index > last ? last : index); }

    // Whether the set holds the position of the cell, if the cell is one.
    static int32_t holds(const PositionSet& set, int across, int sum) {
        if ((across + sum) % 2 != 0) {
            return 0;
        }
        const int x = (sum + across) / 2;
        const int y = (sum - across) / 2;
        const bool on_map = 0 <= x && x <= kLargestCoordinate && 0 <= y && y <= kLargestCoordinate;
        return on_map && set[position_index({static_cast<int16_t>(x), static_cast<int16_t>(y)})]
                   ? 1
                   : 0;
    }

    // The cells the set's positions lie in; first > last for an empty set.
    int across_first_ = kMostAcross + 1;
    int across_last_ = -kMostAcross - 1;
    int sum_first_ = kMostSum + 1;
    int sum_last_ = -1;
    int rows_ = 0;
    int columns_ = 0;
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

    // The edges of the four sides of hints from the spot, as side_of gives them: the NE side
    // holds the cells with x - y from `east_first` and x + y up to `north_last`, the SE side
    // those from `east_first` and from `south_first`, and so on.
    struct Edges {
        int east_first;
        int west_last;
        int north_last;
        int south_first;
    };

    Edges of(GamePosition spot) const { return at(spot.x - spot.y, spot.x + spot.y); }

    // The narrowest each side is from any spot of a block, whose x - y runs from `across_first`
    // to `across_last` and x + y from `sum_first` to `sum_last`: each edge moves one way only as
    // the spot moves along an axis, so it lies farthest in at one end of the block's run.
    Edges narrowest(int across_first, int across_last, int sum_first, int sum_last) const {
        const Edges first = at(across_first, sum_first);
        const Edges last = at(across_last, sum_last);
        return {std::max(first.east_first, last.east_first),
                std::min(first.west_last, last.west_last),
                std::min(first.north_last, last.north_last),
                std::max(first.south_first, last.south_first)};
    }

  private:
    Edges at(int across, int sum) const {
        const auto row = static_cast<size_t>(across + kMostAcross);
        return {east_first_[row], west_last_[row], north_last_[sum], south_first_[sum]};
    }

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

// How far off a spot players stand who can't stand on it, as walls and other players keep them
// from the very tile: 2 to 6 steps of the game's grid along either coordinate, the larger of
// the two counting.
constexpr int kNearestOff = 2;
constexpr int kFarthestOff = 6;

// The most positions a set may hold for the places around its spots to be weighed. In a larger
// set a hint 6 tiles off the cross is as sure to cut as one on it (in simulated hunts, no hint
// off the cross cut nothing while 300 positions or more were left), and weighing the places of
// the whole map takes several times as long as weighing its spots.
constexpr int32_t kMostWeighedAround = 1000;

const SideEdges& side_edges() {
    static const SideEdges kEdges;
    return kEdges;
}

// What a hint from a spot leaves of a set: for each direction, NE, NW, SE and SW, the positions
// on its side, and the positions that lie that way from the spot, for any of which as the grate
// the hint points that way.
class Outlook {
  public:
    explicit Outlook(const PositionSet& set) : counts_(set), count_(counts_.total()) {}

    int32_t count() const { return count_; }
    std::optional<Block> box() const { return counts_.box(); }

    // The positions on the side of each of the four hints from the spot.
    FourCounts on_sides(GamePosition spot) const { return within(side_edges().of(spot)); }

    // The positions that lie NE, NW, SE and SW of the spot on the map, those a hint toward them
    // points to: east when their X is not smaller than the spot's, north when their Y is not
    // larger.
    FourCounts toward(GamePosition spot) const {
        const int across = spot.x - spot.y;
        const int sum = spot.x + spot.y;
        return counts_.parts(across, across, sum + 1, sum + 1);
    }

    // The most a hint from the spot can leave, whichever way it points.
    int32_t worst(GamePosition spot) const { return largest(on_sides(spot)); }

    // The least that `worst` can be for any position of the block.
    int32_t least_worst_in(const Block& block) const { return largest(least_on_sides_in(block)); }

    // The least `on_sides` gives for any position of the block: on each side, the positions on
    // it from every spot of the block.
    FourCounts least_on_sides_in(const Block& block) const {
        return within(side_edges().narrowest(block.across_first(), block.across_last(),
                                             block.sum_first(), block.sum_last()));
    }

    // The least `toward` gives for any position of the block: the positions that lie each way
    // from every spot of the block.
    FourCounts least_toward_in(const Block& block) const {
        return counts_.parts(block.across_last(), block.across_first(), block.sum_first() + 1,
                             block.sum_last() + 1);
    }

    // What a hint from the spot leaves with the grate at any position of the set, summed over
    // them: the count times what it leaves on average.
    int64_t left_summed(GamePosition spot) const {
        const FourCounts sides = on_sides(spot);
        const FourCounts grates = toward(spot);
        int64_t sum = 0;
        for (size_t d = 0; d < sides.size(); ++d) {
            sum += int64_t{grates[d]} * sides[d];
        }
        return sum;
    }

    // For how many positions of the set as the grate a hint from the spot would cut nothing.
    int32_t cutting_nothing(GamePosition spot) const {
        const FourCounts sides = on_sides(spot);
        const FourCounts grates = toward(spot);
        int32_t cut_nothing = 0;
        for (size_t d = 0; d < sides.size(); ++d) {
            cut_nothing += sides[d] == count_ ? grates[d] : 0;
        }
        return cut_nothing;
    }

  private:
    FourCounts within(const SideEdges::Edges& edges) const {
        return counts_.parts(edges.east_first, edges.west_last + 1, edges.north_last + 1,
                             edges.south_first);
    }

    static int32_t largest(const FourCounts& counts) {
        return *std::max_element(counts.begin(), counts.end());
    }

    CellCounts counts_;
    int32_t count_;
};

// Whether a spot sure to leave `worst` of `count` positions is nearly as good as the best,
// which is sure to leave `least_worst`: it is sure to rule out at least 7 in 8 of as many, and
// more than a tenth of them.
bool nearly_as_good(int32_t count, int32_t least_worst, int32_t worst) {
    return 8 * (count - worst) >= 7 * (count - least_worst) && worth_a_hint(count, worst);
}

// What hints from the positions 2 to 6 tiles around spots leave on average, with the grate at
// any position of the set: the sums over squares of positions, in constant time.
class AroundSpots {
  public:
    AroundSpots(std::span<const GamePosition> spots, const Outlook& outlook) {
        first_x_ = last_x_ = spots.front().x;
        first_y_ = last_y_ = spots.front().y;
        for (const GamePosition spot : spots) {
            first_x_ = std::min<int>(first_x_, spot.x);
            last_x_ = std::max<int>(last_x_, spot.x);
            first_y_ = std::min<int>(first_y_, spot.y);
            last_y_ = std::max<int>(last_y_, spot.y);
        }
        first_x_ = std::max(first_x_ - kFarthestOff, 0);
        first_y_ = std::max(first_y_ - kFarthestOff, 0);
        last_x_ = std::min(last_x_ + kFarthestOff, static_cast<int>(kLargestCoordinate));
        last_y_ = std::min(last_y_ + kFarthestOff, static_cast<int>(kLargestCoordinate));
        height_ = last_y_ - first_y_ + 1;
        sums_.assign(static_cast<size_t>(last_x_ - first_x_ + 2) * (height_ + 1), 0);
        for (int i = 1; i <= last_x_ - first_x_ + 1; ++i) {
            for (int j = 1; j <= height_; ++j) {
                const GamePosition p{static_cast<int16_t>(first_x_ + i - 1),
                                     static_cast<int16_t>(first_y_ + j - 1)};
                sum_at(i, j) = outlook.left_summed(p) + sum_at(i - 1, j) + sum_at(i, j - 1) -
                               sum_at(i - 1, j - 1);
            }
        }
    }

    // Below 0 when hints 2 to 6 tiles off spot `a` leave fewer positions on average than those
    // off spot `b`, above 0 when more, 0 when as many.
    int compare(GamePosition a, GamePosition b) const {
        const Ring ring_a = ring(a);
        const Ring ring_b = ring(b);
        const int64_t left_a = ring_a.left * ring_b.spots;
        const int64_t left_b = ring_b.left * ring_a.spots;
        return left_a < left_b ? -1 : (left_a > left_b ? 1 : 0);
    }

  private:
    struct Ring {
        int64_t left;   // summed over the ring's positions on the map
        int64_t spots;  // how many positions of the ring lie on the map
    };

    // The positions of the map 2 to 6 tiles off the spot.
    Ring ring(GamePosition spot) const {
        const Ring outer = square(spot, kFarthestOff);
        const Ring inner = square(spot, kNearestOff - 1);
        return {outer.left - inner.left, outer.spots - inner.spots};
    }

    // The positions of the map at most `reach` tiles off the spot.
    Ring square(GamePosition spot, int reach) const {
        const int i0 = std::max(spot.x - reach, first_x_) - first_x_;
        const int i1 = std::min(spot.x + reach, last_x_) - first_x_ + 1;
        const int j0 = std::max(spot.y - reach, first_y_) - first_y_;
        const int j1 = std::min(spot.y + reach, last_y_) - first_y_ + 1;
        return {sum_at(i1, j1) - sum_at(i0, j1) - sum_at(i1, j0) + sum_at(i0, j0),
                int64_t{i1 - i0} * (j1 - j0)};
    }

    int64_t& sum_at(int i, int j) { return sums_[static_cast<size_t>(i) * (height_ + 1) + j]; }
    int64_t sum_at(int i, int j) const { return sums_[static_cast<size_t>(i) * (height_ + 1) + j]; }

    int first_x_;
    int last_x_;
    int first_y_;
    int last_y_;
    int height_;
    std::vector<int64_t> sums_;  // of left_summed above and left of each corner, by x then y
};

// Gives `place` each position of the map 2 to 6 tiles off the spot.
template <class Place>
void for_each_place_off(GamePosition spot, Place place) {
    for (int x = std::max(spot.x - kFarthestOff, 0);
         x <= std::min(spot.x + kFarthestOff, static_cast<int>(kLargestCoordinate)); ++x) {
        for (int y = std::max(spot.y - kFarthestOff, 0);
             y <= std::min(spot.y + kFarthestOff, static_cast<int>(kLargestCoordinate)); ++y) {
            if (std::max(std::abs(x - spot.x), std::abs(y - spot.y)) >= kNearestOff) {
                place(GamePosition{static_cast<int16_t>(x), static_cast<int16_t>(y)});
            }
        }
    }
}

// Whether a hint 2 to 6 tiles off the spot would likely cut much less than one on it, which is
// sure to cut: it would cut nothing for more than a quarter of the grates of the set and the
// players' places off it. Near the end a hint from a few tiles off mostly leaves every position,
// while one from the spot still cuts a line at an edge. Told only once most hints off it would
// cut nothing, players off the cross wasted about a hint in four in simulated hunts; told at a
// quarter, one in twenty-five. What hints off the spot rule out on average tells less: in
// rectangles of 40 to 160 positions it is half to two thirds of what a hint on it rules out,
// wherever the end is near.
bool cuts_much_less_off(const Outlook& outlook, GamePosition spot) {
    int64_t places = 0;
    int64_t cutting_nothing = 0;  // summed over the places
    for_each_place_off(spot, [&](GamePosition place) {
        ++places;
        cutting_nothing += outlook.cutting_nothing(place);
    });
    return 4 * cutting_nothing > places * outlook.count();
}

// Whether a hint 2 to 6 tiles off the spot could show a wrong hint: for at least 1 in 100 of the
// grates of `other` and the places off the spot, it would leave none of the positions of `left`,
// so that no position fits every hint any more. A hint from the spot, a position of `left`, never
// can: its side holds the spot. A place a few tiles off lies a side's reach beyond the edge of
// `left` only where `left` is thin, and only the grates beyond it that way are shown, so the share
// is small even then; but a wrong hint shown before the search saves searching the whole box in
// vain. In simulated hunts with one wrong hint, players told to stand on the cross whenever hints
// off it would cut nothing for a quarter of the grates saw the wrong hint shown before the search
// in 17 hunts of 1000, and searched the box in vain in 733; told so only while no hint off it
// could show one, in 150 and 593, for one hint more at the median.
bool may_show_a_wrong_hint_off(const Outlook& left, const PositionSet& other_set,
                               GamePosition spot) {
    if (other_set.none()) {
        return false;
    }
    const Outlook other(other_set);
    int64_t places = 0;
    int64_t showing = 0;  // summed over the places
    for_each_place_off(spot, [&](GamePosition place) {
        ++places;
        const FourCounts sides = left.on_sides(place);
        const FourCounts grates = other.toward(place);
        for (size_t d = 0; d < sides.size(); ++d) {
            showing += sides[d] == 0 ? grates[d] : 0;
        }
    });
    return 100 * showing >= places * other.count();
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

// The blocks of 8 by 8 positions, fewer at its far edges, that cover the box, each with the
// bound that `bound` gives it, in increasing order of the bounds.
template <class Bound>
auto blocks_by_bound(const Block& box, Bound bound) {
    constexpr int kBlockSide = 8;
    using Bounded = std::pair<decltype(bound(box)), Block>;
    std::vector<Bounded> blocks;
    for (int x = box.first_x; x <= box.last_x; x += kBlockSide) {
        for (int y = box.first_y; y <= box.last_y; y += kBlockSide) {
            const Block block{x, std::min(x + kBlockSide - 1, box.last_x), y,
                              std::min(y + kBlockSide - 1, box.last_y)};
            blocks.emplace_back(bound(block), block);
        }
    }
    std::ranges::sort(blocks, {}, &Bounded::first);
    return blocks;
}

// Gives `visit` each position of the block that the set holds.
template <class Visit>
void for_each_in(const Block& block, const PositionSet& set, Visit visit) {
    for (int x = block.first_x; x <= block.last_x; ++x) {
        for (int y = block.first_y; y <= block.last_y; ++y) {
            const GamePosition p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
            if (set[position_index(p)]) {
                visit(p);
            }
        }
    }
}

struct Spot {
    GamePosition position;
    int32_t worst;  // the most a hint from it can leave
};

// Weighs the spots for the most a hint from each can leave, and sets `least_worst` to the least
// of those if it is less. Returns, in increasing order of x, then y, every spot for which
// `may_be_kept(least, worst)` holds with the least found; it must not hold for a larger `worst`,
// nor for a smaller `least`. The spots are weighed a block of 8 by 8 at a time, from the block
// whose spots could leave the least: once a block's bound can't be kept, no later block's can.
// Early in a hunt a hint from most spots of the set is sure to leave much more than from the
// best ones, and a few blocks of hundreds are weighed spot by spot.
template <class MayBeKept>
std::vector<Spot> weigh_spots(const Outlook& outlook, const PositionSet& spots,
                              int32_t& least_worst, MayBeKept may_be_kept) {
    const std::optional<Block> box = outlook.box();  // the spots are positions of the set
    if (!box) {
        return {};
    }
    std::vector<Spot> weighed;
    const auto bound = [&outlook](const Block& block) { return outlook.least_worst_in(block); };
    for (const auto& [least, block] : blocks_by_bound(*box, bound)) {
        if (!may_be_kept(least_worst, least)) {
            break;
        }
        for_each_in(block, spots, [&](GamePosition spot) {
            weighed.push_back({spot, outlook.worst(spot)});
            least_worst = std::min(least_worst, weighed.back().worst);
        });
    }
    std::erase_if(weighed, [&](const Spot& spot) { return !may_be_kept(least_worst, spot.worst); });
    std::ranges::sort(weighed, {}, [](const Spot& spot) { return position_index(spot.position); });
    return weighed;
}

// What a check from a spot leaves of the positions left, summed over the grates of each set:
// with the grate at a position of a set, the answer points the way that position lies, and the
// positions left on that side of the spot are still to search.
struct CheckOutlook {
    int64_t left_kept_for_left;   // summed over the grates of `left`
    int64_t left_kept_for_other;  // summed over the grates of `other`: searched in vain

    static CheckOutlook of(GamePosition spot, const Outlook& left, const Outlook& other) {
        return from(left.on_sides(spot), left.toward(spot), other.toward(spot));
    }

    // The least `of` can give for any spot of the block: each count at its least.
    static CheckOutlook least_in(const Block& block, const Outlook& left, const Outlook& other) {
        return from(left.least_on_sides_in(block), left.least_toward_in(block),
                    other.least_toward_in(block));
    }

    // Over both sets, the means put on one denominator: the sums each times the other's count.
    int64_t mean_kept(int64_t left_count, int64_t other_count) const {
        return left_kept_for_left * other_count + left_kept_for_other * left_count;
    }

  private:
    static CheckOutlook from(const FourCounts& sides, const FourCounts& left_grates,
                             const FourCounts& other_grates) {
        CheckOutlook outlook{0, 0};
        for (size_t d = 0; d < sides.size(); ++d) {
            outlook.left_kept_for_left += int64_t{sides[d]} * left_grates[d];
            outlook.left_kept_for_other += int64_t{sides[d]} * other_grates[d];
        }
        return outlook;
    }
};

}  // namespace

NextHint next_hint(const PositionSet& left, std::span<const Observation> hints,
                   const PositionSet& other) {
    const Outlook outlook(left);
    const int32_t count = outlook.count();
    // The spots nearly as good as the best, to be weighed by the places around them, while the
    // set is small enough for a few tiles to matter; else the best alone. Spots are the
    // positions of the set without a hint.
    const bool weigh_around = count <= kMostWeighedAround;
    int32_t least_worst = count;
    const std::vector<Spot> weighed = weigh_spots(
        outlook, left & ~spots_with_hints(hints), least_worst, [&](int32_t least, int32_t worst) {
            return weigh_around ? nearly_as_good(count, least, worst) : worst <= least;
        });
    if (weighed.empty() || !worth_a_hint(count, least_worst)) {
        return {std::nullopt, true, false};
    }
    std::vector<GamePosition> candidates;
    for (const Spot& spot : weighed) {
        candidates.push_back(spot.position);
    }
    std::optional<AroundSpots> around;
    if (weigh_around) {
        around.emplace(candidates, outlook);
    }
    const DistanceToMean distance(left);
    GamePosition cross = candidates.front();
    for (const GamePosition spot : candidates) {
        const int order = around ? around->compare(spot, cross) : 0;
        if (order < 0 || (order == 0 && distance.scaled(spot) < distance.scaled(cross))) {
            cross = spot;
        }
    }
    const bool stand_exactly =
        cuts_much_less_off(outlook, cross) && !may_show_a_wrong_hint_off(outlook, other, cross);
    return {cross, false, stand_exactly};
}

// The check weighs the two ways the hunt can stand. Either every hint is true and the grate is
// in `left`: a true answer keeps it, and the fewer of the others it keeps, the better (at the
// end, from most spots, it keeps them all). Or one hint more is wrong and the grate is in `other`:
// then every position of `left` the answer keeps would be searched in vain, and an answer that
// keeps none of them shows at once that no position fits every hint. Neither is known to be
// likelier, so the spot is the one that keeps the fewest positions of `left` on average over the
// grates of both sets, weighed alike: in practice a spot a few tiles beyond a corner of `left`,
// from which `left` lies one way and much of `other` the other ways, past the 75 twips a side
// reaches. A hint costs a walk and Ratlings, and a wrong hint is common; so the check is worth a
// hint once it would rule out, on average over the grates of `other`, at least half of `left`: some
// 25 grates not searched in vain for one hint. In simulated hunts a lower bar (a quarter) searched
// fewer positions after a wrong hint but cost the true hunts a hint more at the median; a higher
// one (three quarters) left most wrong hints to the search.
std::optional<GamePosition> check_spot(const PositionSet& left, const PositionSet& other,
                                       std::span<const Observation> hints) {
    const Outlook left_outlook(left);
    const Outlook other_outlook(other);
    const int64_t left_count = left_outlook.count();
    const int64_t other_count = other_outlook.count();
    if (left_count == 0 || other_count == 0) {
        return std::nullopt;
    }
    const PositionSet spots = ~left & ~spots_with_hints(hints);
    // The spots are weighed a block of 8 by 8 at a time, from the block whose spots could keep
    // the fewest: only the blocks around a corner or two of `left` are weighed spot by spot.
    // Of equals, the spot nearest the mean, then the first in order of x, then y.
    const DistanceToMean distance(left);
    const auto order = [&distance, left_count, other_count](GamePosition spot, CheckOutlook o) {
        return std::tuple(o.mean_kept(left_count, other_count), distance.scaled(spot),
                          position_index(spot));
    };
    std::optional<GamePosition> best;
    std::optional<CheckOutlook> best_outlook;
    const auto bound = [&](const Block& block) {
        return CheckOutlook::least_in(block, left_outlook, other_outlook)
            .mean_kept(left_count, other_count);
    };
    for (const auto& [least_kept, block] : blocks_by_bound(kMap, bound)) {
        if (best && least_kept > best_outlook->mean_kept(left_count, other_count)) {
            break;
        }
        for_each_in(block, spots, [&](GamePosition spot) {
            const CheckOutlook outlook = CheckOutlook::of(spot, left_outlook, other_outlook);
            if (!best || order(spot, outlook) < order(*best, *best_outlook)) {
                best = spot;
                best_outlook = outlook;
            }
        });
    }
    if (!best || 2 * best_outlook->left_kept_for_other > left_count * other_count) {
        return std::nullopt;
    }
    return best;
}

}  // namespace orvel
