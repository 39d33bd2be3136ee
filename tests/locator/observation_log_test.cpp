#include "locator/observation_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace orvel {
namespace {

struct Hint {
    int16_t x;
    int16_t y;
    Direction dir;
};

// The commands of one kind, circles or lines, in drawing order.
template <class Shape>
std::vector<Shape> shapes_of(const std::vector<DrawCommand>& overlay) {
    std::vector<Shape> shapes;
    for (const DrawCommand& command : overlay) {
        if (const auto* shape = std::get_if<Shape>(&command)) {
            shapes.push_back(*shape);
        }
    }
    return shapes;
}

// Five hints that contradict one another, from the walk through the rules.
const Hint kContradictory[] = {{114, 174, Direction::NW},
                               {114, 182, Direction::NW},
                               {116, 184, Direction::SE},
                               {116, 176, Direction::NE},
                               {108, 185, Direction::SW}};

void draw_each(ObservationLog& log, std::span<const Hint> hints) {
    for (const Hint& hint : hints) {
        log.record_draw(hint.x, hint.y, hint.dir);
    }
}

void expect_overlay_matches_log(const ObservationLog& log,
                                const std::vector<DrawCommand>& overlay) {
    ASSERT_EQ(overlay.size(), static_cast<size_t>(log.count()) + 4);
    for (int16_t i = 1; i <= log.count(); ++i) {
        const MapPoint point = project(log.position(i).x, log.position(i).y);
        const Circle expected{static_cast<float>(point.X), static_cast<float>(point.Y), 50};
        EXPECT_EQ(std::get<Circle>(overlay[i - 1]), expected) << "circle " << i;
    }
    const auto [left, up, down, right] = log.region();
    const std::vector<Line> expected_edges{{left, up, right, up},
                                           {left, down, right, down},
                                           {left, up, left, down},
                                           {right, up, right, down}};
    EXPECT_EQ(shapes_of<Line>(overlay), expected_edges);
}

TEST(ObservationLog, ThreeHintsCloseInStepByStep) {
    struct Step {
        Hint hint;
        SearchRegion region;
    };
    const Step kSteps[] = {
        {{100, 100, Direction::NE}, {3980, -100, 3263, 10000}},
        {{150, 120, Direction::SW}, {3980, -100, 3263, 4601}},
        {{130, 110, Direction::NE}, {4294, -100, 3263, 4601}},
        {{130, 110, Direction::NE}, {4294, -100, 3263, 4601}},  // same place again: nothing new
    };
    ObservationLog log;
    int16_t expected_count = 0;
    for (const Step& step : kSteps) {
        const DrawResult result = log.record_draw(step.hint.x, step.hint.y, step.hint.dir);
        if (result.outcome == DrawOutcome::Recorded) {
            ++expected_count;
        }
        EXPECT_EQ(log.count(), expected_count);
        EXPECT_EQ(log.region(), step.region) << "after " << step.hint.x << "," << step.hint.y;
        expect_overlay_matches_log(log, result.overlay);
    }
    EXPECT_EQ(expected_count, 3);
}

TEST(ObservationLog, ContradictoryHintsMoveTheRegionOnceMoreOnARepeatedDraw) {
    ObservationLog log;
    draw_each(log, kContradictory);
    EXPECT_EQ(log.region(), (SearchRegion{2913, 4571, 4705, 3063}));

    EXPECT_EQ(log.record_draw(108, 185, Direction::SW).outcome, DrawOutcome::SameAsLast);
    EXPECT_EQ(log.region(), (SearchRegion{2913, 4680, 4768, 3063}));

    log.record_draw(108, 185, Direction::SW);
    EXPECT_EQ(log.region(), (SearchRegion{2913, 4680, 4768, 3063}));
    EXPECT_EQ(log.count(), 5);
}

TEST(ObservationLog, OnlyTheLastPositionCountsAsARepeat) {
    ObservationLog log;
    EXPECT_EQ(log.record_draw(10, 20, Direction::NE).outcome, DrawOutcome::Recorded);
    EXPECT_EQ(log.record_draw(10, 20, Direction::NE).outcome, DrawOutcome::SameAsLast);
    EXPECT_EQ(log.record_draw(30, 40, Direction::NE).outcome, DrawOutcome::Recorded);
    const DrawResult result = log.record_draw(10, 20, Direction::NW);
    EXPECT_EQ(result.outcome, DrawOutcome::Recorded);
    EXPECT_EQ(log.count(), 3);
    EXPECT_EQ(log.direction(1), Direction::NE);
    EXPECT_EQ(log.direction(3), Direction::NW);
    EXPECT_EQ(shapes_of<Circle>(result.overlay).size(), 3u);
}

// A Draw at the last position with another direction corrects that hint, and the box becomes
// the one the hint would have drawn had it been given that way: SW at (100, 100), whose point
// (4055, 3187.8) cuts the start region to the right edge 4130 and the top 3113. The NE edges it
// drew first (left 3980, bottom 3263) go, or the box would hold only the square around the
// player, against the hint.
TEST(ObservationLog, ADrawAtTheLastPositionWithAnotherDirectionCorrectsIt) {
    ObservationLog log;
    log.record_draw(100, 100, Direction::NE);
    const LogTail before = log.tail(1);
    const DrawResult corrected = log.record_draw(100, 100, Direction::SW);
    EXPECT_EQ(corrected.outcome, DrawOutcome::DirectionChanged);
    EXPECT_EQ(log.count(), 1);
    EXPECT_EQ(log.direction(1), Direction::SW);
    EXPECT_EQ(log.region(), (SearchRegion{-100, 3113, 10000, 4130}));
    expect_overlay_matches_log(log, corrected.overlay);
    EXPECT_EQ(log.record_draw(100, 100, Direction::SW).outcome, DrawOutcome::SameAsLast);
    EXPECT_EQ(log.record_draw(100, 100, Direction::None).outcome, DrawOutcome::DirectionChanged);
    EXPECT_EQ(log.direction(1), Direction::None);
    EXPECT_EQ(log.region(), kStartRegion);  // a hint with no direction cuts nothing

    // Put back as it was before the correction, a second correction starts from the same box.
    log.restore(before);
    log.record_draw(100, 100, Direction::SW);
    EXPECT_EQ(log.region(), (SearchRegion{-100, 3113, 10000, 4130}));
}

// A correction at the 5th of 8 hints, made before the 6th, leaves the log that typing the 5th
// the right way would have made, box and all; so does leaving out hints before it.
TEST(ObservationLog, ACorrectionLeavesTheBoxOfTheHintTypedThatWay) {
    const Observation kHints[] = {{{60, 200}, Direction::NE},  {{150, 40}, Direction::SW},
                                  {{90, 120}, Direction::SE},  {{120, 150}, Direction::NW},
                                  {{110, 130}, Direction::NE}, {{100, 125}, Direction::SE},
                                  {{104, 134}, Direction::NW}, {{107, 128}, Direction::SE}};
    ObservationLog typed_right;
    ObservationLog corrected;
    for (int i = 0; i < 8; ++i) {
        const Observation& hint = kHints[i];
        typed_right.record_draw(hint.position.x, hint.position.y, hint.dir);
        if (i == 4) {
            corrected.record_draw(hint.position.x, hint.position.y, Direction::SW);
        }
        corrected.record_draw(hint.position.x, hint.position.y, hint.dir);
    }
    EXPECT_EQ(corrected.tail(1), typed_right.tail(1));
    EXPECT_NE(corrected.region(), kStartRegion);

    // After a leave-out the box is redrawn from the start; a correction of the last hint then
    // starts from the box the others drew.
    corrected.leave_out(2);
    typed_right.leave_out(2);
    corrected.record_draw(107, 128, Direction::NW);
    typed_right.leave_out(7);
    typed_right.record_draw(107, 128, Direction::NW);
    EXPECT_EQ(corrected.region(), typed_right.region());
}

TEST(ObservationLog, TheFirstDrawAlwaysRecordsEvenAtTheOrigin) {
    ObservationLog log;
    EXPECT_EQ(log.region(), (SearchRegion{0, 0, 0, 0}));  // nothing set up before the first Draw
    // (0, 0) lies at X = 4055, Y = 4050 - 15.67627 * 255 = 52.55: inside the start region, so
    // an SE hint there moves the top edge to 52.55 - 75, rounded to -22.
    const DrawResult result = log.record_draw(0, 0, Direction::SE);
    EXPECT_EQ(result.outcome, DrawOutcome::Recorded);
    EXPECT_EQ(log.count(), 1);
    EXPECT_EQ(log.region(), (SearchRegion{3980, -22, 10000, 10000}));
    expect_overlay_matches_log(log, result.overlay);
    EXPECT_EQ(log.record_draw(0, 0, Direction::SE).outcome, DrawOutcome::SameAsLast);
}

TEST(ObservationLog, ResetEmptiesTheLogAndRestoresTheStartRegion) {
    ObservationLog first_command_reset;
    first_command_reset.reset_log();
    EXPECT_EQ(first_command_reset.region(), ObservationLog::kStartRegion);
    EXPECT_EQ(first_command_reset.record_draw(100, 100, Direction::NE).outcome,
              DrawOutcome::Recorded);
    EXPECT_EQ(first_command_reset.region(), (SearchRegion{3980, -100, 3263, 10000}));

    ObservationLog log;
    log.record_draw(100, 100, Direction::NE);
    log.record_draw(150, 120, Direction::SW);
    log.reset_log();
    EXPECT_EQ(log.count(), 0);
    EXPECT_EQ(log.region(), ObservationLog::kStartRegion);
    EXPECT_EQ(log.position(1), (GamePosition{0, 0}));
    // After Reset the first Draw records whatever the position, (0, 0) too.
    EXPECT_EQ(log.record_draw(150, 120, Direction::SW).outcome, DrawOutcome::Recorded);
    EXPECT_EQ(log.record_draw(0, 0, Direction::SE).outcome, DrawOutcome::Recorded);
    log.reset_log();
    const DrawResult result = log.record_draw(150, 120, Direction::SW);
    EXPECT_EQ(log.count(), 1);
    EXPECT_EQ(log.region(), (SearchRegion{-100, 4210, 10000, 4601}));
    expect_overlay_matches_log(log, result.overlay);
}

TEST(ObservationLog, HintWithoutDirectionIsRecordedButCutsNothing) {
    ObservationLog log;
    const DrawResult result = log.record_draw(100, 100, Direction::None);
    EXPECT_EQ(result.outcome, DrawOutcome::Recorded);
    EXPECT_EQ(log.count(), 1);
    EXPECT_EQ(log.direction(1), Direction::None);
    EXPECT_EQ(log.region(), ObservationLog::kStartRegion);
    EXPECT_EQ(shapes_of<Circle>(result.overlay).size(), 1u);

    log.record_draw(150, 120, Direction::SW);  // a real hint after it still cuts
    EXPECT_EQ(log.region(), (SearchRegion{-100, 4210, 10000, 4601}));
}

TEST(ObservationLog, FullLogKeepsItsThousandObservationsAndRefusesMore) {
    ObservationLog log;
    for (int i = 1; i <= ObservationLog::kCapacity; ++i) {
        ASSERT_EQ(log.record_draw(static_cast<int16_t>(i % 256), static_cast<int16_t>(i / 256),
                                  Direction::NE)
                      .outcome,
                  DrawOutcome::Recorded);
    }
    const SearchRegion full_region = log.region();
    const DrawResult refused = log.record_draw(200, 200, Direction::SW);
    EXPECT_EQ(refused.outcome, DrawOutcome::LogFull);
    EXPECT_EQ(log.count(), ObservationLog::kCapacity);
    EXPECT_EQ(shapes_of<Circle>(refused.overlay).size(), 1000u);
    EXPECT_EQ(shapes_of<Line>(refused.overlay).size(), 4u);
    EXPECT_EQ(log.region(), full_region);
    expect_overlay_matches_log(log, refused.overlay);

    // Repeating the last recorded position is still just a repeat.
    EXPECT_EQ(log.record_draw(static_cast<int16_t>(1000 % 256), 3, Direction::NE).outcome,
              DrawOutcome::SameAsLast);
    log.reset_log();
    EXPECT_EQ(log.record_draw(200, 200, Direction::SW).outcome, DrawOutcome::Recorded);
}

// Regions worked out by hand from the projection and the 75-twip margin. A tail taken before
// each Draw puts the log back as it was before that Draw.
TEST(ObservationLog, TailsTakenBeforeEachDrawWalkBackThroughTheRegions) {
    struct Case {
        std::vector<Hint> hints;
        std::vector<SearchRegion> regions;  // just before each recorded hint, latest last
    };
    const Case kCases[] = {
        {{{100, 100, Direction::NE}, {150, 120, Direction::SW}, {130, 110, Direction::NE}},
         {{-100, -100, 10000, 10000}, {3980, -100, 3263, 10000}, {3980, -100, 3263, 4601}}},
        // The Draw of a hint with no direction moves the edges by its replay alone; the tail
        // puts them back where the fifth Draw left them, which a replay would not.
        {{{114, 174, Direction::NW},
          {114, 182, Direction::NW},
          {116, 184, Direction::SE},
          {116, 176, Direction::NE},
          {108, 185, Direction::SW},
          {0, 255, Direction::None}},
         {{-100, -100, 10000, 10000},
          {-100, -100, 4642, 3189},
          {-100, -100, 4642, 3063},
          {2913, -100, 4642, 3063},
          {2913, -100, 4705, 3063},
          {2913, 4571, 4705, 3063}}},
    };
    for (const Case& c : kCases) {
        ObservationLog log;  // a tail taken before the first Draw stands for the start region
        std::vector<LogTail> before;
        for (const Hint& hint : c.hints) {
            before.push_back(log.tail(std::max<int16_t>(log.count(), 1)));
            log.record_draw(hint.x, hint.y, hint.dir);
        }
        ASSERT_EQ(log.count(), static_cast<int16_t>(c.regions.size()));
        for (auto left = static_cast<int16_t>(c.regions.size() - 1); left >= 0; --left) {
            log.restore(before[left]);
            EXPECT_EQ(log.count(), left);
            EXPECT_EQ(log.region(), c.regions[left]) << "back to " << left;
            EXPECT_EQ(log.position(left + 1), (GamePosition{0, 0}));
            expect_overlay_matches_log(log, log.overlay());
        }
        // Put back to before its first Draw, the log cuts as a new one.
        EXPECT_EQ(log.record_draw(100, 100, Direction::NE).outcome, DrawOutcome::Recorded);
        EXPECT_EQ(log.region(), (SearchRegion{3980, -100, 3263, 10000}));
    }
}

// What a tail puts back is the whole state it was taken from: the log and the region as the
// Draws after the change left it, not as a replay would.
TEST(ObservationLog, ARestoredTailBringsBackTheLogAsItWas) {
    ObservationLog log;
    draw_each(log, kContradictory);
    log.record_draw(108, 185, Direction::SW);  // moves the top and bottom once more
    const LogTail all = log.tail(1);
    EXPECT_EQ(all.observations.size(), 5u);
    EXPECT_EQ(all.region, (SearchRegion{2913, 4680, 4768, 3063}));

    log.leave_out(3);
    EXPECT_EQ(log.count(), 4);
    log.restore(all);
    EXPECT_EQ(log.tail(1), all);
    EXPECT_EQ(log.observation(3), (Observation{{116, 184}, Direction::SE}));

    log.reset_log();
    log.restore(all);
    EXPECT_EQ(log.tail(1), all);

    // A tail of the last hint alone leaves the earlier ones as they are.
    const LogTail last = log.tail(5);
    log.record_draw(108, 185, Direction::NE);
    log.record_draw(120, 120, Direction::NE);
    log.restore(last);
    EXPECT_EQ(log.tail(1), all);
    EXPECT_EQ(log.position(6), (GamePosition{0, 0}));
    EXPECT_EQ(log.record_draw(108, 185, Direction::SW).outcome, DrawOutcome::SameAsLast);
}

// Leaving out a hint draws the others once each, in order, from the start region.
TEST(ObservationLog, LeavingOutAHintRedrawsTheOthersOnceFromTheStart) {
    struct Case {
        const char* what;
        std::vector<Hint> hints;
        int16_t left_out;
        SearchRegion region;
    };
    const Case kCases[] = {
        // NE at (100, 100), then NE at (130, 110): X = 4368.7 moves the left edge to 4294;
        // its Y = 3814.9 lies below the bottom edge at 3263.
        {"the walk-through without its second hint",
         {{100, 100, Direction::NE}, {150, 120, Direction::SW}, {130, 110, Direction::NE}},
         2,
         {4294, -100, 3263, 10000}},
        {"the first hint",
         {{100, 100, Direction::NE}, {150, 120, Direction::SW}},
         1,
         {-100, 4210, 10000, 4601}},
        {"the last hint",
         {{100, 100, Direction::NE}, {150, 120, Direction::SW}, {130, 110, Direction::NE}},
         3,
         {3980, -100, 3263, 4601}},
        // Without the SE hint at (116, 184) the left edge never moves, so the SW hint at
        // (108, 185), X = 2847.16, lies inside and moves the right edge to 2922.
        {"a hint of a contradictory sequence",
         {{114, 174, Direction::NW},
          {114, 182, Direction::NW},
          {116, 184, Direction::SE},
          {116, 176, Direction::NE},
          {108, 185, Direction::SW}},
         3,
         {-100, 4571, 4705, 2922}},
        // Drawn once each, the five leave {2913, 4571, 4705, 3063}, as their own Draws did; the
        // Draw of the hint with no direction had moved the edges again by its replay.
        {"a hint whose Draw moved the edges by its replay alone",
         {{114, 174, Direction::NW},
          {114, 182, Direction::NW},
          {116, 184, Direction::SE},
          {116, 176, Direction::NE},
          {108, 185, Direction::SW},
          {0, 255, Direction::None}},
         6,
         {2913, 4571, 4705, 3063}},
        // The sixth hint, NE at (0, 0), lies outside the region and cuts nothing, but its Draw
        // replays the five once more, which moves the top and bottom as a repeated Draw does.
        {"the last of seven, after a replay that moved the edges",
         {{114, 174, Direction::NW},
          {114, 182, Direction::NW},
          {116, 184, Direction::SE},
          {116, 176, Direction::NE},
          {108, 185, Direction::SW},
          {0, 0, Direction::NE},
          {200, 200, Direction::SW}},
         7,
         {2913, 4680, 4768, 3063}},
        {"an index outside the log", {{100, 100, Direction::NE}}, 2, {3980, -100, 3263, 10000}},
    };
    for (const Case& c : kCases) {
        ObservationLog log;
        for (const Hint& hint : c.hints) {
            log.record_draw(hint.x, hint.y, hint.dir);
        }
        log.leave_out(c.left_out);
        EXPECT_EQ(log.region(), c.region) << c.what;
        std::vector<Hint> expected = c.hints;
        if (c.left_out <= static_cast<int16_t>(expected.size())) {
            expected.erase(expected.begin() + (c.left_out - 1));
        }
        ASSERT_EQ(log.count(), static_cast<int16_t>(expected.size())) << c.what;
        for (int16_t i = 1; i <= log.count(); ++i) {
            const Hint& hint = expected[i - 1];
            EXPECT_EQ(log.observation(i), (Observation{{hint.x, hint.y}, hint.dir})) << c.what;
        }
    }
}

// The walk-through without its second hint keeps 9,025 positions.
TEST(ObservationLog, LeavingOutTheWalkThroughsSecondHintKeeps9025Positions) {
    ObservationLog log;
    log.record_draw(100, 100, Direction::NE);
    log.record_draw(150, 120, Direction::SW);
    log.record_draw(130, 110, Direction::NE);
    log.leave_out(2);
    EXPECT_EQ(survey_region(log.region()).positions, 9025);
}

// Leaving out what stands between two equal positions keeps both: A, B, A becomes A, A.
TEST(ObservationLog, LeavingOutBetweenEqualPositionsKeepsBoth) {
    ObservationLog log;
    log.record_draw(100, 100, Direction::NE);
    log.record_draw(150, 120, Direction::SW);
    log.record_draw(100, 100, Direction::NE);
    log.leave_out(2);
    EXPECT_EQ(log.count(), 2);
    EXPECT_EQ(log.position(1), log.position(2));
    EXPECT_EQ(log.region(), (SearchRegion{3980, -100, 3263, 10000}));
    EXPECT_EQ(log.record_draw(100, 100, Direction::NE).outcome, DrawOutcome::SameAsLast);
}

TEST(ObservationLog, ASmallerCapacityFillsSooner) {
    BasicObservationLog<2> log;
    EXPECT_EQ(log.record_draw(10, 20, Direction::NE).outcome, DrawOutcome::Recorded);
    EXPECT_EQ(log.record_draw(30, 40, Direction::SW).outcome, DrawOutcome::Recorded);
    EXPECT_EQ(log.record_draw(50, 60, Direction::NE).outcome, DrawOutcome::LogFull);
    EXPECT_EQ(log.count(), 2);
}

}  // namespace
}  // namespace orvel
