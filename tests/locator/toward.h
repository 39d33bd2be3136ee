// The Ratling's hint in the core tests' hunts.
#pragma once

#include "common/types.h"
#include "locator/projection.h"

namespace orvel {

// The direction from the spot to the grate on the map; straight across or above counts as east
// or north.
inline Direction toward(GamePosition spot, GamePosition grate) {
    const MapPoint from = project(spot.x, spot.y);
    const MapPoint to = project(grate.x, grate.y);
    if (to.Y <= from.Y) {
        return to.X >= from.X ? Direction::NE : Direction::NW;
    }
    return to.X >= from.X ? Direction::SE : Direction::SW;
}

}  // namespace orvel
