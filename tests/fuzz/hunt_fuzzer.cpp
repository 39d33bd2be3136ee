// Plays one hunt as the player would: Draws anywhere, at the last position again and at the
// cross, leaving out hints, widening the search, ticking positions, Reset, Undo and Redo, with
// the steps kept on a history as the main window keeps them. After every operation, the state
// the hunt works out is weighed against a slow model of the positions to search, against the
// rules its fields keep between them, and, once the hunt says it has ended, against a plain
// count of what a hint could still rule out; an Undo must bring back the state from before its
// step exactly, and a Redo the one from before the Undo.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

#include "locator/hints.h"
#include "locator/hunt.h"
#include "locator/projection.h"
#include "tests/fuzz/check.h"
#include "tests/locator/toward.h"

namespace {

using orvel::Direction;
using orvel::GamePosition;
using orvel::Hunt;
using orvel::HuntState;
using orvel::HuntStep;
using orvel::Observation;
using orvel::PositionSet;
using orvel::SearchRegion;
using orvel::fuzz::check;

constexpr int32_t kPositions = (orvel::kLargestCoordinate + 1) * (orvel::kLargestCoordinate + 1);

GamePosition position_at(int32_t index) {
    return {static_cast<int16_t>(index / 256), static_cast<int16_t>(index % 256)};
}

int32_t index_of(GamePosition p) {
    return p.x * 256 + p.y;
}

// What the player did that the hunt must remember, kept apart from it: the positions the
// widenings marked searched, the ticks, and how often the search was widened.
struct Model {
    PositionSet widened;
    PositionSet ticked;
    int16_t widenings = 0;
};

// Each position's misfits, counted slowly: one hint at a time, over the whole map. The counts
// for the first k hints are kept for every k, so that a change of the hints counts again only
// from the first hint it changed: a Draw counts its hint alone, an Undo of it nothing.
class SlowMisfits {
  public:
    SlowMisfits() : by_prefix_(1, std::vector<int16_t>(kPositions, 0)) {}

    const std::vector<int16_t>& of(const std::vector<Observation>& hints) {
        size_t kept = 0;  // the hints counted before that are still the first ones
        while (kept < counted_.size() && kept < hints.size() && counted_[kept] == hints[kept]) {
            ++kept;
        }
        if (by_prefix_.size() < hints.size() + 1) {
            by_prefix_.resize(hints.size() + 1);
        }
        for (size_t h = kept; h < hints.size(); ++h) {
            std::vector<int16_t>& misfits = by_prefix_[h + 1];
            misfits = by_prefix_[h];
            // fits, with the hint's side worked out once rather than for each position.
            const std::optional<orvel::HintSide> side = orvel::side_of(hints[h]);
            for (int32_t i = 0; i < kPositions; ++i) {
                misfits[i] += !side || side->holds(position_at(i)) ? 0 : 1;
            }
        }
        counted_ = hints;
        return by_prefix_[hints.size()];
    }

