#include "locator/projection.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace orvel {
namespace {

// The squared distance between the projected points of neighbouring positions, such as
// (x, y) and (x + 1, y).
constexpr double kNeighbourDistanceSquared = kAcrossScale * kAcrossScale + kDownScale * kDownScale;

double distance_squared(MapPoint a, MapPoint b) {
    return (a.X - b.X) * (a.X - b.X) + (a.Y - b.Y) * (a.Y - b.Y);
}

}  // namespace

MapPoint project(int16_t x, int16_t y) {
    const auto across = static_cast<int16_t>(x - y);
    const auto down = static_cast<int16_t>(x + y - kLargestCoordinate);
    return {kAcrossScale * across + kCentreLineX, kDownScale * down + kMiddleRowY};
}

double across_x(int across) {
    return project(static_cast<int16_t>(std::max(across, 0)),
                   static_cast<int16_t>(std::max(-across, 0)))
        .X;
}

double down_y(int down) {
    const int sum = down + kLargestCoordinate;
    const int x = std::min(sum, static_cast<int>(kLargestCoordinate));
    return project(static_cast<int16_t>(x), static_cast<int16_t>(sum - x)).Y;
}

std::optional<GamePosition> position_at(MapPoint point) {
    // Undo the projection, then weigh the projected points of the positions around the result.
    const double across = (point.X - kCentreLineX) / kAcrossScale;
    const double down = (point.Y - kMiddleRowY) / kDownScale;
    const double reach = kLargestCoordinate + 2;
    if (!(std::abs(across) <= reach && std::abs(down) <= reach)) {  // far off, or not a number
        return std::nullopt;
    }

    std::optional<GamePosition> nearest;
    double nearest_distance = 0;
    const int first_across = static_cast<int>(std::floor(across)) - 1;
    const int first_down = static_cast<int>(std::floor(down)) - 1;
    for (int a = first_across; a <= first_across + 3; ++a) {
        for (int d = first_down; d <= first_down + 3; ++d) {
            // x = (a + d + 255) / 2 is whole only where a + d + 255 is even: the tiles form a
            // checkerboard in these steps.
            const int twice_x = a + d + kLargestCoordinate;
            if (twice_x % 2 != 0) {
                continue;
            }
            const int x = twice_x / 2;
            const int y = x - a;
            if (!on_the_map(x) || !on_the_map(y)) {
                continue;
            }
            const GamePosition candidate{static_cast<int16_t>(x), static_cast<int16_t>(y)};
            const double distance = distance_squared(project(candidate.x, candidate.y), point);
            if (distance >= kNeighbourDistanceSquared) {
                continue;
            }
            if (!nearest ||
                std::tuple(distance, x, y) < std::tuple(nearest_distance, nearest->x, nearest->y)) {
                nearest_distance = distance;
                nearest = candidate;
            }
        }
    }
    return nearest;
}

}  // namespace orvel
