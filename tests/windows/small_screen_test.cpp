// On a screen smaller than the windows, as a small screen scaled to 150 % or 200 % is, both
// windows open with their top-left corner on the screen, so their title bars stay in reach.
// CTest runs it on an 800 by 600 headless screen with a scale factor.
#include <QScreen>

#include "window_driver.h"
#include "window_fixture.h"

namespace orvel {

class SmallScreenTest : public testing::MainWindowFixture {
    Q_OBJECT

  private slots:
    void both_windows_open_within_reach() {
        const QRect screen = main_window_->screen()->availableGeometry();
        QVERIFY2(screen.height() < main_window_->height(),
                 "the screen must be smaller than the window");
        testing::click(*main_window_, "help_button");
        const QWidget* help = testing::top_level("HelpWindow");
        for (const QWidget* window : {static_cast<const QWidget*>(main_window_.get()), help}) {
            const QPoint corner = window->frameGeometry().topLeft();
            QVERIFY2(screen.contains(corner), qPrintable(QString("%1 opens at %2, %3")
                                                             .arg(window->objectName())
                                                             .arg(corner.x())
                                                             .arg(corner.y())));
        }
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::SmallScreenTest)
#include "small_screen_test.moc"
