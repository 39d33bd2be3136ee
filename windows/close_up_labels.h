// The close-up's labels beside the positions to search: each line of x and of y through them is
// named where it leaves them, written along the line itself, so that every tile to search is
// named by the two labels of its lines a few tiles from it, without counting lines.
#pragma once

#include <vector>

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include "locator/wider_search.h"

class QPainter;

namespace orvel {

// A line of x or of y through the positions, named beside them.
struct LineLabel {
    QString text;      // "x 100", "y 150"
    QLineF line;       // from the label's near end to the positions, where it moved on
    QTransform place;  // from the text's own frame, along the line, to the view
    QRectF box;        // where the text stands, in its own frame
    QPolygonF outline() const { return place.map(QPolygonF(box)); }
};

// The labels of every line of x and of y that holds one of the positions. A line of x is named
// where it leaves the positions towards the top right, a line of y towards the top left, its
// text turned along the line to read from left to right; where a neighbour's label stands in the
// way, a label moves on along its line past it, and after a few moves the line goes without.
// `grid_to_view` maps position (x, y) to the middle of its tile.
std::vector<LineLabel> labels_beside(const PositionSet& positions, const QTransform& grid_to_view,
                                     const QFont& font);

// Each label's line to the positions, drawn with the pen.
void draw_lines_beside(QPainter& painter, const std::vector<LineLabel>& labels, const QPen& pen);
// Each label's text in `text_colour`, in a halo of `halo_colour` that keeps it legible over
// whatever the tiles show.
void draw_labels_beside(QPainter& painter, const std::vector<LineLabel>& labels, const QFont& font,
                        QColor text_colour, QColor halo_colour);

}  // namespace orvel
