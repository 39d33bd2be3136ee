#include "lookups/lookups.h"

#include <array>
#include <optional>

#include "common/numbers.h"

namespace orvel {
namespace {

constexpr std::string_view kNoneThere = "none there";

// Each pair of consecutive sewer levels shares one kind of mushroom: 1 and 2, 3 and 4, ...
constexpr std::array<std::string_view, 8> kMushrooms = {"Barun", "Chylmoth", "Dizul",  "Edyak",
                                                        "Forud", "Ghestroz", "Hangot", "Ivnan"};

constexpr int kSewerLevels = 16;

// Ratlings grow two levels stronger with each sewer level: level 9 on sewer level 1, 11 on 2.
constexpr double kRatlingLevelsPerSewerLevel = 2;
constexpr double kRatlingLevelAtSewerLevelZero = 7;

struct Advice {
    double below;  // applies to levels under this one not claimed by an earlier row
    std::string_view text;
};

constexpr std::array<Advice, 5> kAdvice = {{
    {13, "You must be level 13 to find sewer items."},
    {20, "Your item might be in: Sewers 1, 2, 3, or 4."},
    {30, "Your item might be in: Sewers 5, 6, 7, or 8."},
    {37, "Your item might be in: Sewers 9, 10, 11, or 12."},
    {999, "Your item might be in: Sewers 13, 14, 15, or 16."},
}};

constexpr std::string_view kBeyondAdvice = " I don't think you're going to find a sewer item.";

constexpr std::string_view kNoCharacterLevel = "Type your character's level first.";

}  // namespace

std::string mushroom_for_level(double level) {
    for (int sewer = 1; sewer <= kSewerLevels; ++sewer) {
        if (level == sewer) {
            return std::string(kMushrooms[(sewer - 1) / 2]);
        }
    }
    return std::string(kNoneThere);
}

std::string ratling_level_for(double level) {
    if (level > 0 && level < kSewerLevels + 1) {
        return decimal_text(static_cast<int64_t>(
            round_half_even(level * kRatlingLevelsPerSewerLevel + kRatlingLevelAtSewerLevelZero)));
    }
    return std::string(kNoneThere);
}

std::string advice_for_level(double level) {
    for (const Advice& advice : kAdvice) {
        if (level < advice.below) {
            return std::string(advice.text);
        }
    }
    return std::string(kBeyondAdvice);
}

ShowCaptions show_captions(std::string_view level_text) {
    const std::optional<double> level = read_number(level_text);
    const std::string mushroom = level ? mushroom_for_level(*level) : std::string(kNoneThere);
    const std::string ratlings = level ? ratling_level_for(*level) : std::string(kNoneThere);
    return {"Mushrooms: " + mushroom, "Level of Ratlings: " + ratlings};
}

std::string where_caption(std::string_view level_text) {
    const std::optional<double> level = read_number(level_text);
    return level ? advice_for_level(*level) : std::string(kNoCharacterLevel);
}

}  // namespace orvel
