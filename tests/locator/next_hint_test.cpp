#include "locator/next_hint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <vector>

#include "locator/hints.h"
#include "locator/observation_log.h"
#include "locator/projection.h"
#include "locator/wider_search.h"
#include "tests/locator/toward.h"

namespace orvel {
namespace {

// Whether a hint with a direction is recorded at the position.
bool hint_known_at(std::span<const Observation> hints, GamePosition position) {
    return std::ranges::any_of(hints, [position](const Observation& hint) {
        return hint.position == position && hint.dir != Direction::None;
    });
}

using enum Direction;

std::vector<GamePosition> every_position() {
    std::vector<GamePosition> positions;
    for (int x = 0; x <= 255; ++x) {
        for (int y = 0; y <= 255; ++y) {
            positions.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
        }
    }
    return positions;
}

ObservationLog log_of(std::span<const Observation> hints) {
    ObservationLog log;
    log.reset_log();
    for (const Observation& hint : hints) {
        log.record_draw(hint.position.x, hint.position.y, hint.dir);
    }
    return log;
}

PositionSet set_of(std::span<const GamePosition> positions) {
    PositionSet set;
    for (const GamePosition p : positions) {
        set.set(position_index(p));
    }
    return set;
}

// Every position whose x - y runs from across_first to across_last and whose x + y runs from
// sum_first to sum_last.
PositionSet cells(int across_first, int across_last, int sum_first, int sum_last) {
    PositionSet set;
    for (const GamePosition p : every_position()) {
        const int across = p.x - p.y;
        const int sum = p.x + p.y;
        set[position_index(p)] =
            across_first <= across && across <= across_last && sum_first <= sum && sum <= sum_last;
    }
    return set;
}

// How many positions of the set a hint from the spot leaves at most, whichever way it points.
int32_t worst_by_hand(std::span<const GamePosition> positions, GamePosition spot) {
    int32_t worst = 0;
    for (const Direction dir : {NE, NW, SE, SW}) {
        // fits, with the hint's side worked out once rather than for each position.
        const HintSide side = *side_of({spot, dir});
        int32_t kept = 0;
        for (const GamePosition p : positions) {
            kept += side.holds(p) ? 1 : 0;
        }
        worst = std::max(worst, kept);
    }
    return worst;
}

int32_t worst_by_hand(const PositionSet& set, GamePosition spot) {
    std::vector<GamePosition> positions;
    for (int32_t i = 0; i < kPositionCount; ++i) {
        if (set[i]) {
            positions.push_back(position_of(i));
        }
    }
    return worst_by_hand(positions, spot);
}

// The positions that fit every hint, or the fewest wrong.
PositionSet fitting_the_most(std::span<const Observation> hints) {
    return yellow_area(misfits(hints), {}).positions;
}

// What a true hint from the place leaves of the set, whichever position of it is the grate:
// summed over them, and how many of them it leaves whole.
struct TrueHintsFrom {
    int64_t left_summed = 0;
    int32_t cutting_nothing = 0;
};

TrueHintsFrom true_hints_by_hand(const std::vector<GamePosition>& set, GamePosition place) {
    std::map<Direction, int32_t> kept;
    for (const Direction dir : {NE, NW, SE, SW}) {
        kept[dir] = static_cast<int32_t>(std::ranges::count_if(set, [&](GamePosition p) {
            return fits({place, dir}, p);
        }));
    }
    TrueHintsFrom from;
    for (const GamePosition grate : set) {
        const int32_t left = kept[toward(place, grate)];
        from.left_summed += left;
        from.cutting_nothing += left == std::ssize(set) ? 1 : 0;
    }
    return from;
}

// The places of the map 2 to 6 tiles off the spot along either coordinate, the larger counting.
std::vector<GamePosition> places_around(GamePosition spot) {
    std::vector<GamePosition> places;
    for (int dx = -6; dx <= 6; ++dx) {
        for (int dy = -6; dy <= 6; ++dy) {
            const int x = spot.x + dx;
            const int y = spot.y + dy;
            if (std::max(std::abs(dx), std::abs(dy)) >= 2 && x >= 0 && x <= 255 && y >= 0 &&
                y <= 255) {
                places.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
            }
        }
    }
    return places;
}

// What true hints from the places around a spot leave: summed, and how many places.
struct AroundByHand {
    int64_t left_summed = 0;
    int64_t cutting_nothing = 0;
    int64_t places = 0;
};

class AroundWeigher {
  public:
    explicit AroundWeigher(const PositionSet& set) {
        for (int32_t i = 0; i < kPositionCount; ++i) {
            if (set[i]) {
                set_.push_back(position_of(i));
            }
        }
    }

