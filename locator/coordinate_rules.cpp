/*
 * Turns the texts of the two coordinate boxes into what each box shows after editing, and into the
 * position Draw records; both read numbers through read_whole_number.
 */
#include "locator/coordinate_rules.h"

#include "common/numbers.h"

namespace orvel {

std::string validate_coordinate(std::string_view text) {
    const std::optional<int16_t> value = read_whole_number(text);
    if (!value || *value < 0) {
        return "0";
    }
    // A reading within 0..255 falls through and keeps the text exactly as typed.
    if (*value > kLargestCoordinate) {
        return decimal_text(kLargestCoordinate);
    }
    return std::string(text);
}

bool coordinates_present(std::string_view first_text, std::string_view second_text) {
    return !first_text.empty() && !second_text.empty();
}

std::optional<GamePosition> read_coordinates(std::string_view first_text,
                                             std::string_view second_text) {
    if (!coordinates_present(first_text, second_text)) {
        return std::nullopt;
    }
    const std::optional<int16_t> x = read_whole_number(first_text);
    const std::optional<int16_t> y = read_whole_number(second_text);
    if (!x || !y) {
        return std::nullopt;
    }
    // No range check here: a number read outside 0..255 comes back as read.
    return GamePosition{*x, *y};
}

}  // namespace orvel
