#include "locator/wider_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "locator/next_hint.h"
#include "locator/observation_log.h"
#include "locator/projection.h"
#include "tests/locator/toward.h"

namespace orvel {
namespace {

using enum Direction;

// The hunt for the grate at (100, 150) with every hint true, each taken where the map says to
// stand, up to the point where the box can't get smaller.
const Observation kTrueHunt[] = {
    {{30, 200}, SE}, {{170, 156}, NW}, {{100, 178}, NE}, {{111, 143}, NW},
    {{93, 148}, SE}, {{102, 145}, SW}, {{101, 150}, NW}, {{98, 150}, SE},
    {{99, 150}, SE}, {{100, 150}, NE}, {{100, 149}, SW},
};

// The same walk with hint 4 turned to NE: the box misses the grate.
const Observation kOneWrong[] = {
    {{30, 200}, SE}, {{170, 156}, NW}, {{100, 178}, NE}, {{111, 143}, NE}, {{93, 148}, SE},
};

// Whether the position lies on the hint's side, its projected point against the hint's edges 75
// twips beyond the hint's point, rounded with halves to even.
bool on_side(const Observation& hint, GamePosition position) {
    if (hint.dir == None) {
        return true;
    }
    const MapPoint at = project(hint.position.x, hint.position.y);
    const MapPoint p = project(position.x, position.y);
    const bool east = hint.dir == NE || hint.dir == SE;
    const bool north = hint.dir == NE || hint.dir == NW;
    const bool across = east ? p.X > std::nearbyint(at.X - 75) : p.X < std::nearbyint(at.X + 75);
    const bool down = north ? p.Y < std::nearbyint(at.Y + 75) : p.Y > std::nearbyint(at.Y - 75);
    return across && down;
}

std::vector<GamePosition> every_position() {
    std::vector<GamePosition> positions;
    for (int x = 0; x <= 255; ++x) {
        for (int y = 0; y <= 255; ++y) {
            positions.push_back({static_cast<int16_t>(x), static_cast<int16_t>(y)});
        }
    }
    return positions;
}

int misfits_by_hand(std::span<const Observation> hints, GamePosition position) {
    return static_cast<int>(std::ranges::count_if(
        hints, [position](const Observation& hint) { return !on_side(hint, position); }));
}

ObservationLog log_of(std::span<const Observation> hints) {
    ObservationLog log;
    for (const Observation& hint : hints) {
        log.record_draw(hint.position.x, hint.position.y, hint.dir);
    }
    return log;
}

// Hint sets picked to reach every edge of the map, and a hint with no direction.
const std::vector<std::vector<Observation>> kHintSets = {
    {{{100, 100}, NE}},
    {{{100, 100}, NE}, {{150, 120}, SW}, {{130, 110}, NE}},
    {{{0, 0}, SE}, {{255, 0}, SW}, {{255, 255}, NW}, {{0, 255}, NE}, {{128, 128}, None}},
    {{{255, 10}, NE}, {{0, 0}, NE}, {{3, 250}, SW}},
    {std::begin(kTrueHunt), std::end(kTrueHunt)},
    {std::begin(kOneWrong), std::end(kOneWrong)},
};

TEST(Misfits, AgreeWithCheckingEveryHintAtEveryPosition) {
    for (const auto& hints : kHintSets) {
        const std::vector<int16_t> counts = misfits(hints);
        for (const GamePosition p : every_position()) {
            ASSERT_EQ(counts[position_index(p)], misfits_by_hand(hints, p))
                << "( " << p.x << " , " << p.y << " ) of a set of " << hints.size() << " hints";
        }
    }
}

TEST(YellowArea, IsTheUnsearchedPositionsWithTheFewestMisfits) {
    for (const auto& hints : kHintSets) {
        const ObservationLog log = log_of(hints);
        const PositionSet searched = positions_inside(log.region());
        const YellowArea area = yellow_area(misfits(hints), searched);

        int fewest = 1 << 20;
        for (const GamePosition p : every_position()) {
            const MapPoint point = project(p.x, p.y);
            const bool in_box = log.region().p_left < point.X && point.X < log.region().p_right &&
                                log.region().p_up < point.Y && point.Y < log.region().p_down;
            ASSERT_EQ(searched[position_index(p)], in_box);
            if (!in_box) {
                fewest = std::min(fewest, misfits_by_hand(hints, p));
            }
        }
        ASSERT_EQ(area.misfits, fewest);
        int32_t count = 0;
        for (const GamePosition p : every_position()) {
            const bool expected =
                !searched[position_index(p)] && misfits_by_hand(hints, p) == fewest;
            ASSERT_EQ(area.positions[position_index(p)], expected) << p.x << " " << p.y;
            count += expected ? 1 : 0;
        }
        EXPECT_EQ(area.count, count);
    }
}

TEST(YellowArea, WithOneWrongHintHoldsTheGrateOnceTheBoxIsSearched) {
    const ObservationLog log = log_of(kOneWrong);
    const GamePosition grate{100, 150};
    ASSERT_FALSE(positions_inside(log.region())[position_index(grate)]);
    const YellowArea area = yellow_area(misfits(kOneWrong), positions_inside(log.region()));
    EXPECT_EQ(area.misfits, 1);
    EXPECT_TRUE(area.positions[position_index(grate)]);
}

TEST(YellowArea, EverythingSearchedLeavesNothing) {
    PositionSet searched;
    searched.set();
    const YellowArea area = yellow_area(misfits(kTrueHunt), searched);
    EXPECT_EQ(area.count, 0);
}

// The positions (x, 100) for x from `first` to `last`: a row across the map, x - y and x + y
// each a step apart.
std::vector<GamePosition> row(int16_t first, int16_t last) {
    std::vector<GamePosition> positions;
    for (int16_t x = first; x <= last; ++x) {
        positions.push_back({x, 100});
    }
    return positions;
}

PositionSet all_but(const std::vector<GamePosition>& left) {
    PositionSet searched;
    searched.set();
    for (const GamePosition p : left) {
        searched.reset(position_index(p));
    }
    return searched;
}

// A side reaches 75 twips, almost five steps of x - y or x + y, past the hint's point: no hint
// tells apart positions that close on both axes, nor is any hint from one of two far positions
// sure to tell them apart. A row 20 steps long is cut from its middle, whichever way the hint
// points.
TEST(YellowArea, SettledWhenNoHintCanTellItsPositionsApart) {
    struct Case {
        std::vector<GamePosition> left;
        bool settled;
    };
    const Case kCases[] = {
        {{{100, 100}}, true},
        {{{100, 100}, {101, 101}}, true},
        {{{100, 100}, {101, 101}, {102, 100}}, true},
        {row(100, 104), true},
        {{{0, 0}, {255, 255}}, true},
        {row(100, 120), false},
    };
    for (const Case& c : kCases) {
        const YellowArea area = yellow_area(misfits({}), all_but(c.left));
        EXPECT_EQ(area.count, static_cast<int32_t>(c.left.size()));
        const NextHint next = next_hint(area.positions, {});
        EXPECT_EQ(next.settled, c.settled) << c.left.size();
        EXPECT_EQ(next.cross.has_value(), !c.settled);
    }
}

// From the cross, whichever way the grate lies, the hint leaves fewer positions.
TEST(YellowArea, CrossCutsTheRowWhicheverWayTheHintPoints) {
    const std::vector<GamePosition> left = row(100, 120);
    const YellowArea area = yellow_area(misfits({}), all_but(left));
    const std::optional<GamePosition> cross = next_hint(area.positions, {}).cross;
    ASSERT_TRUE(cross);
    for (const Direction dir : {NE, NW, SE, SW}) {
        const Observation hint{*cross, dir};
        EXPECT_LT(std::ranges::count_if(left, [&](GamePosition p) { return on_side(hint, p); }),
                  std::ssize(left))
            << static_cast<int>(dir);
    }
}

// Past the box, with true hints taken at each spot named: a hint with a direction recorded at a
// position says all a new one there would say, so no spot is named twice, and the hunt ends
// with the grate in the yellow area.
TEST(YellowArea, HuntPastTheBoxEndsAtTheGrate) {
    const GamePosition grate{100, 150};
    std::vector<Observation> hints(std::begin(kOneWrong), std::end(kOneWrong));
    const PositionSet searched = positions_inside(log_of(hints).region());
    YellowArea area = yellow_area(misfits(hints), searched);
    NextHint next = next_hint(area.positions, hints);
    const int32_t first_count = area.count;
    for (int hint = 0; hint < 40 && next.cross; ++hint) {
        for (const Observation& recorded : hints) {
            ASSERT_NE(*next.cross, recorded.position) << "after " << hints.size() << " hints";
        }
        hints.push_back({*next.cross, toward(*next.cross, grate)});
        area = yellow_area(misfits(hints), searched);
        next = next_hint(area.positions, hints);
    }
    EXPECT_TRUE(next.settled);
    EXPECT_TRUE(area.positions[position_index(grate)]);
    EXPECT_EQ(area.misfits, 1);
    EXPECT_LT(area.count * 20, first_count);
}

}  // namespace
}  // namespace orvel
