// The hunt's operations as the main window calls them, each followed by the hunt working out
// what it changed: a Draw at the start, in mid-hunt, at the end and on a full log; leaving out a
// hint; undo and redo of a Draw; a tick at the end; searching wider. The hunts in mid-hunt and at
// the end are true hunts played at the cross toward a grate, and the same with the second hint
// pointing the wrong way, so that a yellow area shows; the full log holds 1000 hints all over the
// map toward a grate, every hundredth one wrong.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <iterator>
#include <optional>
#include <vector>

#include "locator/hunt.h"
#include "locator/observation_log.h"
#include "tests/locator/toward.h"

namespace {

using orvel::Direction;
using orvel::GamePosition;
using orvel::Hunt;
using orvel::HuntStep;

constexpr GamePosition kGrate{97, 181};
constexpr GamePosition kCentre{128, 128};

Direction turned(Direction dir) {
    switch (dir) {
        case Direction::NE:
            return Direction::SW;
        case Direction::NW:
            return Direction::SE;
        case Direction::SE:
            return Direction::NW;
        default:
            return Direction::NE;
    }
}

// Plays hints at the cross (the first at the map's centre) toward the grate, the hint numbered
// `wrong` the other way, until the hunt has `hints` of them or has ended.
Hunt played(int hints, int wrong) {
    Hunt hunt;
    for (int hint = 1; hint <= hints && !hunt.state().ended; ++hint) {
        const GamePosition spot = hint == 1 ? kCentre : hunt.state().cross.value_or(kCentre);
        const Direction dir = orvel::toward(spot, kGrate);
        hunt.draw(spot, hint == wrong ? turned(dir) : dir);
    }
    return hunt;
}

// A log of 1000 hints put in place at once, as a redo puts a step's log back: drawing them one
// by one would take the old hunt minutes.
Hunt full_log() {
    orvel::ObservationLog log;
    log.reset_log();
    for (int i = 1; i <= orvel::ObservationLog::kCapacity; ++i) {
        const GamePosition spot{static_cast<int16_t>((i * 37) % 256),
                                static_cast<int16_t>((i * 91) % 256)};
        const Direction dir = orvel::toward(spot, kGrate);
        log.record_draw(spot.x, spot.y, i % 100 == 0 ? turned(dir) : dir);
    }
    Hunt hunt;
    const HuntStep step{
        orvel::StepKind::Reset, 0, log.tail(1), log.tail(1), nullptr, {}, nullptr, nullptr};
    hunt.redo(step);
    return hunt;
}

// The hunts the operations start from.
struct Start {
    const char* name;
    Hunt (*make)();
};

const Start kStarts[] = {
    {"start", [] { return Hunt{}; }},
    {"mid-hunt", [] { return played(3, 0); }},
    {"mid-hunt, yellow", [] { return played(4, 2); }},
    {"end", [] { return played(30, 0); }},
    {"end, yellow", [] { return played(30, 2); }},
    {"full log", full_log},
};

const Start& start_of(const benchmark::State& state) {
    return kStarts[state.range(0)];
}

// Where the next hint goes: at the cross toward the grate; once there is none, on a position to
// search other than the last hint's, as a player checking the end would.
GamePosition next_spot(const Hunt& hunt) {
    const orvel::HuntState& state = hunt.state();
    if (state.cross) {
        return *state.cross;
    }
    for (int32_t i = 0; i < orvel::kPositionCount; ++i) {
        const GamePosition p = orvel::position_of(i);
        if (state.left[i] && (state.hints.empty() || !(p == state.hints.back().position))) {
            return p;
        }
    }
    return kGrate;
}

// Times the operation on a copy of the hunt the benchmark starts from, made while the clock is
// stopped into one hunt that lives on, as the window's does: its lists keep their memory from
// one operation to the next.
template <class Operation>
void time_from_the_start(benchmark::State& state, Operation operation) {
    const Hunt start = start_of(state).make();
    Hunt hunt;
    for (auto _ : state) {
        state.PauseTiming();
        hunt = start;
        state.ResumeTiming();
        operation(hunt);
    }
    state.SetLabel(start_of(state).name);
}

void BM_Draw(benchmark::State& state) {
    const GamePosition spot = next_spot(start_of(state).make());
    const Direction dir = orvel::toward(spot, kGrate);
    time_from_the_start(
        state, [&](Hunt& hunt) { benchmark::DoNotOptimize(hunt.draw(spot, dir).outcome); });
}
BENCHMARK(BM_Draw)->DenseRange(0, std::size(kStarts) - 1)->Unit(benchmark::kMicrosecond);

void BM_LeaveOutFirst(benchmark::State& state) {
    time_from_the_start(state, [](Hunt& hunt) { benchmark::DoNotOptimize(hunt.leave_out(1)); });
}
BENCHMARK(BM_LeaveOutFirst)->DenseRange(1, std::size(kStarts) - 1)->Unit(benchmark::kMicrosecond);

// The next Draw (on the full log, the last hint drawn again), taken back and put again, each an
// operation.
void BM_UndoRedoDraw(benchmark::State& state) {
    Hunt hunt = start_of(state).make();
    if (hunt.state().hint_count() == orvel::ObservationLog::kCapacity) {
        hunt.leave_out(orvel::ObservationLog::kCapacity);  // room for the Draw
    }
    const GamePosition spot = next_spot(hunt);
    std::optional<HuntStep> step = hunt.draw(spot, orvel::toward(spot, kGrate)).step;
    for (auto _ : state) {
        if (step) {
            hunt.undo(*step);
            hunt.redo(*step);
        }
    }
    state.SetItemsProcessed(2 * state.iterations());
    state.SetLabel(start_of(state).name);
}
BENCHMARK(BM_UndoRedoDraw)->DenseRange(0, std::size(kStarts) - 1)->Unit(benchmark::kMicrosecond);

// A tick on a position to search, then the same tick again, which unticks it.
void BM_Tick(benchmark::State& state) {
    Hunt hunt = start_of(state).make();
    GamePosition tile = kGrate;
    for (int32_t i = 0; i < orvel::kPositionCount; ++i) {
        if (hunt.state().left[i]) {
            tile = orvel::position_of(i);
            break;
        }
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(hunt.tick(tile));
    }
    state.SetLabel(start_of(state).name);
}
BENCHMARK(BM_Tick)->DenseRange(1, std::size(kStarts) - 1)->Unit(benchmark::kMicrosecond);

void BM_SearchWider(benchmark::State& state) {
    time_from_the_start(state, [](Hunt& hunt) { benchmark::DoNotOptimize(hunt.search_wider()); });
}
BENCHMARK(BM_SearchWider)->DenseRange(1, std::size(kStarts) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