    AroundByHand around(GamePosition spot) {
        AroundByHand sum;
        for (const GamePosition place : places_around(spot)) {
            const auto [it, fresh] = weighed_.try_emplace(position_index(place));
            if (fresh) {
                it->second = true_hints_by_hand(set_, place);
            }
            sum.left_summed += it->second.left_summed;
            sum.cutting_nothing += it->second.cutting_nothing;
            ++sum.places;
        }
        return sum;
    }

  private:
    std::vector<GamePosition> set_;
    std::map<int32_t, TrueHintsFrom> weighed_;
};

// A side reaches 75 twips past the spot: 4 values of x - y, or of x + y, beyond the spot's own,
// as neighbouring values lie about 15.7 twips apart. So a hint is sure to cut along one of them
// only from a spot with positions more than 4 values beyond it both ways: in a run of 11 values,
// from its middle, and then only the line at one end. The sets are named by how many values of
// x - y and of x + y they run over; the hunt ends when no spot is sure to rule out more than a
// tenth of the positions.
TEST(NextHint, EndsWhenNoSpotIsSureToRuleOutMoreThanATenthOfThePositions) {
    const GamePosition far_apart[] = {{0, 0}, {255, 255}};
    std::vector<GamePosition> line;  // x - y from 0 to 20 in steps of 2, x + y 200
    for (int16_t k = 0; k <= 10; ++k) {
        line.push_back({static_cast<int16_t>(100 + k), static_cast<int16_t>(100 - k)});
    }
    PositionSet map;
    map.set();
    struct Case {
        const char* name;
        PositionSet set;
        int32_t count;
        bool settled;
    };
    const Case kCases[] = {
        {"nothing", {}, 0, true},
        {"one position", cells(0, 0, 254, 254), 1, true},
        {"10 by 10: no spot is sure to cut", cells(0, 9, 250, 259), 50, true},
        // A spot in the middle of the 11 values is sure to rule out one end's line, 5 positions.
        {"10 by 11", cells(0, 9, 250, 260), 55, true},
        {"9 by 11: 5 is a tenth", cells(0, 8, 250, 260), 50, true},
        {"11 by 10", cells(0, 10, 250, 259), 55, true},
        {"10 by 12", cells(0, 9, 250, 261), 60, true},
        // From the very middle: a line at an end of both runs, 11 positions.
        {"11 by 11", cells(0, 10, 250, 260), 61, false},
        {"12 by 12", cells(0, 11, 250, 261), 72, false},
        // From (105, 95) either way: 3 of the 11 ruled out.
        {"a line across", set_of(line), 11, false},
        // From either one, the hint toward the other leaves both.
        {"two positions far apart", set_of(far_apart), 2, true},
        {"the whole map", map, kPositionCount, false},
    };
    for (const Case& c : kCases) {
        ASSERT_EQ(static_cast<int32_t>(c.set.count()), c.count) << c.name;
        const NextHint next = next_hint(c.set, {});
        EXPECT_EQ(next.settled, c.settled) << c.name;
        EXPECT_EQ(next.cross.has_value(), !c.settled) << c.name;
    }
}

// Weighs every spot of the set without a hint by hand, and checks the cross and the end against
// them. The spots nearly as good as the best (sure to rule out 7 in 8 of what the best is sure
// to, and more than a tenth), then of those the spot around which true hints 2 to 6 tiles off
// leave the fewest on average, then the nearest to the mean of the set's projected points; the
// player stands exactly on it once those hints would cut nothing for more than a quarter of the
// grates and places. Returns the cross.
std::optional<GamePosition> expect_the_best_cross(const PositionSet& set,
                                                  std::span<const Observation> hints) {
    double mean_x = 0;
    double mean_y = 0;
    std::vector<GamePosition> positions;
    std::vector<GamePosition> spots;
    const auto count = static_cast<int32_t>(set.count());
    for (int32_t i = 0; i < kPositionCount; ++i) {
        if (set[i]) {
            positions.push_back(position_of(i));
            const MapPoint point = project(position_of(i).x, position_of(i).y);
            mean_x += point.X / count;
            mean_y += point.Y / count;
            const bool hinted = std::ranges::any_of(hints, [i](const Observation& hint) {
                return hint.position == position_of(i) && hint.dir != None;
            });
            if (!hinted) {
                spots.push_back(position_of(i));
            }
        }
    }
    const auto distance = [mean_x, mean_y](GamePosition p) {
        const MapPoint point = project(p.x, p.y);
        return std::hypot(point.X - mean_x, point.Y - mean_y);
    };
    std::map<std::pair<int, int>, int32_t> worst;  // of each spot
    int32_t least = count;
    for (const GamePosition spot : spots) {
        worst[{spot.x, spot.y}] = worst_by_hand(positions, spot);
        least = std::min(least, worst[{spot.x, spot.y}]);
    }
    SCOPED_TRACE(testing::Message() << count << " positions, " << hints.size()
                                    << " hints: a spot is sure to leave " << least);

    const NextHint next = next_hint(set, hints);
    if (10 * (count - least) <= count) {
        EXPECT_TRUE(next.settled);
        EXPECT_FALSE(next.cross);
        return std::nullopt;
    }
    EXPECT_FALSE(next.settled);
    if (!next.cross || std::ranges::find(spots, *next.cross) == spots.end()) {
        ADD_FAILURE() << "the cross is not a spot of the set without a hint";
        return std::nullopt;
    }
    // Past 1000 positions, a few tiles off the cross cut as much as on it: the best spot, and of
    // equals the nearest the middle.
    const bool weighed_around = count <= 1000;
    const auto nearly_as_good = [&](GamePosition spot) {
        const int32_t most = worst[{spot.x, spot.y}];
        return weighed_around
                   ? 8 * (count - most) >= 7 * (count - least) && 10 * (count - most) > count
                   : most == least;
    };
    EXPECT_TRUE(nearly_as_good(*next.cross));
    AroundWeigher weigher(set);
    const AroundByHand at_cross = weigher.around(*next.cross);
    for (const GamePosition spot : spots) {
        if (spot == *next.cross || !nearly_as_good(spot)) {
            continue;
        }
        if (!weighed_around) {
            EXPECT_LE(distance(*next.cross), distance(spot) + 1e-9)
                << "( " << spot.x << " , " << spot.y << " ) lies nearer the middle";
            continue;
        }
        const AroundByHand there = weigher.around(spot);
        const int64_t left_at_cross = at_cross.left_summed * there.places;
        const int64_t left_there = there.left_summed * at_cross.places;
        EXPECT_LE(left_at_cross, left_there)
            << "( " << spot.x << " , " << spot.y << " ) leaves fewer around it";
        if (left_at_cross == left_there) {
            EXPECT_LE(distance(*next.cross), distance(spot) + 1e-9)
                << "( " << spot.x << " , " << spot.y << " ) lies nearer the middle";
        }
    }
    EXPECT_EQ(next.stand_exactly, 4 * at_cross.cutting_nothing > at_cross.places * count);
    return next.cross;
}

// Sets small enough to weigh every spot by hand, with hints at random positions of them, then
// a hint at each cross in turn: the next cross is the best of the spots left.
TEST(NextHint, TheCrossIsSureToRuleOutTheMostOfAnySpotWithoutAHint) {
    struct Case {
        int across_first;
        int across_values;
        int sum_first;
        int sum_values;
        int percent;  // of the positions over those values that the set holds
    };
    const Case kCases[] = {
        {-8, 16, 240, 16, 50},    // the middle of the map
        {-5, 12, 0, 12, 50},      // its top corner
        {-255, 20, 250, 20, 50},  // its left corner
        {30, 8, 300, 8, 50},
        // Every spot on the row x + y = 260 is sure to leave 75: the nearest the middle wins.
        {0, 10, 250, 21, 100},
        // Over 1000 positions: the best spot alone, weighed among a few thousand.
        {-40, 80, 190, 80, 50},
        {-250, 70, 300, 90, 70},
    };
    std::mt19937 random(29);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << "x - y from " << c.across_first << ", x + y from " << c.sum_first);
        const PositionSet square = cells(c.across_first, c.across_first + c.across_values - 1,
                                         c.sum_first, c.sum_first + c.sum_values - 1);
        PositionSet set;
        std::vector<Observation> hints;
        for (int32_t i = 0; i < kPositionCount; ++i) {
            if (square[i] && static_cast<int>(random() % 100) < c.percent) {
                set.set(i);
                // A hint at one position in six, one hint in six with no direction.
                if (random() % 6 == 0) {
                    hints.push_back({position_of(i), random() % 6 == 0 ? None : NE});
                }
            }
        }
        for (int hint = 0; hint < 3; ++hint) {
            const std::optional<GamePosition> cross = expect_the_best_cross(set, hints);
            if (!cross) {
                break;
            }
            hints.push_back({*cross, SW});
        }
    }
}

