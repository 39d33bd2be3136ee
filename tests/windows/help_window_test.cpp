// The help window and the switching between the two windows, driven through their controls.
#include <QLabel>
#include <QPushButton>
#include <memory>

#include "window_driver.h"
#include "window_fixture.h"
#include "windows/main_window.h"

namespace orvel {
namespace {

using testing::click;
using testing::control;
using testing::top_level;
using testing::type_into;

// Expected texts of one help page: the page label, the captions of the two buttons that lead to
// the neighbouring pages, and the body's heading. Each text is compared whole as a QString, so it
// must match character for character.
struct Captions {
    const char* page;
    const char* prev;
    const char* next;
    const char* heading;  // the body's first line
};

// Checks the page now shown against one set of Captions. A failed QCOMPARE returns only from this
// helper. The calling slot goes on, although the test is already marked as failed.
void expect_page(const QWidget& help, const Captions& expected) {
    QCOMPARE(control<QLabel>(help, "page_label")->text(), QString(expected.page));
    QCOMPARE(control<QPushButton>(help, "previous_button")->text(), QString(expected.prev));
    QCOMPARE(control<QPushButton>(help, "next_button")->text(), QString(expected.next));
    const QString body = control<QLabel>(help, "page_text")->text();
    // section('\n', 0, 0) keeps the text before the first newline. Only the heading is compared,
    // so the rest of the body can change without failing the test. A body with no newline is
    // compared whole.
    QCOMPARE(body.section('\n', 0, 0), QString(expected.heading));
    QVERIFY(!body.contains('\r'));
}

}  // namespace

class HelpWindowTest : public testing::MainWindowFixture {
    Q_OBJECT

  private slots:
    // Help hides the main window and shows the help in its place. A second Help brings back the
    // same help object at the page last shown: two Nexts from page 1 leave page 3.
    void help_opens_at_page_1_and_comes_back_at_the_page_last_read() {
        // No help window exists before the first click. The pointer comparison after the second
        // Help therefore shows that the window was reused, not created again.
        QCOMPARE(top_level("HelpWindow"), nullptr);
        click(*main_window_, "help_button");
        QWidget* help = top_level("HelpWindow");
        QVERIFY(help != nullptr);
        QVERIFY(main_window_->isHidden());
        QVERIFY(help->isVisible());
        expect_page(*help, {"Page 1", "Go Page 6", "Go Page 2", "1- Introduction"});

        click(*help, "next_button");
        click(*help, "next_button");
        click(*help, "return_button");
        QVERIFY(help->isHidden());
        QVERIFY(main_window_->isVisible());

        click(*main_window_, "help_button");
        QCOMPARE(top_level("HelpWindow"), help);
        QVERIFY(help->isVisible());
        expect_page(
            *help, {"Page 3", "Go Page 2", "Go Page 4", "3- Where to start looking for your item"});
    }

    void the_keyboard_starts_on_return_each_time_the_help_opens() {
        // Two showings: the second proves the focus is set again on every showing, and not only
        // when the window is first built.
        for (int showing = 1; showing <= 2; ++showing) {
            click(*main_window_, "help_button");
            QWidget* help = top_level("HelpWindow");
            QVERIFY(QTest::qWaitForWindowActive(help));
            QCOMPARE(testing::focused_name(), QString("return_button"));
            for (const char* next : {"previous_button", "next_button", "return_button"}) {
                testing::press(Qt::Key_Tab);
                QCOMPARE(testing::focused_name(), QString(next));
            }
            // The focus is left on previous_button. If the focus were kept across showings, the
            // check at the top of the second pass would find it here instead of on Return.
            testing::press(
                Qt::Key_Tab);  // onto "previous_button", where the next showing must not start
            click(*help, "next_button");
            testing::press(Qt::Key_Space);  // presses "next_button" again, from the keyboard
            // The page is kept between showings. The first pass goes from page 1 to page 3 with
            // two Nexts. The second pass starts on page 3 and ends on page 5.
            QCOMPARE(control<QLabel>(*help, "page_label")->text(),
                     QString(showing == 1 ? "Page 3" : "Page 5"));
            click(*help, "return_button");
            // Waits until the main window is active again, so that the next pass's Help click and
            // focus checks do not race the switch between the windows.
            QVERIFY(QTest::qWaitForWindowActive(main_window_.get()));
        }
    }

