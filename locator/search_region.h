// The rectangle the hints cut down, and what it holds of the map.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "common/types.h"
#include "locator/observation.h"
#include "locator/projection.h"

namespace orvel {

// A rectangle on the map, edges in whole twips, parallel to the window's edges.
struct SearchRegion {
    int32_t p_left;
    int32_t p_up;
    int32_t p_down;
    int32_t p_right;
    friend bool operator==(const SearchRegion&, const SearchRegion&) = default;
};

// Encloses the whole map, so no edge shows until a hint has cut it.
constexpr SearchRegion kStartRegion{-100, -100, 10000, 10000};

// How far beyond the player's point a cut edge lies, in twips.
constexpr double kEdgeMargin = 75;

// The region as a hint from the player's point cuts it. An axis is cut only where the point
// lies strictly inside the region along it; the new edge lies kEdgeMargin beyond the point, on
// the side away from the hinted direction, rounded to whole twips (halves to even). The edge is
// set, not narrowed: a cut can move it outwards. A hint with no direction cuts nothing.
SearchRegion cut(const SearchRegion& region, MapPoint point, Direction dir);

// Whether the point lies strictly inside the region on both axes: a point on an edge is out,
// as it is for the cuts the hints make.
bool contains(const SearchRegion& region, MapPoint point);

// Whether a hint with a direction is recorded at the position: a new hint there would say the
// same, so it would tell nothing new.
bool hint_known_at(std::span<const Observation> hints, GamePosition position);

// What a region holds: the positions (0..255 each) whose projected points it contains, and
// the best spot for the next hint among them.
struct RegionSurvey {
    SearchRegion region;
    int32_t positions;
    // Of those positions, the one whose projected point is nearest the mean of all their
    // projected points (ties: the smaller first coordinate, then the smaller second), since a
    // hint taken there cuts the most away. None while the region is the start region, when no
    // position is left, and when the region is settled.
    std::optional<GamePosition> best_spot;
    // No new hint from the position nearest the mean would leave fewer positions inside: a hint
    // with a direction is recorded there already, so a new one would say the same, or no
    // direction would cut. The region can't get smaller, and every grate in it must be searched.
    bool settled = false;
};

// Counts the positions and finds the best spot together, a row of the map at a time: a few
// microseconds, cheap enough for every Draw. The recorded hints tell which positions a new hint
// would tell nothing new about.
RegionSurvey survey_region(const SearchRegion& region, std::span<const Observation> hints);

}  // namespace orvel
