// The locator's work on each Draw and undo: the replay of a full log, undoing its last hint,
// and the survey of the search region (positions left and the best spot for the next hint).
#include <benchmark/benchmark.h>

#include <iterator>
#include <string>

#include "locator/observation_log.h"
#include "locator/projection.h"
#include "locator/search_region.h"

namespace {

orvel::ObservationLog full_log() {
    orvel::ObservationLog log;
    const orvel::Direction kDirections[] = {orvel::Direction::NE, orvel::Direction::NW,
                                            orvel::Direction::SE, orvel::Direction::SW};
    for (int i = 1; i <= orvel::ObservationLog::kCapacity; ++i) {
        log.record_draw(static_cast<int16_t>((i * 37) % 256), static_cast<int16_t>((i * 91) % 256),
                        kDirections[i % 4]);
    }
    return log;
}

void BM_RecordDrawFullLog(benchmark::State& state) {
    orvel::ObservationLog log = full_log();
    for (auto _ : state) {
        orvel::DrawResult result = log.record_draw(17, 42, orvel::Direction::NE);
        benchmark::DoNotOptimize(result.overlay.data());
    }
    state.SetItemsProcessed(state.iterations() * orvel::ObservationLog::kCapacity);
}
BENCHMARK(BM_RecordDrawFullLog);

// Each undo starts from the full log again; copying it back is left out of the timing.
void BM_UndoLastFullLog(benchmark::State& state) {
    const orvel::ObservationLog full = full_log();
    orvel::ObservationLog log = full;
    for (auto _ : state) {
        auto overlay = log.undo_last();
        benchmark::DoNotOptimize(overlay->data());
        state.PauseTiming();
        log = full;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoLastFullLog);

// The start region (a count with no spot to look for), the regions after each of the three
// hints NE at (100, 100), SW at (150, 120) and NE at (130, 110), and one after five
// contradictory hints.
const orvel::SearchRegion kRegions[] = {
    {-100, -100, 10000, 10000}, {3980, -100, 3263, 10000}, {3980, -100, 3263, 4601},
    {4294, -100, 3263, 4601},   {2913, 4571, 4705, 3063},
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

void BM_PositionAt(benchmark::State& state) {
    double X = 55;
    for (auto _ : state) {
        benchmark::DoNotOptimize(orvel::position_at({X, 4060}));
        X = X < 8055 ? X + 7 : 55;  // across the map's widest row and a little beyond
    }
}
BENCHMARK(BM_PositionAt);

}  // namespace
