// The close-up as the player sees it: a hunt played at the crosses to its end, then the close-up
// opened from a text box, its tiles found by their colour in the grabbed window, and named by the
// tooltips that rest on them.
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSet>
#include <QtMath>
#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "locator/close_up_view.h"
#include "locator/map_texts.h"
#include "window_driver.h"
#include "window_fixture.h"
#include "windows/close_up_window.h"

namespace orvel {
namespace {

using testing::control;
using testing::hunt_caption_of;

const QRgb kToSearchMagenta = qRgb(255, 0, 255);
const QRgb kSearchedGrey = qRgb(96, 96, 96);
const QRgb kLineGrey = qRgb(0x50, 0x50, 0x50);  // the labelled lines and their labels' marks
const QRgb kCheckBlue = qRgb(0x00, 0x50, 0xFF);  // the ringed cross where to check the hints

// The positions in the list "x 96: y 147 to 150, 152", one line for each x.
QSet<QPoint> listed_positions(const QString& list) {
    QSet<QPoint> positions;
    const QRegularExpression line(R"(^x (\d+): y (.+)$)");
    for (const QString& text : list.split('\n')) {
        const QRegularExpressionMatch match = line.match(text);
        if (!match.hasMatch()) {
            qWarning("not a line of the list: %s", qPrintable(text));
            return {};
        }
        for (const QString& run : match.captured(2).split(", ")) {
            const QStringList ends = run.split(" to ");
            for (int y = ends.front().toInt(); y <= ends.back().toInt(); ++y) {
                positions.insert({match.captured(1).toInt(), y});
            }
        }
    }
    return positions;
}

// An area of one colour: pixels that touch side by side. A tile shows as one, or as a few where
// a hint's ring or a line of the coordinates crosses it.
struct Area {
    QRect bounds;
    QPoint inside;  // the area's pixel nearest its middle
    int pixels = 0;
};

std::vector<Area> areas_of_colour(const QImage& image, QRgb colour) {
    std::vector<Area> areas;
    std::vector<bool> seen(static_cast<size_t>(image.width() * image.height()));
    const auto index = [&](QPoint p) { return static_cast<size_t>(p.y() * image.width() + p.x()); };
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (seen[index({x, y})] || image.pixel(x, y) != colour) {
                continue;
            }
            std::vector<QPoint> pixels{{x, y}};
            seen[index({x, y})] = true;
            for (size_t next = 0; next < pixels.size(); ++next) {
                const QPoint p = pixels[next];
                for (const QPoint side :
                     {p + QPoint(1, 0), p - QPoint(1, 0), p + QPoint(0, 1), p - QPoint(0, 1)}) {
                    if (image.valid(side) && !seen[index(side)] && image.pixel(side) == colour) {
                        seen[index(side)] = true;
                        pixels.push_back(side);
                    }
                }
            }
            Area area{QRect(pixels.front(), QSize(1, 1)), pixels.front(),
                      static_cast<int>(pixels.size())};
            for (const QPoint p : pixels) {
                area.bounds = area.bounds.united(QRect(p, QSize(1, 1)));
            }
            const QPoint middle = area.bounds.center();
            for (const QPoint p : pixels) {
                if ((p - middle).manhattanLength() < (area.inside - middle).manhattanLength()) {
                    area.inside = p;
                }
            }
            areas.push_back(area);
        }
    }
    return areas;
}

int pixels_in(const std::vector<Area>& areas) {
    int pixels = 0;
    for (const Area& area : areas) {
        pixels += area.pixels;
    }
    return pixels;
}

// A whole tile, crossed by nothing: the largest area no wider than half as much again as most
// are. (Most are whole tiles, or where the labelled lines cross many, the halves a line leaves;
// where two tiles' corners touch at a pixel, they make one area twice as wide as a tile.)
Area whole_tile(const std::vector<Area>& areas) {
    std::map<int, int> widths;
    for (const Area& area : areas) {
        ++widths[area.bounds.width()];
    }
    const int common =
        std::ranges::max_element(widths, {}, &std::pair<const int, int>::second)->first;
    return *std::ranges::max_element(areas, {}, [&](const Area& area) {
        return 2 * area.bounds.width() <= 3 * common ? area.pixels : -1;
    });
}

// The position a tooltip names first: "( 99 , 150 ): to search".
std::optional<QPoint> named_position(const QString& tooltip) {
    const QRegularExpressionMatch match =
        QRegularExpression(R"(^\( (\d+) , (\d+) \))").match(tooltip);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

}  // namespace

class CloseUpTest : public testing::MainWindowFixture {
    Q_OBJECT

  private:
    QWidget* close_up_ = nullptr;
    QWidget* close_up_map_ = nullptr;

