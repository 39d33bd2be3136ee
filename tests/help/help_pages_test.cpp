#include "help/help_pages.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace orvel {
namespace {

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\r') {
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

std::vector<std::string> lines_of_page(int16_t page) {
    const std::optional<std::string> text = Ch_Text(page);
    return text ? lines_of(*text) : std::vector<std::string>{};
}

TEST(ChText, HasNothingOutsideTheSixPages) {
    for (int16_t page : {int16_t{0}, int16_t{7}, int16_t{-1}, int16_t{-32768}, int16_t{32767}}) {
        EXPECT_EQ(Ch_Text(page), std::nullopt) << page;
    }
}

TEST(ChText, BreaksLinesWithASingleCarriageReturnAndNeverEndsWithOne) {
    for (int16_t page = 1; page <= kPageCount; ++page) {
        const std::optional<std::string> text = Ch_Text(page);
        ASSERT_TRUE(text.has_value()) << page;
        EXPECT_EQ(text->find('\n'), std::string::npos) << page;
        EXPECT_FALSE(text->ends_with('\r')) << page;
    }
}

// Line numbers count from 1. Each page is its heading, an empty line and its paragraphs; page 6's
// two item lists follow their headings directly.
TEST(ChText, PagesHaveTheirLinesAndEmptyLinesWhereExpected) {
    struct Shape {
        int16_t page;
        size_t line_count;
        std::set<size_t> empty_lines;
    };
    const Shape kShapes[] = {
        {1, 5, {2, 4}}, {2, 7, {2, 4, 6}}, {3, 5, {2, 4}},
        {4, 5, {2, 4}}, {5, 3, {2}},       {6, 25, {2, 4, 9, 14, 16, 20, 23}},
    };
    for (const Shape& shape : kShapes) {
        const std::vector<std::string> lines = lines_of_page(shape.page);
        ASSERT_EQ(lines.size(), shape.line_count) << "page " << shape.page;
        for (size_t number = 1; number <= lines.size(); ++number) {
            EXPECT_EQ(lines[number - 1].empty(), shape.empty_lines.contains(number))
                << "page " << shape.page << ", line " << number;
        }
    }
}

TEST(ChText, CarriesTheFixedLinesWordForWord) {
    struct Line {
        int16_t page;
        size_t number;
        std::string_view text;
    };
    const Line kLines[] = {
        {1, 1, "1- Introduction"},
        {1, 3,
         "When looking for items in the grates of the Orvel Sewers, it can get a bit frustrating "
         "and confusing. Hopefully this program will help you along the way!"},
        {1, 5,
         "Use the bottons below to navigate through the 6 pages of the help section, and use "
         "'Return' to go back to the main program."},
        {2, 1, "2- Finding Sewer items"},
        {3, 1, "3- Where to start looking for your item"},
        {4, 1, "4- Sewer level"},
        {5, 1, "5- Exiting the program"},
        {6, 1, "6- Final notes"},
        {6, 5, "As a Warrior or Seyan you can find:"},
        {6, 6, "Ring of Parry"},
        {6, 7, "Ring of Attack"},
        {6, 8, "Necklace of Immunity"},
        {6, 10, "As a Mage you can find:"},
        {6, 11, "Ring of Magic Shield"},
        {6, 12, "Ring of Lightning *or* Fire -depending on which skill you have higher"},
        {6, 13, "Necklace of Immunity"},
        {6, 15,
         "It may take several tries to get one of each item (as many as 13 tries, personally)."},
        {6, 21, "Have fun!"},
        {6, 25, kContactAddress},
    };
    for (const Line& line : kLines) {
        const std::vector<std::string> lines = lines_of_page(line.page);
        ASSERT_GE(lines.size(), line.number) << "page " << line.page;
        EXPECT_EQ(lines[line.number - 1], line.text)
            << "page " << line.page << ", line " << line.number;
    }
}

}  // namespace
}  // namespace orvel
