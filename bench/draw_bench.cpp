// From a click on Draw to the painted overlay, on the real main window with 1000 hints recorded.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>

#include "locator/observation_log.h"
#include "windows/main_window.h"

namespace {

void type_hint(orvel::MainWindow& window, int first, int second) {
    window.findChild<QLineEdit*>("x_box")->setText(QString::number(first));
    window.findChild<QLineEdit*>("y_box")->setText(QString::number(second));
}

void fill_log(orvel::MainWindow& window) {
    auto* draw = window.findChild<QPushButton*>("draw_button");
    window.findChild<QRadioButton*>("se_option")->setChecked(true);
    for (int i = 1; i <= orvel::ObservationLog::kCapacity; ++i) {
        type_hint(window, (i * 37) % 256, (i * 91) % 256);
        draw->click();
    }
}

void draw_again(benchmark::State& state, orvel::MainWindow& window) {
    auto* draw = window.findChild<QPushButton*>("draw_button");
    QCoreApplication::processEvents();
    for (auto _ : state) {
        draw->click();     // the last position again: replays all 1000 hints
        window.repaint();  // paints the map and the whole overlay now
    }
}

void BM_DrawPaintedWithFullLog(benchmark::State& state) {
    orvel::MainWindow window;
    window.show();
    fill_log(window);
    draw_again(state, window);
}
BENCHMARK(BM_DrawPaintedWithFullLog)->Unit(benchmark::kMicrosecond);

// The same once the box and a yellow area have been searched: the yellow area worked out again
// and its pixels and the searched ones painted with the rest.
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
BENCHMARK(BM_DrawPaintedWithFullLogAndYellowArea)->Unit(benchmark::kMicrosecond);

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