// The 60 positions left after these hints, whose cross a player saw at (18, 253). There, and at
// (17, 253), a hint is sure to leave as many, and hints 2 to 6 tiles around leave as many on
// average: the middle decides. (18, 253) lies nearer the mean of the projected points; in steps
// of the game's grid both lie as near, and the smaller first coordinate would take (17, 253).
// From most places a few tiles off, a hint would leave all 60.
TEST(NextHint, OfEqualSpotsTheNearestTheMiddleOfTheMapWins) {
    const std::vector<Observation> hints = {{{30, 200}, SW}, {{35, 227}, SW}, {{35, 248}, NW},
                                            {{23, 249}, NW}, {{16, 250}, SW}, {{16, 253}, SE}};
    const PositionSet left = fitting_the_most(hints);
    ASSERT_EQ(left.count(), 60U);
    const GamePosition on_the_map{18, 253};
    const GamePosition in_steps{17, 253};
    EXPECT_EQ(worst_by_hand(left, on_the_map), worst_by_hand(left, in_steps));
    AroundWeigher weigher(left);
    const AroundByHand around = weigher.around(on_the_map);
    EXPECT_EQ(around.left_summed, weigher.around(in_steps).left_summed);
    EXPECT_EQ(around.places, weigher.around(in_steps).places);
    EXPECT_GT(2 * around.cutting_nothing, around.places * 60);

    double mean_x = 0;
    double mean_y = 0;
    double mean_across = 0;
    double mean_down = 0;
    for (int32_t i = 0; i < kPositionCount; ++i) {
        if (left[i]) {
            mean_x += position_of(i).x / 60.0;
            mean_y += position_of(i).y / 60.0;
            mean_across += project(position_of(i).x, position_of(i).y).X / 60;
            mean_down += project(position_of(i).x, position_of(i).y).Y / 60;
        }
    }
    const auto steps_off = [&](GamePosition p) { return std::hypot(p.x - mean_x, p.y - mean_y); };
    const auto twips_off = [&](GamePosition p) {
        const MapPoint point = project(p.x, p.y);
        return std::hypot(point.X - mean_across, point.Y - mean_down);
    };
    ASSERT_NEAR(steps_off(in_steps), steps_off(on_the_map), 1e-9);
    ASSERT_LT(twips_off(on_the_map), twips_off(in_steps));

    const NextHint next = next_hint(left, hints);
    EXPECT_EQ(next.cross, on_the_map);
    EXPECT_TRUE(next.stand_exactly);
}

