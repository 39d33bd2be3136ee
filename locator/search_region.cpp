#include "locator/search_region.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// N * N times the squared distance in twips from the projected point of a position to the
// mean of the N projected points whose x - y and x + y - 255 add up to the given sums. Kept in
// whole numbers until the scales come in, so equal distances compare equal.
struct MeanOf {
    int64_t count;
    int64_t across_sum;
    int64_t down_sum;

    double scaled_distance(int x, int y) const {
        const auto across = static_cast<double>(count * (x - y) - across_sum);
        const auto down = static_cast<double>(count * (x + y - kLargestCoordinate) - down_sum);
        return kAcrossScale * kAcrossScale * across * across +
               kDownScale * kDownScale * down * down;
    }

    // Where on the row of first coordinate x the distance is least, ignoring that y is whole.
    double nearest_y(int x) const {
        const double a = kAcrossScale * kAcrossScale;
        const double b = kDownScale * kDownScale;
        const double mean_across = static_cast<double>(across_sum) / count;
        const double mean_down = static_cast<double>(down_sum) / count;
        return (a * (x - mean_across) + b * (kLargestCoordinate + mean_down - x)) / (a + b);
    }
};

// The inside position nearest the mean, trying on each row the few second coordinates around
// the row's least distance; rows and seconds go upwards, so the first of equals wins.
GamePosition nearest_to_mean(const MeanOf& mean, const Run& across, const Run& down) {
    GamePosition best{};
    double best_distance = std::numeric_limits<double>::infinity();
    for (int x = 0; x <= kLargestCoordinate; ++x) {
        const Run row = row_inside(x, across, down);
        if (row.first > row.last) {
            continue;
        }
        const int around = static_cast<int>(std::floor(mean.nearest_y(x)));
        const int last = std::clamp(around + 2, row.first, row.last);
        for (int y = std::clamp(around - 1, row.first, row.last); y <= last; ++y) {
            const double distance = mean.scaled_distance(x, y);
            if (distance < best_distance) {
                best_distance = distance;
                best = {static_cast<int16_t>(x), static_cast<int16_t>(y)};
            }
        }
    }
    return best;
}

// The positions inside a region, with the sums of their x - y and x + y - 255. Per row the
// inside positions are one run of second coordinates, so all of it comes in closed form.
MeanOf positions_inside(const Run& across, const Run& down) {
    MeanOf mean{0, 0, 0};
    for (int x = 0; x <= kLargestCoordinate; ++x) {
        const Run row = row_inside(x, across, down);
        if (row.first > row.last) {
            continue;
        }
        const int64_t count = row.last - row.first + 1;
        const int64_t y_sum = count * (row.first + row.last) / 2;
        mean.count += count;
        mean.across_sum += count * x - y_sum;
        mean.down_sum += count * (x - kLargestCoordinate) + y_sum;
    }
    return mean;
}

Run across_run(const SearchRegion& region) {
    return run_between(region.p_left, region.p_right, across_x);
}

Run down_run(const SearchRegion& region) {
    return run_between(region.p_up, region.p_down, down_y);
}

int64_t count_inside(const SearchRegion& region) {
    return positions_inside(across_run(region), down_run(region)).count;
}

// Whether a hint from the spot, in one of the four directions, would leave fewer positions.
bool hint_could_shrink(const SearchRegion& region, int64_t positions, GamePosition spot) {
    const MapPoint point = project(spot.x, spot.y);
    for (const Direction dir : {Direction::NE, Direction::NW, Direction::SE, Direction::SW}) {
        if (count_inside(cut(region, point, dir)) < positions) {
            return true;
        }
    }
    return false;
}

}  // namespace

bool hint_known_at(std::span<const Observation> hints, GamePosition position) {
    return std::ranges::any_of(hints, [position](const Observation& hint) {
        return hint.position == position && hint.dir != Direction::None;
    });
}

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

RegionSurvey survey_region(const SearchRegion& region, std::span<const Observation> hints) {
    const Run across = across_run(region);
    const Run down = down_run(region);
    const MeanOf mean = positions_inside(across, down);

    RegionSurvey survey{region, static_cast<int32_t>(mean.count), std::nullopt};
    if (region == kStartRegion || mean.count == 0) {
        return survey;
    }
    const GamePosition spot = nearest_to_mean(mean, across, down);
    if (!hint_known_at(hints, spot) && hint_could_shrink(region, mean.count, spot)) {
        survey.best_spot = spot;
    } else {
        survey.settled = true;
    }
    return survey;
}

}  // namespace orvel
