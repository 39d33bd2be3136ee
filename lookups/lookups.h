// The two answers the main window gives from a typed level: what a sewer level holds, and
// where a character of some level should start looking for a sewer item.
// The answers are in the player's language (see common/text.h), but for the mushrooms' names,
// which are the game's; the examples below are the English answers.
#pragma once

#include <string>
#include <string_view>

namespace orvel {

// The mushroom that grows on a sewer level; "none there" unless the level is exactly 1..16.
std::string mushroom_for_level(double level);

// The level of the Ratlings on a sewer level, as decimal text; "none there" unless the level
// lies strictly between 0 and 17. Fractions count: level .5 has Ratlings of level 8.
std::string ratling_level_for(double level);

// Which group of sewer areas to search first, for a character's level.
std::string advice_for_level(double level);

// The full captions Show puts on its two labels, e.g. "Mushrooms: Barun" and
// "Level of Ratlings: 9".
struct ShowCaptions {
    std::string mushrooms;
    std::string ratlings;
};

// Show, for the text of the sewer level box. A text that is no number gives "none there" twice.
ShowCaptions show_captions(std::string_view level_text);

// Where?, for the text of the character level box: the advice, or a reminder to type the level
// when the text is no number.
std::string where_caption(std::string_view level_text);

}  // namespace orvel