// Rectangles of positions, over runs of x - y and of x + y, near the end of a hunt. Weighed by
// hand, the hints from 2 to 6 tiles off the cross would cut nothing for these shares of the
// grates and places: past a quarter the player is told to stand on the cross, though fewer than
// half of those hints would cut nothing.
TEST(NextHint, StandExactlyOnceAQuarterOfTheHintsOffTheCrossWouldCutNothing) {
    struct Case {
        const char* name;
        PositionSet set;
        double share_from;  // of the hints off the cross that would cut nothing
        double share_below;
        bool exactly;
    };
    const Case kCases[] = {
        {"11 by 11, 61 positions", cells(0, 10, 250, 260), 0.5, 1, true},
        {"11 by 19, 105 positions", cells(0, 10, 250, 268), 0.25, 0.5, true},
        {"18 by 12, 108 positions", cells(0, 17, 250, 261), 0.25, 0.5, true},
        {"11 by 20, 110 positions", cells(0, 10, 250, 269), 0, 0.25, false},
        {"18 by 13, 117 positions", cells(0, 17, 250, 262), 0, 0.25, false},
        {"16 by 20, 160 positions", cells(0, 15, 250, 269), 0, 0.25, false},
    };
    for (const Case& c : kCases) {
        const NextHint next = next_hint(c.set, {});
        ASSERT_TRUE(next.cross) << c.name;
        const AroundByHand around = AroundWeigher(c.set).around(*next.cross);
        const double share = static_cast<double>(around.cutting_nothing) /
                             static_cast<double>(around.places * c.set.count());
        EXPECT_GE(share, c.share_from) << c.name;
        EXPECT_LT(share, c.share_below) << c.name;
        EXPECT_EQ(next.stand_exactly, c.exactly) << c.name;
    }
}

