// Saves the README's pictures into a folder (default: docs): the main window with five
// hints drawn, the last of them wrong, both lookups answered and the tooltip over the circle of
// the hint it contradicts; the main window with the search widened past a box that a wrong hint
// led astray, and the tooltip over the grate in the yellow area; the close-up at the end of a
// hunt; the small window for play in the middle of one; and the help window at its second page.
// Given a language ("de"), it takes them in that language, named with it
// ("main-window-de.png"). The real windows run on Qt's headless platform and are driven through
// the same helpers as the window tests.
//   screenshots [FOLDER [LANGUAGE]]
#include <QAbstractAnimation>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHelpEvent>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <span>

#include "locator/projection.h"
#include "tests/windows/window_driver.h"
#include "windows/close_up_window.h"
#include "windows/language.h"
#include "windows/main_window.h"
#include "windows/toolkit.h"

namespace {

using orvel::testing::click;
using orvel::testing::Hint;
using orvel::testing::type_into;

// Four hints around a grate a little south of the entrance, and a fifth from someone else's
// kill, which contradicts the third.
constexpr Hint kHints[] = {{"100", "170", "ne_option"},
                           {"160", "120", "nw_option"},
                           {"110", "110", "sw_option"},
                           {"130", "165", "ne_option"},
                           {"125", "100", "ne_option"}};

// Toward a grate at (100, 150); the fourth says NE where the grate lies NW, and no circle turns
// orange.
constexpr Hint kOneWrong[] = {{"30", "200", "se_option"},
                              {"170", "156", "nw_option"},
                              {"100", "178", "ne_option"},
                              {"111", "143", "ne_option"},
                              {"93", "148", "se_option"}};

// The grates ticked off as searched in the close-up's picture.
constexpr orvel::GamePosition kTicked[] = {{97, 148}, {98, 148}, {99, 146}, {100, 145}, {100, 146}};

// The middle of a position's tile in the close-up.
QPoint tile_middle(const QWidget& close_up_map, orvel::GamePosition position) {
    return static_cast<const orvel::CloseUpMap&>(close_up_map).tile_middle(position).toPoint();
}

// Whether a control of the window is still changing its looks: the Windows style fades a
// control from one state to the next, as when an option is chosen.
bool fading(const QWidget& window) {
    const QList<QAbstractAnimation*> animations = window.findChildren<QAbstractAnimation*>();
    return std::ranges::any_of(animations, [](const QAbstractAnimation* animation) {
        return animation->state() == QAbstractAnimation::Running;
    });
}

// The window as the screen shows it at rest, with any tooltip that shows over it, moved left
// where it would reach past the window's right edge. (A fresh grab() would paint the window
// anew, and under Wine the Windows style then loses parts of its controls, such as the dot of
// the chosen option.)
QImage picture_of(QWidget& window) {
    // A control that never settles is pictured as it happens to look.
    static_cast<void>(QTest::qWaitFor([&window] { return !fading(window); }));
    QImage picture = orvel::testing::shown(window);
    QPainter painter(&picture);
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) {
            QPoint at = window.mapFromGlobal(top->pos());
            at.setX(std::min(at.x(), window.width() - top->width()));
            painter.drawImage(at, orvel::testing::shown(*top));
        }
    }
    return picture;
}

// Rests the pointer on the map at a game position.
void show_tooltip_at(orvel::MainWindow& window, orvel::GamePosition position) {
    const orvel::MapPoint point = orvel::project(position.x, position.y);
    QWidget* map = orvel::testing::control(window, "map");
    const QPoint at(static_cast<int>(orvel::toolkit::pixels(point.X)),
                    static_cast<int>(orvel::toolkit::pixels(point.Y)));
    QHelpEvent help(QEvent::ToolTip, at, map->mapToGlobal(at));
    QApplication::sendEvent(map, &help);
}

// Shows the window and enters the hints, once the window is active as a player finds it.
bool show_with_hints(orvel::MainWindow& window, std::span<const Hint> hints) {
    window.show();
    if (!QTest::qWaitForWindowActive(&window)) {
        return false;
    }
    for (const Hint& hint : hints) {
        orvel::testing::enter_hint(window, hint);
    }
    return true;
}

