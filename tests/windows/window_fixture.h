// The fixture every window test shares: a fresh main window, shown and active, for each test
// function, gone again after it; and the main function of a window test.
#pragma once

#include <QApplication>
#include <QObject>
#include <QTest>
#include <memory>

#include "windows/language.h"
#include "windows/main_window.h"

namespace orvel::testing {

class MainWindowFixture : public QObject {
    Q_OBJECT

  protected:
    std::unique_ptr<MainWindow> main_window_;

  private slots:
    void init() {
        main_window_ = std::make_unique<MainWindow>();
        main_window_->show();
        QVERIFY(QTest::qWaitForWindowActive(main_window_.get()));
    }
    void cleanup() { main_window_.reset(); }
};

}  // namespace orvel::testing

// A window test's main function. The windows speak English whatever the desktop's language,
// unless ORVEL_TEST_LANGUAGE names a language of the program's ("de"): then they speak that, so
// that a test function written for any language can run again in another.
#define ORVEL_WINDOW_TEST_MAIN(TestObject)                                             \
    int main(int argc, char* argv[]) {                                                 \
        QApplication application(argc, argv);                                          \
        const QString language = qEnvironmentVariable("ORVEL_TEST_LANGUAGE");          \
        if (!language.isEmpty() && orvel::use_language(QLocale(language)).isEmpty()) { \
            qFatal("The program has no translation into %s", qPrintable(language));    \
        }                                                                              \
        TestObject test;                                                               \
        QTEST_SET_MAIN_SOURCE_PATH                                                     \
        return QTest::qExec(&test, argc, argv);                                        \
    }