// The 61 positions of 11 values of x - y (0 to 10) by 11 of x + y (250 to 260), cross (130, 125),
// with grates that one more wrong hint would allow. A side reaches 4 values past the place's
// own, so a true hint leaves none of the 61 only from a place whose x - y is 15 or more (or -5
// or less) pointing east (west), or whose x + y is 245 or less (265 or more) pointing north
// (south). Of the 160 places 2 to 6 tiles off the cross, 6 have x - y of 15 or more: those whose
// dx - dy is 10 to 12. A grate far east, at (178, 78) (x - y 100, x + y 256), is shown from those
// 6: 6 of 160, 3.75 %. The grates beside the set, (133, 122), (132, 121) and (127, 128), have
// x - y from -1 to 11 and x + y from 253 to 255, and no place shows them. With the far grate and
// two beside, 6 of 480 (1.25 %): a hint off the cross could show a wrong hint, and the player may
// stand off it; with three beside, 6 of 640 (0.94 %): the player stands on it.
TEST(NextHint, StandOffTheCrossWhereAHintThereCouldShowAWrongHint) {
    const PositionSet set = cells(0, 10, 250, 260);
    const GamePosition far_east{178, 78};
    const std::vector<GamePosition> beside{{133, 122}, {132, 121}, {127, 128}};
    struct Case {
        const char* name;
        std::vector<GamePosition> other;
        int64_t showing;  // of the grates and places off the cross
        bool exactly;
    };
    const Case kCases[] = {
        {"no grate allowed", {}, 0, true},
        {"one beside", {beside[0]}, 0, true},
        {"the far one", {far_east}, 6, false},
        {"the far one and two beside", {far_east, beside[0], beside[1]}, 6, false},
        {"the far one and three beside", {far_east, beside[0], beside[1], beside[2]}, 6, true},
    };
    ASSERT_EQ(next_hint(set, {}).cross, (GamePosition{130, 125}));
    const std::vector<GamePosition> places = places_around({130, 125});
    ASSERT_EQ(places.size(), 160U);
    std::vector<GamePosition> positions;
    for (const GamePosition p : every_position()) {
        if (set[position_index(p)]) {
            positions.push_back(p);
        }
    }
    for (const Case& c : kCases) {
        int64_t showing = 0;
        for (const GamePosition place : places) {
            for (const GamePosition grate : c.other) {
                const Observation hint{place, toward(place, grate)};
                const bool keeps_one = std::ranges::any_of(
                    positions, [&hint](GamePosition p) { return fits(hint, p); });
                showing += keeps_one ? 0 : 1;
            }
        }
        EXPECT_EQ(showing, c.showing) << c.name;
        const NextHint next = next_hint(set, {}, set_of(c.other));
        EXPECT_EQ(next.cross, (GamePosition{130, 125})) << c.name;
        EXPECT_EQ(next.stand_exactly, c.exactly) << c.name;
    }
}

// On the whole map a hint from anywhere a few tiles off the cross rules out thousands.
TEST(NextHint, AFewTilesOffWorksWhileTheSetIsLarge) {
    PositionSet map;
    map.set();
    const NextHint next = next_hint(map, {});
    ASSERT_TRUE(next.cross);
    EXPECT_FALSE(next.stand_exactly);
}

// In a run of 12 values each way the spots next to the middle, (130, 125) and (131, 125), are
// equally near it and sure to leave as many positions; a hint recorded at the first does not end
// the hunt, as the second can still cut.
TEST(NextHint, OfTwoEqualSpotsAHintedOneGivesWayToTheOther) {
    const PositionSet set = cells(0, 11, 250, 261);
    ASSERT_EQ(next_hint(set, {}).cross, (GamePosition{130, 125}));
    const Observation hint{{130, 125}, SW};
    const NextHint next = next_hint(set, std::span(&hint, 1));
    EXPECT_FALSE(next.settled);
    EXPECT_EQ(next.cross, (GamePosition{131, 125}));
    EXPECT_EQ(worst_by_hand(set, {130, 125}), worst_by_hand(set, {131, 125}));
}

