// Starts the main window as the program does, in the desktop's language, and reports its first
// painted frame. With --full-log it then records 1000 hints through the window and reports
// memory again.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QString>

#include "first_paint.h"
#include "locator/observation_log.h"
#include "windows/language.h"
#include "windows/main_window.h"

namespace {

void record_full_log(orvel::MainWindow& window) {
    auto* first = window.findChild<QLineEdit*>("x_box");
    auto* second = window.findChild<QLineEdit*>("y_box");
    auto* draw = window.findChild<QPushButton*>("draw_button");
    for (int i = 1; i <= orvel::ObservationLog::kCapacity; ++i) {
        first->setText(QString::number(i % 256));
        second->setText(QString::number(i / 256));
        draw->click();
    }
    QCoreApplication::processEvents();
    std::cout << "full " << orvel::bench::resident_kib() << std::endl;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    orvel::use_language(QLocale::system());
    const bool full_log = application.arguments().contains("--full-log");
    orvel::MainWindow window;
    orvel::bench::FirstPaintProbe probe(window, [&window, full_log] {
        if (full_log) {
            record_full_log(window);
        }
        QCoreApplication::quit();
    });
    window.show();
    return QApplication::exec();
}
