#include "locator/projection.h"

namespace orvel {

MapPoint project(int16_t x, int16_t y) {
    const auto across = static_cast<int16_t>(x - y);
    const auto down = static_cast<int16_t>(x + y - kLargestCoordinate);
    return {kAcrossScale * across + kCentreLineX, kDownScale * down + kMiddleRowY};
}

}  // namespace orvel
