// The heap that the undo history holds with a full log, kept as the main window keeps it: 1000
// Draws, the search widened ten times, a few hints left out and a Reset, each a step of the hunt
// pushed on a QUndoStack as a HuntCommand, every step still undoable. Then undoes every step and
// redoes every step, and says whether the log and the search came back exactly at the start,
// after the Draws and at the end.
//
//   undo_history_memory
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include <QUndoStack>

#include "locator/hunt.h"
#include "windows/hunt_command.h"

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
orvel::HuntStep draw(orvel::Hunt& hunt, int n) {
    constexpr Direction kDirections[] = {Direction::NE, Direction::NW, Direction::SE,
                                         Direction::SW};
    orvel::Hunt::DrawChange change =
        hunt.draw({static_cast<int16_t>((n * 37) % 256), static_cast<int16_t>((n * 91) % 256)},
                  kDirections[n % 4]);
    if (change.outcome != orvel::DrawOutcome::Recorded) {
        std::fprintf(stderr, "Draw %d recorded nothing\n", n);
        std::exit(EXIT_FAILURE);
    }
    return std::move(*change.step);
}

void push(QUndoStack& history, orvel::Hunt& hunt, std::optional<orvel::HuntStep> step) {
    if (!step) {
        std::fprintf(stderr, "A change made no step\n");
        std::exit(EXIT_FAILURE);
    }
    history.push(new orvel::HuntCommand(hunt, std::move(*step), [] {}));
}

// Each change as the window makes it: the hunt makes it, then its step is pushed.
void fill_history(QUndoStack& history, orvel::Hunt& hunt) {
    for (int n = 1; n <= ObservationLog::kCapacity; ++n) {
        push(history, hunt, draw(hunt, n));
    }
    for (int16_t w = 0; w < kWidenings; ++w) {
        push(history, hunt, hunt.search_wider());
    }
    for (const int16_t hint : kLeftOut) {
        push(history, hunt, hunt.leave_out(hint));
    }
    push(history, hunt, hunt.reset());
}

bool same(const orvel::HuntState& state, const orvel::WiderSearch& search) {
    return state.searched == search.searched && state.widenings == search.widenings;
}

const char* yes_or_no(bool holds) {
    return holds ? "yes" : "NO";
}

}  // namespace

int main() {
    orvel::Hunt hunt;
    const LogTail start = hunt.log().tail(1);
    QUndoStack history;

    const size_t heap_before = heap_in_use();
    fill_history(history, hunt);
    const size_t held = heap_in_use() - heap_before;
    const LogTail end = hunt.log().tail(1);
    const orvel::WiderSearch search_at_end{hunt.state().searched, hunt.state().widenings};

    orvel::Hunt drawn_only;  // the same Draws, with no history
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
    const bool full_again =
        hunt.log().tail(1) == drawn_only.log().tail(1) && same(hunt.state(), {});
    while (history.canUndo()) {
        history.undo();
    }
    const bool start_again = hunt.log().tail(1) == start && same(hunt.state(), {});
    while (history.canRedo()) {
        history.redo();
    }
    const bool end_again = hunt.log().tail(1) == end && same(hunt.state(), search_at_end);
    std::printf(
        "Undoing the Reset, the leave-outs and the widenings gives the full log again: %s\n",
        yes_or_no(full_again));
    std::printf("Undoing every step gives the log as it started: %s\n", yes_or_no(start_again));
    std::printf("Redoing every step gives the log as it ended: %s\n", yes_or_no(end_again));
    const bool fine =
        held < kLimit && history.index() == steps && full_again && start_again && end_again;
    return fine ? EXIT_SUCCESS : EXIT_FAILURE;
}
