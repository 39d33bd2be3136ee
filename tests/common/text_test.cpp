/*
 * Checks the text helpers: filled puts its arguments in place of %1, %2 and so on; translated and
 * counted give English until a translator is installed, then hand the text over to it. Each test
 * that installs a translator removes it with nullptr, so later tests see English again.
 */
#include "common/text.h"

#include <gtest/gtest.h>

#include <string>

namespace orvel {
namespace {

TEST(Filled, PutsEachArgumentInItsNumberedPlace) {
    struct Case {
        const char* pattern;
        const char* result;
    };
    const Case kCases[] = {
        {"Stand near %1 for the next hint.", "Stand near ( 1 , 2 ) for the next hint."},
        {"%2 before %1", "b before a"},
        {"%1%1", "aa"},
        {"100% sure, %3 left", "100% sure, %3 left"},  // no such place: kept
        {"ends with %", "ends with %"},
        {"%0 and %a", "%0 and %a"},
    };
    for (const Case& c : kCases) {
        // Only the first case's first argument is "( 1 , 2 )"; the others use "a", so "%2 before
        // %1" becomes "b before a".
        const char* first = std::string(c.pattern).starts_with("Stand") ? "( 1 , 2 )" : "a";
        // Streaming the pattern names the case that failed.
        EXPECT_EQ(filled(c.pattern, {first, "b"}), c.result) << c.pattern;
    }
}

TEST(Text, IsEnglishUntilATranslatorIsInstalledAndAgainWhenItIsRemoved) {
    EXPECT_EQ(translated("Map", "searched"), "searched");
    set_translator([](const char* context, const char* source) {
        return std::string(context) + ":" + source;
    });
    EXPECT_EQ(translated("Map", "searched"), "Map:searched");
    set_translator(nullptr);
    EXPECT_EQ(translated("Map", "searched"), "searched");
}

// English takes its one text for 1 alone, and its other for 0 and every larger count; an
// installed translator gets the other text and the count, and picks the form itself.
TEST(Counted, IsEnglishUntilACountTranslatorIsInstalled) {
    struct Case {
        int64_t count;
        const char* english;
    };
    const Case kCases[] = {{0, "0 positions, 0 left"},
                           {1, "1 position"},
                           {2, "2 positions, 2 left"},
                           {65536, "65536 positions, 65536 left"}};
    for (const Case& c : kCases) {
        // In English every %n becomes the count: 65536 gives "65536 positions, 65536 left", while
        // 1 takes "1 position" as it stands.
        EXPECT_EQ(counted("Map", c.count, "1 position", "%n positions, %n left"), c.english);
    }
    set_count_translator([](const char* context, const char* source, int64_t count) {
        return std::string(context) + ":" + source + ":" + std::to_string(count);
    });
    // Even for a count of 1, the translator gets the other text "%n positions", not "1 position".
    EXPECT_EQ(counted("Map", 1, "1 position", "%n positions"), "Map:%n positions:1");
    set_count_translator(nullptr);
    EXPECT_EQ(counted("Map", 1, "1 position", "%n positions"), "1 position");
}

}  // namespace
}  // namespace orvel
