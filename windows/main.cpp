// Opens the main window of Orvel Sewers.
#include <cstdlib>
#include <iostream>

#include <QApplication>

#include "windows/form1.h"

namespace {

bool is_set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Without any of these Qt has no display to open and would abort.
bool display_available() {
    return is_set("DISPLAY") || is_set("WAYLAND_DISPLAY") || is_set("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!display_available()) {
        std::cerr << "orvel-sewers: no graphical display to open its window on (neither DISPLAY "
                     "nor WAYLAND_DISPLAY is set). Start it from a desktop session.\n";
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("org.example.OrvelSewers");
    orvel::Form1 window;
    window.show();
    return QApplication::exec();
}
