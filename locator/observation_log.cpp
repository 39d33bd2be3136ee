#include "locator/observation_log.h"

#include "common/numbers.h"

namespace orvel {
namespace {

constexpr double kEdgeMargin = 75;  // how far beyond the player's position a cut edge lies
constexpr int32_t kCircleRadius = 50;

int32_t edge_at(double twips) {
    return static_cast<int32_t>(round_half_even(twips));
}

bool strictly_between(int32_t low, double value, int32_t high) {
    return low < value && value < high;
}

}  // namespace

DrawResult ObservationLog::record_draw(int16_t x, int16_t y, Direction dir) {
    initialise_on_first_use();
    DrawResult result{append_if_new(x, y, dir), {}};

    result.overlay.reserve(n + 4);
    // The replay starts from the edges the previous replay left, so contradictory hints can
    // move them again on a later Draw.
    for (int16_t i = 1; i <= n; ++i) {
        const MapPoint point = project(obs_x[i], obs_y[i]);
        cut_region(point, obs_dir[i]);
        result.overlay.emplace_back(
            Circle{static_cast<float>(point.X), static_cast<float>(point.Y), kCircleRadius});
    }

    const auto& [left, up, down, right] = region_;
    result.overlay.emplace_back(Line{left, up, right, up});
    result.overlay.emplace_back(Line{left, down, right, down});
    result.overlay.emplace_back(Line{left, up, left, down});
    result.overlay.emplace_back(Line{right, up, right, down});
    return result;
}

void ObservationLog::reset_log() {
    obs_x.fill(0);
    obs_y.fill(0);
    obs_dir.fill(Direction::None);
    n = 0;
    region_ = kStartRegion;
}

void ObservationLog::initialise_on_first_use() {
    if (junky == kInitialised) {
        return;
    }
    n = 0;
    obs_x[0] = 0;
    obs_y[0] = 0;
    region_ = kStartRegion;
    junky = kInitialised;
}

DrawOutcome ObservationLog::append_if_new(int16_t x, int16_t y, Direction dir) {
    // Only the last recorded position counts: an older equal one is recorded again.
    if (x == obs_x[n] && y == obs_y[n]) {
        return DrawOutcome::SameAsLast;
    }
    if (n == kCapacity) {
        return DrawOutcome::LogFull;
    }
    ++n;
    obs_x[n] = x;
    obs_y[n] = y;
    obs_dir[n] = dir;
    return DrawOutcome::Recorded;
}

// A hint cuts an axis only where the player stood strictly inside the region along it; the new
// edge lies just beyond the player, on the side away from the hinted direction. A hint with no
// direction cuts nothing.
void ObservationLog::cut_region(MapPoint point, Direction dir) {
    const bool east = dir == Direction::NE || dir == Direction::SE;
    const bool west = dir == Direction::NW || dir == Direction::SW;
    const bool north = dir == Direction::NE || dir == Direction::NW;
    const bool south = dir == Direction::SE || dir == Direction::SW;

    if (strictly_between(region_.p_left, point.X, region_.p_right)) {
        if (east) {
            region_.p_left = edge_at(point.X - kEdgeMargin);
        } else if (west) {
            region_.p_right = edge_at(point.X + kEdgeMargin);
        }
    }
    if (strictly_between(region_.p_up, point.Y, region_.p_down)) {
        if (north) {
            region_.p_down = edge_at(point.Y + kEdgeMargin);
        } else if (south) {
            region_.p_up = edge_at(point.Y - kEdgeMargin);
        }
    }
}

}  // namespace orvel