  private:
    std::vector<Observation> counted_;
    std::vector<std::vector<int16_t>> by_prefix_;  // [k]: the misfits of the first k hints
};

// The positions to search, worked out slowly: of the positions no widening searched, those with
// the fewest misfits. Nothing while no hint is recorded. Also as a list, in increasing order of
// x, then y.
struct ToSearch {
    PositionSet positions;
    std::vector<GamePosition> list;
    int32_t misfits = 0;  // of each of them
};

ToSearch to_search(const std::vector<Observation>& hints, const PositionSet& widened,
                   SlowMisfits& counts) {
    ToSearch found;
    if (hints.empty()) {
        return found;
    }
    const std::vector<int16_t>& misfits = counts.of(hints);
    found.misfits = std::numeric_limits<int32_t>::max();
    size_t count = 0;  // of the positions with that many misfits
    for (int32_t i = 0; i < kPositions; ++i) {
        if (!widened[i] && misfits[i] <= found.misfits) {
            count = misfits[i] < found.misfits ? 1 : count + 1;
            found.misfits = misfits[i];
        }
    }
    found.list.reserve(count);
    for (int32_t i = 0; i < kPositions; ++i) {
        if (misfits[i] == found.misfits && !widened[i]) {
            found.positions.set(i);
            found.list.push_back(position_at(i));
        }
    }
    return found;
}

bool inside(const SearchRegion& box, GamePosition p) {
    const orvel::MapPoint point = orvel::project(p.x, p.y);
    return box.p_left < point.X && point.X < box.p_right && box.p_up < point.Y &&
           point.Y < box.p_down;
}

bool has_directed_hint(const std::vector<Observation>& hints, GamePosition spot) {
    for (const Observation& hint : hints) {
        if (hint.position == spot && hint.dir != Direction::None) {
            return true;
        }
    }
    return false;
}

// How many of the positions a hint from the spot is sure to rule out, whichever way it points:
// a plain count of those off its side, for the direction that keeps the most.
int32_t sure_to_rule_out(GamePosition spot, const std::vector<GamePosition>& positions) {
    int32_t most_kept = 0;
    for (const Direction dir : {Direction::NE, Direction::NW, Direction::SE, Direction::SW}) {
        // fits, with the hint's side worked out once rather than for each position.
        const std::optional<orvel::HintSide> side = orvel::side_of({spot, dir});
        int32_t kept = 0;
        for (const GamePosition p : positions) {
            kept += side->holds(p) ? 1 : 0;
        }
        most_kept = std::max(most_kept, kept);
    }
    return static_cast<int32_t>(positions.size()) - most_kept;
}

bool worth_a_hint(int32_t ruled_out, size_t count) {
    return 10 * static_cast<int64_t>(ruled_out) > static_cast<int64_t>(count);
}

// The spots a hint could still be taken at once the hunt has ended: every one in a set this
// small, the usual end; in a larger one, the spot nearest the set's middle, where the best one
// lies, and a few drawn at random, seeded by where the operation lies in the input.
constexpr size_t kMostSpotsWeighed = 400;
constexpr int kSpotsDrawn = 8;

std::vector<GamePosition> spots_to_weigh(const std::vector<GamePosition>& spots, uint32_t seed) {
    if (spots.size() <= kMostSpotsWeighed) {
        return spots;
    }
    double mean_x = 0;
    double mean_y = 0;
    for (const GamePosition p : spots) {
        mean_x += orvel::project(p.x, p.y).X / static_cast<double>(spots.size());
        mean_y += orvel::project(p.x, p.y).Y / static_cast<double>(spots.size());
    }
    GamePosition middle = spots.front();
    double nearest = std::numeric_limits<double>::max();
    for (const GamePosition p : spots) {
        const orvel::MapPoint point = orvel::project(p.x, p.y);
        const double distance =
            (point.X - mean_x) * (point.X - mean_x) + (point.Y - mean_y) * (point.Y - mean_y);
        if (distance < nearest) {
            nearest = distance;
            middle = p;
        }
    }
    std::vector<GamePosition> weighed{middle};
    for (int i = 0; i < kSpotsDrawn; ++i) {
        seed = seed * 1664525U + 1013904223U;
        weighed.push_back(spots[seed % spots.size()]);
    }
    return weighed;
}

void check_end(const HuntState& state, const ToSearch& expected, uint32_t seed) {
    const std::vector<GamePosition>& positions = expected.list;
    if (state.cross) {
        check(worth_a_hint(sure_to_rule_out(*state.cross, positions), positions.size()),
              "a hint at the cross is sure to rule out more than a tenth of the positions to "
              "search");
    }
    if (!state.ended) {
        return;
    }
    std::vector<GamePosition> spots;
    for (const GamePosition p : positions) {
        if (!has_directed_hint(state.hints, p)) {
            spots.push_back(p);
        }
    }
    for (const GamePosition spot : spots_to_weigh(spots, seed)) {
        check(!worth_a_hint(sure_to_rule_out(spot, positions), positions.size()),
              "once the hunt has ended, no spot is sure to rule out more than a tenth of the "
              "positions to search");
    }
}

void check_state(const Hunt& hunt, const Model& model, const ToSearch& expected) {
    const HuntState& state = hunt.state();
    check(state.ticked == model.ticked && state.searched == (model.widened | model.ticked) &&
              state.widenings == model.widenings,
          "the hunt keeps the ticks, the positions the widenings marked and their number");

    const PositionSet to_search = state.left | (state.ticked & expected.positions);
    check(to_search == expected.positions &&
              state.to_search_count == static_cast<int32_t>(expected.positions.count()),
          "the positions to search, left or ticked, are the unwidened ones with the fewest "
          "misfits");
    check((state.left & state.searched).none() && (state.left & state.ticked).none(),
          "no position left is searched or ticked");
    check(state.left_count == static_cast<int32_t>(state.left.count()),
          "left_count counts the positions left");
    if (state.cross) {
        check(expected.positions[index_of(*state.cross)],
              "the cross is a position to search, left or ticked");
        check(!has_directed_hint(state.hints, *state.cross),
              "no hint with a direction is recorded at the cross");
    }
    check(!state.ended || !state.cross, "there is no cross once the hunt has ended");
    if (state.check) {
        check(state.ended && state.left_count > 0,
              "a check is offered only at the end, while a position is left unticked");
        check(!expected.positions[index_of(*state.check)] &&
                  !has_directed_hint(state.hints, *state.check),
              "the check spot lies outside the positions to search, where no hint with a "
              "direction is recorded");
    }

    const SearchRegion box = hunt.log().region();
    for (int32_t i = 0; i < kPositions; ++i) {
        if (state.ruled_out[i]) {
            check(inside(box, position_at(i)) && !state.left[i] && !state.searched[i],
                  "the positions ruled out lie inside the box, neither left nor searched");
        }
        if (state.left[i] && expected.misfits == 0) {
            check(inside(box, position_at(i)),
                  "while the hints agree, the box holds every "
                  "position left");
        }
    }
}

// Each field of a state, hashed on its own, so that a finding says which undo forgot: a step keeps
// these rather than two whole states of the hunt, some 100 KB that each input would take afresh.
// `cut_nothing` is left out: it tells of the Draw just made, and no Undo or Redo is that Draw.
using Fingerprint = std::array<size_t, 16>;

size_t hash_of(const PositionSet& set) {
    return std::hash<PositionSet>{}(set);
}

// Combines the hashes of a field's parts, in order.
size_t combined(std::initializer_list<size_t> parts) {
    size_t hash = 0;
    for (const size_t part : parts) {
        hash = hash * 1000003U ^ part;
    }
    return hash;
}

size_t hash_of(const std::vector<Observation>& hints) {
    size_t hash = hints.size();
    for (const Observation& hint : hints) {
        hash = combined({hash, static_cast<size_t>(hint.position.x),
                         static_cast<size_t>(hint.position.y), static_cast<size_t>(hint.dir)});
    }
    return hash;
}

size_t hash_of(const std::optional<GamePosition>& p) {
    return p ? combined({1, static_cast<size_t>(p->x), static_cast<size_t>(p->y)}) : 0;
}

size_t hash_of(const orvel::Contradictions& c) {
    size_t hash = combined({c.contradicted.size(), static_cast<size_t>(c.more_pairs)});
    for (const bool contradicted : c.contradicted) {
        hash = combined({hash, static_cast<size_t>(contradicted)});
    }
    for (const auto& [first, second] : c.pairs) {
        hash = combined({hash, static_cast<size_t>(first), static_cast<size_t>(second)});
    }
    if (c.likely_wrong) {
        hash = combined({hash, static_cast<size_t>(c.likely_wrong->hint),
                         static_cast<size_t>(c.likely_wrong->others)});
    }
    return hash;
}

Fingerprint fingerprint_of(const HuntState& s) {
    const auto& box = s.survey;
    const auto& yellow = s.yellow;
    return {
        hash_of(s.hints),
        box ? combined(
                  {static_cast<size_t>(box->region.p_left), static_cast<size_t>(box->region.p_up),
                   static_cast<size_t>(box->region.p_down),
                   static_cast<size_t>(box->region.p_right), static_cast<size_t>(box->positions)})
            : 0,
        hash_of(s.contradictions),
        hash_of(s.searched),
        hash_of(s.ticked),
        static_cast<size_t>(s.widenings),
        yellow ? combined({hash_of(yellow->positions), static_cast<size_t>(yellow->count),
                           static_cast<size_t>(yellow->misfits)})
               : 0,
        hash_of(s.left),
        static_cast<size_t>(s.left_count),
        static_cast<size_t>(s.to_search_count),
        hash_of(s.ruled_out),
        hash_of(s.cross),
        hash_of(s.check),
        static_cast<size_t>(s.stand_exactly),
        static_cast<size_t>(s.ended),
        static_cast<size_t>(s.can_widen),
    };
}

void check_same(const Fingerprint& now, const Fingerprint& then, const char* rule) {
    for (size_t field = 0; field < now.size(); ++field) {
        check(now[field] == then[field], rule);
    }
}

// A step on the history, with what the hunt and the model were before it and, once it has been
// undone, what they were when it was.
struct Done {
    HuntStep step;
    Fingerprint state_before;
    Model model_before;
    Fingerprint state_after;
    Model model_after;
};

struct History {
    std::vector<Done> steps;
    size_t done = 0;    // the steps before this one are done; the others can be redone
    Fingerprint state;  // of the hunt's state now
};

// As the window pushes a step: what could be redone is dropped.
void push(History& history, HuntStep step, const Fingerprint& state_before,
          const Model& model_before) {
    history.steps.resize(history.done);
    history.steps.push_back({std::move(step), state_before, model_before, {}, {}});
    ++history.done;
}

void undo(Hunt& hunt, Model& model, History& history) {
    if (history.done == 0) {
        return;  // the window's Undo is disabled
    }
    Done& done = history.steps[--history.done];
    done.state_after = history.state;
    done.model_after = model;
    hunt.undo(done.step);
    model = done.model_before;
    history.state = fingerprint_of(hunt.state());
    check_same(history.state, done.state_before, "Undo brings back the state from before the step");
}

void redo(Hunt& hunt, Model& model, History& history) {
    if (history.done == history.steps.size()) {
        return;  // the window's Redo is disabled
    }
    const Done& done = history.steps[history.done++];
    hunt.redo(done.step);
    model = done.model_after;
    history.state = fingerprint_of(hunt.state());
    check_same(history.state, done.state_after, "Redo brings back the state from before the Undo");
}

// Each operation takes three bytes: an opcode, then x and y.
struct Operation {
    uint8_t op;
    uint8_t x;
    uint8_t y;
};

constexpr size_t kOperationSize = 3;

GamePosition at(const Operation& operation) {
    return {operation.x, operation.y};
}

// Where a Draw goes: the opcode's low four bits 0..4 draw at (x, y) with that direction code
// (0: none); 5..8 draw at the last hint's position with direction 1..4, repeating or changing
// it; 9 draws at the cross the direction toward a grate at (x, y), as a true hint would.
std::optional<Observation> draw_of(const Operation& operation, const HuntState& state) {
    const int choice = operation.op & 0x0f;
    if (choice <= 4) {
        return Observation{at(operation), static_cast<Direction>(choice)};
    }
    if (choice <= 8) {
        const GamePosition last = state.hints.empty() ? at(operation) : state.hints.back().position;
        return Observation{last, static_cast<Direction>(choice - 4)};
    }
    if (choice == 9) {
        const GamePosition spot = state.cross.value_or(GamePosition{0, 0});
        return Observation{spot, orvel::toward(spot, at(operation))};
    }
    return std::nullopt;
}

// With the opcode's top bit, a tick goes to a position to search, left or ticked, picked by x
// and y; else to (x, y) itself.
GamePosition tick_of(const Operation& operation, const ToSearch& expected) {
    const size_t count = expected.list.size();
    if ((operation.op & 0x80) == 0 || count == 0) {
        return at(operation);
    }
    return expected.list[(operation.x * 256U + operation.y) % count];
}

// Plays one operation as the window does and keeps the model up to date; says whether the hunt
// made a step, and checks that it did exactly when it should.
std::optional<HuntStep> play(Hunt& hunt, Model& model, const Operation& operation,
                             const ToSearch& expected) {
    const HuntState& state = hunt.state();
    const int choice = operation.op & 0x0f;
    if (const std::optional<Observation> hint = draw_of(operation, state)) {
        return hunt.draw(hint->position, hint->dir).step;
    }
    if (choice == 12) {
        const int16_t hint = static_cast<int16_t>(operation.x % 32);  // 0 and past the end too
        const bool held = 1 <= hint && hint <= state.hint_count();
        std::optional<HuntStep> step = hunt.leave_out(hint);
        check(step.has_value() == held, "leaving out makes a step for a hint the log holds");
        return step;
    }
    if (choice == 13) {
        bool directed = false;
        for (const Observation& hint : state.hints) {
            directed = directed || hint.dir != Direction::None;
        }
        const bool can_widen = directed && !model.widened.all();
        std::optional<HuntStep> step = hunt.search_wider();
        check(step.has_value() == can_widen,
              "the search widens while a hint has a direction and a position is unsearched");
        if (step) {
            model.widened |= expected.positions;
            ++model.widenings;
        }
        return step;
    }
    if (choice == 14) {
        const GamePosition tile = tick_of(operation, expected);
        const bool tickable = !model.widened[index_of(tile)];
        std::optional<HuntStep> step = hunt.tick(tile);
        check(step.has_value() == tickable, "any position not widened over can be ticked");
        if (step) {
            model.ticked.flip(index_of(tile));
        }
        return step;
    }
    const bool anything = !state.hints.empty() || model.widenings > 0 || model.ticked.any();
    std::optional<HuntStep> step = hunt.reset();
    check(step.has_value() == anything, "Reset makes a step when there is something to forget");
    if (step) {
        model = Model{};
    }
    return step;
}

}  // namespace

