// The texts the main window shows about the map and its log.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "locator/projection.h"
#include "locator/search_region.h"

namespace orvel {

// Draw's refusal when a coordinate lies outside the map.
std::string refusal_message();

// Draw's message when a new position finds the log full.
std::string log_full_message();

// A position in the notation of the map's position label: "( 130 , 110 )".
std::string position_text(GamePosition position);

// The tooltip over the map, lines separated by '\r': the position under the pointer; once a
// hint has cut the region, whether that position lies inside it and how many positions it
// holds; and the best spot for the next hint while there is one, or that the region can't get
// smaller. The survey is none while the
// log is empty.
std::string map_tooltip(GamePosition under_pointer, const std::optional<RegionSurvey>& survey);

// The map's description for screen readers: how many hints are recorded, how many positions
// the search region holds, and where to stand for the next hint.
std::string map_description(int16_t hints, const std::optional<RegionSurvey>& survey);

}  // namespace orvel
