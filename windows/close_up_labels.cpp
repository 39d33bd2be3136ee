#include "windows/close_up_labels.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace orvel {
namespace {

// Pixels between the positions' last tile on a line and its label.
constexpr double kGap = 3;
// How often a label moves on past a neighbour's before its line goes without.
constexpr int kMovesOn = 3;
constexpr double kHaloWidth = 3;

// The smallest of the other coordinate of the positions on a line, where the line leaves them
// towards the top of the view.
struct Span {
    int first = kLargestCoordinate + 1;
    bool holds_any() const { return first <= kLargestCoordinate; }
    void take(int c) { first = std::min(first, c); }
};

QPointF unit(QPointF v) {
    return v / std::hypot(v.x(), v.y());
}

}  // namespace

std::vector<LineLabel> labels_beside(const PositionSet& positions, const QTransform& grid_to_view,
                                     const QFont& font) {
    std::array<Span, kLargestCoordinate + 1> of_x{};
    std::array<Span, kLargestCoordinate + 1> of_y{};
    for (int32_t i = 0; i < kPositionCount; ++i) {
        if (positions[i]) {
            const GamePosition p = position_of(i);
            of_x[p.x].take(p.y);
            of_y[p.y].take(p.x);
        }
    }
    const QFontMetricsF metrics(font);
    std::vector<LineLabel> labels;
    // The line leaves the positions at grid point `near`, the edge of its last tile, towards
    // `out`, one tile further on.
    const auto label_line = [&](const QString& text, QPointF near, QPointF out) {
        const QPointF at = grid_to_view.map(near);
        const QPointF outwards = unit(grid_to_view.map(near + out) - at);
        // Text reads from left to right: outwards on the right, towards the positions on the left.
        const QPointF reading = outwards.x() > 0 ? outwards : -outwards;
        const double width = metrics.horizontalAdvance(text) + 2 * kHaloWidth;
        const double height = metrics.height();
        const QRectF box(outwards.x() > 0 ? 0 : -width, -height / 2, width, height);
        double beyond = kGap;
        for (int move = 0; move <= kMovesOn; ++move) {
            const QPointF start = at + outwards * beyond;
            const QTransform place(reading.x(), reading.y(), -reading.y(), reading.x(), start.x(),
                                   start.y());
            const QPolygonF outline = place.map(QPolygonF(box));
            if (std::ranges::none_of(labels, [&](const LineLabel& other) {
                    return other.outline().intersects(outline);
                })) {
                labels.push_back({text, QLineF(start, at), place, box});
                return;
            }
            beyond += width + kGap;
        }
    };
    for (int c = 0; c <= kLargestCoordinate; ++c) {
        if (of_x[c].holds_any()) {
            label_line(QStringLiteral("x %1").arg(c), QPointF(c, of_x[c].first - 0.5),
                       QPointF(0, -1));
        }
        if (of_y[c].holds_any()) {
            label_line(QStringLiteral("y %1").arg(c), QPointF(of_y[c].first - 0.5, c),
                       QPointF(-1, 0));
        }
    }
    return labels;
}

void draw_lines_beside(QPainter& painter, const std::vector<LineLabel>& labels, const QPen& pen) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    for (const LineLabel& label : labels) {
        painter.drawLine(label.line);
    }
    painter.restore();
}

void draw_labels_beside(QPainter& painter, const std::vector<LineLabel>& labels, const QFont& font,
                        QColor text_colour, QColor halo_colour) {
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QTransform view = painter.transform();
    for (const LineLabel& label : labels) {
        painter.setTransform(label.place * view);
        QPainterPath text;
        text.addText(label.box.left() + kHaloWidth, label.box.top() + metrics.ascent(), font,
                     label.text);
        painter.strokePath(
            text, QPen(halo_colour, kHaloWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.fillPath(text, text_colour);
    }
    painter.restore();
}

}  // namespace orvel
