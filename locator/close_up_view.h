// The close-up's view of the map: the game's grid turned as the map turns it (x - y grows to the
// right, x + y downwards), each position a diamond tile. Which part of the grid the view shows,
// how large, and which tile lies under a point of it; the window only draws and reads events.
#pragma once

#include <optional>

#include "locator/projection.h"
#include "locator/wider_search.h"

namespace orvel {

// A point of the view, in pixels from its top left corner.
struct ViewPoint {
    double x;
    double y;
};

// The size of the view, in pixels.
struct ViewSize {
    double width;
    double height;
};

// What the view shows: the point of the grid at its middle, and how large a tile is.
struct CloseUpView {
    double across;  // x - y at the middle of the view
    double down;    // x + y - 255 at the middle of the view
    double tile;    // a tile's width (and height), in pixels
};

// Tiles are zoomed between these widths, in pixels.
constexpr double kSmallestTile = 4;
constexpr double kLargestTile = 96;
// The widest tile the framing makes: larger, a few positions would fill the view.
constexpr double kLargestFramedTile = 32;
// The narrowest tile the framing accepts for the positions left: one whose numbers can be read.
constexpr double kReadableTile = 12;
// The width of the tiles around the cross, when the positions left don't fit at a readable size,
// and of a view that frames nothing in particular.
constexpr double kNeighbourhoodTile = 16;
// The tiles kept clear around the positions framed, on each side.
constexpr double kFrameMargin = 3;

// The middle of the map, at the neighbourhood's size: the view before anything is framed.
CloseUpView middle_of_the_map();

// The view that shows the positions left with a margin, as large as fits up to the largest framed
// tile but no smaller than a readable one. Where they don't fit, the cross and its neighbourhood;
// with no cross, the middle of the positions left. None when there is nothing left and no cross.
std::optional<CloseUpView> frame_positions(const PositionSet& left,
                                           std::optional<GamePosition> cross, ViewSize size);

// The middle of the position's tile in the view.
ViewPoint point_of(const CloseUpView& view, ViewSize size, GamePosition position);

// The position whose tile holds the point; none off the map.
std::optional<GamePosition> tile_at(const CloseUpView& view, ViewSize size, ViewPoint point);

// The view zoomed by the factor, its tiles kept between the smallest and the largest, with the
// grid's point under `fixed` staying there.
CloseUpView zoomed(const CloseUpView& view, ViewSize size, double factor, ViewPoint fixed);

// The view with its grid moved by the pixels given, as a drag moves it.
CloseUpView moved(const CloseUpView& view, double right, double down);

// The smallest and largest x and y of the tiles the view shows, within the map.
struct TileRange {
    int16_t x_min;
    int16_t x_max;
    int16_t y_min;
    int16_t y_max;
};
// None when the view shows no tile of the map.
std::optional<TileRange> tiles_in_view(const CloseUpView& view, ViewSize size);

}  // namespace orvel