    // The close-up opened by its shortcut from the x box, as the player types there.
    void open_close_up() {
        testing::click(*main_window_, "x_box");
        QTest::keyClick(control(*main_window_, "x_box"), Qt::Key_L, Qt::ControlModifier);
        close_up_ = testing::top_level("close_up");
        QVERIFY(close_up_ != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(close_up_));
        close_up_map_ = control(*close_up_, "close_up_map");
    }

    // The close-up's grid as the screen shows it, at the screen's own pixels.
    QImage shown_map() const {
        const QImage window = testing::shown(*close_up_);
        const qreal ratio = window.width() / static_cast<qreal>(close_up_->width());
        const QRect map = close_up_map_->geometry();
        return window.copy(QRect(map.topLeft() * ratio, map.size() * ratio));
    }

    // The grid with the keyboard elsewhere, so that no frame of the keyboard's tile shows.
    QImage shown_map_without_keyboard() const {
        control(*close_up_, "positions_to_search")->setFocus();
        return shown_map();
    }

    // How many of the screen's pixels stand for one of the window's.
    qreal ratio() const { return close_up_->devicePixelRatio(); }

    // The middle of a whole magenta tile, in the map's own (logical) pixels.
    QPoint tile_to_search() const {
        const Area& whole =
            whole_tile(areas_of_colour(shown_map_without_keyboard(), kToSearchMagenta));
        return QPointF(whole.inside / ratio()).toPoint();
    }

    QString positions_to_search() const {
        return control<QPlainTextEdit>(*close_up_, "positions_to_search")->toPlainText();
    }

    QString tooltip_on_map(QPoint at) const {
        return testing::tooltip_resting_at(*close_up_, close_up_map_->mapTo(close_up_, at));
    }

    // The width of the tooltip shown.
    static int shown_tooltip_width() {
        for (const QWidget* shown : QApplication::topLevelWidgets()) {
            if (shown->objectName() == "qtooltip_label" && shown->isVisible()) {
                return shown->width();
            }
        }
        return 0;
    }

    QString undo_text() const {
        for (QAction* action : main_window_->actions()) {
            if (action->shortcuts().contains(QKeySequence::Undo)) {
                return action->text();
            }
        }
        return {};
    }

  private slots:
    // At the end, every position to search shows in magenta, and no other: the tooltips on the
    // magenta areas name the positions of the list. A whole tile is at least 12 pixels wide with
    // its edge, and the tiles are clear of the view's sides by more than two tiles. Copy puts the
    // list on the clipboard, and a screen reader reads it. The map's description tells of it.
    void frames_the_positions_to_search_with_readable_tiles() {
        testing::play_to_the_end(*main_window_, {100, 150});
        QVERIFY2(hunt_caption_of(*main_window_).contains("search", Qt::CaseInsensitive),
                 qPrintable(hunt_caption_of(*main_window_)));
        QVERIFY(testing::description_of_map(*main_window_)
                    .contains("Pick \"Close-up\" from the map's menu, or press Ctrl+L"));
        open_close_up();
        const QSet<QPoint> listed = listed_positions(positions_to_search());
        QVERIFY(listed.size() >= 10);
        QVERIFY(listed.contains({100, 150}));

        const QImage shown = shown_map();
        const std::vector<Area> areas = areas_of_colour(shown, kToSearchMagenta);
        QSet<QPoint> named;
        QRect all;
        for (const Area& area : areas) {
            all = all.united(area.bounds);
            const std::optional<QPoint> position = named_position(tooltip_on_map(area.inside));
            QVERIFY(position);
            named.insert(*position);
        }
        QCOMPARE(named, listed);
        const int tile_width = whole_tile(areas).bounds.width() + 1;
        QVERIFY2(tile_width >= 12, qPrintable(QString::number(tile_width)));
        QVERIFY(all.left() > 2 * tile_width && all.top() > 2 * tile_width);
        QVERIFY(shown.width() - all.right() > 2 * tile_width);
        QVERIFY(shown.height() - all.bottom() > 2 * tile_width);

        testing::choose_from_context_menu(*close_up_map_, close_up_map_->rect().center(),
                                          "&Copy the positions to search");
        QCOMPARE(QGuiApplication::clipboard()->text(), positions_to_search());
        QCOMPARE(QAccessible::queryAccessibleInterface(control(*close_up_, "positions_to_search"))
                     ->text(QAccessible::Value),
                 positions_to_search());
    }

