#include "locator/hints.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/numbers.h"
#include "locator/projection.h"
#include "locator/search_region.h"

namespace orvel {
namespace {

// The first whole number from `first` to `last` for which `holds` is true, or last + 1; `holds`
// is false up to some number and true from there on.
template <class Predicate>
int first_where(int first, int last, Predicate holds) {
    int low = first;
    int high = last + 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (holds(middle)) {
            high = middle;
        } else {
            low = middle + 1;
        }
    }
    return low;
}

template <class Predicate>
int first_across_where(Predicate holds) {
    return first_where(-kMostAcross, kMostAcross, holds);
}

template <class Predicate>
int first_sum_where(Predicate holds) {
    return first_where(0, kMostSum, holds);
}

double sum_y(int sum) {
    return down_y(sum - kLargestCoordinate);
}

}  // namespace

std::optional<HintSide> side_of(const Observation& hint) {
    if (hint.dir == Direction::None) {
        return std::nullopt;
    }
    const bool east = hint.dir == Direction::NE || hint.dir == Direction::SE;
    const bool north = hint.dir == Direction::NE || hint.dir == Direction::NW;
    const MapPoint point = project(hint.position.x, hint.position.y);
    HintSide side;
    if (east) {
        const double edge = round_half_even(point.X - kEdgeMargin);
        side.across_first = first_across_where([edge](int a) { return across_x(a) > edge; });
    } else {
        const double edge = round_half_even(point.X + kEdgeMargin);
        side.across_last = first_across_where([edge](int a) { return across_x(a) >= edge; }) - 1;
    }
    if (north) {
        const double edge = round_half_even(point.Y + kEdgeMargin);
        side.sum_last = first_sum_where([edge](int s) { return sum_y(s) >= edge; }) - 1;
    } else {
        const double edge = round_half_even(point.Y - kEdgeMargin);
        side.sum_first = first_sum_where([edge](int s) { return sum_y(s) > edge; });
    }
    return side;
}

bool fits(const Observation& hint, GamePosition position) {
    const std::optional<HintSide> side = side_of(hint);
    return !side || side->holds(position);
}

namespace {

// Whether a position lies on both sides: a whole x - y within both sides' runs and x + y within
// both, of the same parity (x and y are whole), with |x - y| <= x + y <= 510 - |x - y| (0..255
// each). The sums allowed narrow as |x - y| grows, so the x - y nearest 0 decides; when it
// leaves a single sum, of the other parity, its neighbour in the run fits that sum.
bool meet(const HintSide& a, const HintSide& b) {
    const int across_first = std::max(a.across_first, b.across_first);
    const int across_last = std::min(a.across_last, b.across_last);
    if (across_first > across_last) {
        return false;
    }
    const int nearest = std::clamp(0, across_first, across_last);
    const int low = std::max({a.sum_first, b.sum_first, std::abs(nearest)});
    const int high = std::min({a.sum_last, b.sum_last, kMostSum - std::abs(nearest)});
    return low < high || (low == high && (across_first < across_last || (low - nearest) % 2 == 0));
}

// The sides of the hints that have a direction, with their 1-based numbers.
struct NumberedSide {
    int16_t hint;
    HintSide side;
};

std::vector<NumberedSide> sides_of(std::span<const Observation> hints) {
    std::vector<NumberedSide> sides;
    sides.reserve(hints.size());
    for (size_t i = 0; i < hints.size(); ++i) {
        if (const std::optional<HintSide> side = side_of(hints[i])) {
            sides.push_back({static_cast<int16_t>(i + 1), *side});
        }
    }
    return sides;
}

bool contradict(const std::optional<HintSide>& a, const std::optional<HintSide>& b) {
    return a && b && !meet(*a, *b);
}

// The hint with the most partners, if it alone has that many and has any.
std::optional<LikelyWrong> likely_wrong(const std::vector<int16_t>& partners) {
    const auto most = std::ranges::max_element(partners);
    if (most == partners.end() || *most == 0 || std::ranges::count(partners, *most) > 1) {
        return std::nullopt;
    }
    return LikelyWrong{static_cast<int16_t>(most - partners.begin() + 1), *most};
}

}  // namespace

std::vector<int16_t> hints_at(std::span<const Observation> hints, MapPoint point, double reach) {
    std::vector<int16_t> found;
    for (auto i = static_cast<int16_t>(hints.size()); i >= 1; --i) {
        const MapPoint at = project(hints[i - 1].position.x, hints[i - 1].position.y);
        const double distance =
            (at.X - point.X) * (at.X - point.X) + (at.Y - point.Y) * (at.Y - point.Y);
        if (distance <= reach * reach) {
            found.push_back(i);
        }
    }
    return found;
}

bool contradict(const Observation& a, const Observation& b) {
    return contradict(side_of(a), side_of(b));
}

Contradictions find_contradictions(std::span<const Observation> hints) {
    const std::vector<NumberedSide> sides = sides_of(hints);
    Contradictions found{{}, {}, false, std::nullopt};
    std::vector<int16_t> partners(hints.size(), 0);  // how many hints each one contradicts
    for (auto a = sides.begin(); a != sides.end(); ++a) {
        for (auto b = a + 1; b != sides.end(); ++b) {
            if (meet(a->side, b->side)) {
                continue;
            }
            ++partners[a->hint - 1];
            ++partners[b->hint - 1];
            if (found.pairs.size() < kNamedPairs) {
                found.pairs.emplace_back(a->hint, b->hint);
            } else {
                found.more_pairs = true;
            }
        }
    }
    found.contradicted.reserve(hints.size());
    for (const int16_t count : partners) {
        found.contradicted.push_back(count > 0);
    }
    found.likely_wrong = likely_wrong(partners);
    return found;
}

std::vector<int16_t> contradicting(std::span<const Observation> hints, int16_t hint) {
    std::vector<int16_t> partners;
    if (hint < 1 || static_cast<size_t>(hint) > hints.size()) {
        return partners;
    }
    const std::optional<HintSide> side = side_of(hints[hint - 1]);
    for (size_t i = 0; i < hints.size(); ++i) {
        if (static_cast<int16_t>(i + 1) != hint && contradict(side, side_of(hints[i]))) {
            partners.push_back(static_cast<int16_t>(i + 1));
        }
    }
    return partners;
}

std::vector<int16_t> listed_hints(int16_t hints, const std::optional<LikelyWrong>& likely_wrong) {
    std::vector<int16_t> listed;
    if (likely_wrong) {
        listed.push_back(likely_wrong->hint);
    }
    const int16_t oldest = std::max<int16_t>(1, hints - kListedHints + 1);
    for (int16_t hint = hints; hint >= oldest; --hint) {
        if (!likely_wrong || hint != likely_wrong->hint) {
            listed.push_back(hint);
        }
    }
    return listed;
}

std::optional<int16_t> read_hint_number(std::string_view text, int16_t hints) {
    const std::optional<double> number = read_number(text);
    if (!number || *number != std::floor(*number) || *number < 1 || *number > hints) {
        return std::nullopt;
    }
    return static_cast<int16_t>(*number);
}

}  // namespace orvel
