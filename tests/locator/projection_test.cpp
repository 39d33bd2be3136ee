#include "locator/projection.h"

#include <gtest/gtest.h>

namespace orvel {
namespace {

TEST(Project, CornersOfTheCoordinateRangeLandOnTheTurnedSquare) {
    struct Case {
        int16_t x;
        int16_t y;
        double X;
        double Y;
    };
    const Case kCases[] = {
        {0, 0, 4055, 4050 - 15.67627 * 255},      // top
        {255, 0, 4055 + 15.68627 * 255, 4050},    // right
        {255, 255, 4055, 4050 + 15.67627 * 255},  // bottom
        {0, 255, 4055 - 15.68627 * 255, 4050},    // left
        {100, 100, 4055, 4050 - 15.67627 * 55},
        {150, 120, 4055 + 15.68627 * 30, 4050 + 15.67627 * 15},
    };
    for (const Case& c : kCases) {
        const MapPoint p = project(c.x, c.y);
        EXPECT_DOUBLE_EQ(p.X, c.X) << c.x << "," << c.y;
        EXPECT_DOUBLE_EQ(p.Y, c.Y) << c.x << "," << c.y;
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
