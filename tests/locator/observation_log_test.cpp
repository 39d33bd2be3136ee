#include "locator/observation_log.h"

#include <gtest/gtest.h>

#include <optional>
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
    const Hint kHints[] = {{114, 174, Direction::NW},
                           {114, 182, Direction::NW},
                           {116, 184, Direction::SE},
                           {116, 176, Direction::NE},
                           {108, 185, Direction::SW}};
    ObservationLog log;
    for (const Hint& hint : kHints) {
        log.record_draw(hint.x, hint.y, hint.dir);
    }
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
    EXPECT_EQ(log.record_draw(10, 20, Direction::SW).outcome, DrawOutcome::SameAsLast);
    EXPECT_EQ(log.record_draw(30, 40, Direction::NE).outcome, DrawOutcome::Recorded);
    const DrawResult result = log.record_draw(10, 20, Direction::NW);
    EXPECT_EQ(result.outcome, DrawOutcome::Recorded);
    EXPECT_EQ(log.count(), 3);
    EXPECT_EQ(log.direction(1), Direction::NE);  // the repeat did not change the direction
    EXPECT_EQ(log.direction(3), Direction::NW);
    EXPECT_EQ(shapes_of<Circle>(result.overlay).size(), 3u);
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

// Regions worked out by hand from the projection and the 75-twip margin.
TEST(ObservationLog, UndoWalksBackThroughTheRegionsOfEarlierDraws) {
    struct Case {
        std::vector<Hint> hints;
        std::vector<SearchRegion> regions;  // just before each recorded hint, latest last
    };
    const Case kCases[] = {
        {{{100, 100, Direction::NE}, {150, 120, Direction::SW}, {130, 110, Direction::NE}},
         {{-100, -100, 10000, 10000}, {3980, -100, 3263, 10000}, {3980, -100, 3263, 4601}}},
        // The repeated Draw at the end moves the edges once more; undo goes back past that too.
        {{{114, 174, Direction::NW},
          {114, 182, Direction::NW},
          {116, 184, Direction::SE},
          {116, 176, Direction::NE},
          {108, 185, Direction::SW},
          {108, 185, Direction::SW}},
         {{-100, -100, 10000, 10000},
          {-100, -100, 4642, 3189},
          {-100, -100, 4642, 3063},
          {2913, -100, 4642, 3063},
          {2913, -100, 4705, 3063}}},
        // The Draw of a hint with no direction moves the edges by its replay alone; undo puts
        // them back where the fifth Draw left them, which a replay would not.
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
        ObservationLog log;
        for (const Hint& hint : c.hints) {
            log.record_draw(hint.x, hint.y, hint.dir);
        }
        const auto recorded = static_cast<int16_t>(c.regions.size());
        ASSERT_EQ(log.count(), recorded);
        for (int16_t left = recorded - 1; left >= 0; --left) {
            const std::optional<std::vector<DrawCommand>> overlay = log.undo_last();
            ASSERT_TRUE(overlay.has_value());
            EXPECT_EQ(log.count(), left);
            EXPECT_EQ(log.region(), c.regions[left]) << "undone down to " << left;
            EXPECT_EQ(log.position(left + 1), (GamePosition{0, 0}));
            expect_overlay_matches_log(log, *overlay);
        }
        EXPECT_EQ(log.undo_last(), std::nullopt);
        EXPECT_EQ(log.region(), ObservationLog::kStartRegion);
    }
}

TEST(ObservationLog, UndoOnAnEmptyLogChangesNothing) {
    ObservationLog fresh;
    EXPECT_EQ(fresh.undo_last(), std::nullopt);
    EXPECT_EQ(fresh.region(), (SearchRegion{0, 0, 0, 0}));
    EXPECT_EQ(fresh.record_draw(100, 100, Direction::NE).outcome, DrawOutcome::Recorded);
    EXPECT_EQ(fresh.region(), (SearchRegion{3980, -100, 3263, 10000}));

    ObservationLog after_reset;
    after_reset.record_draw(100, 100, Direction::NE);
    after_reset.reset_log();
    EXPECT_EQ(after_reset.undo_last(), std::nullopt);
    EXPECT_EQ(after_reset.region(), ObservationLog::kStartRegion);
}

TEST(ObservationLog, AfterUndoTheSamePositionIsRecordedAgain) {
    ObservationLog log;
    log.record_draw(100, 100, Direction::NE);
    log.record_draw(150, 120, Direction::SW);
    log.record_draw(130, 110, Direction::NE);
    log.undo_last();
    const DrawResult again = log.record_draw(130, 110, Direction::NE);
    EXPECT_EQ(again.outcome, DrawOutcome::Recorded);
    EXPECT_EQ(log.count(), 3);
    EXPECT_EQ(log.region(), (SearchRegion{4294, -100, 3263, 4601}));
    expect_overlay_matches_log(log, again.overlay);

    log.undo_last();
    log.undo_last();
    EXPECT_EQ(log.record_draw(100, 100, Direction::SW).outcome, DrawOutcome::SameAsLast);
    EXPECT_EQ(log.count(), 1);
    EXPECT_EQ(log.direction(1), Direction::NE);
}

TEST(ObservationLog, UndoMakesRoomInAFullLog) {
    BasicObservationLog<2> log;
    log.record_draw(100, 100, Direction::NE);
    log.record_draw(150, 120, Direction::SW);
    EXPECT_EQ(log.record_draw(130, 110, Direction::NE).outcome, DrawOutcome::LogFull);
    ASSERT_TRUE(log.undo_last().has_value());
    EXPECT_EQ(log.region(), (SearchRegion{3980, -100, 3263, 10000}));
    EXPECT_EQ(log.record_draw(130, 110, Direction::NE).outcome, DrawOutcome::Recorded);
    EXPECT_EQ(log.region(), (SearchRegion{4294, -100, 3263, 10000}));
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
