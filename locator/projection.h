// Where a game position lies on the map picture of the main window, and back.
#pragma once

#include <cstdint>
#include <optional>

#include "common/types.h"

namespace orvel {

// A position in the game: two whole numbers, 0..255 when they come from the coordinate boxes.
struct GamePosition {
    int16_t x;
    int16_t y;
    friend bool operator==(const GamePosition&, const GamePosition&) = default;
};

// Each coordinate of a position on the map runs from 0 to this.
constexpr int16_t kLargestCoordinate = 255;

constexpr bool on_the_map(int coordinate) {
    return coordinate >= 0 && coordinate <= kLargestCoordinate;
}

// The map picture was fitted to these figures; the two scales and offsets differ slightly.
constexpr double kAcrossScale = 15.68627;  // twips to the right for each step of x - y
constexpr double kDownScale = 15.67627;    // twips downwards for each step of x + y
constexpr double kCentreLineX = 4055;      // where x equals y
constexpr double kMiddleRowY = 4050;       // where x + y equals kLargestCoordinate

// The map shows the game's square grid turned by 45 degrees: equal coordinates lie on one
// vertical line through the centre, and a smaller sum of the coordinates lies higher up.
MapPoint project(int16_t x, int16_t y);

// The X of every position whose x - y is `across` (-255..255), and the Y of every position whose
// x + y - 255 is `down` (-255..255), by project's own arithmetic.
double across_x(int across);
double down_y(int down);

// The position (0..255 each) whose projected point lies nearest the given point (ties: the
// smaller first coordinate, then the smaller second); none when every projected point lies
// farther away than neighbouring positions lie from each other, as outside the map's diamond.
std::optional<GamePosition> position_at(MapPoint point);

}  // namespace orvel
