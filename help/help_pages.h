// The six pages of the help window.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

inline constexpr int16_t kPageCount = 6;

// Where players send problems, questions and comments; shown on the last page. A distributor
// puts their own address here.
inline constexpr std::string_view kContactAddress = "orvel-sewers@example.org";

// The text of a page in the player's language (see common/text.h), its lines separated by a
// single carriage return; none outside 1..6. The contact address stays as it is.
std::optional<std::string> Ch_Text(int16_t page);

}  // namespace orvel
