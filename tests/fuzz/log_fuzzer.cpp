// Long sequences of Draw, Undo, Redo, Leave out and Reset on a small log, with positions on and
// off the map and every direction code, and a history of steps kept as the main window keeps
// it. A model kept here says what the log must hold and where its edges lie, by the rules of
// the cut; the sides of the hints say which of them cannot contradict each other.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <variant>
#include <vector>

#include "locator/hints.h"
#include "locator/observation_log.h"
#include "locator/projection.h"
#include "tests/fuzz/check.h"

namespace {

using orvel::Circle;
using orvel::Direction;
using orvel::DrawCommand;
using orvel::DrawOutcome;
using orvel::GamePosition;
using orvel::Line;
using orvel::LogTail;
using orvel::MapPoint;
using orvel::SearchRegion;
using orvel::fuzz::check;

// A small log: inputs reach a full log quickly, and every Draw's replay stays short.
constexpr size_t kRoom = 16;
using Log = orvel::BasicObservationLog<kRoom>;

constexpr SearchRegion kStart{-100, -100, 10000, 10000};
constexpr int32_t kRadius = 50;
constexpr double kMargin = 75;  // how far beyond the player a cut edge lies

struct Hint {
    GamePosition position;
    Direction dir;
    friend bool operator==(const Hint&, const Hint&) = default;
};

MapPoint point_of(const Hint& hint) {
    return orvel::project(hint.position.x, hint.position.y);
}

// Where a hint puts an edge when it cuts it: 75 twips beyond the player, on the side away from
// the hinted direction, rounded half to even; only while the player lies strictly between the
// two edges of that axis.
struct EdgeRule {
    int32_t SearchRegion::*edge;
    Direction cut_by[2];
    double MapPoint::*axis;
    double margin;
    int32_t SearchRegion::*axis_low;  // the two edges across that axis
    int32_t SearchRegion::*axis_high;

    bool cuts(Direction dir) const { return dir == cut_by[0] || dir == cut_by[1]; }

