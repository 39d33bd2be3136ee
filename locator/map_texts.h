// The texts the main window shows about the map and its log.
#pragma once

#include <string>

namespace orvel {

// Draw's refusal when a coordinate lies outside the map.
std::string refusal_message();

// Draw's message when a new position finds the log full.
std::string log_full_message();

}  // namespace orvel
