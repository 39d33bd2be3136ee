#include "locator/search_region.h"

#include <algorithm>
#include <cmath>

#include "common/numbers.h"

namespace orvel {
namespace {

constexpr int kSteps = kLargestCoordinate;  // x - y and x + y - 255 both run from -255 to 255

// The whole numbers in -255..255 whose value of `at` lies strictly between low and high; they
// form one run, as `at` only grows with its argument. Empty when first > last.
struct Run {
    int first;
    int last;
};

template <class Projected>
Run run_between(int32_t low, int32_t high, Projected at) {
    Run run{kSteps + 1, -kSteps - 1};
    for (int step = -kSteps; step <= kSteps; ++step) {
        const double value = at(step);
        if (low < value && value < high) {
            run.first = std::min(run.first, step);
            run.last = std::max(run.last, step);
        }
    }
    return run;
}

// The second coordinates inside the region on the row of first coordinate x, given the runs of
// x - y and x + y - 255 inside it.
Run row_inside(int x, const Run& across, const Run& down) {
    return {std::max({0, x - across.last, down.first + kLargestCoordinate - x}),
            std::min({static_cast<int>(kLargestCoordinate), x - across.first,
                      down.last + kLargestCoordinate - x})};
}

// How many positions lie inside a region. Per row the inside positions are one run of second
// coordinates, so the count comes in closed form.
int64_t count_inside(const Run& across, const Run& down) {
    int64_t count = 0;
    for (int x = 0; x <= kLargestCoordinate; ++x) {
        const Run row = row_inside(x, across, down);
        count += std::max(row.last - row.first + 1, 0);
    }
    return count;
}

Run across_run(const SearchRegion& region) {
    return run_between(region.p_left, region.p_right, across_x);
}

Run down_run(const SearchRegion& region) {
    return run_between(region.p_up, region.p_down, down_y);
}

}  // namespace

SearchRegion cut(const SearchRegion& region, MapPoint point, Direction dir) {
    const bool east = dir == Direction::NE || dir == Direction::SE;
    const bool west = dir == Direction::NW || dir == Direction::SW;
    const bool north = dir == Direction::NE || dir == Direction::NW;
    const bool south = dir == Direction::SE || dir == Direction::SW;
    const auto edge_at = [](double twips) { return static_cast<int32_t>(round_half_even(twips)); };
    const auto strictly_between = [](int32_t low, double value, int32_t high) {
        return low < value && value < high;
    };

    SearchRegion result = region;
    if (strictly_between(region.p_left, point.X, region.p_right)) {
        if (east) {
            result.p_left = edge_at(point.X - kEdgeMargin);
        } else if (west) {
            result.p_right = edge_at(point.X + kEdgeMargin);
        }
    }
    if (strictly_between(region.p_up, point.Y, region.p_down)) {
        if (north) {
            result.p_down = edge_at(point.Y + kEdgeMargin);
        } else if (south) {
            result.p_up = edge_at(point.Y - kEdgeMargin);
        }
    }
    return result;
}

bool contains(const SearchRegion& region, MapPoint point) {
    return region.p_left < point.X && point.X < region.p_right && region.p_up < point.Y &&
           point.Y < region.p_down;
}

RegionSurvey survey_region(const SearchRegion& region) {
    return {region, static_cast<int32_t>(count_inside(across_run(region), down_run(region)))};
}

}  // namespace orvel
