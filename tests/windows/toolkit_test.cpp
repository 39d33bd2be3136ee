// The checks that stop a faulty layout table at start-up, and the fonts a layout gives its
// controls.
#include <QFontDatabase>
#include <QLabel>
#include <QTest>
#include <QWidget>
#include <optional>
#include <string>
#include <vector>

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
};

}  // namespace orvel

QTEST_MAIN(orvel::ToolkitTest)
#include "toolkit_test.moc"
