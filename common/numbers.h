// Reading numbers typed by the player, and writing whole numbers back as text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

// Rounds to the nearest whole number; an exact half goes to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -0.5 -> 0).
double round_half_even(double r);

// Reads plain decimal notation: optional blanks around it, an optional sign, digits with an
// optional decimal point and fraction ("12", "-3.25", "12.", ".5", "+3"). The decimal mark is
// always a point, whatever the locale. Anything else fails: an empty text, an exponent,
// hexadecimal, separators, "inf", "nan", or a value too large for a double.
std::optional<double> read_number(std::string_view text);

// read_number, rounded half to even; fails also when the result lies outside -32768..32767.
std::optional<int16_t> read_whole_number(std::string_view text);

// The digits of a whole number, with a minus sign when negative and no blank in front.
inline std::string decimal_text(int64_t value) {
    return std::to_string(value);
}

}  // namespace orvel