// Hunts with true hints, the first at (30, 200), the rest at the cross, or each a few tiles off
// it, as players stand: each comes to its end, with the grate among at most 60 positions left.
// The cross always lies among the positions left, never where a hint is recorded.
TEST(NextHint, HuntsWithTrueHintsEndOnTheGrate) {
    const GamePosition kGrates[] = {{100, 150}, {0, 0}, {255, 128}, {3, 250}, {128, 128}};
    // Off the cross by 2 to 6 tiles, as players stand where they can.
    const GamePosition kOffsets[] = {{2, -3}, {-6, 4}, {0, 5}, {-2, -2}, {4, 6}, {-3, 0}, {5, -5}};
    for (const bool off_the_cross : {false, true}) {
        for (const GamePosition grate : kGrates) {
            SCOPED_TRACE(testing::Message() << "grate ( " << grate.x << " , " << grate.y << " )"
                                            << (off_the_cross ? ", off the cross" : ""));
            ObservationLog log;
            log.reset_log();
            GamePosition spot{30, 200};
            NextHint next;
            PositionSet left;
            for (int hint = 1; hint <= 80; ++hint) {
                log.record_draw(spot.x, spot.y, toward(spot, grate));
                const std::vector<Observation> hints = log.tail(1).observations;
                left = fitting_the_most(hints);
                next = next_hint(left, hints);
                if (next.settled) {
                    break;
                }
                ASSERT_TRUE(left[position_index(*next.cross)]);
                ASSERT_FALSE(hint_known_at(hints, *next.cross));
                const GamePosition offset = kOffsets[hint % std::size(kOffsets)];
                spot = *next.cross;
                if (off_the_cross) {
                    spot = {static_cast<int16_t>(std::clamp(spot.x + offset.x, 0, 255)),
                            static_cast<int16_t>(std::clamp(spot.y + offset.y, 0, 255))};
                }
            }
            EXPECT_TRUE(next.settled);
            EXPECT_TRUE(left[position_index(grate)]);
            EXPECT_LE(left.count(), 60U);
        }
    }
}

// The hunt past the box that went on for ten hints that cut nothing: from the 30th hint on, the
// 55 positions of the yellow area run over 10 values of x - y and 11 of x + y, and no hint can
// be sure to rule out more than the 5 of one line at an end.
TEST(NextHint, TheYellowAreaThatNoHintCouldCutEnds) {
    const Observation kBeforeWidening[] = {
        {{43, 180}, NE}, {{86, 67}, NW}, {{34, 70}, SW}, {{23, 112}, NE}, {{28, 93}, NE},
        {{26, 78}, NE},  {{26, 69}, NE}, {{27, 67}, NE}, {{35, 72}, NE},  {{32, 73}, NE},
        {{35, 74}, NE},  {{40, 68}, NE}, {{34, 68}, NE}};
    const Observation kAfterWidening[] = {
        {{22, 35}, SW}, {{34, 46}, NW}, {{20, 45}, SE}, {{30, 45}, NW}, {{19, 42}, SE},
        {{22, 38}, SW}, {{27, 50}, NE}, {{26, 50}, NE}, {{30, 47}, NW}, {{23, 44}, SE},
        {{23, 43}, SE}, {{21, 39}, SE}, {{21, 41}, SE}, {{22, 38}, SW}, {{31, 48}, NW},
        {{24, 44}, SE}, {{25, 48}, SE}, {{25, 45}, SE}, {{34, 51}, NW}, {{34, 50}, NW},
        {{26, 46}, SE}, {{32, 44}, NW}, {{25, 43}, SE}, {{33, 52}, NE}, {{29, 51}, NE},
        {{26, 40}, SW}, {{34, 41}, NW}};
    ObservationLog log = log_of(kBeforeWidening);
    const PositionSet searched = positions_inside(log.region());
    for (const Observation& hint : kAfterWidening) {
        log.record_draw(hint.position.x, hint.position.y, hint.dir);
        const std::vector<Observation> hints = log.tail(1).observations;
        if (hints.size() >= 30) {
            const YellowArea area = yellow_area(misfits(hints), searched);
            EXPECT_EQ(area.count, 55) << hints.size() << " hints";
            EXPECT_TRUE(next_hint(area.positions, hints).settled) << hints.size() << " hints";
        }
    }
}

// The cross of the yellow area lies in it. After the first hunt's hints the old cross lay in the
// searched box, at (177, 73); after the second's, between the area's two strips.
TEST(NextHint, TheCrossOfTheYellowAreaLiesInIt) {
    const std::vector<std::vector<Observation>> kHunts = {
        {{{179, 73}, NW},
         {{66, 97}, SE},
         {{122, 85}, SE},
         {{150, 79}, SE},
         {{164, 76}, SE},
         {{171, 74}, SE},
         {{175, 73}, NW},
         {{173, 73}, SE},
         {{174, 73}, SE}},
        {{{114, 174}, NW}, {{114, 182}, NW}, {{116, 184}, SE}, {{116, 176}, NE}, {{108, 185}, SW}},
    };
    for (const std::vector<Observation>& hints : kHunts) {
        const PositionSet searched = positions_inside(log_of(hints).region());
        const YellowArea area = yellow_area(misfits(hints), searched);
        const NextHint next = next_hint(area.positions, hints);
        ASSERT_TRUE(next.cross) << hints.size() << " hints";
        EXPECT_TRUE(area.positions[position_index(*next.cross)]) << hints.size() << " hints";
    }
}

