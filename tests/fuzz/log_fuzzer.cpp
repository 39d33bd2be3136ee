// Long sequences of Draw, Undo and Reset on a small log, with positions on and off the map and
// every direction code. A model kept here says what the log must hold; the geometry of the
// rules says where each circle and edge may lie.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <variant>
#include <vector>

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
    SearchRegion region_before;  // just before the Draw that recorded the hint
};

// What the log must hold, kept apart from it.
struct Model {
    std::vector<Hint> hints;
    bool set_up = false;  // by a first Draw or Reset; until then the region is all zero

    // Only the last hint's position counts as a repeat; before any hint, nothing does.
    bool repeats_last(GamePosition position) const {
        return !hints.empty() && hints.back().position == position;
    }
};

// Where a hint moves an edge when it cuts it: 75 twips beyond the player, on the side away
// from the hinted direction, rounded half to even.
struct EdgeRule {
    int32_t SearchRegion::*edge;
    Direction cut_by[2];
    double MapPoint::*axis;
    double margin;
};

constexpr EdgeRule kEdgeRules[] = {
    {&SearchRegion::p_left, {Direction::NE, Direction::SE}, &MapPoint::X, -kMargin},
    {&SearchRegion::p_right, {Direction::NW, Direction::SW}, &MapPoint::X, kMargin},
    {&SearchRegion::p_up, {Direction::SE, Direction::SW}, &MapPoint::Y, -kMargin},
    {&SearchRegion::p_down, {Direction::NE, Direction::NW}, &MapPoint::Y, kMargin},
};

bool edge_comes_from_a_hint(int32_t edge, const EdgeRule& rule, const Model& model) {
    for (const Hint& hint : model.hints) {
        if (hint.dir != rule.cut_by[0] && hint.dir != rule.cut_by[1]) {
            continue;
        }
        const MapPoint point = orvel::project(hint.position.x, hint.position.y);
        // nearbyint rounds halves to even in the default floating-point mode.
        if (edge == std::nearbyint(point.*rule.axis + rule.margin)) {
            return true;
        }
    }
    return false;
}

void check_log(const Log& log, const Model& model) {
    check(log.count() == static_cast<int16_t>(model.hints.size()), "the log keeps every hint");
    for (int16_t i = 1; i <= log.count(); ++i) {
        const Hint& hint = model.hints[i - 1];
        check(log.position(i) == hint.position && log.direction(i) == hint.dir,
              "the log keeps each hint as it was drawn, in order");
    }
}

void check_drawing(const Log& log, const Model& model, const std::vector<DrawCommand>& overlay) {
    check(overlay.size() == model.hints.size() + 4, "a circle per hint and four lines");
    for (size_t i = 0; i < model.hints.size(); ++i) {
        const GamePosition position = model.hints[i].position;
        const MapPoint point = orvel::project(position.x, position.y);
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
    for (const EdgeRule& rule : kEdgeRules) {
        const int32_t edge = log.region().*rule.edge;
        check(edge == kStart.*rule.edge || edge_comes_from_a_hint(edge, rule, model),
              "each edge is where it started or where a hint put it");
    }
}

// What a Draw at the last position does on a copy: the replay alone, with nothing recorded.
struct Replay {
    SearchRegion region;
    std::vector<DrawCommand> overlay;
};

Replay replay_only(const Log& log, const Model& model) {
    if (model.hints.empty()) {
        return {model.set_up ? log.region() : kStart, {}};
    }
    Log copy = log;
    const Hint& last = model.hints.back();
    const orvel::DrawResult result = copy.record_draw(last.position.x, last.position.y, last.dir);
    check(result.outcome == DrawOutcome::SameAsLast, "the last position counts as a repeat");
    return {copy.region(), result.overlay};
}

DrawOutcome expected_outcome(const Model& model, GamePosition position) {
    if (model.repeats_last(position)) {
        return DrawOutcome::SameAsLast;
    }
    return model.hints.size() == kRoom ? DrawOutcome::LogFull : DrawOutcome::Recorded;
}

// Draws, checks the outcome and brings the model up to date.
orvel::DrawResult draw(Log& log, Model& model, GamePosition position, Direction dir) {
    const DrawOutcome expected = expected_outcome(model, position);
    const SearchRegion region_before = model.set_up ? log.region() : kStart;
    orvel::DrawResult result = log.record_draw(position.x, position.y, dir);
    check(result.outcome == expected, "Draw records a new position while there is room");
    model.set_up = true;
    if (expected == DrawOutcome::Recorded) {
        model.hints.push_back({position, dir, region_before});
    }
    return result;
}

void checked_draw(Log& log, Model& model, GamePosition position, Direction dir) {
    const DrawOutcome expected = expected_outcome(model, position);
    const bool full = expected == DrawOutcome::LogFull;
    const bool no_direction = expected == DrawOutcome::Recorded && dir == Direction::None;
    const std::optional<Replay> replay =
        full || no_direction ? std::optional(replay_only(log, model)) : std::nullopt;

    const orvel::DrawResult result = draw(log, model, position, dir);
    if (full) {
        check(log.region() == replay->region && result.overlay == replay->overlay,
              "a full log refuses without change");
    }
    if (no_direction) {
        check(log.region() == replay->region, "a hint with no direction moves no edge");
    }
    check_log(log, model);
    check_drawing(log, model, result.overlay);
}

void checked_undo(Log& log, Model& model) {
    const SearchRegion region = log.region();
    const std::optional<std::vector<DrawCommand>> overlay = log.undo_last();
    if (model.hints.empty()) {
        check(!overlay && log.region() == region, "Undo with nothing recorded changes nothing");
        return;
    }
    check(overlay.has_value(), "Undo takes back the last hint");
    const SearchRegion expected = model.hints.back().region_before;
    model.hints.pop_back();
    check(log.region() == expected, "Undo restores the region from before the hint's Draw");
    check_log(log, model);
    check_drawing(log, model, *overlay);
}

void checked_reset(Log& log, Model& model) {
    log.reset_log();
    model.hints.clear();
    model.set_up = true;
    check(log.count() == 0 && log.region() == kStart, "Reset empties the log and the region");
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

// Draws new positions from the action's one until the log is full, so short inputs reach a
// full log too. Only the last Draw is checked in full, to keep runs quick.
void fill_up(Log& log, Model& model, const Action& action) {
    std::optional<orvel::DrawResult> last;
    for (int16_t i = 0; model.hints.size() < kRoom; ++i) {
        const GamePosition position{static_cast<int16_t>(action.x + i),
                                    static_cast<int16_t>(action.y + 2 * i)};
        last = draw(log, model, position, static_cast<Direction>(i % 5));
    }
    if (last) {
        check_log(log, model);
        check_drawing(log, model, last->overlay);
    }
}

}  // namespace

// The low four bits of the opcode choose: 0..9 Draw (direction code: the value modulo 5),
// 10..12 Undo, 13 Reset, 14..15 fill the log up.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log log;
    Model model;
    for (size_t offset = 0; offset + kActionSize <= size; offset += kActionSize) {
        const Action action = read_action(data + offset);
        const int choice = action.op & 0x0f;
        if (choice <= 9) {
            checked_draw(log, model, {action.x, action.y}, static_cast<Direction>(choice % 5));
        } else if (choice <= 12) {
            checked_undo(log, model);
        } else if (choice == 13) {
            checked_reset(log, model);
        } else {
            fill_up(log, model, action);
        }
    }
    return 0;
}
