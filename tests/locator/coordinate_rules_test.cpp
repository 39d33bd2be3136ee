/*
 * Checks, case by case, how the coordinate boxes' texts are shown once validated and read into a
 * position. validate_coordinate keeps a text it can read as a number on the map and replaces the
 * rest with 0 or 255. read_coordinates turns the two boxes' texts into a GamePosition, or nothing.
 * coordinates_present only asks whether both boxes hold any text.
 */
#include "locator/coordinate_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace orvel {
namespace {

TEST(ValidateCoordinate, KeepsReadableTextsAndClampsTheRest) {
    struct Case {
        std::string typed;
        std::string shown;
    };
    // Texts from -0.5 to 255.4 stay as typed, spaces and a plus sign included. "300" and "32767"
    // clamp to 255, but "32768" and "123456" show 0, as do "-0.6", "1e2" and "0x10".
    const Case kCases[] = {
        {"-3", "0"},      {"300", "255"}, {"abc", "0"},     {"", "0"},        {"123456", "0"},
        {"-123456", "0"}, {"7.5", "7.5"}, {"6.5", "6.5"},   {"255.5", "255"}, {"255.4", "255.4"},
        {"-0.5", "-0.5"}, {"-0.6", "0"},  {" 12 ", " 12 "}, {"0", "0"},       {"255", "255"},
        {"1e2", "0"},     {"0x10", "0"},  {"+7", "+7"},     {"32767", "255"}, {"32768", "0"},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(validate_coordinate(c.typed), c.shown) << '"' << c.typed << '"';
    }
}

TEST(ValidateCoordinate, ValidatedTextReadsBackWithinTheMap) {
    for (const char* typed : {"7.5", "-0.5", "255.49", " 12 ", "300", "x"}) {
        const std::string shown = validate_coordinate(typed);
        // Each shown text is read as both boxes, so even "300" or "x" must read back as a position
        // on the map.
        const std::optional<GamePosition> read = read_coordinates(shown, shown);
        ASSERT_TRUE(read.has_value()) << typed;
        EXPECT_GE(read->x, 0);
        EXPECT_LE(read->x, 255);
    }
}

TEST(ReadCoordinates, RefusesEmptyOrUnreadableBoxes) {
    struct Case {
        std::string first;
        std::string second;
        std::optional<GamePosition> position;
    };
    // "7.5" and "6.5" read as 8 and 6, so halves round to the even neighbour. "99999" in either
    // box refuses the pair rather than being clamped.
    const Case kCases[] = {
        {"", "", std::nullopt},
        {"12", "", std::nullopt},
        {"", "12", std::nullopt},
        {"abc", "12", std::nullopt},
        {"12", "99999", std::nullopt},
        {"7.5", "6.5", GamePosition{8, 6}},
        {" 12 ", "-0.5", GamePosition{12, 0}},
        {"0", "255", GamePosition{0, 255}},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(read_coordinates(c.first, c.second), c.position) << c.first << "," << c.second;
    }
    // False when a box is empty; a blank and an unreadable text still count as present.
    EXPECT_FALSE(coordinates_present("12", ""));
    EXPECT_TRUE(coordinates_present(" ", "x"));
}

}  // namespace
}  // namespace orvel
