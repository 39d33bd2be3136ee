#include "locator/wider_search.h"

#include <algorithm>
#include <limits>

#include "locator/hints.h"
#include "locator/projection.h"

namespace orvel {
namespace {

// A hint's side is a rectangle of cells, one cell for each x - y and x + y; a position is the
// cell of its own x - y and x + y. So the misfits are counted on cells, a rectangle a hint.
constexpr int kCellsAcross = 2 * kMostAcross + 1;  // x - y, from -255
constexpr int kCellsDown = kMostSum + 1;           // x + y, from 0

struct CellRect {
    int across_first;
    int across_last;
    int sum_first;
    int sum_last;
};

// The part of the rectangle that lies on the grid of cells; empty ones have first > last.
CellRect on_grid(CellRect r) {
    return {std::max(r.across_first, -kMostAcross), std::min(r.across_last, kMostAcross),
            std::max(r.sum_first, 0), std::min(r.sum_last, kMostSum)};
}

bool empty(const CellRect& r) {
    return r.across_first > r.across_last || r.sum_first > r.sum_last;
}

// How many of the rectangles cover each cell: one is added at each rectangle's first corner and
// taken off past its ends, then one pass adds it all up. Cells are 1-based, with a spare row and
// column past the last, so that every corner lies on the grid.
class CellCovers {
  public:
    explicit CellCovers(std::span<const CellRect> rects)
        : cells_((kCellsAcross + 2) * (kCellsDown + 2), 0) {
        for (const CellRect& rect : rects) {
            const CellRect r = on_grid(rect);
            if (empty(r)) {
                continue;
            }
            const int a0 = across_index(r.across_first);
            const int a1 = across_index(r.across_last) + 1;
            const int s0 = sum_index(r.sum_first);
            const int s1 = sum_index(r.sum_last) + 1;
            ++at(a0, s0);
            --at(a0, s1);
            --at(a1, s0);
            ++at(a1, s1);
        }
        for (int i = 1; i <= kCellsAcross; ++i) {
            for (int j = 1; j <= kCellsDown; ++j) {
                at(i, j) += at(i - 1, j) + at(i, j - 1) - at(i - 1, j - 1);
            }
        }
    }

    int32_t of(GamePosition p) const { return at(across_index(p.x - p.y), sum_index(p.x + p.y)); }

  private:
    static int across_index(int across) { return across + kMostAcross + 1; }
    static int sum_index(int sum) { return sum + 1; }
    int32_t& at(int i, int j) { return cells_[i * (kCellsDown + 2) + j]; }
    int32_t at(int i, int j) const { return cells_[i * (kCellsDown + 2) + j]; }

    std::vector<int32_t> cells_;
};

CellRect cells_of(const HintSide& side) {
    return {side.across_first, side.across_last, side.sum_first, side.sum_last};
}

// The positions of a rectangle of cells lie, on each row of one first coordinate x, in one run
// of second coordinates; `row` is given each run that is not empty, as the first and last
// position_index.
template <class Row>
void for_each_row(const CellRect& r, Row row) {
    for (int x = 0; x <= kLargestCoordinate; ++x) {
        const int first = std::max({0, x - r.across_last, r.sum_first - x});
        const int last =
            std::min({static_cast<int>(kLargestCoordinate), x - r.across_first, r.sum_last - x});
        if (first <= last) {
            const int32_t row_start = x * (kLargestCoordinate + 1);
            row(row_start + first, row_start + last);
        }
    }
}

}  // namespace

PositionSet positions_inside(const SearchRegion& box) {
    // The projected X grows with x - y alone and Y with x + y alone, so the box holds a run of
    // each, a rectangle of cells.
    CellRect inside{kMostAcross + 1, -kMostAcross - 1, kMostSum + 1, -1};
    for (int across = -kMostAcross; across <= kMostAcross; ++across) {
        const double x = across_x(across);
        if (box.p_left < x && x < box.p_right) {
            inside.across_first = std::min(inside.across_first, across);
            inside.across_last = across;
        }
    }
    for (int sum = 0; sum <= kMostSum; ++sum) {
        const double y = down_y(sum - kLargestCoordinate);
        if (box.p_up < y && y < box.p_down) {
            inside.sum_first = std::min(inside.sum_first, sum);
            inside.sum_last = sum;
        }
    }
    PositionSet positions;
    for_each_row(inside, [&positions](int32_t first, int32_t last) {
        for (int32_t i = first; i <= last; ++i) {
            positions[i] = true;
        }
    });
    return positions;
}

std::vector<int16_t> misfits(std::span<const Observation> hints) {
    std::vector<CellRect> sides;
    for (const Observation& hint : hints) {
        if (const std::optional<HintSide> side = side_of(hint)) {
            sides.push_back(cells_of(*side));
        }
    }
    const CellCovers covers(sides);
    std::vector<int16_t> counts(kPositionCount);
    for (int32_t i = 0; i < kPositionCount; ++i) {
        counts[i] = static_cast<int16_t>(std::ssize(sides) - covers.of(position_of(i)));
    }
    return counts;
}

void add_misfits(std::span<int16_t> misfits, const Observation& hint, int16_t by) {
    const std::optional<HintSide> side = side_of(hint);
    if (!side) {
        return;
    }
    // Every position misfits the hint, then those on its side are taken back.
    for (int16_t& count : misfits) {
        count = static_cast<int16_t>(count + by);
    }
    for_each_row(cells_of(*side), [misfits, by](int32_t first, int32_t last) {
        for (int32_t i = first; i <= last; ++i) {
            misfits[i] = static_cast<int16_t>(misfits[i] - by);
        }
    });
}

YellowArea fitting_every_hint(std::span<const Observation> hints) {
    // The sides are rectangles of cells, and so is where they all meet.
    CellRect every{-kMostAcross, kMostAcross, 0, kMostSum};
    for (const Observation& hint : hints) {
        if (const std::optional<HintSide> side = side_of(hint)) {
            every = {std::max(every.across_first, side->across_first),
                     std::min(every.across_last, side->across_last),
                     std::max(every.sum_first, side->sum_first),
                     std::min(every.sum_last, side->sum_last)};
        }
    }
    YellowArea area;
    if (!empty(every)) {
        for_each_row(every, [&area](int32_t first, int32_t last) {
            for (int32_t i = first; i <= last; ++i) {
                area.positions[i] = true;
            }
            area.count += last - first + 1;
        });
    }
    return area;
}

YellowArea yellow_area(std::span<const int16_t> misfits, const PositionSet& searched) {
    // Before the first widening nothing is searched, and the plain loops run many times faster.
    const bool any_searched = searched.any();
    const auto unsearched = [&](int32_t i) { return !any_searched || !searched[i]; };
    YellowArea area;
    area.misfits = std::numeric_limits<int16_t>::max();
    if (!any_searched) {
        area.misfits = std::ranges::min(misfits);
    } else {
        for (int32_t i = 0; i < kPositionCount; ++i) {
            if (unsearched(i)) {
                area.misfits = std::min(area.misfits, misfits[i]);
            }
        }
    }
    for (int32_t i = 0; i < kPositionCount; ++i) {
        area.positions[i] = misfits[i] == area.misfits && unsearched(i);
    }
    area.count = static_cast<int32_t>(area.positions.count());
    if (area.count == 0) {
        area.misfits = 0;
    }
    return area;
}

bool can_widen(const WiderSearch& search, std::span<const Observation> hints) {
    const bool directed = std::ranges::any_of(
        hints, [](const Observation& hint) { return hint.dir != Direction::None; });
    return directed && !search.searched.all();
}

}  // namespace orvel
