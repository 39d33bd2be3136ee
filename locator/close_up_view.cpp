/*
 * Maps between game tiles and a close-up view of the turned map, where a tile's across is x - y
 * and its down is x + y - kLargestCoordinate. A CloseUpView holds the across and down at its
 * centre and the tile size. point_of goes from tile to view, and grid_point_at and tile_at go
 * back; zoomed and moved return new views, frame_positions picks one, and tiles_in_view bounds
 * what to draw.
 */
#include "locator/close_up_view.h"

#include <algorithm>
#include <cmath>

namespace orvel {
namespace {

// A grid point's x and y, whole at the middle of a tile.
struct GridPoint {
    double x;
    double y;
};

// Inverts across and down: across + down + kLargestCoordinate is 2x. For example, across 2 and
// down 0 give x = kLargestCoordinate / 2 + 1 and y = kLargestCoordinate / 2 - 1.
GridPoint grid_point(double across, double down) {
    return {(across + down + kLargestCoordinate) / 2, (down - across + kLargestCoordinate) / 2};
}

GridPoint grid_point_at(const CloseUpView& view, ViewSize size, ViewPoint point) {
    // Neighbouring tiles lie half a tile apart in either direction.
    const double half = view.tile / 2;
    // Dividing a pixel offset from the centre by half a tile turns it into across and down units.
    return grid_point(view.across + (point.x - size.width / 2) / half,
                      view.down + (point.y - size.height / 2) / half);
}

// How many tiles wide a view must be to hold positions whose x - y (or x + y) spans `span`,
// with the margin on each side: neighbouring values lie half a tile apart.
double tiles_across(int span) {
    // A span of 10 is 5 tiles between the outer middles, plus 1 for the two outer half tiles, plus
    // the margins.
    return span / 2.0 + 1 + 2 * kFrameMargin;
}

}  // namespace

// Across 0 and down 0 are the tile with x and y both kLargestCoordinate / 2.
CloseUpView middle_of_the_map() {
    return {0, 0, kNeighbourhoodTile};
}

std::optional<CloseUpView> frame_positions(const PositionSet& left,
                                           std::optional<GamePosition> cross, ViewSize size) {
    int across_min = kLargestCoordinate, across_max = -kLargestCoordinate;
    int down_min = kLargestCoordinate, down_max = -kLargestCoordinate;
    for (int32_t i = 0; i < kPositionCount; ++i) {
        if (left[i]) {
            const GamePosition p = position_of(i);
            across_min = std::min(across_min, p.x - p.y);
            across_max = std::max(across_max, p.x - p.y);
            down_min = std::min(down_min, p.x + p.y - kLargestCoordinate);
            down_max = std::max(down_max, p.x + p.y - kLargestCoordinate);
        }
    }
    // The minima start above and the maxima below every possible value, so they stay crossed only
    // when no position is left.
    const bool any_left = across_min <= across_max;
    if (any_left) {
        const double fitting =
            std::min({kLargestFramedTile, size.width / tiles_across(across_max - across_min),
                      size.height / tiles_across(down_max - down_min)});
        // Frames all left positions when their tiles stay readable. Otherwise it falls back to the
        // cross, then to the left positions' centre, at neighbourhood size.
        if (fitting >= kReadableTile) {
            return CloseUpView{(across_min + across_max) / 2.0, (down_min + down_max) / 2.0,
                               fitting};
        }
    }
    if (cross) {
        return CloseUpView{static_cast<double>(cross->x - cross->y),
                           static_cast<double>(cross->x + cross->y - kLargestCoordinate),
                           kNeighbourhoodTile};
    }
    if (any_left) {
        return CloseUpView{(across_min + across_max) / 2.0, (down_min + down_max) / 2.0,
                           kNeighbourhoodTile};
    }
    return std::nullopt;
}

ViewPoint point_of(const CloseUpView& view, ViewSize size, GamePosition position) {
    const double half = view.tile / 2;
    return {size.width / 2 + (position.x - position.y - view.across) * half,
            size.height / 2 + (position.x + position.y - kLargestCoordinate - view.down) * half};
}

std::optional<GamePosition> tile_at(const CloseUpView& view, ViewSize size, ViewPoint point) {
    const GridPoint at = grid_point_at(view, size, point);
    const double x = std::floor(at.x + 0.5);
    const double y = std::floor(at.y + 0.5);
    if (x < 0 || x > kLargestCoordinate || y < 0 || y > kLargestCoordinate) {
        return std::nullopt;
    }
    return GamePosition{static_cast<int16_t>(x), static_cast<int16_t>(y)};
}

CloseUpView zoomed(const CloseUpView& view, ViewSize size, double factor, ViewPoint fixed) {
    const double tile = std::clamp(view.tile * factor, kSmallestTile, kLargestTile);
    const double right = fixed.x - size.width / 2;
    const double down = fixed.y - size.height / 2;
    // Keeps the point under `fixed` in place: it lies right * 2 / tile across units from the
    // centre, so the centre shifts by the change in that amount.
    return {view.across + right * (2 / view.tile - 2 / tile),
            view.down + down * (2 / view.tile - 2 / tile), tile};
}

CloseUpView moved(const CloseUpView& view, double right, double down) {
    return {view.across - right * 2 / view.tile, view.down - down * 2 / view.tile, view.tile};
}

std::optional<TileRange> tiles_in_view(const CloseUpView& view, ViewSize size) {
    double x_min = kLargestCoordinate + 1, x_max = -1, y_min = kLargestCoordinate + 1, y_max = -1;
    // The grid is turned against the view, so the bounding box of the view's four corners in grid
    // coordinates holds every visible tile.
    for (const ViewPoint corner : {ViewPoint{0, 0}, ViewPoint{size.width, 0},
                                   ViewPoint{0, size.height}, ViewPoint{size.width, size.height}}) {
        const GridPoint at = grid_point_at(view, size, corner);
        x_min = std::min(x_min, at.x);
        x_max = std::max(x_max, at.x);
        y_min = std::min(y_min, at.y);
        y_max = std::max(y_max, at.y);
    }
    // A tile reaches half a step past its middle.
    const auto first = [](double low) {
        return static_cast<int16_t>(std::max(0.0, std::floor(low + 0.5)));
    };
    const auto last = [](double high) {
        return static_cast<int16_t>(std::min<double>(kLargestCoordinate, std::ceil(high - 0.5)));
    };
    const TileRange range{first(x_min), last(x_max), first(y_min), last(y_max)};
    // A view wholly off the map, for example one with x_max below -0.5, leaves last under first.
    if (range.x_min > range.x_max || range.y_min > range.y_max) {
        return std::nullopt;
    }
    return range;
}

}  // namespace orvel
