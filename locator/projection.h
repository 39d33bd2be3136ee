// Where a game position lies on the map picture of the main window.
#pragma once

#include <cstdint>

#include "common/types.h"

namespace orvel {

// A position in the game: two whole numbers, 0..255 when they come from the coordinate boxes.
struct GamePosition {
    int16_t x;
    int16_t y;
    friend bool operator==(const GamePosition&, const GamePosition&) = default;
};

// The map shows the game's square grid turned by 45 degrees: equal coordinates lie on one
// vertical line through the centre, and a smaller sum of the coordinates lies higher up.
MapPoint project(int16_t x, int16_t y);

}  // namespace orvel
