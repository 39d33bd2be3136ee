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

}  // namespace

PositionSet positions_inside(const SearchRegion& box) {
    PositionSet inside;
    for (int32_t i = 0; i < kPositionCount; ++i) {
        const GamePosition p = position_of(i);
        inside[i] = contains(box, project(p.x, p.y));
    }
    return inside;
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

YellowArea yellow_area(std::span<const int16_t> misfits, const PositionSet& searched) {
    YellowArea area;
    area.misfits = std::numeric_limits<int16_t>::max();
    for (int32_t i = 0; i < kPositionCount; ++i) {
        if (!searched[i]) {
            area.misfits = std::min(area.misfits, misfits[i]);
        }
    }
    for (int32_t i = 0; i < kPositionCount; ++i) {
        area.positions[i] = !searched[i] && misfits[i] == area.misfits;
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
