// One recorded hint: where the player stood and the direction given there.
#pragma once

#include "common/types.h"
#include "locator/projection.h"

namespace orvel {

struct Observation {
    GamePosition position;
    Direction dir;
    friend bool operator==(const Observation&, const Observation&) = default;
};

}  // namespace orvel
