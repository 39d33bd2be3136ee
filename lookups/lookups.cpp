#include "lookups/lookups.h"

#include <array>
#include <optional>

#include "common/numbers.h"
#include "common/text.h"

namespace orvel {
namespace {

// Each pair of consecutive sewer levels shares one kind of mushroom: 1 and 2, 3 and 4, ... Their
// names are the game's, the same in every language.
constexpr std::array<std::string_view, 8> kMushrooms = {"Barun", "Chylmoth", "Dizul",  "Edyak",
                                                        "Forud", "Ghestroz", "Hangot", "Ivnan"};

constexpr int kSewerLevels = 16;

// Ratlings grow two levels stronger with each sewer level: level 9 on sewer level 1, 11 on 2.
constexpr double kRatlingLevelsPerSewerLevel = 2;
constexpr double kRatlingLevelAtSewerLevelZero = 7;

struct Advice {
    double below;      // applies to levels under this one not claimed by an earlier row
    const char* text;  // marked with TEXT_NOOP("Lookups", ...)
};

constexpr std::array<Advice, 5> kAdvice = {{
    //: Where?'s answer: the character's level is below 13.
    {13, TEXT_NOOP("Lookups", "You must be level 13 to find sewer items.")},
    //: Where?'s answer. Sewers 1 to 16 are the sewer levels, which the game numbers I to XVI.
    {20, TEXT_NOOP("Lookups", "Your item might be in: Sewers 1, 2, 3, or 4.")},
    //: Where?'s answer.
    {30, TEXT_NOOP("Lookups", "Your item might be in: Sewers 5, 6, 7, or 8.")},
    //: Where?'s answer.
    {37, TEXT_NOOP("Lookups", "Your item might be in: Sewers 9, 10, 11, or 12.")},
    //: Where?'s answer.
    {999, TEXT_NOOP("Lookups", "Your item might be in: Sewers 13, 14, 15, or 16.")},
}};

// What a sewer level has when it has no mushroom, or no Ratlings.
std::string none_there() {
    //: Takes the place of a mushroom's name or a level, as in "Mushrooms: none there".
    return translated("Lookups", "none there");
}

}  // namespace

std::string mushroom_for_level(double level) {
    for (int sewer = 1; sewer <= kSewerLevels; ++sewer) {
        if (level == sewer) {
            return std::string(kMushrooms[(sewer - 1) / 2]);
        }
    }
    return none_there();
}

std::string ratling_level_for(double level) {
    if (level > 0 && level < kSewerLevels + 1) {
        return decimal_text(static_cast<int64_t>(
            round_half_even(level * kRatlingLevelsPerSewerLevel + kRatlingLevelAtSewerLevelZero)));
    }
    return none_there();
}

std::string advice_for_level(double level) {
    for (const Advice& advice : kAdvice) {
        if (level < advice.below) {
            return translated("Lookups", advice.text);
        }
    }
    // The label has always shown this advice one blank further in than the others.
    //: Where?'s answer: the character's level is 999 or more.
    return " " + translated("Lookups", "I don't think you're going to find a sewer item.");
}

ShowCaptions show_captions(std::string_view level_text) {
    const std::optional<double> level = read_number(level_text);
    const std::string mushroom = level ? mushroom_for_level(*level) : none_there();
    const std::string ratlings = level ? ratling_level_for(*level) : none_there();
    return {
        //: Show's answer; %1 is the name of a mushroom, or "none there".
        filled(translated("Lookups", "Mushrooms: %1"), {mushroom}),
        //: Show's answer; %1 is the level of the Ratlings on a sewer level, or "none there".
        filled(translated("Lookups", "Level of Ratlings: %1"), {ratlings}),
    };
}

std::string where_caption(std::string_view level_text) {
    const std::optional<double> level = read_number(level_text);
    if (level) {
        return advice_for_level(*level);
    }
    //: Where?'s answer when the box of the character's level holds no number.
    return translated("Lookups", "Type your character's level first.");
}

}  // namespace orvel
