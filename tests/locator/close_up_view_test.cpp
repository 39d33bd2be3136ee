#include "locator/close_up_view.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>

namespace orvel {
namespace {

// Worked out by hand: a position's across is x - y, its down x + y - 255; neighbouring values
// lie half a tile apart on the screen, and a view is 3 tiles of margin on each side of the
// positions, plus the tile of each end, wide.
constexpr ViewSize kSize{400, 300};

PositionSet positions(std::initializer_list<GamePosition> list) {
    PositionSet set;
    for (const GamePosition p : list) {
        set.set(position_index(p));
    }
    return set;
}

void expect_view(const std::optional<CloseUpView>& view, CloseUpView expected) {
    ASSERT_TRUE(view);
    EXPECT_NEAR(view->across, expected.across, 1e-9);
    EXPECT_NEAR(view->down, expected.down, 1e-9);
    EXPECT_NEAR(view->tile, expected.tile, 1e-9);
}

TEST(FramePositions, FramesThePositionsLeftAsLargeAsTheyFitElseTheCross) {
    struct Case {
        const char* what;
        PositionSet left;
        std::optional<GamePosition> cross;
        std::optional<CloseUpView> expected;
    };
    const Case kCases[] = {
        // 7 tiles: 57 by 43 pixels a tile would fit; the largest is 32.
        {"one position", positions({{100, 150}}), std::nullopt, CloseUpView{-50, -5, 32}},
        // Across -50..-40 and down -5..5: 12 tiles, 400 / 12 and 300 / 12.
        {"two positions", positions({{100, 150}, {110, 150}}), GamePosition{0, 0},
         CloseUpView{-45, 0, 25}},
        // Across 0..40: 27 tiles, 300 / 27 = 11.1 pixels, too small: the cross at 16.
        {"too wide", positions({{100, 100}, {140, 100}}), GamePosition{120, 110},
         CloseUpView{10, -25, 16}},
        {"too wide, no cross", positions({{100, 100}, {140, 100}}), std::nullopt,
         CloseUpView{20, -35, 16}},
        {"only the cross", PositionSet(), GamePosition{0, 0}, CloseUpView{0, -255, 16}},
        {"nothing", PositionSet(), std::nullopt, std::nullopt},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const std::optional<CloseUpView> view = frame_positions(c.left, c.cross, kSize);
        if (c.expected) {
            expect_view(view, *c.expected);
        } else {
            EXPECT_FALSE(view);
        }
    }
}

// With (100, 150) at the middle and 32-pixel tiles, (101, 150) lies 16 pixels right and 16 down;
// a diamond reaches 16 pixels from its middle, so 17 pixels straight down lies in (101, 151),
// and 16 left and 16 up is the middle of (99, 150).
TEST(CloseUpView, TilesAndTheirPointsMatch) {
    const CloseUpView view{-50, -5, 32};
    const ViewPoint middle = point_of(view, kSize, {100, 150});
    EXPECT_DOUBLE_EQ(middle.x, 200);
    EXPECT_DOUBLE_EQ(middle.y, 150);
    const ViewPoint next = point_of(view, kSize, {101, 150});
    EXPECT_DOUBLE_EQ(next.x, 216);
    EXPECT_DOUBLE_EQ(next.y, 166);

    struct Case {
        ViewPoint point;
        std::optional<GamePosition> tile;
    };
    const Case kCases[] = {
        {{200, 150}, GamePosition{100, 150}}, {{215, 150}, GamePosition{100, 150}},
        {{216, 166}, GamePosition{101, 150}}, {{200, 167}, GamePosition{101, 151}},
        {{200, 133}, GamePosition{99, 149}},  {{184, 134}, GamePosition{99, 150}},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(tile_at(view, kSize, c.point), c.tile) << c.point.x << ", " << c.point.y;
    }
    // 20 pixels above (0, 0), the top corner of the map, lies off it.
    EXPECT_EQ(tile_at({0, -255, 16}, kSize, {200, 130}), std::nullopt);
}

TEST(CloseUpView, ZoomKeepsThePointUnderThePointerAndTheTileWithinItsSizes) {
    const CloseUpView view{0, 0, 16};
    expect_view(zoomed(view, kSize, 2, {200, 150}), {0, 0, 32});
    // 100 pixels right of the middle: 12.5 across before, 6.25 + 100 / 16 after.
    expect_view(zoomed(view, kSize, 2, {300, 150}), {6.25, 0, 32});
    // Past the largest tile the framing makes, up to 96 pixels.
    expect_view(zoomed({0, 0, 32}, kSize, 1.25, {200, 150}), {0, 0, 40});
    expect_view(zoomed(view, kSize, 10, {200, 150}), {0, 0, 96});
    expect_view(zoomed(view, kSize, 0.01, {200, 150}), {0, 0, 4});
    // Moved 80 pixels right and 40 up: the grid's point 10 across to the left is at the middle.
    expect_view(moved(view, 80, -40), {-10, 5, 16});
}

// The corners of the view {-50, -5, 32} lie at x 89.06 .. 110.94 and y 139.06 .. 160.94.
TEST(CloseUpView, TilesInViewReachTheCornersAndStayOnTheMap) {
    const std::optional<TileRange> range = tiles_in_view({-50, -5, 32}, kSize);
    ASSERT_TRUE(range);
    EXPECT_EQ(range->x_min, 89);
    EXPECT_EQ(range->x_max, 111);
    EXPECT_EQ(range->y_min, 139);
    EXPECT_EQ(range->y_max, 161);

    const std::optional<TileRange> top = tiles_in_view({0, -255, 16}, kSize);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->x_min, 0);
    EXPECT_EQ(top->y_min, 0);
    EXPECT_FALSE(tiles_in_view({0, -400, 16}, kSize));
}

}  // namespace
}  // namespace orvel