// file_name("main-window", language), or with a language "main-window-de.png".
QString file_name(const char* picture, const QString& language) {
    return QString(picture) + (language.isEmpty() ? "" : "-" + language) + ".png";
}

bool save(QWidget& window, const QDir& folder, const QString& name) {
    const QString path = folder.filePath(name);
    if (!picture_of(window).save(path)) {
        std::fprintf(stderr, "screenshots: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("Saved %s\n", qPrintable(path));
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // The tooltip shows at once, as it rests, where Windows would fade it in.
    QApplication::setEffectEnabled(Qt::UI_FadeTooltip, false);
    QApplication::setEffectEnabled(Qt::UI_AnimateTooltip, false);
    const QDir folder(argc > 1 ? argv[1] : "docs");
    const QString language = argc > 2 ? orvel::use_language(QLocale(argv[2])) : QString();
    if (argc > 2 && language.isEmpty()) {
        std::fprintf(stderr, "screenshots: the program has no translation into %s\n", argv[2]);
        return 1;
    }

    orvel::MainWindow main_window;
    if (!show_with_hints(main_window, kHints)) {
        return 1;
    }
    type_into(main_window, "sewer_level_box", "5");
    click(main_window, "show_button");
    type_into(main_window, "character_level_box", "25");
    click(main_window, "where_button");
    show_tooltip_at(main_window, {110, 110});
    if (!save(main_window, folder, file_name("main-window", language))) {
        return 1;
    }

    // The box searched in vain: the search widened from the map's menu.
    orvel::MainWindow widened;
    if (!show_with_hints(widened, kOneWrong)) {
        return 1;
    }
    orvel::testing::choose_from_context_menu(
        *orvel::testing::control(widened, "map"), QPoint(270, 270),
        QCoreApplication::translate("Map", "Not in the box: search &wider"));
    show_tooltip_at(widened, {100, 150});
    if (!save(widened, folder, file_name("main-window-wider", language))) {
        return 1;
    }
    widened.hide();

    // A hunt played at the crosses to its end, five grates ticked off in the close-up, and the
    // pointer resting on a tile still to search.
    orvel::MainWindow ended;
    if (!show_with_hints(ended, {})) {
        return 1;
    }
    orvel::testing::play_to_the_end(ended, {100, 150});
    click(ended, "x_box");
    QTest::keyClick(orvel::testing::control(ended, "x_box"), Qt::Key_L, Qt::ControlModifier);
    QWidget* close_up = orvel::testing::top_level("close_up");
    if (close_up == nullptr || !QTest::qWaitForWindowActive(close_up)) {
        return 1;
    }
    // At its first size, as on a screen with room for it beside the main window.
    close_up->resize(760, 560);
    QWidget* close_up_map = orvel::testing::control(*close_up, "close_up_map");
    for (const orvel::GamePosition searched : kTicked) {
        QTest::mouseClick(close_up_map, Qt::LeftButton, {}, tile_middle(*close_up_map, searched));
    }
    const QPoint resting = tile_middle(*close_up_map, {100, 150});
    QHelpEvent rest(QEvent::ToolTip, resting, close_up_map->mapToGlobal(resting));
    QApplication::sendEvent(close_up_map, &rest);
    if (!save(*close_up, folder, file_name("close-up", language))) {
        return 1;
    }
    ended.hide();
    close_up->hide();

    // Three hints into the hunt toward (100, 150), played in the small window, the next
    // position half typed.
    orvel::MainWindow playing;
    if (!show_with_hints(playing, std::span(kOneWrong).first(3))) {
        return 1;
    }
    type_into(playing, "x_box", "11");
    QTest::keyClick(orvel::testing::control(playing, "x_box"), Qt::Key_M, Qt::ControlModifier);
    QWidget* small = orvel::testing::top_level("SmallWindow");
    if (small == nullptr || !QTest::qWaitForWindowActive(small)) {
        return 1;
    }
    if (!save(*small, folder, file_name("small-window", language))) {
        return 1;
    }
    small->hide();

    click(main_window, "help_button");
    QWidget* help = orvel::testing::top_level("HelpWindow");
    if (help == nullptr || !QTest::qWaitForWindowActive(help)) {
        return 1;
    }
    click(*help, "next_button");
    return save(*help, folder, file_name("help-window", language)) ? 0 : 1;
}
