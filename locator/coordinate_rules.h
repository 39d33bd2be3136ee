// What the two coordinate boxes do with their texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "locator/projection.h"

namespace orvel {

// The text a coordinate box shows once it loses the focus: the text as typed when it reads as
// 0..255, "255" when it reads above that, and "0" when it is below, empty or no number at all.
std::string validate_coordinate(std::string_view text);

// Draw may go on only when neither box is empty.
bool coordinates_present(std::string_view first_text, std::string_view second_text);

// The position Draw records; none when a box is empty or does not read as a whole number.
std::optional<GamePosition> read_coordinates(std::string_view first_text,
                                             std::string_view second_text);

}  // namespace orvel
