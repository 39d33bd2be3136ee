#include "locator/search_region.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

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

// Every position tried one by one: the inside test written out again, the mean kept as whole
// sums of x - y and x + y - 255 so that equal distances compare equal, and the positions visited
// in the order of the tie rule.
class BruteForce {
  public:
    BruteForce() {
        for (int x = 0; x <= 255; ++x) {
            for (int y = 0; y <= 255; ++y) {
                const GamePosition position{static_cast<int16_t>(x), static_cast<int16_t>(y)};
                tiles_.push_back({position, project(position.x, position.y)});
            }
        }
    }

    RegionSurvey survey(const SearchRegion& r) const {
        std::vector<GamePosition> inside;
        int64_t across_sum = 0;
        int64_t down_sum = 0;
        for (const Tile& tile : tiles_) {
            if (r.p_left < tile.point.X && tile.point.X < r.p_right && r.p_up < tile.point.Y &&
                tile.point.Y < r.p_down) {
                inside.push_back(tile.position);
                across_sum += tile.position.x - tile.position.y;
                down_sum += tile.position.x + tile.position.y - 255;
            }
        }
        const auto count = static_cast<int64_t>(inside.size());
        RegionSurvey survey{r, static_cast<int32_t>(count), std::nullopt};
        if (inside.empty() || r == SearchRegion{-100, -100, 10000, 10000}) {
            return survey;
        }
        double best = 0;
        for (const GamePosition& p : inside) {
            const double across = static_cast<double>(count * (p.x - p.y) - across_sum);
            const double down = static_cast<double>(count * (p.x + p.y - 255) - down_sum);
            const double distance =
                15.68627 * 15.68627 * across * across + 15.67627 * 15.67627 * down * down;
            if (!survey.best_spot || distance < best) {
                best = distance;
                survey.best_spot = p;
            }
        }
        return survey;
    }

  private:
    struct Tile {
        GamePosition position;
        MapPoint point;
    };
    std::vector<Tile> tiles_;
};

void expect_same_survey(const RegionSurvey& actual, const RegionSurvey& expected) {
    const auto& [left, up, down, right] = expected.region;
    EXPECT_EQ(actual.region, expected.region);
    EXPECT_EQ(actual.positions, expected.positions)
        << left << " " << up << " " << down << " " << right;
    EXPECT_EQ(actual.best_spot, expected.best_spot)
        << left << " " << up << " " << down << " " << right;
}

// Counted and searched with exact fractions, apart from this program.
TEST(SurveyRegion, KnownRegions) {
    struct Case {
        SearchRegion region;  // left, up, down, right
        int32_t positions;
        std::optional<GamePosition> best_spot;
    };
    const Case kCases[] = {
        {{-100, -100, 10000, 10000}, 65536, std::nullopt},          // the start region: no cut yet
        {{3980, -100, 3263, 10000}, 11015, GamePosition{100, 35}},  // after NE at (100, 100)
        {{3980, -100, 3263, 4601}, 3705, GamePosition{62, 47}},     // then SW at (150, 120)
        {{4294, -100, 3263, 4601}, 1715, GamePosition{70, 45}},     // then NE at (130, 110)
        {{-100, 4210, 10000, 4601}, 19005, GamePosition{146, 208}},
        {{2913, 4571, 4705, 3063}, 36, GamePosition{112, 180}},  // five contradictory hints
        {{2913, 4680, 4768, 3063}, 23, GamePosition{115, 183}},  // and Draw once more
        {{4050, 3180, 3210, 4075}, 2, GamePosition{100, 100}},   // (100, 100) and (101, 100)
        {{4035, 3180, 3210, 4060}, 2, GamePosition{100, 100}},   // (100, 100) and (100, 101)
        {{4056, 3180, 3200, 4070}, 0, std::nullopt},             // between the tiles
        {{0, 0, 0, 0}, 0, std::nullopt},                         // before the first Draw
        {{5000, 100, 200, 4000}, 0, std::nullopt},               // left of right
    };
    for (const Case& c : kCases) {
        expect_same_survey(survey_region(c.region), {c.region, c.positions, c.best_spot});
    }
}

TEST(SurveyRegion, AgreesWithTryingEveryPosition) {
    const BruteForce brute_force;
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
        expect_same_survey(survey_region(region), brute_force.survey(region));
    }
}

}  // namespace
}  // namespace orvel
