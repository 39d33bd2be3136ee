// From a click on Draw to the painted overlay, on the real main window with 1000 hints recorded.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "locator/observation_log.h"
#include "windows/close_up_window.h"
#include "windows/main_window.h"
#include "windows/map_area.h"

namespace {

// Ratlings' hints toward a grate near a corner, taken all over the map, every hundredth one
// pointing the opposite way: the box keeps more than a thousand positions, half of them ruled
// out and shaded, and most hints contradict one of the wrong ones.
constexpr orvel::GamePosition kGrate{30, 30};
constexpr int kWrongEvery = 100;

// The option of the way from the spot to the grate on the map, where east is the way x - y
// grows and south the way x + y grows; or of the opposite way.
const char* option_for(orvel::GamePosition spot, bool wrong) {
    const bool east = (kGrate.x - kGrate.y >= spot.x - spot.y) != wrong;
    const bool north = (kGrate.x + kGrate.y <= spot.x + spot.y) != wrong;
    if (north) {
        return east ? "ne_option" : "nw_option";
    }
    return east ? "se_option" : "sw_option";
}

void fill_log(orvel::MainWindow& window) {
    auto* draw = window.findChild<QPushButton*>("draw_button");
    for (int i = 1; i <= orvel::ObservationLog::kCapacity; ++i) {
        const orvel::GamePosition spot{static_cast<int16_t>((i * 37) % 256),
                                       static_cast<int16_t>((i * 91) % 256)};
        window.findChild<QLineEdit*>("x_box")->setText(QString::number(spot.x));
        window.findChild<QLineEdit*>("y_box")->setText(QString::number(spot.y));
        window.findChild<QRadioButton*>(option_for(spot, i % kWrongEvery == 0))->setChecked(true);
        draw->click();
    }
}

// A picture of the window at the screen's pixels, `state.range(0)` pixels a point, to paint the
// window into as such a screen shows it.
QImage screen_for(const QWidget& window, const benchmark::State& state) {
    const auto pixel_ratio = static_cast<qreal>(state.range(0));
    QImage screen(window.size() * pixel_ratio, QImage::Format_RGB32);
    screen.setDevicePixelRatio(pixel_ratio);
    return screen;
}

// The map's description names the hints, the positions the box holds and how many are left,
// or the yellow area's. The window is painted as a screen of `state.range(0)` pixels a point
// shows it.
void draw_again(benchmark::State& state, orvel::MainWindow& window) {
    auto* draw = window.findChild<QPushButton*>("draw_button");
    QImage screen = screen_for(window, state);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        draw->click();           // the last position again: works out the whole hunt again
        window.render(&screen);  // paints the map and the whole overlay now
    }
    state.SetLabel(window.findChild<orvel::MapArea*>()->accessibleDescription().toStdString());
}

// The box shaded where hints rule its positions out, the contradicting hints' circles in
// orange, the likely wrong one singled out, and the cross.
void BM_DrawPaintedWithFullLog(benchmark::State& state) {
    orvel::MainWindow window;
    window.show();
    fill_log(window);
    draw_again(state, window);
}
BENCHMARK(BM_DrawPaintedWithFullLog)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The 1000th hint drawn anew after Undo took it back, outside the timing: its circle, the box's
// shade, the contradictions and the cross change, so the whole map is painted anew.
void BM_DrawTheLastHintAgain(benchmark::State& state) {
    orvel::MainWindow window;
    window.show();
    fill_log(window);
    auto* draw = window.findChild<QPushButton*>("draw_button");
    QAction* undo = nullptr;
    for (QAction* action : window.actions()) {
        if (action->shortcut() == QKeySequence(QKeySequence::Undo)) {
            undo = action;
        }
    }
    QImage screen = screen_for(window, state);
    for (auto _ : state) {
        state.PauseTiming();
        undo->trigger();
        window.render(&screen);
        state.ResumeTiming();
        draw->click();
        window.render(&screen);
    }
}
BENCHMARK(BM_DrawTheLastHintAgain)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The same once the box and a yellow area have been searched: the yellow area worked out again
// and its positions and the searched ones painted with the rest.
void BM_DrawPaintedWithFullLogAndYellowArea(benchmark::State& state) {
    orvel::MainWindow window;
    window.show();
    fill_log(window);
    for (int widening = 0; widening < 2; ++widening) {
        for (QAction* action : window.findChildren<QAction*>()) {
            if (action->text().startsWith("Not in the")) {
                action->trigger();
                break;
            }
        }
    }
    draw_again(state, window);
}
BENCHMARK(BM_DrawPaintedWithFullLogAndYellowArea)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// The close-up, open beside the map with a full log: what a Draw adds, the close-up shown again
// as the hunt now stands and painted.
orvel::CloseUpWindow* open_close_up(orvel::MainWindow& window) {
    for (QAction* action : window.actions()) {
        if (action->text() == "&Close-up") {
            action->trigger();
        }
    }
    for (QWidget* shown : QApplication::topLevelWidgets()) {
        if (auto* close_up = dynamic_cast<orvel::CloseUpWindow*>(shown)) {
            // The size it first took on the headless 800 by 600 screen, so that the figures stay
            // comparable now that it opens smaller there, beside the main window.
            close_up->resize(600, 450);
            return close_up;
        }
    }
    return nullptr;
}

void BM_CloseUpShownWithFullLog(benchmark::State& state) {
    orvel::MainWindow window;
    window.show();
    fill_log(window);
    orvel::CloseUpWindow* close_up = open_close_up(window);
    if (close_up == nullptr) {
        state.SkipWithError("no close-up");
        return;
    }
    QImage screen = screen_for(*close_up, state);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        close_up->show_hunt();
        close_up->render(&screen);
    }
}
BENCHMARK(BM_CloseUpShownWithFullLog)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// Draw with the close-up open: the map and the close-up worked out and painted.
void BM_DrawPaintedWithFullLogAndCloseUp(benchmark::State& state) {
    orvel::MainWindow window;
    window.show();
    fill_log(window);
    QWidget* close_up = open_close_up(window);
    if (close_up == nullptr) {
        state.SkipWithError("no close-up");
        return;
    }
    auto* draw = window.findChild<QPushButton*>("draw_button");
    QImage screen = screen_for(window, state);
    QImage close_up_screen = screen_for(*close_up, state);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        draw->click();
        window.render(&screen);
        close_up->render(&close_up_screen);
    }
}
BENCHMARK(BM_DrawPaintedWithFullLogAndCloseUp)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
