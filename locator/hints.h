// What the recorded hints say together: which hints a point of the map falls on, and which hints
// contradict each other.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "common/types.h"
#include "locator/observation_log.h"

namespace orvel {

constexpr int kMostAcross = kLargestCoordinate;   // x - y runs from -255 to 255
constexpr int kMostSum = 2 * kLargestCoordinate;  // x + y runs from 0 to 510

// The positions on a hint's side of the map, as a run of x - y and a run of x + y: the
// projected X grows with x - y alone, and the projected Y with x + y alone.
struct HintSide {
    int across_first = -kMostAcross;
    int across_last = kMostAcross;
    int sum_first = 0;
    int sum_last = kMostSum;

    bool holds(GamePosition p) const {
        const int across = p.x - p.y;
        const int sum = p.x + p.y;
        return across_first <= across && across <= across_last && sum_first <= sum &&
               sum <= sum_last;
    }
};

// The side that the hint points to of the edges its cut would make, rounded as the cut rounds
// them: for an NE hint at point (X, Y), the positions whose X' > round(X - 75) and
// Y' < round(Y + 75), and so on for the other directions. None for a hint with no direction.
std::optional<HintSide> side_of(const Observation& hint);

// Whether the position lies on the hint's side; every position fits a hint with no direction.
// The grate fits every true hint.
bool fits(const Observation& hint, GamePosition position);

// The hints (1-based) whose projected points lie within `reach` twips of the given point, the
// latest first, as their circles are drawn one over the other.
std::vector<int16_t> hints_at(std::span<const Observation> hints, MapPoint point, double reach);

// Two hints contradict each other when no position (0..255 each) lies on both of their sides.
// A hint with no direction contradicts nothing. The grate lies on the side
// of every true hint, so of two contradicting hints one is wrong.
bool contradict(const Observation& a, const Observation& b);

// How many contradicting pairs are named.
constexpr size_t kNamedPairs = 5;

// A hint that contradicts more other hints than any other hint does: with the grate on the side
// of every true hint, leaving it out most often clears the contradictions.
struct LikelyWrong {
    int16_t hint;    // 1-based
    int16_t others;  // how many hints it contradicts
    friend bool operator==(const LikelyWrong&, const LikelyWrong&) = default;
};

struct Contradictions {
    std::vector<bool> contradicted;  // for each hint in log order: it contradicts another
    // The first kNamedPairs contradicting pairs of 1-based hint numbers, each pair in order and
    // the pairs ordered by their first hint, then their second.
    std::vector<std::pair<int16_t, int16_t>> pairs;
    bool more_pairs = false;  // there are more than those named
    // None when no hint contradicts another, or when several contradict the most others alike:
    // then no one of them stands out.
    std::optional<LikelyWrong> likely_wrong;
};

// Every pair of hints with a direction weighed once, each in constant time: about a millisecond
// and a half for a full log.
Contradictions find_contradictions(std::span<const Observation> hints);

// The hints (1-based, in order) that contradict the hint numbered `hint`.
std::vector<int16_t> contradicting(std::span<const Observation> hints, int16_t hint);

// How many of the latest hints the list of hints to leave out offers: a list of every hint
// would outgrow the screen. Older hints are left out by their number.
constexpr int16_t kListedHints = 20;

// The hints (1-based) the list of hints to leave out offers, in its order: the likely wrong one
// first, where the player looks first, then the others of the latest kListedHints, the latest
// first.
std::vector<int16_t> listed_hints(int16_t hints, const std::optional<LikelyWrong>& likely_wrong);

// The recorded hint a number typed by the player names: a whole number from 1 to `hints`, with
// blanks around it allowed. None for anything else.
std::optional<int16_t> read_hint_number(std::string_view text, int16_t hints);

}  // namespace orvel
