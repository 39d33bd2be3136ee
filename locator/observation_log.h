// The log of direction hints and the search region they cut down.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/numbers.h"
#include "common/types.h"
#include "locator/projection.h"
#include "locator/search_region.h"

namespace orvel {

// What a Draw did with the position it was given.
enum class DrawOutcome {
    Recorded,    // a new observation was appended
    SameAsLast,  // equal to the last recorded position: nothing recorded
    LogFull,     // a new position, but the log has no room left: nothing recorded
};

struct DrawResult {
    DrawOutcome outcome;
    // A circle per recorded observation, in order, then the region's top, bottom, left and
    // right edges.
    std::vector<DrawCommand> overlay;
};

// A log with room for Capacity observations; the program keeps ObservationLog, below.
template <int16_t Capacity>
class BasicObservationLog {
  public:
    static constexpr int16_t kCapacity = Capacity;
    static constexpr int32_t kCircleRadius = 50;  // of the circle around each recorded position
    static constexpr SearchRegion kStartRegion = orvel::kStartRegion;

    // Records the observation unless it repeats the last recorded position, then replays the
    // whole log on the current region and returns the overlay.
    DrawResult record_draw(int16_t x, int16_t y, Direction dir);

    // Takes back the last recorded observation and restores the region to what it was just
    // before the Draw that recorded it, then returns the overlay as Draw draws it, without a
    // replay, so no edge moves. None, and no change, when nothing is recorded.
    std::optional<std::vector<DrawCommand>> undo_last();

    // Forgets every observation and restores the start region.
    void reset_log();

    int16_t count() const { return n; }
    GamePosition position(int16_t index) const { return {obs_x[index], obs_y[index]}; }
    Direction direction(int16_t index) const { return obs_dir[index]; }
    const SearchRegion& region() const { return region_; }

  private:
    void initialise_on_first_use();
    DrawOutcome append_if_new(int16_t x, int16_t y, Direction dir);
    std::vector<DrawCommand> overlay() const;

    static constexpr int16_t kInitialised = 666;

    int16_t junky = 0;  // kInitialised once the first Draw has set the log up
    int16_t n = 0;      // observations occupy slots 1..n; slot 0 holds none
    std::array<int16_t, Capacity + 1> obs_x{};
    std::array<int16_t, Capacity + 1> obs_y{};
    std::array<Direction, Capacity + 1> obs_dir{};
    // The region just before the Draw that recorded each observation, for undo.
    std::array<SearchRegion, Capacity + 1> region_before{};
    SearchRegion region_{};  // all zero until the first Draw or Reset
};

using ObservationLog = BasicObservationLog<1000>;

template <int16_t Capacity>
DrawResult BasicObservationLog<Capacity>::record_draw(int16_t x, int16_t y, Direction dir) {
    initialise_on_first_use();
    const DrawOutcome outcome = append_if_new(x, y, dir);
    // The replay starts from the edges the previous replay left, so contradictory hints can
    // move them again on a later Draw.
    for (int16_t i = 1; i <= n; ++i) {
        region_ = cut(region_, project(obs_x[i], obs_y[i]), obs_dir[i]);
    }
    return {outcome, overlay()};
}

template <int16_t Capacity>
std::optional<std::vector<DrawCommand>> BasicObservationLog<Capacity>::undo_last() {
    if (n == 0) {
        return std::nullopt;
    }
    region_ = region_before[n];
    obs_x[n] = 0;
    obs_y[n] = 0;
    obs_dir[n] = Direction::None;
    region_before[n] = {};
    --n;
    return overlay();
}

template <int16_t Capacity>
std::vector<DrawCommand> BasicObservationLog<Capacity>::overlay() const {
    std::vector<DrawCommand> commands;
    commands.reserve(n + 4);
    for (int16_t i = 1; i <= n; ++i) {
        const MapPoint point = project(obs_x[i], obs_y[i]);
        commands.emplace_back(
            Circle{static_cast<float>(point.X), static_cast<float>(point.Y), kCircleRadius});
    }
    const auto& [left, up, down, right] = region_;
    commands.emplace_back(Line{left, up, right, up});
    commands.emplace_back(Line{left, down, right, down});
    commands.emplace_back(Line{left, up, left, down});
    commands.emplace_back(Line{right, up, right, down});
    return commands;
}

template <int16_t Capacity>
void BasicObservationLog<Capacity>::reset_log() {
    obs_x.fill(0);
    obs_y.fill(0);
    obs_dir.fill(Direction::None);
    region_before.fill({});
    n = 0;
    region_ = kStartRegion;
}

template <int16_t Capacity>
void BasicObservationLog<Capacity>::initialise_on_first_use() {
    if (junky == kInitialised) {
        return;
    }
    n = 0;
    obs_x[0] = 0;
    obs_y[0] = 0;
    region_ = kStartRegion;
    junky = kInitialised;
}

template <int16_t Capacity>
DrawOutcome BasicObservationLog<Capacity>::append_if_new(int16_t x, int16_t y, Direction dir) {
    // Only the last recorded position counts: an older equal one is recorded again. The first
    // position always counts, wherever it lies.
    if (n > 0 && x == obs_x[n] && y == obs_y[n]) {
        return DrawOutcome::SameAsLast;
    }
    if (n == Capacity) {
        return DrawOutcome::LogFull;
    }
    ++n;
    obs_x[n] = x;
    obs_y[n] = y;
    obs_dir[n] = dir;
    region_before[n] = region_;
    return DrawOutcome::Recorded;
}

}  // namespace orvel
