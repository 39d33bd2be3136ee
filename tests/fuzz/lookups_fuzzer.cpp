// Any text in the two level boxes. The answers are checked against properties that follow from
// the rules, never against the lookup code itself.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/numbers.h"
#include "lookups/lookups.h"
#include "tests/fuzz/check.h"

namespace {

using orvel::fuzz::check;

constexpr std::string_view kNoneThere = "none there";

// Every advice text, from the lowest levels up.
constexpr std::array<std::string_view, 6> kAdviceFromLowToHigh = {
    "You must be level 13 to find sewer items.",
    "Your item might be in: Sewers 1, 2, 3, or 4.",
    "Your item might be in: Sewers 5, 6, 7, or 8.",
    "Your item might be in: Sewers 9, 10, 11, or 12.",
    "Your item might be in: Sewers 13, 14, 15, or 16.",
    " I don't think you're going to find a sewer item.",
};

std::optional<size_t> advice_rank(std::string_view advice) {
    for (size_t rank = 0; rank < kAdviceFromLowToHigh.size(); ++rank) {
        if (advice == kAdviceFromLowToHigh[rank]) {
            return rank;
        }
    }
    return std::nullopt;
}

bool is_sewer_level(double level) {
    double whole_part = 0;
    return std::modf(level, &whole_part) == 0 && whole_part >= 1 && whole_part <= 16;
}

void check_sewer_level(double level) {
    const bool has_mushroom = orvel::mushroom_for_level(level) != kNoneThere;
    check(has_mushroom == is_sewer_level(level), "a mushroom grows on sewer levels 1..16 only");

    const std::string ratlings = orvel::ratling_level_for(level);
    if (level > 0 && level < 17) {
        // Twice the level plus 7, rounded half to even by the default floating-point mode.
        const auto expected = static_cast<int>(std::nearbyint(2 * level + 7));
        check(expected >= 7 && expected <= 41, "Ratling levels run from 7 to 41");
        check(ratlings == std::to_string(expected), "Ratlings are of level 2 * level + 7");
    } else {
        check(ratlings == kNoneThere, "no Ratlings outside sewer levels above 0 and below 17");
    }
}

void check_advice(double level) {
    const std::optional<size_t> rank = advice_rank(orvel::advice_for_level(level));
    check(rank.has_value(), "the advice is one of the six texts");
    check((*rank == 0) == (level < 13), "the advice says level 13 is needed exactly below 13");
}

void check_advice_order(double lower, double higher) {
    const size_t lower_rank = *advice_rank(orvel::advice_for_level(lower));
    const size_t higher_rank = *advice_rank(orvel::advice_for_level(higher));
    check(lower_rank <= higher_rank, "a higher level never gets advice for lower sewers");
}

// The captions are the boxes' answers with their labels in front.
void check_captions(std::string_view text, std::optional<double> level) {
    const orvel::ShowCaptions show = orvel::show_captions(text);
    const std::string mushroom = level ? orvel::mushroom_for_level(*level) : "none there";
    const std::string ratlings = level ? orvel::ratling_level_for(*level) : "none there";
    check(show.mushrooms == "Mushrooms: " + mushroom, "Show's caption carries the mushroom");
    check(show.ratlings == "Level of Ratlings: " + ratlings,
          "Show's caption carries the Ratling level");
    const std::string where = orvel::where_caption(text);
    check(where == (level ? orvel::advice_for_level(*level) : "Type your character's level first."),
          "Where? shows the advice, or asks for the level");
}

// Checks everything that one level text gives, and returns the level it reads as.
std::optional<double> check_level_text(std::string_view text) {
    const std::optional<double> level = orvel::read_number(text);
    check_captions(text, level);
    if (level) {
        check_sewer_level(*level);
        check_advice(*level);
    }
    return level;
}

}  // namespace

// The input is one level text, or two around its first comma: two levels to compare.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const size_t comma = input.find(',');
    const std::optional<double> first = check_level_text(input.substr(0, comma));
    if (comma == std::string_view::npos) {
        return 0;
    }
    const std::optional<double> second = check_level_text(input.substr(comma + 1));
    if (first && second) {
        check_advice_order(std::min(*first, *second), std::max(*first, *second));
    }
    return 0;
}