    // A click ticks a tile: it turns searched grey and leaves the list; Undo in the close-up
    // brings it back, as the Undo item names it; a second click unticks it too.
    void a_click_ticks_a_tile_and_undo_or_a_second_click_unticks_it() {
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        const std::vector<Area> before =
            areas_of_colour(shown_map_without_keyboard(), kToSearchMagenta);
        const Area& whole = whole_tile(before);
        const QPoint middle = whole.inside;
        const QPoint above_tick = middle - QPoint(0, whole.bounds.height() / 4);
        const std::optional<QPoint> tile = named_position(tooltip_on_map(middle));
        QVERIFY(tile);
        const QString name = QString("( %1 , %2 )").arg(tile->x()).arg(tile->y());

        QTest::mouseClick(close_up_map_, Qt::LeftButton, {}, middle);
        QCOMPARE(shown_map().pixel(above_tick), kSearchedGrey);
        QCOMPARE(pixels_in(areas_of_colour(shown_map_without_keyboard(), kToSearchMagenta)),
                 pixels_in(before) - whole.pixels);
        close_up_map_->setFocus();
        QVERIFY(!listed_positions(positions_to_search()).contains(*tile));
        QCOMPARE(undo_text(), "&Undo tick " + name);
        QVERIFY(tooltip_on_map(middle).endsWith("ticked off as searched"));

        QTest::keyClick(close_up_map_, Qt::Key_Z, Qt::ControlModifier);
        const QImage undone = shown_map();
        QCOMPARE(undone.pixel(above_tick), kToSearchMagenta);
        QVERIFY(listed_positions(positions_to_search()).contains(*tile));

        QTest::mouseClick(close_up_map_, Qt::LeftButton, {}, middle);
        QTest::mouseClick(close_up_map_, Qt::LeftButton, {}, middle);
        QCOMPARE(shown_map(), undone);
    }

    // Ctrl+Return in a box ticks the position typed, as the close-up shows, and records no hint:
    // the caption counts down, the box's text stays selected, and Ctrl+Z takes the tick back.
    // Typed again, a ticked position stays ticked; one not to search ticks nothing. Each says so.
    void ctrl_return_ticks_the_typed_position() {
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        const int to_search = static_cast<int>(listed_positions(positions_to_search()).size());
        const QString caption_before = hunt_caption_of(*main_window_);
        const QString hints_before = testing::description_of_map(*main_window_).section(';', 0, 0);
        main_window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(main_window_.get()));
        const auto tick_typed = [this](const char* x, const char* y) {
            testing::type_into(*main_window_, "x_box", x);
            testing::type_into(*main_window_, "y_box", y);
            QTest::keyClick(control(*main_window_, "y_box"), Qt::Key_Return, Qt::ControlModifier);
        };
        const QPoint tile =
            static_cast<CloseUpMap*>(close_up_map_)->tile_middle({100, 150}).toPoint();
        tick_typed("100", "150");
        QCOMPARE(hunt_caption_of(*main_window_),
                 QString("%1 of %2 positions still to search").arg(to_search - 1).arg(to_search));
        QVERIFY(!listed_positions(positions_to_search()).contains({100, 150}));
        QVERIFY(tooltip_on_map(tile).endsWith("ticked off as searched"));
        QCOMPARE(testing::description_of_map(*main_window_).section(';', 0, 0), hints_before);
        QCOMPARE(control<QLineEdit>(*main_window_, "y_box")->selectedText(), QString("150"));
        QCOMPARE(undo_text(), QString("&Undo tick ( 100 , 150 )"));

