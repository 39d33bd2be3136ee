// Types shared by the locator, the lookups, the help pages and the windows.
#pragma once

#include <cstdint>
#include <variant>

namespace orvel {

// Positions and sizes are in twips: 1/1440 inch, 15 twips to a pixel at 96 dots per inch.

// The direction a Ratling's hint points in, from the player to the grate.
enum class Direction : int16_t { None = 0, NE = 1, NW = 2, SE = 3, SW = 4 };

// A point on the main window's map, in twips: X to the right, Y downwards.
struct MapPoint {
    double X;
    double Y;
};

// One step of the overlay drawn on the map.
struct Circle {
    float X;
    float Y;
    int32_t radius;
    friend bool operator==(const Circle&, const Circle&) = default;
};

struct Line {
    int32_t x1;
    int32_t y1;
    int32_t x2;
    int32_t y2;
    friend bool operator==(const Line&, const Line&) = default;
};

using DrawCommand = std::variant<Circle, Line>;

}  // namespace orvel
