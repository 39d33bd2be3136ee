// Thousands of random but reproducible actions on both windows: typing and pasting texts of any
// length into every box, clicking every button and option, switching windows and minimising.
// After every step the windows must still agree with a model of the log kept beside them.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <random>
#include <string>

#include "locator/coordinate_rules.h"
#include "locator/observation_log.h"
#include "window_driver.h"
#include "window_fixture.h"
#include "windows/form1.h"

namespace orvel {
namespace {

using testing::click;
using testing::control;
using testing::top_level;

constexpr int kActions = 5000;
constexpr unsigned kSeed = 20261212;

const char* const kBoxes[] = {"txtX", "txtY", "Text4", "Text1"};
const char* const kOptions[] = {"Option1", "Option2", "Option3", "Option4"};
const char* const kMainButtons[] = {"Button",   "Button",   "Button",
                                    "Command5", "Command1", "Command2"};
const char* const kHelpButtons[] = {"prev", "nex", "nex", "return"};

class StressTest : public testing::MainWindowFixture {
    Q_OBJECT

  private slots:
    void random_actions_keep_the_windows_consistent() {
        Form1& main_window = *form_;

        for (int step = 0; step < kActions; ++step) {
            QWidget* help = top_level("Form2");
            if (help != nullptr && help->isVisible()) {
                act_on_help_window(*help);
            } else {
                act_on_main_window(main_window);
            }
            if (!main_window.isVisible()) {
                expected_.clear();  // hiding the main window wipes its drawing
            }
            check_consistency(main_window, step);
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        qInfo("%d actions run", kActions);
    }

  private:
    QString random_text() {
        static const QString kAlphabet = "0123456789012345678901234567890123456789 .+-eEx,\t";
        const int kind = pick(10);
        const qsizetype length = kind == 0 ? pick(200000) : kind == 1 ? pick(400) : pick(7);
        QString text;
        text.reserve(length);
        for (qsizetype i = 0; i < length; ++i) {
            text += kAlphabet[pick(kAlphabet.size())];
        }
        return text;
    }

    void act_on_main_window(Form1& window) {
        switch (pick(7)) {
            case 0:
            case 1: {  // type into a box, leaving the focus there
                const char* box = kBoxes[pick(4)];
                click(window, box);
                QTest::keyClick(control(window, box), Qt::Key_A, Qt::ControlModifier);
                // A typed tab would move the focus on while the rest is still sent to the box.
                QTest::keyClicks(control(window, box), random_text().left(12).remove('\t'));
                break;
            }
            case 2: {  // paste a text of any length
                const char* box = kBoxes[pick(4)];
                QGuiApplication::clipboard()->setText(random_text());
                click(window, box);
                QTest::keyClick(control(window, box), Qt::Key_V, Qt::ControlModifier);
                break;
            }
            case 3:
                click(window, kOptions[pick(4)]);
                break;
            case 4:
                click_main_button(window, kMainButtons[pick(std::size(kMainButtons))]);
                break;
            case 5:
                if (pick(4) == 0) {
                    click(window, "Command4");  // Help!
                } else {
                    QTest::keyClick(QApplication::focusWidget(),
                                    pick(2) ? Qt::Key_Tab : Qt::Key_Down);
                }
                break;
            case 6:
                window.showMinimized();
                QCoreApplication::processEvents();
                expected_.clear();
                window.showNormal();
                break;
        }
        QCoreApplication::processEvents();
    }

    // Clicks a button of the main window and updates the model of what Draw and Reset show.
    void click_main_button(Form1& window, const char* name) {
        click(window, name);
        const std::string button = name;
        if (button == "Command5") {
            model_.reset_log();
            expected_.clear();
        } else if (button == "Button") {
            const std::optional<GamePosition> at =
                read_coordinates(control<QLineEdit>(window, "txtX")->text().toStdString(),
                                 control<QLineEdit>(window, "txtY")->text().toStdString());
            expected_ = at ? model_.record_draw(at->x, at->y, chosen_direction(window)).overlay
                           : std::vector<DrawCommand>{};
        }
    }

    void act_on_help_window(QWidget& help) {
        if (pick(20) == 0) {
            help.close();  // as Alt+F4: acts as Return
        } else {
            click(help, kHelpButtons[pick(std::size(kHelpButtons))]);
        }
        QCoreApplication::processEvents();
    }

    static Direction chosen_direction(const Form1& window) {
        const Direction kCodes[] = {Direction::NE, Direction::NW, Direction::SE, Direction::SW};
        for (int i = 0; i < 4; ++i) {
            if (control<QRadioButton>(window, kOptions[i])->isChecked()) {
                return kCodes[i];
            }
        }
        return Direction::None;
    }

    void check_consistency(const Form1& window, int step) {
        const QByteArray where = "after step " + QByteArray::number(step);
        QWidget* help = top_level("Form2");
        const bool help_shown = help != nullptr && help->isVisible();
        QVERIFY2(window.isVisible() != help_shown, where);

        QVERIFY2(window.drawing() == expected_, where);
        QVERIFY2(model_.count() <= ObservationLog::kCapacity, where);

        for (const char* name : {"txtX", "txtY"}) {
            const auto* box = control<QLineEdit>(window, name);
            const std::string text = box->text().toStdString();
            if (!box->hasFocus() && !text.empty()) {
                QVERIFY2(validate_coordinate(text) == text, where + " " + name);
            }
        }
        QVERIFY2(control<QLineEdit>(window, "Text4")->text().size() <= 2, where);
        QVERIFY2(control<QLineEdit>(window, "Text1")->text().size() <= 3, where);
        QVERIFY2(control<QLabel>(window, "Label7")->text().startsWith("Level of Ratlings: "),
                 where);
        QVERIFY2(control<QLabel>(window, "Label8")->text().startsWith("Mushrooms: "), where);

        if (help_shown) {
            static const QRegularExpression kPage("^Page [1-6]$");
            QVERIFY2(kPage.match(control<QLabel>(*help, "page")->text()).hasMatch(), where);
        }
    }

    int pick(qsizetype count) {
        return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_);
    }

    std::mt19937 random_{kSeed};
    ObservationLog model_;
    std::vector<DrawCommand> expected_;
    testing::MessageAnswerer answerer_;  // Draw's message boxes are modal
};

}  // namespace
}  // namespace orvel

QTEST_MAIN(orvel::StressTest)
#include "stress_test.moc"