        QTest::keyClick(control(*main_window_, "y_box"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(hunt_caption_of(*main_window_), caption_before);
        QVERIFY(listed_positions(positions_to_search()).contains({100, 150}));

        tick_typed("100", "150");
        tick_typed("100", "150");
        QCOMPARE(hunt_caption_of(*main_window_), QString("( 100 , 150 ) is already ticked"));
        QVERIFY(tooltip_on_map(tile).endsWith("ticked off as searched"));
        tick_typed("30", "200");
        QCOMPARE(hunt_caption_of(*main_window_),
                 QString("( 30 , 200 ) is not a position to search"));
        QCOMPARE(listed_positions(positions_to_search()).size(), to_search - 1);

        // Ctrl+Z takes back the tick typed first; the map's menu ticks it again.
        QTest::keyClick(control(*main_window_, "y_box"), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(listed_positions(positions_to_search()).size(), to_search);
        testing::type_into(*main_window_, "x_box", "100");
        testing::type_into(*main_window_, "y_box", "150");
        testing::choose_from_context_menu(*testing::map_of(*main_window_), {300, 300},
                                          "&Tick the typed position");
        QCOMPARE(listed_positions(positions_to_search()).size(), to_search - 1);
    }

    // The arrow keys move the focus tile, left and right along x, up and down along y, and Space
    // ticks it: the Undo item names each tile ticked.
    void space_ticks_the_focus_tile() {
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        const QPoint middle = whole_tile(areas_of_colour(shown_map(), kToSearchMagenta)).inside;
        const std::optional<QPoint> tile = named_position(tooltip_on_map(middle));
        QVERIFY(tile);
        QTest::mouseClick(close_up_map_, Qt::LeftButton, {}, middle);
        const auto undo_names = [this](int x, int y) {
            return undo_text() == QString("&Undo tick ( %1 , %2 )").arg(x).arg(y);
        };
        QVERIFY(undo_names(tile->x(), tile->y()));
        QTest::keyClick(close_up_map_, Qt::Key_Right);
        QTest::keyClick(close_up_map_, Qt::Key_Space);
        QVERIFY2(undo_names(tile->x() + 1, tile->y()), qPrintable(undo_text()));
        QTest::keyClick(close_up_map_, Qt::Key_Up);
        QTest::keyClick(close_up_map_, Qt::Key_Up);
        QTest::keyClick(close_up_map_, Qt::Key_Left);
        QTest::keyClick(close_up_map_, Qt::Key_Space);
        QVERIFY2(undo_names(tile->x(), tile->y() - 2), qPrintable(undo_text()));
    }

    // Draw and Undo in the main window change the close-up at once: a new hint changes what it
    // shows, and its Undo shows again what it showed before.
    void follows_a_draw_and_its_undo() {
        enter_hint(*main_window_, testing::kRoad[0]);
        enter_hint(*main_window_, testing::kRoad[1]);
        open_close_up();
        testing::give_activation_back(*main_window_);
        const QImage two_hints = shown_map();
        enter_hint(*main_window_, testing::kRoad[2]);
        QVERIFY(shown_map() != two_hints);
        QTest::keyClick(main_window_.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(shown_map(), two_hints);
    }

    // The close-up is its own window: kept above with the main window, closed by Escape, and
    // offered on the map's menu.
    void is_kept_above_with_the_main_window_and_closes_on_escape() {
        open_close_up();
        QVERIFY(!close_up_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        testing::give_activation_back(*main_window_);
        QTest::keyClick(main_window_.get(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(close_up_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(close_up_->isVisible());
        close_up_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(close_up_));
        QTest::keyClick(close_up_map_, Qt::Key_Escape);
        QTRY_VERIFY(!close_up_->isVisible());

        testing::choose_from_context_menu(*testing::map_of(*main_window_), QPoint(270, 270),
                                          "&Close-up");
        QTRY_VERIFY(close_up_->isVisible());
    }

    // Ticking every position to search, one click after the other where each showed before the
    // first: each click ticks the tile it was aimed at, though the list empties on the way, and
    // the tiles stay where they were. With every one ticked, the grate was in none: the check
    // spot goes from the close-up and the map. A click again on the first unticks it, and the
    // check spot is back.
    void the_tiles_stay_under_the_pointer_while_ticking() {
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        std::vector<std::pair<QPoint, QPoint>> aimed;  // a point of each tile, and its position
        for (const Area& area : areas_of_colour(shown_map_without_keyboard(), kToSearchMagenta)) {
            const QPoint at = QPointF(area.inside / ratio()).toPoint();
            const std::optional<QPoint> position = named_position(tooltip_on_map(at));
            QVERIFY(position);
            if (std::ranges::find(aimed, *position, &std::pair<QPoint, QPoint>::second) ==
                aimed.end()) {
                aimed.emplace_back(at, *position);
            }
        }
        QCOMPARE(aimed.size(), size_t(listed_positions(positions_to_search()).size()));
        const QRect map_place = close_up_map_->geometry();
        for (const auto& [at, position] : aimed) {
            QTest::mouseClick(close_up_map_, Qt::LeftButton, {}, at);
            QCOMPARE(undo_text(),
                     QString("&Undo tick ( %1 , %2 )").arg(position.x()).arg(position.y()));
        }
        QCOMPARE(positions_to_search(), QString());
        QCoreApplication::processEvents();
        QCOMPARE(close_up_map_->geometry(), map_place);
        for (const auto& [at, position] : aimed) {
            QCOMPARE(named_position(tooltip_on_map(at)), position);
        }
        QCOMPARE(hunt_caption_of(*main_window_), "Every position is ticked: search wider");
        QVERIFY(areas_of_colour(shown_map_without_keyboard(), kCheckBlue).empty());
        QVERIFY(areas_of_colour(testing::shown(*main_window_), kCheckBlue).empty());
        QTest::mouseClick(close_up_map_, Qt::LeftButton, {}, aimed.front().first);
        QCOMPARE(listed_positions(positions_to_search()), QSet<QPoint>{aimed.front().second});
        QVERIFY(!areas_of_colour(shown_map_without_keyboard(), kCheckBlue).empty());
        QVERIFY(!areas_of_colour(testing::shown(*main_window_), kCheckBlue).empty());
    }

    // A press near a tile's right corner, slipped a few pixels onto its neighbour before the
    // release, ticks the tile pressed. A drag moves the view and ticks nothing. Also at 200 %.
    void a_click_ticks_the_tile_pressed_and_a_drag_ticks_nothing() {
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        const QPoint middle = tile_to_search();
        const double tile_width = static_cast<CloseUpMap*>(close_up_map_)->view().tile;
        const QPoint corner = middle + QPoint(qRound(tile_width / 2), 0);
        const QPoint pressed = corner - QPoint(3, 0);
        const QPoint released = corner + QPoint(4, 0);
        const std::optional<QPoint> tile = named_position(tooltip_on_map(pressed));
        QVERIFY(tile);
        QVERIFY(named_position(tooltip_on_map(released)) != tile);
        QTest::mousePress(close_up_map_, Qt::LeftButton, {}, pressed);
        QTest::mouseMove(close_up_map_, released);
        QTest::mouseRelease(close_up_map_, Qt::LeftButton, {}, released);
        QCOMPARE(undo_text(), QString("&Undo tick ( %1 , %2 )").arg(tile->x()).arg(tile->y()));

        QTest::keyClick(close_up_map_, Qt::Key_Z, Qt::ControlModifier);
        const QString before_drag = undo_text();
        QTest::mousePress(close_up_map_, Qt::LeftButton, {}, middle);
        for (int step = 1; step <= 4; ++step) {
            QTest::mouseMove(close_up_map_, middle + QPoint(10 * step, 5 * step));
        }
        QTest::mouseRelease(close_up_map_, Qt::LeftButton, {}, middle + QPoint(40, 20));
        QCOMPARE(undo_text(), before_drag);
        QVERIFY(named_position(tooltip_on_map(middle)) != tile);
    }

    // Each label stands once, apart from the others, and its mark leads to the line it names:
    // the tile just past the mark lies on that line. Every tile to search has a labelled line of
    // x and one of y within four tiles of it, so that it can be named without hovering.
    void every_label_names_its_line_by_its_mark() {
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        const std::vector<CloseUpMap::Label> labels =
            static_cast<CloseUpMap*>(close_up_map_)->labels();
        QVERIFY(labels.size() >= 6);
        const QImage shown = shown_map_without_keyboard();
        QSet<QString> texts;
        for (const CloseUpMap::Label& label : labels) {
            QVERIFY2(!texts.contains(label.text), qPrintable(label.text));
            texts.insert(label.text);
            for (const CloseUpMap::Label& other : labels) {
                QVERIFY(&other == &label || !other.box.intersects(label.box));
            }
            // Down from a label above the tiles, up from one below them, in the screen's pixels.
            const bool above = label.box.bottom() < close_up_map_->height() / 2;
            const int way = above ? 1 : -1;
            const QRect box =
                QRectF(label.box.topLeft() * ratio(), label.box.size() * ratio()).toAlignedRect();
            std::optional<QPoint> mark;
            for (int y = above ? box.bottom() + 1 : box.top() - 1;
                 !mark && std::abs(y - (above ? box.bottom() : box.top())) < 4 * ratio();
                 y += way) {
                for (int x = box.left() - 2; x <= box.right() + 2; ++x) {
                    if (shown.valid(x, y) && shown.pixel(x, y) == kLineGrey) {
                        mark = QPoint(x, y);
                        break;
                    }
                }
            }
            QVERIFY2(mark, qPrintable(label.text));
            while (shown.valid(*mark + QPoint(0, way)) &&
                   shown.pixel(*mark + QPoint(0, way)) == kLineGrey) {
                *mark += QPoint(0, way);
            }
            const QPoint past = QPointF((*mark + QPoint(0, way * 3)) / ratio()).toPoint();
            const std::optional<QPoint> on_line = named_position(tooltip_on_map(past));
            QVERIFY2(on_line, qPrintable(label.text));
            const QString named = label.text.startsWith('x') ? QString("x %1").arg(on_line->x())
                                                             : QString("y %1").arg(on_line->y());
            QCOMPARE(named, label.text);
        }
        for (const QPoint& position : listed_positions(positions_to_search())) {
            const auto labelled_near = [&](char axis, int c) {
                for (int line = c - 4; line <= c + 4; ++line) {
                    if (texts.contains(QString("%1 %2").arg(axis).arg(line))) {
                        return true;
                    }
                }
                return false;
            };
            QVERIFY(labelled_near('x', position.x()) && labelled_near('y', position.y()));
        }
    }

    // At the end, each line of x and of y through the positions to search is labelled beside
    // them: the tile under a label's middle lies on the line it names, a few tiles from the
    // nearest position to search on it, and no label covers another.
    void every_line_through_the_positions_to_search_is_labelled_beside_them() {
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        const QSet<QPoint> listed = listed_positions(positions_to_search());
        const std::vector<LineLabel> labels =
            static_cast<CloseUpMap*>(close_up_map_)->line_labels();
        QSet<QString> texts;
        for (const LineLabel& label : labels) {
            texts.insert(label.text);
            const QPointF middle = label.place.map(label.box.center());
            const std::optional<QPoint> under = named_position(tooltip_on_map(middle.toPoint()));
            QVERIFY2(under, qPrintable(label.text));
            const bool of_x = label.text.startsWith('x');
            const int line = label.text.mid(2).toInt();
            QCOMPARE(of_x ? under->x() : under->y(), line);
            int nearest = 256;
            for (const QPoint& p : listed) {
                if ((of_x ? p.x() : p.y()) == line) {
                    nearest =
                        std::min(nearest, std::abs(of_x ? p.y() - under->y() : p.x() - under->x()));
                }
            }
            QVERIFY2(nearest <= 6,
                     qPrintable(QString("%1: %2 tiles off").arg(label.text).arg(nearest)));
            for (const LineLabel& other : labels) {
                QVERIFY(&other == &label || !other.outline().intersects(label.outline()));
            }
        }
        for (const QPoint& p : listed) {
            QVERIFY(texts.contains(QString("x %1").arg(p.x())));
            QVERIFY(texts.contains(QString("y %1").arg(p.y())));
        }
    }

    // At the end of a hunt, framed at its opening zoom: +, = and Ctrl with the wheel make the
    // tiles larger, also after 25 presses of +; − makes them smaller.
    void plus_equal_minus_and_the_wheel_zoom() {
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        const auto width = [this] { return static_cast<CloseUpMap*>(close_up_map_)->view().tile; };
        double before = width();
        for (const Qt::Key key : {Qt::Key_Plus, Qt::Key_Equal}) {
            QTest::keyClick(close_up_map_, key);
            const double after = width();
            QVERIFY2(after > before, qPrintable(QString("%1 %2").arg(after).arg(before)));
            before = after;
        }
        QTest::keyClick(close_up_map_, Qt::Key_Minus);
        QVERIFY(width() < before);
        before = width();
        const QPointF middle = close_up_map_->rect().center();
        QWheelEvent wheel(middle, close_up_map_->mapToGlobal(middle), {}, {0, 120}, Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(close_up_map_, &wheel);
        QVERIFY(width() > before);
        for (int press = 0; press < 25; ++press) {
            QTest::keyClick(close_up_map_, Qt::Key_Plus);
        }
        QVERIFY(width() > before);
    }

    // An arrow key names the keyboard's tile in a tooltip that leaves its frame in sight, a frame
    // at least 2 pixels wide all round the tile: a white band with black showing on both sides
    // of it, so that it stands out on every tile's colour.
    void an_arrow_key_names_the_keyboards_tile_beside_its_frame() {
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        QTest::keyClick(close_up_map_, Qt::Key_Right);
        QTRY_VERIFY(QToolTip::isVisible());
        const std::optional<QPoint> tile = named_position(QToolTip::text());
        QVERIFY(tile);
        const auto& map = *static_cast<CloseUpMap*>(close_up_map_);
        const QPointF middle =
            map.tile_middle({static_cast<int16_t>(tile->x()), static_cast<int16_t>(tile->y())});
        const double half = map.view().tile / 2;
        const QImage shown = shown_map();
        QWidget* tip = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (top->inherits("QTipLabel") && top->isVisible()) {
                tip = top;
            }
        }
        QVERIFY(tip);
        const QRect framed =
            QRectF(middle - QPointF(half + 2, half + 2), middle + QPointF(half + 2, half + 2))
                .toAlignedRect();
        QVERIFY(!tip->geometry().intersects(
            QRect(close_up_map_->mapToGlobal(framed.topLeft()), framed.size())));
        // Around the tile, the frame changes a band at least 2 pixels wide along its four sides,
        // each half a tile times √2 long.
        const QImage without = shown_map_without_keyboard();
        const QRect box = QRectF((middle - QPointF(half + 3, half + 3)) * ratio(),
                                 (middle + QPointF(half + 3, half + 3)) * ratio())
                              .toAlignedRect();
        int changed = 0;
        int darkened = 0;  // turned near black
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                changed += shown.pixel(x, y) != without.pixel(x, y) ? 1 : 0;
                darkened += qGray(shown.pixel(x, y)) < 64 && qGray(without.pixel(x, y)) >= 64;
            }
        }
        const double sides = 4 * half * std::sqrt(2.0) * ratio();
        QVERIFY2(changed >= 2 * sides, qPrintable(QString("%1 of %2").arg(changed).arg(sides)));
        // Black a pixel wide on either side of the white: at least half the pixels that makes.
        QVERIFY2(darkened >= sides, qPrintable(QString("%1 of %2").arg(darkened).arg(sides)));
    }

    // Opened while the main window is kept above other windows, the close-up is kept above too.
    void opens_kept_above_when_the_main_window_is() {
        QTest::keyClick(main_window_.get(), Qt::Key_T, Qt::ControlModifier);
        open_close_up();
        QVERIFY(close_up_->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(close_up_->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // In a close-up just opened, the first Space ticks the keyboard's tile: with no cross at the
    // end of a hunt, a position to search in the middle of the view.
    void the_first_space_ticks_the_keyboards_tile() {
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        const QSet<QPoint> listed = listed_positions(positions_to_search());
        QTest::keyClick(close_up_map_, Qt::Key_Space);
        const QRegularExpressionMatch ticked =
            QRegularExpression(R"(^&Undo tick \( (\d+) , (\d+) \)$)").match(undo_text());
        QVERIFY2(ticked.hasMatch(), qPrintable(undo_text()));
        const QPoint tile(ticked.captured(1).toInt(), ticked.captured(2).toInt());
        QVERIFY(listed.contains(tile));
        QVERIFY(!listed_positions(positions_to_search()).contains(tile));
    }

    // Keys typed into the list of the positions to search change nothing, and Copy copies the
    // list as the hunt made it.
    void the_list_of_positions_to_search_takes_no_typing() {
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        const QString list = positions_to_search();
        auto* box = control<QPlainTextEdit>(*close_up_, "positions_to_search");
        QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QTest::keyClicks(box, "x 7");
        QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(positions_to_search(), list);
        testing::choose_from_context_menu(*close_up_map_, close_up_map_->rect().center(),
                                          "&Copy the positions to search");
        QCOMPARE(QGuiApplication::clipboard()->text(), list);
    }

    // The pointer resting on a tile names it while the main window is the active one, and a
    // click on it then ticks it, as a click that brings a window to the front does on Windows and
    // Linux desktops.
    void names_and_ticks_a_tile_while_another_window_is_active() {
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        QVERIFY(testing::give_activation_back(*main_window_));
        QToolTip::hideText();
        const QPoint tile = tile_to_search();
        QTest::mouseMove(close_up_map_, tile);
        QTRY_VERIFY(QToolTip::isVisible());
        const std::optional<QPoint> named = named_position(QToolTip::text());
        QVERIFY(named);
        QTest::mouseClick(close_up_map_, Qt::LeftButton, {}, tile);
        QCOMPARE(undo_text(), QString("&Undo tick ( %1 , %2 )").arg(named->x()).arg(named->y()));
    }

    // The close-up opens right of the main window, or left of it where the right has no room:
    // wholly on the screen, clear of the main window, which stays where it was.
    void opens_beside_the_main_window_data() {
        QTest::addColumn<int>("room_on_the_right");
        QTest::addColumn<bool>("on_the_right");
        QTest::newRow("room on the right") << 1000 << true;
        QTest::newRow("no room on the right") << 100 << false;
    }
    void opens_beside_the_main_window() {
        QFETCH(int, room_on_the_right);
        QFETCH(bool, on_the_right);
        const QRect screen = main_window_->screen()->availableGeometry();
        main_window_->move(
            screen.right() + 1 - room_on_the_right - main_window_->frameGeometry().width(),
            screen.top() + 100);
        const QRect main_place = main_window_->frameGeometry();
        open_close_up();
        const QRect place = close_up_->frameGeometry();
        QVERIFY(screen.contains(place));
        QVERIFY(!place.intersects(main_place));
        QCOMPARE(main_window_->frameGeometry(), main_place);
        QCOMPARE(place.left() > main_place.right(), on_the_right);
        QCOMPARE(place.top(), main_place.top());
    }

    // At the end of the hunt for the grate at (100, 150) the close-up frames the check spot the
    // caption names, marks it in blue and names it in its tooltip.
    void shows_the_check_spot() {
        testing::play_to_the_end(*main_window_, {100, 150});
        const QRegularExpressionMatch named =
            QRegularExpression(R"(check hints at \( (\d+) , (\d+) \)$)")
                .match(hunt_caption_of(*main_window_));
        QVERIFY2(named.hasMatch(), qPrintable(hunt_caption_of(*main_window_)));
        const GamePosition check{static_cast<int16_t>(named.captured(1).toInt()),
                                 static_cast<int16_t>(named.captured(2).toInt())};
        open_close_up();
        const QPoint middle =
            dynamic_cast<const CloseUpMap&>(*close_up_map_).tile_middle(check).toPoint();
        QVERIFY(close_up_map_->rect().contains(middle));
        QCOMPARE(tooltip_on_map(middle),
                 QString::fromStdString(position_text(check)) + ": spot to check the hints");
        const QImage shown = shown_map_without_keyboard();
        int blue_pixels = 0;
        const QPoint centre = (QPointF(middle) * ratio()).toPoint();
        const int reach = static_cast<int>(8 * ratio());
        for (int y = centre.y() - reach; y <= centre.y() + reach; ++y) {
            for (int x = centre.x() - reach; x <= centre.x() + reach; ++x) {
                blue_pixels += shown.pixel(x, y) == kCheckBlue ? 1 : 0;
            }
        }
        QVERIFY(blue_pixels > 0);
    }

    // Every item of the close-up's menu has an access key of its own, on a key every keyboard
    // types: opened over the last hint's ring and elsewhere. Run in each language.
    void every_item_of_the_menu_has_an_access_key_of_its_own() {
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        // The boxes keep the position of the last hint drawn.
        const GamePosition last_hint{
            static_cast<int16_t>(control<QLineEdit>(*main_window_, "x_box")->text().toInt()),
            static_cast<int16_t>(control<QLineEdit>(*main_window_, "y_box")->text().toInt())};
        const QPoint over_ring =
            dynamic_cast<const CloseUpMap&>(*close_up_map_).tile_middle(last_hint).toPoint();
        QVERIFY(close_up_map_->rect().contains(over_ring));
        for (const QPoint at : {over_ring, QPoint(2, 2)}) {
            QStringList faults;
            QVERIFY(testing::look_at_context_menu(*close_up_map_, at, [&](QMenu& menu) {
                faults = testing::access_key_faults(menu);
            }));
            QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
        }
    }

    // In the language the window speaks, the close-up's texts fit: the captions of its controls;
    // its menu within the map, with Undo and then Redo naming a tick; the tooltips of the tiles
    // all over the map, on one line within it; and a line of the list with the largest numbers
    // on one line of the list. Run in each language.
    void every_text_fits() {
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        for (const QWidget* child : close_up_->findChildren<QWidget*>()) {
            QVERIFY2(testing::caption_fits(*child), qPrintable(child->objectName()));
        }

        const auto menu_fits = [this] {
            int width = 0;
            return testing::look_at_context_menu(
                       *close_up_map_, {2, 2},
                       [&](QMenu& menu) { width = menu.sizeHint().width(); }) &&
                   width <= close_up_map_->width();
        };
        const QPoint ticked = whole_tile(areas_of_colour(shown_map(), kToSearchMagenta)).inside;
        QTest::mouseClick(close_up_map_, Qt::LeftButton, {}, ticked);
        QVERIFY2(menu_fits(), qPrintable(undo_text()));

        // The tile ticked, named at length, and a tile every 20 pixels: every kind in view, clear
        // of the bands of the labels above and below the tiles.
        QList<QPoint> points{ticked};
        for (int y = 50; y < close_up_map_->height() - 40; y += 20) {
            for (int x = 10; x < close_up_map_->width(); x += 20) {
                points.append({x, y});
            }
        }
        for (const QPoint at : points) {
            const QString tooltip = tooltip_on_map(at);
            QVERIFY2(!tooltip.isEmpty() && shown_tooltip_width() <= close_up_map_->width(),
                     qPrintable(tooltip));
        }

        QTest::keyClick(close_up_map_, Qt::Key_Z, Qt::ControlModifier);  // Redo names the tick
        QVERIFY(menu_fits());

        const auto* list = control<QPlainTextEdit>(*close_up_, "positions_to_search");
        const QString widest_run = QCoreApplication::translate("Map", "%1 to %2").arg(200).arg(255);
        const QString line =
            QCoreApplication::translate("Map", "x %1: y %2").arg(255).arg(widest_run);
        const int room = list->viewport()->width() - 2 * qCeil(list->document()->documentMargin());
        QVERIFY2(QFontMetrics(list->font()).horizontalAdvance(line) <= room, qPrintable(line));
    }

    // At twice the scale the tiles' edges step by one device pixel: of the blocks of 2 by 2
    // device pixels that one logical pixel would fill, many along the magenta tiles' edges hold
    // two colours. Drawn at logical pixels and doubled, none would.
    void is_sharp_at_twice_the_scale() {
        if (main_window_->devicePixelRatio() != 2) {
            QSKIP("runs at a scale factor of 2");
        }
        testing::play_to_the_end(*main_window_, {100, 150});
        open_close_up();
        close_up_->resize(700, 500);
        const QImage shown = close_up_map_->grab().toImage();
        QCOMPARE(shown.width(), 2 * close_up_map_->width());
        const std::vector<Area> areas = areas_of_colour(shown, kToSearchMagenta);
        QVERIFY(!areas.empty());
        int mixed = 0;
        int edge = 0;
        for (const Area& area : areas) {
            for (int y = area.bounds.top() & ~1; y <= area.bounds.bottom(); y += 2) {
                for (int x = area.bounds.left() & ~1; x <= area.bounds.right(); x += 2) {
                    const int magenta = (shown.pixel(x, y) == kToSearchMagenta) +
                                        (shown.pixel(x + 1, y) == kToSearchMagenta) +
                                        (shown.pixel(x, y + 1) == kToSearchMagenta) +
                                        (shown.pixel(x + 1, y + 1) == kToSearchMagenta);
                    mixed += magenta > 0 && magenta < 4 ? 1 : 0;
                }
            }
            // A diamond's edge crosses a block of 2 by 2 in each pair of rows.
            edge += area.bounds.height();
        }
        QVERIFY2(mixed >= edge, qPrintable(QString("%1 of %2").arg(mixed).arg(edge)));
    }
};

}  // namespace orvel

ORVEL_WINDOW_TEST_MAIN(orvel::CloseUpTest)
#include "close_up_test.moc"
