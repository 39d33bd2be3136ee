// The toolkit layer on its own: the checks that stop a faulty layout table at start-up, where
// the pointer points, the cross that marks a point in a box, the fonts a layout gives its
// controls and the program, the picture of a window around its controls, and the window icon's
// arrival.
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QRegion>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "locator/projection.h"
#include "window_driver.h"
#include "windows/picture_window.h"
#include "windows/program_icon.h"
#include "windows/toolkit.h"

namespace orvel {
namespace {

using toolkit::Look;
using toolkit::TwipRect;

Look row(const char* name, int16_t tab_index) {
    return {.name = name, .geometry = TwipRect{0, 0, 10, 10}, .tab_index = tab_index};
}

const QRgb kGreen = qRgb(0x00, 0xFF, 0x00);
const QRgb kRed = qRgb(0xFF, 0x00, 0x00);

// The pixels of one colour in a window as the screen shows it.
std::set<std::pair<int, int>> pixels_of(const QWidget& window, QRgb colour) {
    const QImage image = testing::shown(window);
    std::set<std::pair<int, int>> found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == colour) {
                found.insert({x, y});
            }
        }
    }
    return found;
}

}  // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

  private slots:
    // A desktop that gives menus, message boxes and tooltips fonts of their own, as some do.
    void initTestCase() {
        desktop_font_ = QApplication::font();
        QApplication::setFont(menu_font_, QMenu::staticMetaObject.className());
        QApplication::setFont(message_box_font_, QMessageBox::staticMetaObject.className());
        QToolTip::setFont(tooltip_font_);
    }

    void a_faulty_layout_is_named() {
        struct Case {
            const char* what;
            std::vector<Look> looks;
            std::optional<std::string> fault;
        };
        const Case cases[] = {
            {"sound, with a decoration off the tab road",
             {row("Draw", 1), row("Line", toolkit::kNoTabIndex), row("Quit", 0)},
             std::nullopt},
            {"a name twice", {row("Draw", 0), row("Draw", 1)}, "two rows are named Draw"},
            {"a tab index twice",
             {row("Draw", 0), row("Quit", 1), row("Reset", 1)},
             "Quit and Reset share tab index 1"},
            {"a row missing from the tab road",
             {row("Draw", 0), row("Reset", 2)},
             "no row has tab index 1, the one before Reset"},
            {"a tab road that starts late",
             {row("Draw", 1)},
             "no row has tab index 0, the one before Draw"},
        };
        for (const Case& c : cases) {
            QVERIFY2(toolkit::layout_fault(c.looks) == c.fault, c.what);
        }
    }

    // Every position's projected point lies in some pixel; the pointer resting on that pixel
    // names the position, or another whose point shares the pixel. 15 twips to a pixel.
    void the_pointer_names_the_position_whose_point_its_pixel_holds() {
        std::map<std::pair<int, int>, std::vector<GamePosition>> holders;
        for (int x = 0; x <= 255; ++x) {
            for (int y = 0; y <= 255; ++y) {
                const GamePosition position{static_cast<int16_t>(x), static_cast<int16_t>(y)};
                const MapPoint point = project(position.x, position.y);
                holders[{static_cast<int>(std::floor(point.X / 15)),
                         static_cast<int>(std::floor(point.Y / 15))}]
                    .push_back(position);
            }
        }
        int misnamed = 0;
        for (const auto& [pixel, held] : holders) {
            const std::optional<GamePosition> named =
                position_at(toolkit::pixel_centre(QPoint(pixel.first, pixel.second)));
            if (!named || std::find(held.begin(), held.end(), *named) == held.end()) {
                ++misnamed;
            }
        }
        QCOMPARE(misnamed, 0);
    }

    // The best-spot cross in a box of the given size in pixels, marked at the box's centre on
    // the map's white top-left corner, and its size in pixels across. Each arm is a diagonal of
    // `cross` pixels drawn two pixels wide with square caps, which reach a pixel further: its
    // red spans cross + 2 * 1.4 pixels, one more or less for the pixels it starts and ends in.
    void the_cross_keeps_its_size_and_leaves_the_edges_showing_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("cross");
        QTest::newRow("large box: the full cross") << 40 << 30 << 9;
        QTest::newRow("16 pixels high: half of that") << 30 << 16 << 8;
        QTest::newRow("10 by 6: never under 7") << 10 << 6 << 7;
        QTest::newRow("6 by 132: over the edges") << 6 << 132 << 7;
    }
    void the_cross_keeps_its_size_and_leaves_the_edges_showing() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, cross);
        toolkit::PictureWindow window(":/assets/map.png", QPen(QColor(kGreen), 2),
                                      QPen(Qt::blue, 2), QPen(QColor(kRed), 2),
                                      QPen(Qt::darkBlue, 2));
        window.resize(543, 543);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const int left = 20;
        const int top = 20;
        const TwipRect box{left * 15, top * 15, width * 15, height * 15};
        const std::vector<DrawCommand> edges{
            Line{box.left, box.top, box.left + box.width, box.top},
            Line{box.left, box.top + box.height, box.left + box.width, box.top + box.height},
            Line{box.left, box.top, box.left, box.top + box.height},
            Line{box.left + box.width, box.top, box.left + box.width, box.top + box.height}};
        window.draw(edges);
        const std::set<std::pair<int, int>> green = pixels_of(window, kGreen);
        const MapPoint centre{(left + width / 2.0) * 15, (top + height / 2.0) * 15};
        window.mark(centre, box);

        QCOMPARE(pixels_of(window, kGreen), green);  // no edge pixel covered
        // Red where the green edges leave the cross showing: its span is measured across the
        // edges of a narrow box, whose pixels hide the cross where it passes under them.
        QRect span;
        for (const auto& [x, y] : pixels_of(window, kRed)) {
            span |= QRect(x, y, 1, 1);
        }
        const int least = cross + 2 - 1;
        const int most = cross + 3 + 1;
        QVERIFY2(span.width() >= least && span.width() <= most,
                 qPrintable(QString::number(span.width())));
        QVERIFY2(span.height() >= least && span.height() <= most,
                 qPrintable(QString::number(span.height())));
        // Two pixels wide: a thin cross of the same size would have about two pixels a row.
        const auto count = static_cast<int>(pixels_of(window, kRed).size());
        QVERIFY2(count >= 3 * cross, qPrintable(QString::number(count)));
    }

    // A font of the layout names the first of its families that is installed, or, with none
    // installed, the layout's own, for the system to stand in for.
    void a_layout_font_names_an_installed_family() {
        if (!QFontDatabase::families().contains("Liberation Sans")) {
            QSKIP("Liberation Sans, the stand-in for a missing family, is not installed");
        }
        struct Case {
            const char* family;
            QString named;
        };
        const Case cases[] = {{"Orvel No Such Font", "Liberation Sans"},
                              {"Liberation Sans", "Liberation Sans"}};
        for (const Case& c : cases) {
            QWidget window;
            QLabel label(&window);
            Look look = row("character_level_label", 0);
            look.font = {c.family, 9.75};
            toolkit::build(label, look);
            QCOMPARE(label.font().family(), c.named);
            QCOMPARE(label.font().pixelSize(), 13);
        }
    }

    // A window makes its control font the program's, which a new text box lays out its empty
    // text in before it takes its window's font; menus, message boxes and tooltips keep the
    // desktop's fonts.
    void the_control_font_is_the_programs_but_menus_and_messages_keep_the_desktops() {
        QWidget window;
        toolkit::set_up_window(window, "Window", "Caption", toolkit::TitleButtons::None);
        QVERIFY(window.font() != desktop_font_);
        QCOMPARE(QApplication::font(), window.font());
        QMenu menu(&window);
        QMessageBox box(&window);
        // As showing them does: a kind's font comes with its polish.
        menu.ensurePolished();
        box.ensurePolished();
        QCOMPARE(menu.font(), menu_font_);
        QCOMPARE(box.font(), message_box_font_);
        QCOMPARE(QToolTip::font(), tooltip_font_);
    }

    // Controls that fill their own background are left out of what the window itself paints;
    // around them, the screen shows the picture pixel for pixel.
    void the_picture_shows_whole_around_controls_with_a_background() {
        toolkit::PictureWindow window(":/assets/map.png", QPen(Qt::green), QPen(Qt::blue),
                                      QPen(Qt::red), QPen(Qt::darkBlue));
        window.setFixedSize(toolkit::pixel_size(toolkit::kClientArea));
        const TwipRect places[] = {
            {600, 600, 1500, 300}, {3000, 4000, 900, 450}, {6000, 7000, 1200, 300}};
        std::vector<std::unique_ptr<QLabel>> labels;
        QRegion covered;
        for (const TwipRect& place : places) {
            labels.push_back(std::make_unique<QLabel>(&window));
            Look look = row("Label", toolkit::kNoTabIndex);
            look.geometry = place;
            look.background = toolkit::Background::White;
            toolkit::build(*labels.back(), look);
            covered += labels.back()->geometry();
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QImage shown = testing::shown(window);
        const QImage picture(":/assets/map.png");
        const QRect both = picture.rect() & window.rect();
        int differing = 0;
        for (int y = both.top(); y <= both.bottom(); ++y) {
            for (int x = both.left(); x <= both.right(); ++x) {
                if (!covered.contains(QPoint(x, y)) && shown.pixel(x, y) != picture.pixel(x, y)) {
                    ++differing;
                }
            }
        }
        QCOMPARE(differing, 0);
    }

    // The icon comes once the window has painted its first frame, with every drawn size.
    void a_window_gets_the_program_icon_after_its_first_frame() {
        QWidget window;
        toolkit::give_program_icon(window);
        QVERIFY(window.windowIcon().isNull());
        window.show();
        QTRY_VERIFY(!window.windowIcon().isNull());
        QCOMPARE(window.windowIcon().availableSizes().size(), 7);
    }

  private:
    QFont desktop_font_;  // the program's font before any window was set up
    const QFont menu_font_{"DejaVu Serif", 10};
    const QFont message_box_font_{"DejaVu Sans Mono", 11};
    const QFont tooltip_font_{"Liberation Serif", 12};
};

}  // namespace orvel

QTEST_MAIN(orvel::ToolkitTest)
#include "toolkit_test.moc"