    // nearbyint rounds halves to even in the default floating-point mode.
    int32_t edge_from(const Hint& hint) const {
        return static_cast<int32_t>(std::nearbyint(point_of(hint).*axis + margin));
    }
};

constexpr EdgeRule kEdgeRules[] = {
    {&SearchRegion::p_left,
     {Direction::NE, Direction::SE},
     &MapPoint::X,
     -kMargin,
     &SearchRegion::p_left,
     &SearchRegion::p_right},
    {&SearchRegion::p_right,
     {Direction::NW, Direction::SW},
     &MapPoint::X,
     kMargin,
     &SearchRegion::p_left,
     &SearchRegion::p_right},
    {&SearchRegion::p_up,
     {Direction::SE, Direction::SW},
     &MapPoint::Y,
     -kMargin,
     &SearchRegion::p_up,
     &SearchRegion::p_down},
    {&SearchRegion::p_down,
     {Direction::NE, Direction::NW},
     &MapPoint::Y,
     kMargin,
     &SearchRegion::p_up,
     &SearchRegion::p_down},
};

// The region as one hint cuts it: each edge its direction cuts is set, not narrowed.
SearchRegion cut_by(const SearchRegion& region, const Hint& hint) {
    SearchRegion cut = region;
    const MapPoint point = point_of(hint);
    for (const EdgeRule& rule : kEdgeRules) {
        const double at = point.*rule.axis;
        if (rule.cuts(hint.dir) && region.*rule.axis_low < at && at < region.*rule.axis_high) {
            cut.*rule.edge = rule.edge_from(hint);
        }
    }
    return cut;
}

// What the log holds, kept apart from it.
struct State {
    std::vector<Hint> hints;
    SearchRegion region = kStart;
    // The region the Draw that recorded the last hint found: a change of that hint's direction
    // replays from it, giving the box the hint would have drawn had it been given that way.
    SearchRegion before_last = kStart;
};

// Each Draw replays every hint, in order, on the region the last replay left.
void replay(State& state) {
    for (const Hint& hint : state.hints) {
        state.region = cut_by(state.region, hint);
    }
}

bool keeps_hints(const Log& log, const State& model) {
    if (log.count() != static_cast<int16_t>(model.hints.size())) {
        return false;
    }
    for (int16_t i = 1; i <= log.count(); ++i) {
        if (Hint{log.position(i), log.direction(i)} != model.hints[i - 1]) {
            return false;
        }
    }
    return true;
}

bool holds(const Log& log, const State& model) {
    return keeps_hints(log, model) && log.region() == model.region;
}

void check_drawing(const Log& log, const State& model, const std::vector<DrawCommand>& overlay) {
    check(overlay.size() == model.hints.size() + 4, "a circle per hint and four lines");
    for (size_t i = 0; i < model.hints.size(); ++i) {
        const MapPoint point = point_of(model.hints[i]);
        const Circle expected{static_cast<float>(point.X), static_cast<float>(point.Y), kRadius};
        const Circle* circle = std::get_if<Circle>(&overlay[i]);
        check(circle && *circle == expected, "each circle sits on its hint's position");
    }
    const auto [left, up, down, right] = log.region();
    const Line kEdges[] = {{left, up, right, up},
                           {left, down, right, down},
                           {left, up, left, down},
                           {right, up, right, down}};
    for (size_t i = 0; i < 4; ++i) {
        const Line* line = std::get_if<Line>(&overlay[model.hints.size() + i]);
        check(line && *line == kEdges[i], "the lines are the region's top, bottom, left, right");
    }
}

// A hint's side of the map, as far as its cut reaches: strictly beyond each edge it would put.
// A hint with no direction bounds nothing.
SearchRegion side_of(const Hint& hint) {
    constexpr int32_t kFar = std::numeric_limits<int32_t>::max();
    SearchRegion side{-kFar, -kFar, kFar, kFar};
    for (const EdgeRule& rule : kEdgeRules) {
        if (rule.cuts(hint.dir)) {
            side.*rule.edge = rule.edge_from(hint);
        }
    }
    return side;
}

bool on(const SearchRegion& side, MapPoint point) {
    return side.p_left < point.X && point.X < side.p_right && side.p_up < point.Y &&
           point.Y < side.p_down;
}

bool on_map(GamePosition position) {
    return 0 <= position.x && position.x <= orvel::kLargestCoordinate && 0 <= position.y &&
           position.y <= orvel::kLargestCoordinate;
}

// Two hints contradict each other only when no position lies on both of their sides; the
// positions of the hints that lie on the map are witnesses. So hints that all have one witness
// on their sides contradict nothing, a named pair has no witness, and a hint with no direction,
// whose side is the whole map, is never marked.
void check_contradictions(const Log& log, const State& model) {
    const orvel::Contradictions found = orvel::find_contradictions(log.tail(1).observations);
    std::vector<SearchRegion> sides;
    for (const Hint& hint : model.hints) {
        sides.push_back(side_of(hint));
    }
    std::vector<uint32_t> sides_met;  // for each witness, a bit for each side it lies on
    for (const Hint& witness : model.hints) {
        if (on_map(witness.position)) {
            uint32_t met = 0;
            for (size_t i = 0; i < sides.size(); ++i) {
                met |= on(sides[i], point_of(witness)) ? 1U << i : 0;
            }
            sides_met.push_back(met);
        }
    }
    const auto witnessed = [&sides_met](uint32_t hints) {
        return std::ranges::any_of(sides_met,
                                   [hints](uint32_t met) { return (met & hints) == hints; });
    };

    const bool none_marked =
        std::ranges::none_of(found.contradicted, [](bool marked) { return marked; });
    check(!witnessed((1U << model.hints.size()) - 1) || (found.pairs.empty() && none_marked),
          "hints with one position on all their sides contradict nothing");
    check(found.contradicted.size() == model.hints.size() &&
              (found.more_pairs ? found.pairs.size() == orvel::kNamedPairs
                                : found.pairs.size() <= orvel::kNamedPairs) &&
              std::ranges::is_sorted(found.pairs),
          "the first pairs are named in order");
    for (const auto& [first, second] : found.pairs) {
        check(1 <= first && first < second && second <= log.count(),
              "the first pairs are named in order");
        check(!witnessed(1U << (first - 1) | 1U << (second - 1)),
              "a named pair has no position on both sides");
        check(found.contradicted[first - 1] && found.contradicted[second - 1],
              "both hints of a named pair are marked");
    }
    for (size_t i = 0; i < model.hints.size(); ++i) {
        check(model.hints[i].dir != Direction::None || !found.contradicted[i],
              "a hint with no direction contradicts nothing");
    }
}

// One step of the history as the main window keeps it on its undo stack: the tails of the log
// that the change touched, before it and after it; with what the model expects of each.
struct Step {
    LogTail before;
    LogTail after;
    State expected_before;
    State expected_after;
};

struct History {
    std::vector<Step> steps;
    size_t done = 0;  // the steps before this one are done; the others can be redone
};

// As the window pushes a step after its change: the tail after is taken from the log, the
// steps that could have been redone are dropped, and the stack redoes the step as it takes it.
void push(Log& log, History& history, LogTail before, const State& expected_before,
          const State& model) {
    history.steps.resize(history.done);
    LogTail after = log.tail(before.from);
    log.restore(after);
    history.steps.push_back({std::move(before), std::move(after), expected_before, model});
    ++history.done;
}

// Takes the tail as the step does, then puts back the one from before the change.
void checked_undo(Log& log, State& model, History& history) {
    if (history.done == 0) {
        return;  // the window's Undo is disabled
    }
    Step& step = history.steps[--history.done];
    step.after = log.tail(step.before.from);
    step.expected_after = model;
    log.restore(step.before);
    model = step.expected_before;
    check(holds(log, model), "Undo puts back the hints and the region from before the step");
    check_drawing(log, model, log.overlay());
}

void checked_redo(Log& log, State& model, History& history) {
    if (history.done == history.steps.size()) {
        return;  // the window's Redo is disabled
    }
    const Step& step = history.steps[history.done++];
    log.restore(step.after);
    model = step.expected_after;
    check(holds(log, model), "Redo puts back what Undo took away");
    check_drawing(log, model, log.overlay());
}

DrawOutcome expected_outcome(const State& model, const Hint& hint) {
    if (!model.hints.empty() && model.hints.back().position == hint.position) {
        return model.hints.back().dir == hint.dir ? DrawOutcome::SameAsLast
                                                  : DrawOutcome::DirectionChanged;
    }
    return model.hints.size() == kRoom ? DrawOutcome::LogFull : DrawOutcome::Recorded;
}

// Draws as the window does: takes the tail its step would need, draws, and pushes a step when
// the Draw recorded a hint or changed the last one's direction. Checks the outcome and brings
// the model up to date.
orvel::DrawResult draw(Log& log, State& model, History& history, const Hint& hint) {
    const DrawOutcome expected = expected_outcome(model, hint);
    const State expected_before = model;
    LogTail before = log.tail(std::max<int16_t>(log.count(), 1));
    orvel::DrawResult result = log.record_draw(hint.position.x, hint.position.y, hint.dir);
    check(result.outcome == expected,
          expected == DrawOutcome::DirectionChanged
              ? "a Draw at the last position with another direction changes that direction"
              : "Draw records a new position while there is room");
    if (expected == DrawOutcome::Recorded) {
        model.before_last = model.region;
        model.hints.push_back(hint);
    } else if (expected == DrawOutcome::DirectionChanged) {
        model.hints.back().dir = hint.dir;
        model.region = model.before_last;
    }
    replay(model);
    if (expected == DrawOutcome::Recorded || expected == DrawOutcome::DirectionChanged) {
        push(log, history, std::move(before), expected_before, model);
    }
    return result;
}

void check_drawn(const Log& log, const State& model, const orvel::DrawResult& result) {
    check(keeps_hints(log, model), "the log keeps each hint as it was drawn, in order");
    check(log.region() == model.region, "Draw replays every hint on the region the last one left");
    check_drawing(log, model, result.overlay);
}

void checked_draw(Log& log, State& model, History& history, const Hint& hint) {
    const orvel::DrawResult result = draw(log, model, history, hint);
    check_drawn(log, model, result);
}

// Leaves out a hint as the window does, with the whole list as its step's tail.
void checked_leave_out(Log& log, State& model, History& history, int16_t index) {
    const State expected_before = model;
    LogTail before = log.tail(1);
    log.leave_out(index);
    if (index < 1 || index > static_cast<int16_t>(model.hints.size())) {
        check(holds(log, model), "leaving out a hint outside the log changes nothing");
        return;
    }
    State drawn;
    for (size_t i = 0; i < expected_before.hints.size(); ++i) {
        if (i + 1 != static_cast<size_t>(index)) {
            drawn.before_last = drawn.region;
            drawn.hints.push_back(expected_before.hints[i]);
            replay(drawn);
        }
    }
    model = drawn;
    check(holds(log, model), "leaving out a hint redraws the others once each from the start");
    check_drawing(log, model, log.overlay());
    push(log, history, std::move(before), expected_before, model);
}

// Reset as the window does: a step of its own once it forgets hints.
void checked_reset(Log& log, State& model, History& history) {
    const State expected_before = model;
    LogTail before = log.tail(1);
    log.reset_log();
    model = State{};
    check(holds(log, model), "Reset empties the log and restores the start region");
    if (!expected_before.hints.empty()) {
        push(log, history, std::move(before), expected_before, model);
    }
}

// Each action takes five bytes: an opcode and two 16-bit coordinates (little-endian).
struct Action {
    uint8_t op;
    int16_t x;
    int16_t y;
};

constexpr size_t kActionSize = 5;

Action read_action(const uint8_t* data) {
    Action action{data[0], 0, 0};
    std::memcpy(&action.x, data + 1, sizeof action.x);
    std::memcpy(&action.y, data + 3, sizeof action.y);
    // Mostly positions on the map, as the boxes give them; with the top bit, any 16-bit value.
    if ((action.op & 0x80) == 0) {
        action.x = static_cast<int16_t>(static_cast<uint16_t>(action.x) % 256);
        action.y = static_cast<int16_t>(static_cast<uint16_t>(action.y) % 256);
    }
    return action;
}

// The hint to leave out: mostly 0..kRoom + 1, so that both ends of the log and a little beyond
// are met often; with the top bit, any 16-bit value.
int16_t leave_out_index(const Action& action) {
    return (action.op & 0x80) == 0 ? static_cast<int16_t>(action.x % (kRoom + 2)) : action.x;
}

// Draws new positions from the action's one until the log is full, so short inputs reach a
// full log too. Only the last Draw is checked in full, to keep runs quick.
void fill_up(Log& log, State& model, History& history, const Action& action) {
    for (int16_t i = 0; model.hints.size() < kRoom; ++i) {
        const Hint hint{
            {static_cast<int16_t>(action.x + i), static_cast<int16_t>(action.y + 2 * i)},
            static_cast<Direction>(i % 5)};
        const orvel::DrawResult result = draw(log, model, history, hint);
        if (model.hints.size() == kRoom) {
            check_drawn(log, model, result);
        }
    }
}

}  // namespace

// The low four bits of the opcode choose: 0..9 Draw (direction code: the value modulo 5),
// 10 Undo, 11 Redo, 12 Leave out, 13 Reset, 14..15 fill the log up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log log;
    log.reset_log();  // the model starts from the start region
    State model;
    History history;
    for (size_t offset = 0; offset + kActionSize <= size; offset += kActionSize) {
        const Action action = read_action(data + offset);
        const int choice = action.op & 0x0f;
        if (choice <= 9) {
            checked_draw(log, model, history,
                         {{action.x, action.y}, static_cast<Direction>(choice % 5)});
        } else if (choice == 10) {
            checked_undo(log, model, history);
        } else if (choice == 11) {
            checked_redo(log, model, history);
        } else if (choice == 12) {
            checked_leave_out(log, model, history, leave_out_index(action));
        } else if (choice == 13) {
            checked_reset(log, model, history);
        } else {
            fill_up(log, model, history, action);
        }
        check_contradictions(log, model);
    }
    return 0;
}