// After one more hint, SE from (177, 73), the first of those yellow areas holds 36 positions in
// an L. A hint from (180, 73) would leave 24 if it pointed SE, but all 36 if it pointed NW; no
// spot is sure to rule out more than 2 of them.
TEST(NextHint, AnAreaThatAHintCutsOnlyByLuckEnds) {
    std::vector<Observation> hints = {{{179, 73}, NW}, {{66, 97}, SE},  {{122, 85}, SE},
                                      {{150, 79}, SE}, {{164, 76}, SE}, {{171, 74}, SE},
                                      {{175, 73}, NW}, {{173, 73}, SE}, {{174, 73}, SE}};
    const PositionSet searched = positions_inside(log_of(hints).region());
    hints.push_back({{177, 73}, SE});
    const YellowArea area = yellow_area(misfits(hints), searched);
    ASSERT_EQ(area.count, 36);
    EXPECT_EQ(worst_by_hand(area.positions, {180, 73}), 36);
    EXPECT_TRUE(next_hint(area.positions, hints).settled);
}

// Hunts at the cross that the box ended too soon: the spot nearest the middle held the last
// hint, though a hint from the spot beside it is sure to leave 41 positions of 48 or 49.
TEST(NextHint, TheBoxDoesNotEndWhileASpotBesideAHintCanStillCut) {
    const std::vector<std::vector<Observation>> kHunts = {
        {{{128, 128}, SW},
         {{128, 211}, SW},
         {{128, 239}, SE},
         {{147, 242}, SW},
         {{148, 249}, SW},
         {{148, 252}, SW},
         {{148, 253}, SW}},
        {{{30, 138}, NE},
         {{60, 52}, SE},
         {{108, 35}, SE},
         {{135, 22}, NE},
         {{141, 10}, NE},
         {{143, 5}, NE},
         {{144, 3}, NE},
         {{144, 2}, NE}},
        {{{175, 238}, NE},
         {{145, 92}, NE},
         {{145, 32}, NW},
         {{104, 25}, NE},
         {{102, 10}, NW},
         {{92, 8}, NE},
         {{91, 4}, NE},
         {{91, 3}, NE},
         {{91, 2}, NE}},
    };
    for (const std::vector<Observation>& hints : kHunts) {
        const PositionSet left = fitting_the_most(hints);
        const NextHint next = next_hint(left, hints);
        ASSERT_TRUE(next.cross) << hints.size() << " hints";
        EXPECT_TRUE(left[position_index(*next.cross)]);
        EXPECT_FALSE(hint_known_at(hints, *next.cross));
        EXPECT_EQ(worst_by_hand(left, *next.cross), 41) << left.count() << " positions";
    }
}

// The check is worth a hint once its answer, on average over the grates of the other set,
// rules out at least half of the positions left. One position is left, at (100, 100); the
// other set's positions beside it lie within a side's reach of it from any spot, so an answer
// pointing at them keeps it, and those far off can be told apart from it. The average kept is
// then the share of the other set beside it.
TEST(CheckSpot, IsOfferedOnceItsAnswerRulesOutHalfOfThePositionsLeft) {
    struct Case {
        std::vector<GamePosition> beside;
        std::vector<GamePosition> far_off;
        bool offered;
    };
    const Case kCases[] = {
        {{{101, 100}}, {{200, 30}, {30, 200}}, true},               // rules out two thirds
        {{{101, 100}}, {{200, 30}}, true},                          // rules out half
        {{{101, 100}, {99, 100}}, {{200, 30}}, false},              // rules out a third
        {{{101, 100}, {99, 100}, {100, 101}}, {{200, 30}}, false},  // a quarter
    };
    const std::vector<GamePosition> left{{100, 100}};
    for (const Case& c : kCases) {
        std::vector<GamePosition> other = c.beside;
        other.insert(other.end(), c.far_off.begin(), c.far_off.end());
        const std::optional<GamePosition> spot = check_spot(set_of(left), set_of(other), {});
        EXPECT_EQ(spot.has_value(), c.offered) << other.size() << " others";
    }
}

