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
        RegionSurvey survey = nearest_to_mean(r);
        if (!survey.best_spot) {
            return survey;
        }
        // Settled when none of the four hints from there leaves fewer positions.
        const MapPoint spot = project(survey.best_spot->x, survey.best_spot->y);
        for (const Direction dir : {Direction::NE, Direction::NW, Direction::SE, Direction::SW}) {
            if (count(cut_by_hand(r, spot, dir)) < survey.positions) {
                return survey;
            }
        }
        survey.best_spot.reset();
        survey.settled = true;
        return survey;
    }

  private:
    struct Tile {
        GamePosition position;
        MapPoint point;
    };

    static bool inside(const SearchRegion& r, MapPoint point) {
        return r.p_left < point.X && point.X < r.p_right && r.p_up < point.Y && point.Y < r.p_down;
    }

    int32_t count(const SearchRegion& r) const {
        int32_t inside_count = 0;
        for (const Tile& tile : tiles_) {
            inside_count += inside(r, tile.point) ? 1 : 0;
        }
        return inside_count;
    }

    // The cut written out again: an axis where the point lies strictly between the edges gets
    // an edge 75 twips beyond it, rounded to nearest with halves to even (the default mode).
    static SearchRegion cut_by_hand(SearchRegion r, MapPoint point, Direction dir) {
        const bool east = dir == Direction::NE || dir == Direction::SE;
        const bool north = dir == Direction::NE || dir == Direction::NW;
        if (r.p_left < point.X && point.X < r.p_right) {
            (east ? r.p_left : r.p_right) =
                static_cast<int32_t>(std::nearbyint(east ? point.X - 75 : point.X + 75));
        }
        if (r.p_up < point.Y && point.Y < r.p_down) {
            (north ? r.p_down : r.p_up) =
                static_cast<int32_t>(std::nearbyint(north ? point.Y + 75 : point.Y - 75));
        }
        return r;
    }

    RegionSurvey nearest_to_mean(const SearchRegion& r) const {
        std::vector<GamePosition> inside;
        int64_t across_sum = 0;
        int64_t down_sum = 0;
        for (const Tile& tile : tiles_) {
            if (BruteForce::inside(r, tile.point)) {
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

    std::vector<Tile> tiles_;
};

void expect_same_survey(const RegionSurvey& actual, const RegionSurvey& expected) {
    const auto& [left, up, down, right] = expected.region;
    EXPECT_EQ(actual.region, expected.region);
    EXPECT_EQ(actual.positions, expected.positions)
        << left << " " << up << " " << down << " " << right;
    EXPECT_EQ(actual.best_spot, expected.best_spot)
        << left << " " << up << " " << down << " " << right;
    EXPECT_EQ(actual.settled, expected.settled) << left << " " << up << " " << down << " " << right;
}

// Counted and searched with exact fractions, apart from this program. A region is settled when
// every hint from the position nearest the mean moves its edges out or leaves them: the two
// last rows of five contradictory hints have it on the left and right edges already (X of
// x - y = -68 is 2988.3, and 2988.3 -/+ 75 rounds to 2913 and 3063) and only farther out above
// and below; a two-tile region is cut to at least 150 twips either way.
TEST(SurveyRegion, KnownRegions) {
    struct Case {
        SearchRegion region;  // left, up, down, right
        int32_t positions;
        std::optional<GamePosition> best_spot;
        bool settled = false;
    };
    const Case kCases[] = {
        {{-100, -100, 10000, 10000}, 65536, std::nullopt},          // the start region: no cut yet
        {{3980, -100, 3263, 10000}, 11015, GamePosition{100, 35}},  // after NE at (100, 100)
        {{3980, -100, 3263, 4601}, 3705, GamePosition{62, 47}},     // then SW at (150, 120)
        {{4294, -100, 3263, 4601}, 1715, GamePosition{70, 45}},     // then NE at (130, 110)
        {{-100, 4210, 10000, 4601}, 19005, GamePosition{146, 208}},
        {{2913, 4571, 4705, 3063}, 36, std::nullopt, true},  // five contradictory hints
        {{2913, 4680, 4768, 3063}, 23, std::nullopt, true},  // and Draw once more
        {{4050, 3180, 3210, 4075}, 2, std::nullopt, true},   // (100, 100) and (101, 100)
        {{4035, 3180, 3210, 4060}, 2, std::nullopt, true},   // (100, 100) and (100, 101)
        {{4056, 3180, 3200, 4070}, 0, std::nullopt},         // between the tiles
        {{0, 0, 0, 0}, 0, std::nullopt},                     // before the first Draw
        {{5000, 100, 200, 4000}, 0, std::nullopt},           // left of right
    };
    for (const Case& c : kCases) {
        expect_same_survey(survey_region(c.region, {}),
                           {c.region, c.positions, c.best_spot, c.settled});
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
        expect_same_survey(survey_region(region, {}), brute_force.survey(region));
    }
}

// The hunt for the grate at (100, 150), every hint true and each taken at the spot the survey
// named. The last spot named was (100, 149), where hint 11 had just been taken: a new hint there
// says SW again and records nothing, so the survey settles rather than name it again.
TEST(SurveyRegion, SettlesWhereAHintWithADirectionIsRecorded) {
    using enum Direction;
    const Observation kHunt[] = {
        {{30, 200}, SE}, {{170, 156}, NW}, {{100, 178}, NE}, {{111, 143}, NW},
        {{93, 148}, SE}, {{102, 145}, SW}, {{101, 150}, NW}, {{98, 150}, SE},
        {{99, 150}, SE}, {{100, 150}, NE}, {{100, 149}, SW},
    };
    ObservationLog log;
    for (const Observation& hint : kHunt) {
        log.record_draw(hint.position.x, hint.position.y, hint.dir);
    }
    const RegionSurvey unaware = survey_region(log.region(), {});
    ASSERT_EQ(unaware.best_spot, (GamePosition{100, 149}));
    ASSERT_EQ(unaware.positions, 50);

    const RegionSurvey survey = survey_region(log.region(), kHunt);
    EXPECT_TRUE(survey.settled);
    EXPECT_FALSE(survey.best_spot);
    EXPECT_TRUE(contains(log.region(), project(100, 150)));

    // A hint with no direction there tells nothing: the spot is named still.
    Observation without_direction[std::size(kHunt)];
    std::copy(std::begin(kHunt), std::end(kHunt), without_direction);
    without_direction[10].dir = None;
    EXPECT_EQ(survey_region(log.region(), without_direction).best_spot, unaware.best_spot);
}

}  // namespace
}  // namespace orvel
