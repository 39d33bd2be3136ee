#include "help/help_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "tests/common/translator_fixture.h"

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

TEST(ChText, HasSixPagesAndNothingOutsideThem) {
    EXPECT_EQ(kPageCount, 6);
    for (int16_t page = 1; page <= 6; ++page) {
        EXPECT_TRUE(Ch_Text(page).has_value()) << page;
    }
    for (int16_t page : {int16_t{0}, int16_t{7}, int16_t{-1}, int16_t{-32768}, int16_t{32767}}) {
        EXPECT_EQ(Ch_Text(page), std::nullopt) << page;
    }
}

// The body label turns each carriage return into a line break and shows any other control
// character as it is; a break at the end would leave an empty last line.
TEST(ChText, BreaksLinesWithCarriageReturnsOnly) {
    for (int16_t page = 1; page <= kPageCount; ++page) {
        const std::string text = Ch_Text(page).value_or("");
        for (char c : text) {
            EXPECT_TRUE(c == '\r' || static_cast<unsigned char>(c) >= ' ') << "page " << page;
        }
        EXPECT_FALSE(text.ends_with('\r')) << "page " << page;
    }
}

// A heading, an empty line, then paragraphs apart by one empty line; lists need no empty line.
TEST(ChText, SetsAHeadingAboveParagraphsApartByOneEmptyLine) {
    for (int16_t page = 1; page <= kPageCount; ++page) {
        const std::vector<std::string> lines = lines_of_page(page);
        ASSERT_GE(lines.size(), 3u) << "page " << page;
        EXPECT_TRUE(lines[1].empty()) << "page " << page;
        for (size_t i = 2; i < lines.size(); ++i) {
            EXPECT_FALSE(lines[i].empty() && lines[i - 1].empty())
                << "page " << page << ", line " << i + 1;
        }
        EXPECT_FALSE(lines.back().empty()) << "page " << page;
    }
    EXPECT_EQ(lines_of_page(5).size(), 9u);
    EXPECT_EQ(lines_of_page(6).size(), 25u);
}

// Headings, page 1, page 6's lists and its farewell stay as they are, word for word.
TEST(ChText, KeepsTheFixedLinesWordForWord) {
    struct Line {
        int16_t page;
        size_t number;  // from 1
        std::string_view text;
    };
    const Line kLines[] = {
        {1, 1, "1- Introduction"},
        {1, 3,
         "When looking for items in the grates of the Orvel Sewers, it can get a bit frustrating "
         "and confusing. Hopefully this program will help you along the way!"},
        {1, 5,
         "Use the buttons below to navigate through the 6 pages of the help section, and use "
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
        {6, 9, ""},
        {6, 10, "As a Mage you can find:"},
        {6, 11, "Ring of Magic Shield"},
        {6, 12, "Ring of Lightning *or* Fire -depending on which skill you have higher"},
        {6, 13, "Necklace of Immunity"},
        {6, 14, ""},
        {6, 21, "Have fun!"},
    };
    for (const Line& line : kLines) {
        const std::vector<std::string> lines = lines_of_page(line.page);
        ASSERT_GE(lines.size(), line.number) << "page " << line.page;
        EXPECT_EQ(lines[line.number - 1], line.text)
            << "page " << line.page << ", line " << line.number;
    }
}

TEST(ChText, EndsWithTheContactAddressFromItsOneConstant) {
    const std::vector<std::string> lines = lines_of_page(6);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), kContactAddress);
    size_t times_written = 0;
    for (int16_t page = 1; page <= kPageCount; ++page) {
        const std::string text = Ch_Text(page).value_or("");
        for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1)) {
            ++times_written;
        }
    }
    EXPECT_EQ(times_written, 1u) << "an address typed into a page instead of the constant";
}

// What the pages promise about the program: the controls by their captions and places, and
// the ranges the boxes take. Reworded sentences keep these phrases.
TEST(ChText, NamesTheControlsAndRangesTheProgramHas) {
    struct Promise {
        int16_t page;
        std::string_view phrase;
    };
    const Promise kPromises[] = {
        {2, "boxes at the top right"},
        {2, "the first number in the first box, the second in the second"},
        {2, "'Draw'"},
        {2, "circle"},
        {2, "Page 6 lists what you might find"},
        {2, "red cross"},
        {3, "the green dot in the middle of the map"},
        {3, "level (1 to 200)"},
        {3, "'Your character's level' box at the bottom right"},
        {3, "'Where?'"},
        {3, "'Not in the box: search wider'"},
        {3, "'Not in the yellow area: search wider'"},
        {3, "'Reset'"},
        {4, "a number from 1 to 16"},
        {4, "the box at the bottom left"},
        {4, "'Show'"},
        {4, "the level of the Ratlings"},
        {4, "mushroom"},
        {5, "'Quit'"},
        {5, "'Reset'"},
        {5, "'Keep above other windows'"},
        {5, "Ctrl+T"},
    };
    for (const Promise& promise : kPromises) {
        EXPECT_NE(Ch_Text(promise.page).value_or("").find(promise.phrase), std::string::npos)
            << "page " << promise.page << " lacks \"" << promise.phrase << '"';
    }
}

class TranslatedHelpPages : public TranslatorTest {};

// Under a translator that marks every word of the texts of "Help", each word of each line is
// marked, but the contact address, which stays as it is.
TEST_F(TranslatedHelpPages, EveryLineButTheContactAddressIsTranslated) {
    mark_words_of("Help");
    for (int16_t page = 1; page <= kPageCount; ++page) {
        std::vector<std::string> lines = lines_of_page(page);
        if (page == kPageCount) {
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ(lines.back(), kContactAddress);
            lines.pop_back();
        }
        for (const std::string& line : lines) {
            EXPECT_EQ(unmarked_words(line, {}), std::vector<std::string>{})
                << "page " << page << ": " << line;
        }
    }
}

}  // namespace
}  // namespace orvel
