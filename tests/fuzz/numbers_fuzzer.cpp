// Any text typed into a box: reading it never fails badly, and a validated coordinate text
// always reads back as a position on the map.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "locator/coordinate_rules.h"

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool is_plain_number_char(char c) {
    return (c >= '0' && c <= '9') || c == '.' || c == '+' || c == '-' || c == ' ' || c == '\t';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const std::optional<double> number = orvel::read_number(text);
    if (number) {
        for (char c : text) {
            check(is_plain_number_char(c));
        }
    }
    const std::optional<int16_t> whole = orvel::read_whole_number(text);
    check(!whole || number);

    const std::string shown = orvel::validate_coordinate(text);
    const std::optional<int16_t> coordinate = orvel::read_whole_number(shown);
    check(coordinate && *coordinate >= 0 && *coordinate <= 255);
    check(shown == text || shown == "0" || shown == "255");

    const std::optional<orvel::GamePosition> position = orvel::read_coordinates(shown, shown);
    check(position && position->x == *coordinate);
    return 0;
}
