// How long one Draw takes when the log is full: the replay of all 1000 observations.
#include <benchmark/benchmark.h>

#include "locator/observation_log.h"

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

}  // namespace
