// The colours the map and the close-up draw the hunt in.
#pragma once

#include <QColor>

namespace orvel {

constexpr QColor kDrawingColour(0x00, 0xFF, 0x00);
constexpr QColor kBestSpotColour(0xFF, 0x00, 0x00);       // stands out from the green drawing
constexpr QColor kCheckSpotColour(0x00, 0x50, 0xFF);      // blue: apart from the red cross
constexpr QColor kContradictionColour(0xFF, 0x8C, 0x00);  // orange: apart from green and red
constexpr QColor kSearchedColour(96, 96, 96);             // dark grey
constexpr QColor kYellowAreaColour(255, 255, 0);
constexpr QColor kRuledOutColour(32, 32, 32);  // darker than searched: the box's shade
constexpr QColor kBoxLeftColour(255, 0, 255);  // magenta: apart from the green box and the map

}  // namespace orvel