    // Six pages form a ring. Previous from page 1 shows page 6, whose Next button leads to page 1,
    // and Next from page 6 comes back to page 1.
    void the_pages_go_round_in_a_ring() {
        click(*main_window_, "help_button");
        QWidget* help = top_level("HelpWindow");
        click(*help, "previous_button");
        expect_page(*help, {"Page 6", "Go Page 5", "Go Page 1", "6- Final notes"});
        click(*help, "next_button");
        expect_page(*help, {"Page 1", "Go Page 6", "Go Page 2", "1- Introduction"});
    }

    void switching_to_help_erases_the_overlay_and_draw_brings_it_back() {
        type_into(*main_window_, "x_box", "100");
        type_into(*main_window_, "y_box", "100");
        click(*main_window_, "ne_option");
        click(*main_window_, "draw_button");
        // A copy is kept, because the drawing is cleared by Help. Only Draw, with the boxes
        // unchanged, may rebuild this exact list.
        const std::vector<DrawCommand> drawn = main_window_->drawing();
        QVERIFY(!drawn.empty());

        click(*main_window_, "help_button");
        QVERIFY(main_window_->drawing().empty());
        click(*top_level("HelpWindow"), "return_button");
        // Returning from the help does not restore the drawing by itself.
        QVERIFY(main_window_->drawing().empty());

        click(*main_window_, "draw_button");
        QVERIFY(main_window_->drawing() == drawn);
    }

    // A close asked for from outside (Alt+F4) and Escape, wherever the focus is, act as Return.
    void closing_the_help_window_acts_as_return_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close") << "close";
        QTest::newRow("Escape on Return") << "return_button";
        QTest::newRow("Escape on Next") << "next_button";
    }
    void closing_the_help_window_acts_as_return() {
        QFETCH(QString, how);
        click(*main_window_, "help_button");
        QWidget* help = top_level("HelpWindow");
        QVERIFY(QTest::qWaitForWindowActive(help));
        // QWidget::close() returns false when the close event is ignored. The window is still
        // found hidden, with the main window shown, just as after Return.
        if (how == "close") {
            QVERIFY(!help->close());
        } else {
            // The focus is set directly on the row's control, so Escape is tried from a control
            // other than Return as well as from Return.
            control(*help, qPrintable(how))->setFocus();
            testing::press(Qt::Key_Escape);
        }
        QVERIFY(help->isHidden());
        QVERIFY(main_window_->isVisible());
    }

    void the_title_bars_offer_only_their_buttons() {
        click(*main_window_, "help_button");
        const QWidget* help = top_level("HelpWindow");
        // Only the three title-bar button hints are masked in. The main window offers minimise and
        // close but not maximise, and the help window offers none of the three.
        const Qt::WindowFlags buttons =
            Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
        QCOMPARE(main_window_->windowFlags() & buttons,
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
        QCOMPARE(help->windowFlags() & buttons, Qt::WindowFlags());
        for (const QWidget* window : {static_cast<const QWidget*>(main_window_.get()), help}) {
            // The least and the greatest size are equal, so neither window can be resized. Both
            // windows share the same fixed size.
            QCOMPARE(window->minimumSize(), QSize(542, 544));
            QCOMPARE(window->maximumSize(), QSize(542, 544));
        }
    }

    void the_decorative_lines_are_one_black_pixel() {
        click(*main_window_, "help_button");
        QWidget* help = top_level("HelpWindow");
        // The grab is read at one pixel per unit of the coordinates given above: 720 twips / 15 =
        // row 48.
        const QImage image = help->grab().toImage();
        // Line6 runs at y = 720 twips, 48 pixels, from x = 16 to 520.
        for (const int x : {16, 268, 520}) {
            QCOMPARE(image.pixel(x, 48), qRgb(0, 0, 0));
            // White rows just above and below the black one show that the line is exactly one
            // pixel thick.
            QCOMPARE(image.pixel(x, 47), qRgb(0xFF, 0xFF, 0xFF));
            QCOMPARE(image.pixel(x, 49), qRgb(0xFF, 0xFF, 0xFF));
        }
    }

    void every_page_fits_its_box() {
        click(*main_window_, "help_button");
        QWidget* help = top_level("HelpWindow");
        // After the sixth page, Next wraps back to page 1 through the ring.
        for (int page = 1; page <= 6; ++page) {
            // findChildren searches recursively, so every descendant of the help window is
            // checked, not only its direct children.
            for (const QWidget* child : help->findChildren<QWidget*>()) {
                QVERIFY2(testing::caption_fits(*child),
                         qPrintable(QString("%1 on page %2").arg(child->objectName()).arg(page)));
            }
            click(*help, "next_button");
        }
    }
};

}  // namespace orvel

ORVEL_WINDOW_TEST_MAIN(orvel::HelpWindowTest)
#include "help_window_test.moc"
