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

// What a region holds: the positions (0..255 each) whose projected points it contains.
struct RegionSurvey {
    SearchRegion region;
    int32_t positions;
};

// Counts the positions a row of the map at a time: a few microseconds, cheap enough for every
// Draw.
RegionSurvey survey_region(const SearchRegion& region);

}  // namespace orvel
