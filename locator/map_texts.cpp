#include "locator/map_texts.h"

#include "common/numbers.h"
#include "locator/observation_log.h"
#include "locator/projection.h"

namespace orvel {

std::string refusal_message() {
    return "Coordinates must be between 0 and " + decimal_text(kLargestCoordinate);
}

std::string log_full_message() {
    return "The log is full: " + decimal_text(ObservationLog::kCapacity) +
           " positions are recorded. Press Reset to start a new search.";
}

}  // namespace orvel
