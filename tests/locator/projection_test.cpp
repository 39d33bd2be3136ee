#include "locator/projection.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace orvel
