/*
 * Turns decimal text into a double, and into an int16_t by rounding half to even. read_number
 * splits the trimmed text into sign, whole digits and fraction digits, rejects anything else, and
 * hands a rebuilt digit string to std::from_chars; read_whole_number rounds that result with
 * round_half_even and then checks the int16_t range.
 */
#include "common/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace orvel {
namespace {

bool is_blank(char c) {
    return c == ' ' || c == '\t';
}
bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view trim_blanks(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && is_blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Moves the leading digits off the front of text into the returned view; both may end up empty.
std::string_view take_digits(std::string_view& text) {
    size_t count = 0;
    while (count < text.size() && is_digit(text[count])) {
        ++count;
    }
    std::string_view digits = text.substr(0, count);
    text.remove_prefix(count);
    return digits;
}

// More whole digits than this cannot fit a double (its largest value has 309).
constexpr size_t kMaxWholeDigits = std::numeric_limits<double>::max_exponent10 + 1;

}  // namespace

double round_half_even(double r) {
    const double below = std::floor(r);
    // fraction lies in [0, 1) for negatives too: -2.5 gives below -3 and fraction 0.5.
    const double fraction = r - below;
    if (fraction < 0.5) {
        return below;
    }
    if (fraction > 0.5) {
        return below + 1;
    }
    // std::fmod keeps the sign, so an odd negative gives -1 and fails the test: -2.5, with below
    // -3, returns -2.
    return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

std::optional<double> read_number(std::string_view text) {
    text = trim_blanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string_view whole = take_digits(text);
    std::string_view fraction;
    if (!text.empty() && text.front() == '.') {
        text.remove_prefix(1);
        fraction = take_digits(text);
    }
    // Fails on leftovers such as the "e5" of "1e5", and on texts with no digit at all, such as "",
    // "-" or ".".
    if (!text.empty() || (whole.empty() && fraction.empty())) {
        return std::nullopt;
    }

    // Drops leading zeros before the length check; all zeros leave whole empty, because
    // find_first_not_of gives npos and the min turns it into the size.
    whole = whole.substr(std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() > kMaxWholeDigits) {
        return std::nullopt;
    }
    // Rebuilt as "digits.digits" so that the conversion sees one fixed, locale-free form.
    std::string plain = whole.empty() ? std::string("0") : std::string(whole);
    if (!fraction.empty()) {
        plain.append(".").append(fraction);
    }
    double value = 0;
    const auto [end, error] =
        std::from_chars(plain.data(), plain.data() + plain.size(), value, std::chars_format::fixed);
    // Out of range with whole digits present is an overflow, which fails below.
    if (error == std::errc::result_out_of_range && whole.empty()) {
        value = 0;  // a fraction too small to hold is as good as zero
    } else if (error != std::errc() || end != plain.data() + plain.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<int16_t> read_whole_number(std::string_view text) {
    const std::optional<double> number = read_number(text);
    if (!number) {
        return std::nullopt;
    }
    // Rounding comes before the range check: "32767.5" rounds to 32768 and fails, while "-32768.5"
    // rounds to -32768 and passes.
    const double whole = round_half_even(*number);
    if (whole < std::numeric_limits<int16_t>::min() ||
        whole > std::numeric_limits<int16_t>::max()) {
        return std::nullopt;
    }
    return static_cast<int16_t>(whole);
}

}  // namespace orvel