// Weighs every spot of the map by hand: with the grate at each position of either set, the
// answer from the spot points toward it, and the positions left on that side are kept. The check
// spot keeps the fewest on average over both sets, weighed alike; of equals, the nearest the
// mean of the positions left. The positions left are a block of 55 as at the end of a hunt, 10
// values of x - y by 11 of x + y; the other set's positions are scattered over part of the map,
// or lie in four small blocks at the same distance from its middle one way or the other along
// both axes, so that spots at its four corners keep about as many; hints are recorded at a few
// spots.
TEST(CheckSpot, KeepsTheFewestOfThePositionsLeftOnAverageOverBothSets) {
    struct Case {
        int across_first;  // of the positions left
        int sum_first;
        int other_first_x;  // the square the other set's positions are drawn in; none: the blocks
        int other_first_y;
        int other_side;
    };
    const Case kCases[] = {
        {0, 250, 60, 60, 136},    // the middle of the map, the other set around it
        {-5, 20, 0, 0, 60},       // its top corner
        {100, 300, 150, 0, 106},  // the other set off to one side
        {0, 250, 0, 0, 0},        // four blocks around the middle
        {-100, 200, 0, 0, 0},
    };
    std::mt19937 random(61);
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << "x - y from " << c.across_first << ", x + y from " << c.sum_first);
        const PositionSet left_set =
            cells(c.across_first, c.across_first + 9, c.sum_first, c.sum_first + 10);
        PositionSet other_set;
        if (c.other_side == 0) {
            // 4 values each way, 40 to 45 off the middle values 4.5 and 5 further along.
            for (const int across : {c.across_first - 40, c.across_first + 46}) {
                for (const int sum : {c.sum_first - 40, c.sum_first + 47}) {
                    other_set |= cells(across, across + 3, sum, sum + 3);
                }
            }
        }
        while (c.other_side > 0 && other_set.count() < 40) {
            const GamePosition p{static_cast<int16_t>(c.other_first_x + random() % c.other_side),
                                 static_cast<int16_t>(c.other_first_y + random() % c.other_side)};
            if (!left_set[position_index(p)]) {
                other_set.set(position_index(p));
            }
        }
        std::vector<Observation> hints;
        for (int i = 0; i < 3; ++i) {
            hints.push_back(
                {{static_cast<int16_t>(random() % 256), static_cast<int16_t>(random() % 256)}, SE});
        }
        std::vector<GamePosition> left;
        std::vector<GamePosition> other;
        double mean_x = 0;
        double mean_y = 0;
        for (const GamePosition p : every_position()) {
            if (left_set[position_index(p)]) {
                left.push_back(p);
                mean_x += project(p.x, p.y).X;
                mean_y += project(p.x, p.y).Y;
            }
            if (other_set[position_index(p)]) {
                other.push_back(p);
            }
        }
        mean_x /= static_cast<double>(left.size());
        mean_y /= static_cast<double>(left.size());
        const auto distance = [mean_x, mean_y](GamePosition p) {
            const MapPoint point = project(p.x, p.y);
            return std::hypot(point.X - mean_x, point.Y - mean_y);
        };
        const auto left_count = std::ssize(left);
        const auto other_count = std::ssize(other);
        // Each spot's sums over both sets, the means on one denominator, and the sum over `other`.
        struct Kept {
            int64_t mean;
            int64_t for_other;
        };
        const auto kept_from = [&](GamePosition spot) {
            std::map<Direction, int64_t> on_side;
            for (const Direction dir : {NE, NW, SE, SW}) {
                // fits, with the hint's side worked out once rather than for each position.
                const HintSide side = *side_of({spot, dir});
                on_side[dir] =
                    std::ranges::count_if(left, [&](GamePosition p) { return side.holds(p); });
            }
            int64_t for_left = 0;
            int64_t for_other = 0;
            for (const GamePosition grate : left) {
                for_left += on_side[toward(spot, grate)];
            }
            for (const GamePosition grate : other) {
                for_other += on_side[toward(spot, grate)];
            }
            return Kept{for_left * other_count + for_other * left_count, for_other};
        };
        std::vector<std::pair<GamePosition, Kept>> spots;
        int64_t fewest = std::numeric_limits<int64_t>::max();
        for (const GamePosition p : every_position()) {
            if (!left_set[position_index(p)] && !hint_known_at(hints, p)) {
                spots.emplace_back(p, kept_from(p));
                fewest = std::min(fewest, spots.back().second.mean);
            }
        }
        const std::optional<GamePosition> check = check_spot(left_set, other_set, hints);
        ASSERT_TRUE(check);
        const Kept at_check = kept_from(*check);
        EXPECT_EQ(at_check.mean, fewest);
        EXPECT_LE(2 * at_check.for_other, left_count * other_count) << "offered, so worth a hint";
        EXPECT_FALSE(left_set[position_index(*check)] || hint_known_at(hints, *check));
        for (const auto& [spot, kept] : spots) {
            if (kept.mean == fewest) {
                EXPECT_LE(distance(*check), distance(spot) + 1e-9)
                    << "( " << spot.x << " , " << spot.y << " ) lies nearer the middle";
            }
        }
    }
}

}  // namespace
}  // namespace orvel
