#include "locator/projection.h"

namespace orvel {

MapPoint project(int16_t x, int16_t y) {
    const auto across = static_cast<int16_t>(x - y);
    const auto down = static_cast<int16_t>(x + y - 255);
    // The two scales and offsets differ slightly; the map picture was fitted to these figures.
    return {15.68627 * across + 4055, 15.67627 * down + 4050};
}

}  // namespace orvel
