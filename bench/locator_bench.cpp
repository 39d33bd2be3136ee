// The locator's work on each change of the hints: the replay of a full log, undoing and redoing
// a change as the window does, leaving out a hint, finding contradicting hints, and the survey
// of the search region (positions left and the best spot for the next hint), the yellow area
// of a widened search, the positions left in the box, and the next hint's cross among them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "locator/hints.h"
#include "locator/next_hint.h"
#include "locator/observation_log.h"
#include "locator/projection.h"
#include "locator/search_region.h"
#include "locator/wider_search.h"

namespace {

using orvel::Direction;
using orvel::ObservationLog;

constexpr Direction kDirections[] = {Direction::NE, Direction::NW, Direction::SE, Direction::SW};

ObservationLog full_log() {
    ObservationLog log;
    log.reset_log();
    for (int i = 1; i <= ObservationLog::kCapacity; ++i) {
        log.record_draw(static_cast<int16_t>((i * 37) % 256), static_cast<int16_t>((i * 91) % 256),
                        kDirections[i % 4]);
    }
    return log;
}

void BM_RecordDrawFullLog(benchmark::State& state) {
    ObservationLog log = full_log();
    for (auto _ : state) {
        orvel::DrawResult result = log.record_draw(17, 42, Direction::NE);
        benchmark::DoNotOptimize(result.overlay.data());
    }
    state.SetItemsProcessed(state.iterations() * ObservationLog::kCapacity);
}
BENCHMARK(BM_RecordDrawFullLog);

// A change the window keeps as a step: the tail it takes before, and the change itself.
struct Change {
    const char* name;
    int16_t from;  // the first slot of the tail taken before the change
    void (*make)(ObservationLog&);
};

const Change kChanges[] = {
    {"the last Draw", ObservationLog::kCapacity - 1,
     [](ObservationLog& log) { log.record_draw(17, 42, Direction::NE); }},
    {"leaving out hint 1", 1, [](ObservationLog& log) { log.leave_out(1); }},
    {"Reset", 1, [](ObservationLog& log) { log.reset_log(); }},
};

// Undo then redo of one change on a full log, as the step does them: undo keeps the tail the
// change left and puts back the one from before, redo puts back the kept one.
void BM_UndoRedoFullLog(benchmark::State& state) {
    const Change& change = kChanges[state.range(0)];
    ObservationLog log = full_log();
    if (change.from == ObservationLog::kCapacity - 1) {
        log.leave_out(ObservationLog::kCapacity);  // room for the Draw
    }
    const orvel::LogTail before = log.tail(change.from);
    change.make(log);
    orvel::LogTail after;
    for (auto _ : state) {
        after = log.tail(before.from);
        log.restore(before);
        log.restore(after);
        benchmark::DoNotOptimize(log.region());
    }
    state.SetLabel(change.name);
}
BENCHMARK(BM_UndoRedoFullLog)->DenseRange(0, std::size(kChanges) - 1);

// Leaving out the first, a middle and the last hint of a full log; each starts from the full
// log again, put back out of the timing.
void BM_LeaveOutFullLog(benchmark::State& state) {
    const auto index = static_cast<int16_t>(state.range(0));
    ObservationLog log = full_log();
    const orvel::LogTail full = log.tail(1);
    for (auto _ : state) {
        log.leave_out(index);
        benchmark::DoNotOptimize(log.region());
        state.PauseTiming();
        log.restore(full);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LeaveOutFullLog)
    ->Arg(1)
    ->Arg(500)
    ->Arg(ObservationLog::kCapacity)
    ->Unit(benchmark::kMicrosecond);

// The exact quadrant from the player to the grate on the map, as the hunt simulation takes it.
Direction toward(orvel::GamePosition player, orvel::GamePosition grate) {
    const orvel::MapPoint from = orvel::project(player.x, player.y);
    const orvel::MapPoint to = orvel::project(grate.x, grate.y);
    const bool east = to.X >= from.X;
    if (to.Y <= from.Y) {
        return east ? Direction::NE : Direction::NW;
    }
    return east ? Direction::SE : Direction::SW;
}

// A full log of hints from random spots toward a hidden grate, one in two hundred pointing
// another way.
std::vector<orvel::Observation> hints_toward_a_grate() {
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> coordinate(0, orvel::kLargestCoordinate);
    const auto position = [&] {
        return orvel::GamePosition{static_cast<int16_t>(coordinate(random)),
                                   static_cast<int16_t>(coordinate(random))};
    };
    const orvel::GamePosition grate = position();
    std::vector<orvel::Observation> hints;
    for (int i = 0; i < ObservationLog::kCapacity; ++i) {
        const orvel::GamePosition spot = position();
        Direction dir = toward(spot, grate);
        if (i % 200 == 100) {
            dir = dir == Direction::NE ? Direction::SW : Direction::NE;
        }
        hints.push_back({spot, dir});
    }
    return hints;
}

// Half the hints point NE from near the map's top corner, half SW from near its bottom corner,
// in turn: every NE hint contradicts every SW one, a quarter of a million pairs.
std::vector<orvel::Observation> hints_in_two_camps() {
    std::vector<orvel::Observation> hints;
    for (int i = 0; i < ObservationLog::kCapacity; ++i) {
        const auto step = static_cast<int16_t>(i / 2 % 40);
        if (i % 2 == 0) {
            hints.push_back({{static_cast<int16_t>(10 + step), static_cast<int16_t>(50 - step)},
                             Direction::NE});
        } else {
            hints.push_back({{static_cast<int16_t>(245 - step), static_cast<int16_t>(205 + step)},
                             Direction::SW});
        }
    }
    return hints;
}

// The hints taken from a full log, as the window takes them after each change.
std::vector<orvel::Observation> as_logged(const std::vector<orvel::Observation>& hints) {
    ObservationLog log;
    log.reset_log();
    for (const orvel::Observation& hint : hints) {
        log.record_draw(hint.position.x, hint.position.y, hint.dir);
    }
    return log.tail(1).observations;
}

struct Hints {
    const char* name;
    std::vector<orvel::Observation> (*make)();
};

const Hints kHints[] = {
    {"toward a grate", hints_toward_a_grate},
    {"in two camps", hints_in_two_camps},
    // As draw_bench draws them: every direction in turn at scattered spots, so that about half
    // the pairs contradict, in no order a branch predictor could follow.
    {"scattered", [] { return full_log().tail(1).observations; }},
};

void BM_FindContradictions(benchmark::State& state) {
    const Hints& kind = kHints[state.range(0)];
    const std::vector<orvel::Observation> hints = as_logged(kind.make());
    for (auto _ : state) {
        orvel::Contradictions found = orvel::find_contradictions(hints);
        benchmark::DoNotOptimize(found.pairs.data());
    }
    const auto contradicted =
        std::ranges::count(orvel::find_contradictions(hints).contradicted, true);
    state.SetLabel(std::to_string(hints.size()) + " hints, " + std::to_string(contradicted) +
                   " contradicted, " + kind.name);
}
BENCHMARK(BM_FindContradictions)
    ->DenseRange(0, std::size(kHints) - 1)
    ->Unit(benchmark::kMicrosecond);

// The start region (a count with no spot to look for), the regions after each of the three
// hints NE at (100, 100), SW at (150, 120) and NE at (130, 110), and one after five
// contradictory hints.
const orvel::SearchRegion kRegions[] = {
    orvel::kStartRegion,      {3980, -100, 3263, 10000}, {3980, -100, 3263, 4601},
    {4294, -100, 3263, 4601}, {2913, 4571, 4705, 3063},
};

void BM_SurveyRegion(benchmark::State& state) {
    const orvel::SearchRegion& region = kRegions[state.range(0)];
    for (auto _ : state) {
        orvel::RegionSurvey survey = orvel::survey_region(region);
        benchmark::DoNotOptimize(survey);
    }
    state.SetLabel(std::to_string(orvel::survey_region(region).positions) + " positions");
}
BENCHMARK(BM_SurveyRegion)->DenseRange(0, std::size(kRegions) - 1);

// The yellow area once the box has been searched: toward a grate with one hint in 200 wrong, and
// the scattered full log, whose box holds nothing.
void BM_YellowArea(benchmark::State& state) {
    const Hints& kind = kHints[state.range(0)];
    ObservationLog log;
    log.reset_log();
    for (const orvel::Observation& hint : kind.make()) {
        log.record_draw(hint.position.x, hint.position.y, hint.dir);
    }
    const std::vector<orvel::Observation> hints = log.tail(1).observations;
    const orvel::PositionSet searched = orvel::positions_inside(log.region());
    for (auto _ : state) {
        orvel::YellowArea area = orvel::yellow_area(orvel::misfits(hints), searched);
        benchmark::DoNotOptimize(area.count);
    }
    const orvel::YellowArea area = orvel::yellow_area(orvel::misfits(hints), searched);
    state.SetLabel(std::to_string(hints.size()) + " hints, " + kind.name + ": " +
                   std::to_string(area.count) + " positions with " + std::to_string(area.misfits) +
                   " misfits");
}
BENCHMARK(BM_YellowArea)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

// The next hint on the whole map, where every position is a spot to weigh, and on the boxes of
// kRegions after one and after three hints.
void BM_NextHint(benchmark::State& state) {
    orvel::PositionSet left;
    left.set();
    if (state.range(0) > 0) {
        left = orvel::positions_inside(kRegions[state.range(0)]);
    }
    for (auto _ : state) {
        orvel::NextHint next = orvel::next_hint(left, {});
        benchmark::DoNotOptimize(next);
    }
    state.SetLabel(std::to_string(left.count()) + " positions");
}
BENCHMARK(BM_NextHint)->Arg(0)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_PositionAt(benchmark::State& state) {
    double X = 55;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvel::position_at({X, 4060}));
        X = X < 8055 ? X + 7 : 55;  // across the map's widest row and a little beyond
    }
}
BENCHMARK(BM_PositionAt);

}  // namespace
