/*
 * Checks the sewer lookups, which turn typed text into caption strings: show_captions gives the
 * mushroom and Ratling level for a sewer level, and where_caption gives which sewers to search for
 * a character level. Each case passes raw text, so the parsing rules are pinned too: surrounding
 * spaces and leading zeros are accepted, while empty text, letters and exponent forms such as
 * "1e1" are not. The last test reruns the lookups under a translator that brackets words, showing
 * which parts of each caption get translated.
 */
#include "lookups/lookups.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/common/translator_fixture.h"

namespace orvel {
namespace {

TEST(ShowCaptions, GiveTheMushroomAndRatlingLevelOfTheTypedSewerLevel) {
    struct Case {
        const char* text;
        const char* mushroom;
        const char* ratlings;
    };
    // Each Ratling level fits twice the sewer level plus seven: 3 gives 13, 16 gives 39, and .25
    // gives 7.5, which rounds to 8.
    const Case kCases[] = {
        {"1", "Barun", "9"},
        {"2", "Barun", "11"},
        {"3", "Chylmoth", "13"},
        {"14", "Hangot", "35"},
        {"15", "Ivnan", "37"},
        {"16", "Ivnan", "39"},
        {"07", "Edyak", "21"},
        {" 9 ", "Forud", "25"},
        {"0", "none there", "none there"},
        {"17", "none there", "none there"},
        {"-1", "none there", "none there"},
        // Only an exact whole level has a mushroom, but any level strictly between 0 and 17 has
        // Ratlings, their level rounded half to even: 7.5 -> 8, 8.5 -> 8, 40 stays 40.
        {".5", "none there", "8"},
        {".25", "none there", "8"},
        {".75", "none there", "8"},
        {"16.5", "none there", "40"},
        {"1.0", "Barun", "9"},
        {"", "none there", "none there"},
        {"x", "none there", "none there"},
        {"1e1", "none there", "none there"},
    };
    for (const Case& c : kCases) {
        const ShowCaptions captions = show_captions(c.text);
        EXPECT_EQ(captions.mushrooms, std::string("Mushrooms: ") + c.mushroom)
            << '"' << c.text << '"';
        EXPECT_EQ(captions.ratlings, std::string("Level of Ratlings: ") + c.ratlings)
            << '"' << c.text << '"';
    }
}

// Levels also arrive as doubles, not only as parsed text: 16.999 gives 40.998, which rounds to 41,
// and 1e-9 gives just over 7, which rounds to 7.
TEST(SewerLevelLookup, TakesAnyRealLevel) {
    EXPECT_EQ(mushroom_for_level(1e9), "none there");
    EXPECT_EQ(ratling_level_for(1e9), "none there");
    EXPECT_EQ(ratling_level_for(16.999), "41");
    EXPECT_EQ(ratling_level_for(1e-9), "7");
}

TEST(WhereCaption, GivesTheAdviceForTheTypedCharacterLevel) {
    const std::string kTooLow = "You must be level 13 to find sewer items.";
    const std::string kSewers1To4 = "Your item might be in: Sewers 1, 2, 3, or 4.";
    const std::string kSewers5To8 = "Your item might be in: Sewers 5, 6, 7, or 8.";
    const std::string kSewers9To12 = "Your item might be in: Sewers 9, 10, 11, or 12.";
    const std::string kSewers13To16 = "Your item might be in: Sewers 13, 14, 15, or 16.";
    const std::string kBeyond = " I don't think you're going to find a sewer item.";
    const std::string kNoLevel = "Type your character's level first.";
    struct Case {
        const char* text;
        // Refers to the strings above, which outlive the case array.
        const std::string& advice;
    };
    // The bands run from 13 up to 20, 20 up to 30, 30 up to 37 and 37 up to 999, each including
    // its lower end. A fraction stays in the band of its whole part, as 19.5 and 998.9 show.
    const Case kCases[] = {
        {"12", kTooLow},       {"12.99", kTooLow},     {"1.5", kTooLow},
        {"0", kTooLow},        {"-4", kTooLow},        {"13", kSewers1To4},
        {"19", kSewers1To4},   {"19.5", kSewers1To4},  {"20", kSewers5To8},
        {"29", kSewers5To8},   {"30", kSewers9To12},   {"36", kSewers9To12},
        {"37", kSewers13To16}, {"998", kSewers13To16}, {"998.9", kSewers13To16},
        {"999", kBeyond},      {"1000", kBeyond},      {"", kNoLevel},
        {"   ", kNoLevel},     {"abc", kNoLevel},      {"1e3", kNoLevel},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(where_caption(c.text), c.advice) << '"' << c.text << '"';
    }
}

// Adds no members, so these tests run with the TranslatorTest setup.
class TranslatedLookups : public TranslatorTest {};

// Under a translator that marks every word of the texts of "Lookups", each word of an answer is
// marked but the mushroom's name, which is the same in every language.
TEST_F(TranslatedLookups, AnswersAreTranslatedButTheMushroomsName) {
    mark_words_of("Lookups");
    const ShowCaptions on_level_3 = show_captions("3");
    EXPECT_EQ(on_level_3.mushrooms, "[Mushrooms]: Chylmoth");
    EXPECT_EQ(on_level_3.ratlings, "[Level] [of] [Ratlings]: 13");
    const ShowCaptions no_level = show_captions("x");
    EXPECT_EQ(no_level.mushrooms, "[Mushrooms]: [none] [there]");
    EXPECT_EQ(no_level.ratlings, "[Level] [of] [Ratlings]: [none] [there]");
    // Digits, commas and the colon stay outside the brackets, so only words pass through the
    // translator.
    EXPECT_EQ(where_caption("20"), "[Your] [item] [might] [be] [in]: [Sewers] 5, 6, 7, [or] 8.");
    // An apostrophe splits a word, so "don't" becomes two marked pieces.
    EXPECT_EQ(where_caption("999"),
              " [I] [don]'[t] [think] [you]'[re] [going] [to] [find] [a] [sewer] [item].");
    EXPECT_EQ(where_caption(""), "[Type] [your] [character]'[s] [level] [first].");
}

}  // namespace
}  // namespace orvel
