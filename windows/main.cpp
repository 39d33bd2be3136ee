// Opens the main window of Orvel Sewers.
#include <cstdlib>
#include <iostream>

#include <QApplication>

#include "windows/language.h"
#include "windows/main_window.h"

namespace {

// On X11 and Wayland desktops Qt finds its display through these variables, and aborts when it
// has none; there the program explains itself instead. Other systems always have their display.
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN) && !defined(Q_OS_ANDROID)
bool is_set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

bool display_available() {
    return is_set("DISPLAY") || is_set("WAYLAND_DISPLAY") || is_set("QT_QPA_PLATFORM");
}
#else
bool display_available() {
    return true;
}
#endif

}  // namespace

int main(int argc, char* argv[]) {
    if (!display_available()) {
        std::cerr << "orvel-sewers: no graphical display to open its window on (neither DISPLAY "
                     "nor WAYLAND_DISPLAY is set). Start it from a desktop session.\n";
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    QGuiApplication::setDesktopFileName("org.example.OrvelSewers");
    orvel::use_language(QLocale::system());
    orvel::MainWindow window;
    window.show();
    return QApplication::exec();
}
