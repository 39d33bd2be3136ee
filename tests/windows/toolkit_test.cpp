// The checks that stop a faulty layout table at start-up, the fonts a layout gives its
// controls, the picture of a window around its controls, and the window icon's arrival.
#include <QFontDatabase>
#include <QLabel>
#include <QRegion>
#include <QTest>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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

}  // namespace

class ToolkitTest : public QObject {
    Q_OBJECT

  private slots:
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
            Look look = row("Label1", 0);
            look.font = {c.family, 9.75};
            toolkit::build(label, look);
            QCOMPARE(label.font().family(), c.named);
            QCOMPARE(label.font().pixelSize(), 13);
        }
    }

    // Controls that fill their own background are left out of what the window itself paints;
    // around them, the screen shows the picture pixel for pixel.
    void the_picture_shows_whole_around_controls_with_a_background() {
        toolkit::PictureWindow window(":/assets/map.png", QPen(Qt::green), QPen(Qt::red));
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
};

}  // namespace orvel

QTEST_MAIN(orvel::ToolkitTest)
#include "toolkit_test.moc"
