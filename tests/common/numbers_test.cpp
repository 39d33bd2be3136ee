/*
 * Checks the number helpers of common/numbers.h: round_half_even's rounding of halves to the even
 * neighbour, read_number's acceptance of plain decimal notation only, under a comma-decimal locale
 * and on very long texts, read_whole_number's rounding into 16 bits, and decimal_text's form. Most
 * tests are tables of cases whose failures print the input, so the failing row shows at once.
 */
#include "common/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace orvel {
namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double in;
        double out;
    };
    // Values that are not halves round to the nearest whole number, as with -7.2 to -7, and 1e300,
    // already whole, comes back unchanged.
    const Case kCases[] = {{2.5, 2},   {3.5, 4},  {-0.5, 0},  {-1.5, -2},
                           {-2.5, -2}, {0.49, 0}, {0.51, 1},  {255.5, 256},
                           {6.5, 6},   {7.5, 8},  {-7.2, -7}, {1e300, 1e300}};
    for (const Case& c : kCases) {
        EXPECT_EQ(round_half_even(c.in), c.out) << c.in;
    }
}

TEST(ReadNumber, AcceptsPlainDecimalNotationOnly) {
    struct Case {
        std::string text;
        std::optional<double> value;
    };
    // Blanks around the number, a sign and a point with digits on only one side are accepted;
    // exponents, hex, digit grouping, inf, nan and any trailing junk give no value.
    const Case kCases[] = {
        {"12", 12},
        {" 12 ", 12},
        {"\t-3.25 ", -3.25},
        {"12.", 12},
        {".5", 0.5},
        {"+3", 3},
        {"-0.5", -0.5},
        {"007", 7},
        {"0", 0},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {".", std::nullopt},
        {"+.", std::nullopt},
        {"abc", std::nullopt},
        {"1e3", std::nullopt},
        {"0x10", std::nullopt},
        {"1,000", std::nullopt},
        {"1 000", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"--1", std::nullopt},
        {"1.2.3", std::nullopt},
        {"12a", std::nullopt},
        {"1,5", std::nullopt},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(read_number(c.text), c.value) << '"' << c.text << '"';
    }
}

// Switches the whole process to a German locale, whose decimal mark is a comma. Windows has it
// built in; elsewhere it is built with localedef into a private folder named by LOCPATH. Skips
// the test where no such locale can be had.
class UnderADecimalCommaLocale : public testing::Test {
  protected:
    // LOCPATH is set before setlocale so that the C library finds the locale just built in the
    // private folder. The closing assertion makes sure the comma really is the decimal mark, so
    // that the test below cannot pass under a locale that leaves the point in place.
    void SetUp() override {
#ifdef _WIN32
        if (std::setlocale(LC_ALL, "German_Germany.1252") == nullptr) {
            GTEST_SKIP() << "this Windows has no German locale";
        }
#else
        std::string folder = testing::TempDir() + "orvel-locale-XXXXXX";
        ASSERT_NE(mkdtemp(folder.data()), nullptr);
        folder_ = folder;
        // localedef's exit status also counts warnings, so the switch below is the real test.
        const std::string command =
            "localedef -i de_DE -f UTF-8 '" + folder_ + "/de_DE.UTF-8' >/dev/null 2>&1";
        static_cast<void>(std::system(command.c_str()));
        setenv("LOCPATH", folder_.c_str(), 1);
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            GTEST_SKIP() << "localedef could not build de_DE.UTF-8 (it needs the locales package)";
        }
#endif
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }

    // setlocale changes the whole process, so the "C" locale is put back here before any later
    // test reads numbers.
    void TearDown() override {
        std::setlocale(LC_ALL, "C");
#ifndef _WIN32
        unsetenv("LOCPATH");
        std::filesystem::remove_all(folder_);
#endif
    }

#ifndef _WIN32
  private:
    std::string folder_;
#endif
};

TEST_F(UnderADecimalCommaLocale, ReadNumberStillTakesThePointAndRefusesTheComma) {
    // Only once strtod has been shown to read the comma does a refused "2,5" prove that
    // read_number does not follow the locale.
    ASSERT_EQ(std::strtod("2,5", nullptr), 2.5);  // the C library now reads the comma
    EXPECT_EQ(read_number("2.5"), 2.5);
    EXPECT_EQ(read_number(" -3.25 "), -3.25);
    EXPECT_EQ(read_number("12."), 12);
    EXPECT_EQ(read_number("2,5"), std::nullopt);
    EXPECT_EQ(read_number("1.000,5"), std::nullopt);
    EXPECT_EQ(read_whole_number("7.5"), 8);
}

// Three hundred and nine nines exceed the largest double, which has 309 digits before the point,
// and the texts of 2^20 characters test inputs far longer than any box would hold.
TEST(ReadNumber, HandlesHugeTextsWithoutOverflow) {
    EXPECT_EQ(read_number(std::string(400, '9')), std::nullopt);
    EXPECT_EQ(read_number(std::string(309, '9')), std::nullopt);  // just above the largest double
    EXPECT_EQ(read_number(std::string(400, '0') + "12"), 12);
    EXPECT_EQ(read_number("0." + std::string(400, '0') + "1"), 0);
    EXPECT_EQ(read_number(std::string(1 << 20, '7')), std::nullopt);
    EXPECT_EQ(read_number(std::string(1 << 20, 'x')), std::nullopt);
    const std::optional<double> long_fraction = read_number("1." + std::string(1 << 20, '5'));
    ASSERT_TRUE(long_fraction.has_value());
    // EXPECT_DOUBLE_EQ allows a few units in the last place, so a million fives need only round to
    // about the nearest double.
    EXPECT_DOUBLE_EQ(*long_fraction, 1.5555555555555556);
}

TEST(ReadWholeNumber, RoundsHalfEvenWithinSixteenBits) {
    struct Case {
        std::string text;
        std::optional<int16_t> whole;
    };
    // 32767.5 rounds to 32768, which is beyond int16_t, so it gives no value. -32768.5 rounds
    // half-even to -32768, which is still in range.
    const Case kCases[] = {{"7.5", 8},
                           {"6.5", 6},
                           {" 12 ", 12},
                           {"-0.5", 0},
                           {"255.5", 256},
                           {"32767", 32767},
                           {"-32768", -32768},
                           {"32767.4", 32767},
                           {"32767.5", std::nullopt},
                           {"-32768.5", -32768},
                           {"-32769", std::nullopt},
                           {"123456", std::nullopt},
                           {"abc", std::nullopt},
                           {"", std::nullopt}};
    for (const Case& c : kCases) {
        EXPECT_EQ(read_whole_number(c.text), c.whole) << '"' << c.text << '"';
    }
}

TEST(DecimalText, HasNoBlankInFront) {
    EXPECT_EQ(decimal_text(9), "9");
    EXPECT_EQ(decimal_text(-12), "-12");
    EXPECT_EQ(decimal_text(0), "0");
}

}  // namespace
}  // namespace orvel
