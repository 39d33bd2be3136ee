#include "locator/projection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

namespace orvel {
namespace {

// Worked out by hand: X = 15.68627 * (x - y) + 4055, Y = 15.67627 * (x + y - 255) + 4050.
TEST(Project, CornersOfTheCoordinateRangeLandOnTheTurnedSquare) {
    struct Case {
        int16_t x;
        int16_t y;
        double X;
        double Y;
    };
    const Case kCases[] = {
        {0, 0, 4055, 52.55115},             // top
        {255, 0, 8054.99885, 4050},         // right
        {255, 255, 4055, 8047.44885},       // bottom
        {0, 255, 55.00115, 4050},           // left
        {100, 100, 4055, 3187.80515},       // on the centre line
        {150, 120, 4525.5881, 4285.14405},  // right of it and below the middle row
        {1, 0, 4070.68627, 68.22742},       // one step from the top corner
    };
    for (const Case& c : kCases) {
        const MapPoint p = project(c.x, c.y);
        EXPECT_NEAR(p.X, c.X, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(p.Y, c.Y, 1e-9) << c.x << "," << c.y;
    }
}

TEST(Project, EqualCoordinatesLieOnTheCentreLineAndSum255OnTheMiddleRow) {
    for (int16_t v = 0; v <= 255; ++v) {
        EXPECT_EQ(project(v, v).X, 4055.0);
        EXPECT_EQ(project(v, static_cast<int16_t>(255 - v)).Y, 4050.0);
    }
}

TEST(Project, TopCornerIsNotRounded) {
    const MapPoint top = project(0, 0);
    EXPECT_GT(top.Y, 52.0);
    EXPECT_LT(top.Y, 53.0);
    EXPECT_NE(top.Y, 52.0);
}

TEST(PositionAt, FindsEveryPositionAtItsOwnProjectedPoint) {
    for (int x = 0; x <= 255; ++x) {
        for (int y = 0; y <= 255; ++y) {
            const GamePosition position{static_cast<int16_t>(x), static_cast<int16_t>(y)};
            ASSERT_EQ(position_at(project(position.x, position.y)), position) << x << "," << y;
        }
    }
}

// Neighbouring positions lie about 22.2 twips apart; distances worked out by hand.
TEST(PositionAt, TakesTheNearestTileAndNothingFarOutside) {
    struct Case {
        MapPoint point;
        std::optional<GamePosition> position;
    };
    const double kNan = std::numeric_limits<double>::quiet_NaN();
    const double kInfinity = std::numeric_limits<double>::infinity();
    const Case kCases[] = {
        {{4060, 3187.8}, GamePosition{100, 100}},    // 5.0 right of it
        {{4062.8, 3195.6}, GamePosition{100, 100}},  // 11.0 away, towards (101, 101)
        {{4055, 3200}, GamePosition{100, 100}},      // 12.2 below it; (101, 101) is 19.2 away
        {{4055, 3205}, GamePosition{101, 101}},      // 14.2; (100, 100) 17.2, (101, 100) 15.8
        {{4055, 40}, GamePosition{0, 0}},            // 12.6 above the top corner
        {{4055, 28}, std::nullopt},                  // 24.6 above it
        {{40, 4050}, GamePosition{0, 255}},          // 15.0 left of the left corner
        {{30, 4050}, std::nullopt},                  // 25.0 left of it
        {{8070, 4050}, GamePosition{255, 0}},        // 15.0 right of the right corner
        {{8080, 4050}, std::nullopt},
        {{4055, 8060}, GamePosition{255, 255}},  // 12.6 below the bottom corner
        {{4055, 8072}, std::nullopt},
        {{5637.8, 1606.0}, GamePosition{100, 0}},  // 20.0 out from the upper right side
        {{5644.8, 1599.0}, std::nullopt},          // 29.9 out
        {{0, 0}, std::nullopt},
        {{-1e300, 1e300}, std::nullopt},
        {{kNan, 4050}, std::nullopt},
        {{4055, kInfinity}, std::nullopt},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(position_at(c.point), c.position) << c.point.X << "," << c.point.Y;
    }
}

TEST(PositionAt, HalfWayBetweenTwoTilesTakesTheSmallerCoordinates) {
    // On the centre line, level with (100, 101): as far from (100, 100) as from (101, 101).
    EXPECT_EQ(position_at({4055, project(100, 101).Y}), (GamePosition{100, 100}));
}

}  // namespace
}  // namespace orvel
