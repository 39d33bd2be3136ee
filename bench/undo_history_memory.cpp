// The heap that the undo history holds with a full log, kept as the main window keeps it: 1000
// Draws, the search widened ten times, a few hints left out and a Reset, each pushed on a
// QUndoStack as a LogStep, every step still undoable. Then undoes every step and redoes every
// step, and says whether the log and the search came back exactly at the start, after the Draws
// and at the end.
//
//   undo_history_memory
#include <malloc.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include <QUndoStack>

#include "locator/map_texts.h"
#include "locator/observation_log.h"
#include "locator/wider_search.h"
#include "windows/log_step.h"

namespace {

using orvel::Direction;
using orvel::LogTail;
using orvel::ObservationLog;

constexpr int16_t kLeftOut[] = {500, 2, 997};  // the hints left out, in turn
constexpr int16_t kWidenings = 10;
constexpr size_t kLimit = 1024 * 1024;

// Bytes in use on the heap, with what malloc adds to each block.
size_t heap_in_use() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The n-th of the Draws that fill the log: each a new position, the directions in turn.
void draw(ObservationLog& log, int n) {
    constexpr Direction kDirections[] = {Direction::NE, Direction::NW, Direction::SE,
                                         Direction::SW};
    const orvel::DrawResult result =
        log.record_draw(static_cast<int16_t>((n * 37) % 256), static_cast<int16_t>((n * 91) % 256),
                        kDirections[n % 4]);
    if (result.outcome != orvel::DrawOutcome::Recorded) {
        std::fprintf(stderr, "Draw %d recorded nothing\n", n);
        std::exit(EXIT_FAILURE);
    }
}

void push(QUndoStack& history, ObservationLog& log, const std::string& name, LogTail before) {
    history.push(new orvel::LogStep(QString::fromStdString(name), log, std::move(before), [] {}));
}

// The box, then the yellow area, marked searched.
void widen(QUndoStack& history, ObservationLog& log, orvel::WiderSearch& search) {
    std::optional<orvel::YellowArea> area;
    if (search.widenings > 0) {
        area = orvel::yellow_area(log.tail(1).observations, search.searched);
    }
    const orvel::SearchChange change{orvel::to_search_next(search, log.region(), area), true,
                                     search.widenings, static_cast<int16_t>(search.widenings + 1)};
    LogTail before = log.tail(static_cast<int16_t>(log.count() + 1));
    search.searched |= change.positions;
    search.widenings = change.widenings_after;
    history.push(new orvel::LogStep(QString::fromStdString(orvel::search_wider_step()), log,
                                    std::move(before), search, change, [] {}));
}

// Each change as the window makes it: the tail it can touch taken first, the change made, then
// the step pushed.
void fill_history(QUndoStack& history, ObservationLog& log, orvel::WiderSearch& search) {
    for (int n = 1; n <= ObservationLog::kCapacity; ++n) {
        LogTail before = log.tail(std::max<int16_t>(log.count(), 1));
        draw(log, n);
        push(history, log, orvel::draw_step(log.count()), std::move(before));
    }
    for (int16_t w = 0; w < kWidenings; ++w) {
        widen(history, log, search);
    }
    for (const int16_t hint : kLeftOut) {
        LogTail before = log.tail(1);
        log.leave_out(hint);
        push(history, log, orvel::leave_out_step(hint), std::move(before));
    }
    LogTail before = log.tail(1);
    const orvel::SearchChange forgotten{search.searched, false, search.widenings, 0};
    log.reset_log();
    search = orvel::WiderSearch{};
    history.push(new orvel::LogStep(QString::fromStdString(orvel::reset_step()), log,
                                    std::move(before), search, forgotten, [] {}));
}

bool same(const orvel::WiderSearch& a, const orvel::WiderSearch& b) {
    return a.searched == b.searched && a.widenings == b.widenings;
}

const char* yes_or_no(bool holds) {
    return holds ? "yes" : "NO";
}

}  // namespace

int main() {
    ObservationLog log;
    log.reset_log();  // as the main window starts it
    const LogTail start = log.tail(1);
    QUndoStack history;
    orvel::WiderSearch search;

    const size_t heap_before = heap_in_use();
    fill_history(history, log, search);
    const size_t held = heap_in_use() - heap_before;
    const LogTail end = log.tail(1);
    const orvel::WiderSearch search_at_end = search;

    ObservationLog drawn_only;  // the same Draws, with no history
    drawn_only.reset_log();
    for (int n = 1; n <= ObservationLog::kCapacity; ++n) {
        draw(drawn_only, n);
    }

    const int steps = history.count();
    std::printf("%d steps: %d Draws, %d widenings, %zu hints left out, a Reset; %d undoable\n",
                steps, ObservationLog::kCapacity, kWidenings, std::size(kLeftOut), history.index());
    std::printf("Heap held by the history: %zu bytes (%.2f MiB, %.0f bytes a step; limit 1 MiB)\n",
                held, static_cast<double>(held) / kLimit, static_cast<double>(held) / steps);

    for (size_t i = 0; i < std::size(kLeftOut) + 1 + kWidenings; ++i) {
        history.undo();
    }
    const bool full_again = log.tail(1) == drawn_only.tail(1) && same(search, {});
    while (history.canUndo()) {
        history.undo();
    }
    const bool start_again = log.tail(1) == start && same(search, {});
    while (history.canRedo()) {
        history.redo();
    }
    const bool end_again = log.tail(1) == end && same(search, search_at_end);
    std::printf(
        "Undoing the Reset, the leave-outs and the widenings gives the full log again: %s\n",
        yes_or_no(full_again));
    std::printf("Undoing every step gives the log as it started: %s\n", yes_or_no(start_again));
    std::printf("Redoing every step gives the log as it ended: %s\n", yes_or_no(end_again));
    const bool fine =
        held < kLimit && history.index() == steps && full_again && start_again && end_again;
    return fine ? EXIT_SUCCESS : EXIT_FAILURE;
}
