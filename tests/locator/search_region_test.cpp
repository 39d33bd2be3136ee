#include "locator/search_region.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "locator/observation_log.h"

namespace orvel {
namespace {

TEST(Contains, OnlyPointsStrictlyInsideOnBothAxes) {
    const SearchRegion region{100, 200, 300, 400};  // left, up, down, right
    struct Case {
        MapPoint point;
        bool inside;
    };
    const Case kCases[] = {
        {{250, 250}, true},  {{100.001, 299.999}, true}, {{100, 250}, false}, {{400, 250}, false},
        {{250, 200}, false}, {{250, 300}, false},        {{50, 250}, false},  {{250, 350}, false},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(contains(region, c.point), c.inside) << c.point.X << "," << c.point.Y;
    }
}

// Every position tried one by one, with the inside test written out again.
int32_t count_by_hand(const SearchRegion& r) {
    int32_t inside = 0;
    for (int x = 0; x <= 255; ++x) {
        for (int y = 0; y <= 255; ++y) {
            const MapPoint point = project(static_cast<int16_t>(x), static_cast<int16_t>(y));
            inside +=
                r.p_left < point.X && point.X < r.p_right && r.p_up < point.Y && point.Y < r.p_down
                    ? 1
                    : 0;
        }
    }
    return inside;
}

// Counted with exact fractions, apart from this program.
TEST(SurveyRegion, KnownRegions) {
    struct Case {
        SearchRegion region;  // left, up, down, right
        int32_t positions;
    };
    const Case kCases[] = {
        {{-100, -100, 10000, 10000}, 65536},  // the start region: no cut yet
        {{3980, -100, 3263, 10000}, 11015},   // after NE at (100, 100)
        {{3980, -100, 3263, 4601}, 3705},     // then SW at (150, 120)
        {{4294, -100, 3263, 4601}, 1715},     // then NE at (130, 110)
        {{-100, 4210, 10000, 4601}, 19005},
        {{2913, 4571, 4705, 3063}, 36},  // five contradictory hints
        {{2913, 4680, 4768, 3063}, 23},  // and Draw once more
        {{4050, 3180, 3210, 4075}, 2},   // (100, 100) and (101, 100)
        {{4035, 3180, 3210, 4060}, 2},   // (100, 100) and (100, 101)
        {{4056, 3180, 3200, 4070}, 0},   // between the tiles
        {{0, 0, 0, 0}, 0},               // before the first Draw
        {{5000, 100, 200, 4000}, 0},     // left of right
    };
    for (const Case& c : kCases) {
        const RegionSurvey survey = survey_region(c.region);
        EXPECT_EQ(survey.region, c.region);
        EXPECT_EQ(survey.positions, c.positions) << c.region.p_left << " " << c.region.p_up;
    }
}

TEST(SurveyRegion, AgreesWithTryingEveryPosition) {
    std::vector<SearchRegion> regions;
    // Edges on and just beside projected points, and regions thinner than a tile.
    for (const GamePosition p : {GamePosition{0, 0}, GamePosition{255, 0}, GamePosition{128, 127},
                                 GamePosition{0, 255}, GamePosition{255, 255}}) {
        const MapPoint point = project(p.x, p.y);
        const auto X = static_cast<int32_t>(point.X);
        const auto Y = static_cast<int32_t>(point.Y);
        regions.push_back({X, Y, Y + 1, X + 1});
        regions.push_back({X - 1, Y - 1, Y + 1, X + 1});
        regions.push_back({X - 40, Y - 1, Y + 1, X + 40});
        regions.push_back({X - 1, -100, 10000, X + 1});
        regions.push_back({-100, Y - 1, Y + 1, 10000});
    }
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int32_t> edge(-200, 8300);
    std::uniform_int_distribution<int32_t> size_class(0, 3);
    for (int i = 0; i < 300; ++i) {
        const int32_t widest[] = {30, 300, 3000, 9000};
        std::uniform_int_distribution<int32_t> width(-10, widest[size_class(random)]);
        const int32_t left = edge(random);
        const int32_t up = edge(random);
        regions.push_back({left, up, up + width(random), left + width(random)});
    }
    for (const SearchRegion& region : regions) {
        EXPECT_EQ(survey_region(region).positions, count_by_hand(region))
            << region.p_left << " " << region.p_up << " " << region.p_down << " " << region.p_right;
    }
}

}  // namespace
}  // namespace orvel
