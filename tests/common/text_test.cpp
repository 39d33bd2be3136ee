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
        const char* first = std::string(c.pattern).starts_with("Stand") ? "( 1 , 2 )" : "a";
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

}  // namespace
}  // namespace orvel
