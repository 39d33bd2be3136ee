// The log of direction hints and the search region they cut down.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/types.h"
#include "locator/projection.h"

namespace orvel {

// A rectangle on the map, edges in whole twips, parallel to the window's edges.
struct SearchRegion {
    int32_t p_left;
    int32_t p_up;
    int32_t p_down;
    int32_t p_right;
    friend bool operator==(const SearchRegion&, const SearchRegion&) = default;
};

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

class ObservationLog {
  public:
    static constexpr int16_t kCapacity = 1000;
    // Encloses the whole map, so no edge shows until a hint has cut it.
    static constexpr SearchRegion kStartRegion{-100, -100, 10000, 10000};

    // Records the observation unless it repeats the last recorded position, then replays the
    // whole log on the current region and returns the overlay.
    DrawResult record_draw(int16_t x, int16_t y, Direction dir);

    // Forgets every observation and restores the start region.
    void reset_log();

    int16_t count() const { return n; }
    GamePosition position(int16_t index) const { return {obs_x[index], obs_y[index]}; }
    Direction direction(int16_t index) const { return obs_dir[index]; }
    const SearchRegion& region() const { return region_; }

  private:
    void initialise_on_first_use();
    DrawOutcome append_if_new(int16_t x, int16_t y, Direction dir);
    void cut_region(MapPoint point, Direction dir);

    static constexpr int16_t kInitialised = 666;

    int16_t junky = 0;  // kInitialised once the first Draw has set the log up
    int16_t n = 0;      // observations occupy slots 1..n; slot 0 stands for "no position yet"
    std::array<int16_t, kCapacity + 1> obs_x{};
    std::array<int16_t, kCapacity + 1> obs_y{};
    std::array<Direction, kCapacity + 1> obs_dir{};
    SearchRegion region_{};  // all zero until the first Draw or Reset
};

}  // namespace orvel