// The low four bits of the opcode choose: 0..9 a Draw (see draw_of), 10 Undo, 11 Redo,
// 12 leave out hint x % 32, 13 search wider, 14 tick, 15 Reset.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Hunt hunt;
    Model model;
    History history{{}, 0, fingerprint_of(hunt.state())};
    // Each step holds the model twice, some 50 KB: room for all of them at once, so that the
    // history never copies them as it grows.
    history.steps.reserve(size / kOperationSize);
    std::vector<Observation> hints;  // and the positions widened over, as `expected` had them
    PositionSet widened;
    // Kept from input to input, as the inputs the fuzzer mutates from one another share their
    // first hints; what it answers never depends on what it kept.
    static SlowMisfits misfits;
    ToSearch expected;
    for (size_t offset = 0; offset + kOperationSize <= size; offset += kOperationSize) {
        const Operation operation{data[offset], data[offset + 1], data[offset + 2]};
        const int choice = operation.op & 0x0f;
        if (choice == 10) {
            undo(hunt, model, history);
        } else if (choice == 11) {
            redo(hunt, model, history);
        } else {
            const Model model_before = model;
            if (std::optional<HuntStep> step = play(hunt, model, operation, expected)) {
                push(history, std::move(*step), history.state, model_before);
            }
            history.state = fingerprint_of(hunt.state());
        }
        // Ticks, Undo and Redo often leave what the model depends on as it was.
        if (hunt.state().hints != hints || model.widened != widened) {
            hints = hunt.state().hints;
            widened = model.widened;
            expected = to_search(hints, widened, misfits);
        }
        check_state(hunt, model, expected);
        check_end(hunt.state(), expected, static_cast<uint32_t>(offset));
    }
    return 0;
}
