#include "locator/map_texts.h"

#include <gtest/gtest.h>

namespace orvel {
namespace {

TEST(MapTexts, DrawMessages) {
    EXPECT_EQ(refusal_message(), "Coordinates must be between 0 and 255");
    EXPECT_EQ(log_full_message(),
              "The log is full: 1000 positions are recorded. Press Reset to start a new search.");
}

}  // namespace
}  // namespace orvel
