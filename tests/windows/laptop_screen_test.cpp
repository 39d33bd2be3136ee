// On a laptop's screen, 1280 by 800 pixels or 2560 by 1600 at twice the scale, with the main
// window in the middle where a desktop puts it, neither side of it has room for the close-up at
// its usual least size. The close-up opens beside it all the same: narrower, wholly on the
// screen, over none of the main window, which stays where it was, with its tiles most of its
// width and labels of x and of y. CTest runs it on each of those headless screens.
#include <QScreen>

#include "window_driver.h"
#include "window_fixture.h"
#include "windows/close_up_window.h"

namespace orvel {

class LaptopScreenTest : public testing::MainWindowFixture {
    Q_OBJECT

  private slots:
    void the_close_up_opens_beside_the_main_window_in_the_middle() {
        const QRect screen = main_window_->screen()->availableGeometry();
        QCOMPARE(screen.size(), QSize(1280, 800));
        QRect main_place = main_window_->frameGeometry();
        main_place.moveCenter(screen.center());
        main_window_->move(main_place.topLeft());
        main_place = main_window_->frameGeometry();
        testing::play_to_the_end(*main_window_, {100, 150});
        testing::click(*main_window_, "x_box");
        QTest::keyClick(testing::control(*main_window_, "x_box"), Qt::Key_L, Qt::ControlModifier);
        QWidget* close_up = testing::top_level("close_up");
        QVERIFY(close_up != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(close_up));

        const QRect place = close_up->frameGeometry();
        QVERIFY2(screen.contains(place), qPrintable(QString("%1, %2, %3 x %4")
                                                        .arg(place.x())
                                                        .arg(place.y())
                                                        .arg(place.width())
                                                        .arg(place.height())));
        QVERIFY(!place.intersects(main_place));
        QCOMPARE(main_window_->frameGeometry(), main_place);
        const auto* map = static_cast<CloseUpMap*>(testing::control(*close_up, "close_up_map"));
        QVERIFY2(map->width() * 10 >= close_up->width() * 9,
                 qPrintable(QString("%1 of %2").arg(map->width()).arg(close_up->width())));
        // Its labels of x and of y, at the size it opens at and at its least.
        for (const QSize size : {close_up->size(), close_up->minimumSize()}) {
            close_up->resize(size);
            QCoreApplication::processEvents();
            bool x_labelled = false;
            bool y_labelled = false;
            for (const CloseUpMap::Label& label : map->labels()) {
                x_labelled = x_labelled || label.text.startsWith('x');
                y_labelled = y_labelled || label.text.startsWith('y');
            }
            QVERIFY2(
                x_labelled && y_labelled,
                qPrintable(QString("at %1 x %2").arg(close_up->width()).arg(close_up->height())));
        }
    }
};

}  // namespace orvel

ORVEL_WINDOW_TEST_MAIN(orvel::LaptopScreenTest)
#include "laptop_screen_test.moc"
