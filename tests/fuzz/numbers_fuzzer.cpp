// Any text typed into a box. A reference reader built here from the written grammar and the C
// library's strtod_l in the "C" locale decides what the text means; read_number,
// read_whole_number, validate_coordinate and read_coordinates must agree with it.
#include <locale.h>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "locator/coordinate_rules.h"
#include "tests/fuzz/check.h"

namespace {

using orvel::fuzz::check;

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// The grammar, read one character at a time: blanks, an optional sign, digits with an optional
// point and fraction, blanks; at least one digit and nothing else.
bool follows_grammar(std::string_view text) {
    enum Place { kBlanksBefore, kNumber, kBlanksAfter };
    Place place = kBlanksBefore;
    bool point_seen = false;
    bool digit_seen = false;
    for (const char c : text) {
        if (is_blank(c)) {
            place = place == kBlanksBefore ? kBlanksBefore : kBlanksAfter;
            continue;
        }
        if (place == kBlanksAfter) {
            return false;
        }
        const bool first = place == kBlanksBefore;
        place = kNumber;
        if (first && (c == '+' || c == '-')) {
            continue;
        }
        if (c == '.' && !point_seen) {
            point_seen = true;
        } else if (is_digit(c)) {
            digit_seen = true;
        } else {
            return false;
        }
    }
    return digit_seen;
}

locale_t c_locale() {
    static const locale_t locale = newlocale(LC_NUMERIC_MASK, "C", locale_t{});
    return locale;
}

// What the text means: strtod_l's value in the "C" locale for a text that follows the grammar,
// none when it breaks the grammar or its whole part is too large for a double. strtod_l gives
// 0 for a fraction too small to hold, as the reader must.
std::optional<double> reference_number(std::string_view text) {
    if (!follows_grammar(text)) {
        return std::nullopt;
    }
    const std::string terminated(text);
    char* end = nullptr;
    const double value = strtod_l(terminated.c_str(), &end, c_locale());
    check(std::string_view(end).find_first_not_of(" \t") == std::string_view::npos,
          "strtod_l reads every character the grammar allows");
    if (std::isinf(value)) {
        return std::nullopt;
    }
    return value;
}

// Rounded half to even by the floating-point unit's default mode; none outside 16 bits.
std::optional<int16_t> reference_whole(std::optional<double> number) {
    if (!number) {
        return std::nullopt;
    }
    const double whole = std::nearbyint(*number);
    if (whole < -32768 || whole > 32767) {
        return std::nullopt;
    }
    return static_cast<int16_t>(whole);
}

bool same_number(std::optional<double> a, std::optional<double> b) {
    if (!a || !b) {
        return !a && !b;
    }
    return *a == *b && std::signbit(*a) == std::signbit(*b);
}

std::string reference_box_text(std::string_view text) {
    const std::optional<int16_t> whole = reference_whole(reference_number(text));
    if (!whole || *whole < 0) {
        return "0";
    }
    return *whole > 255 ? "255" : std::string(text);
}

void check_text(std::string_view text) {
    const std::optional<double> expected = reference_number(text);
    const std::optional<double> number = orvel::read_number(text);
    check(!number || follows_grammar(text), "read_number accepts only what the grammar allows");
    check(same_number(number, expected),
          "read_number gives strtod_l's value; it fails only on a whole part too large");
    check(orvel::read_whole_number(text) == reference_whole(expected),
          "read_whole_number rounds half to even and stays within 16 bits");
    check(orvel::validate_coordinate(text) == reference_box_text(text),
          "the box keeps a text that reads as 0..255, else shows 0 or 255");
}

void check_pair(std::string_view first, std::string_view second) {
    const std::optional<int16_t> x = reference_whole(reference_number(first));
    const std::optional<int16_t> y = reference_whole(reference_number(second));
    const std::optional<orvel::GamePosition> expected =
        x && y ? std::optional(orvel::GamePosition{*x, *y}) : std::nullopt;
    check(orvel::read_coordinates(first, second) == expected,
          "Draw records a position exactly when both boxes read as whole numbers");
}

}  // namespace

// The input is one text, or two texts around its first comma: the two coordinate boxes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    check(std::fegetround() == FE_TONEAREST, "nearbyint rounds halves to even");
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t comma = input.find(',');
    if (comma == std::string_view::npos) {
        check_text(input);
        check_pair(input, input);
        return 0;
    }
    const std::string_view first = input.substr(0, comma);
    const std::string_view second = input.substr(comma + 1);
    check_text(first);
    check_text(second);
    check_pair(first, second);
    return 0;
}
