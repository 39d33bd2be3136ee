// What the recorded hints say together: which hint a point of the map falls on, and which hints
// contradict each other.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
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

// The hint (1-based, in log order) whose projected point lies nearest the given point, within
// `reach` twips of it; on equal distances the later hint, as its circle is drawn on top.
std::optional<int16_t> hint_at(std::span<const Observation> hints, MapPoint point, double reach);

// Two hints contradict each other when no position (0..255 each) lies on both of their sides.
// A hint with no direction contradicts nothing. The grate lies on the side
// of every true hint, so of two contradicting hints one is wrong.
bool contradict(const Observation& a, const Observation& b);

// How many contradicting pairs are named.
constexpr size_t kNamedPairs = 5;

struct Contradictions {
    std::vector<bool> contradicted;  // for each hint in log order: it contradicts another
    // The first kNamedPairs contradicting pairs of 1-based hint numbers, each pair in order and
    // the pairs ordered by their first hint, then their second.
    std::vector<std::pair<int16_t, int16_t>> pairs;
    bool more_pairs = false;  // there are more than those named
};

// Every pair of hints with a direction weighed once, each in constant time: about a millisecond
// and a half for a full log.
Contradictions find_contradictions(std::span<const Observation> hints);

// The hints (1-based, in order) that contradict the hint numbered `hint`.
std::vector<int16_t> contradicting(std::span<const Observation> hints, int16_t hint);

}  // namespace orvel
