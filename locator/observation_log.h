// The log of direction hints and the search region they cut down.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/numbers.h"
#include "common/types.h"
#include "locator/observation.h"
#include "locator/projection.h"
#include "locator/search_region.h"

namespace orvel {

// What a Draw did with the position it was given.
enum class DrawOutcome {
    Recorded,          // a new observation was appended
    SameAsLast,        // the last recorded position and direction again: nothing recorded
    DirectionChanged,  // the last recorded position with another direction, which replaced its own
    LogFull,           // a new position, but the log has no room left: nothing recorded
};

// A log's observations from one slot on, with its region: what a change of the player's can
// touch, kept to put the log back as it was before or after the change.
struct LogTail {
    int16_t from = 1;  // the slot of the first observation held
    std::vector<Observation> observations;
    SearchRegion region{};
    SearchRegion region_before_last{};  // as the Draw that recorded the last observation found it
    friend bool operator==(const LogTail&, const LogTail&) = default;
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

    // Records the observation unless it repeats the last recorded position; at that position
    // with another direction, the direction replaces the last one's. Then replays the whole log
    // on the current region and returns the overlay; after a change of direction, on the region
    // the Draw that recorded the last observation found, so that the box is the one that
    // observation would have drawn had it been given that way.
    DrawResult record_draw(int16_t x, int16_t y, Direction dir);

    // Leaves out the observation in slot `index` (1..count): the log becomes the others in
    // their order, and the region what drawing each of them once, in that order, from the
    // start region gives. Nothing happens for an index outside the log.
    void leave_out(int16_t index);

    // Forgets every observation and restores the start region.
    void reset_log();

    // The observations from slot `from` (1..count + 1) on, and the region (the start region
    // before the first Draw).
    LogTail tail(int16_t from) const;
    // Puts back a tail taken from this log: the observations before its first slot stay, those
    // it holds follow them, and the region is the tail's.
    void restore(const LogTail& tail);

    // The overlay as Draw draws it, without a replay: a circle per observation, then the
    // region's top, bottom, left and right edges.
    std::vector<DrawCommand> overlay() const;

    int16_t count() const { return n; }
    GamePosition position(int16_t index) const { return {obs_x[index], obs_y[index]}; }
    Direction direction(int16_t index) const { return obs_dir[index]; }
    Observation observation(int16_t index) const { return {position(index), direction(index)}; }
    const SearchRegion& region() const { return region_; }

  private:
    void initialise_on_first_use();
    DrawOutcome append_if_new(int16_t x, int16_t y, Direction dir);
    void put(int16_t index, const Observation& observation);
    void replay();

    static constexpr int16_t kInitialised = 666;

    int16_t junky = 0;  // kInitialised once the first Draw has set the log up
    int16_t n = 0;      // observations occupy slots 1..n; slot 0 holds none
    std::array<int16_t, Capacity + 1> obs_x{};
    std::array<int16_t, Capacity + 1> obs_y{};
    std::array<Direction, Capacity + 1> obs_dir{};
    SearchRegion region_{};              // all zero until the first Draw or Reset
    SearchRegion region_before_last_{};  // what the Draw that recorded slot n started from
};

using ObservationLog = BasicObservationLog<1000>;

template <int16_t Capacity>
DrawResult BasicObservationLog<Capacity>::record_draw(int16_t x, int16_t y, Direction dir) {
    initialise_on_first_use();
    const SearchRegion found = region_;
    const DrawOutcome outcome = append_if_new(x, y, dir);
    if (outcome == DrawOutcome::Recorded) {
        region_before_last_ = found;
    } else if (outcome == DrawOutcome::DirectionChanged) {
        region_ = region_before_last_;
    }
    replay();
    return {outcome, overlay()};
}

// The replay starts from the edges the previous replay left, so contradictory hints can move
// them again on a later Draw.
template <int16_t Capacity>
void BasicObservationLog<Capacity>::replay() {
    for (int16_t i = 1; i <= n; ++i) {
        region_ = cut(region_, project(obs_x[i], obs_y[i]), obs_dir[i]);
    }
}

template <int16_t Capacity>
void BasicObservationLog<Capacity>::leave_out(int16_t index) {
    if (index < 1 || index > n) {
        return;
    }
    LogTail kept = tail(1);
    kept.observations.erase(kept.observations.begin() + (index - 1));
    reset_log();
    junky = kInitialised;
    for (const Observation& observation : kept.observations) {
        region_before_last_ = region_;
        put(++n, observation);
        replay();
    }
}

template <int16_t Capacity>
LogTail BasicObservationLog<Capacity>::tail(int16_t from) const {
    // Before the first Draw the region is not set up yet; a tail stands for the start region the
    // first Draw would set up, so that putting it back leaves a log that cuts as a new one.
    const bool set_up = junky == kInitialised;
    LogTail kept{
        from, {}, set_up ? region_ : kStartRegion, set_up ? region_before_last_ : kStartRegion};
    for (int16_t i = from; i <= n; ++i) {
        kept.observations.push_back(observation(i));
    }
    return kept;
}

template <int16_t Capacity>
void BasicObservationLog<Capacity>::restore(const LogTail& tail) {
    const auto last = static_cast<int16_t>(tail.from + std::ssize(tail.observations) - 1);
    for (int16_t i = tail.from; i <= std::max(n, last); ++i) {
        put(i, i <= last ? tail.observations[i - tail.from] : Observation{});
    }
    n = last;
    region_ = tail.region;
    region_before_last_ = tail.region_before_last;
    junky = kInitialised;
}

template <int16_t Capacity>
void BasicObservationLog<Capacity>::put(int16_t index, const Observation& observation) {
    obs_x[index] = observation.position.x;
    obs_y[index] = observation.position.y;
    obs_dir[index] = observation.dir;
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
    n = 0;
    region_ = kStartRegion;
    region_before_last_ = kStartRegion;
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
    region_before_last_ = kStartRegion;
    junky = kInitialised;
}

template <int16_t Capacity>
DrawOutcome BasicObservationLog<Capacity>::append_if_new(int16_t x, int16_t y, Direction dir) {
    // Only the last recorded position counts: an older equal one is recorded again. The first
    // position always counts, wherever it lies.
    if (n > 0 && x == obs_x[n] && y == obs_y[n]) {
        if (dir == obs_dir[n]) {
            return DrawOutcome::SameAsLast;
        }
        obs_dir[n] = dir;
        return DrawOutcome::DirectionChanged;
    }
    if (n == Capacity) {
        return DrawOutcome::LogFull;
    }
    put(++n, {{x, y}, dir});
    return DrawOutcome::Recorded;
}

}  // namespace orvel
