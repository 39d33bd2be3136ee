// The program follows the desktop's language: the first of the languages LANGUAGE lists that
// it has a translation for, and English, with no translator at all, when it has none.
// ORVEL_EXPECTED_LANGUAGE names the language the test's environment should give ("de"), or is
// empty for English.
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "lookups/lookups.h"
#include "window_driver.h"
#include "windows/language.h"
#include "windows/main_window.h"

namespace orvel {

class LanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void the_program_follows_the_desktops_language() {
        const QString expected = qEnvironmentVariable("ORVEL_EXPECTED_LANGUAGE");
        QCOMPARE(use_language(QLocale::system()), expected);
        QCOMPARE(QCoreApplication::instance()->findChildren<QTranslator*>().isEmpty(),
                 expected.isEmpty());
        const MainWindow form;
        QCOMPARE(testing::control<QPushButton>(form, "draw_button")->text(),
                 expected.isEmpty() ? QString("&Draw") : QString("&Zeichnen"));
        QCOMPARE(QString::fromStdString(where_caption("")),
                 expected.isEmpty() ? QString("Type your character's level first.")
                                    : QString("Tippe zuerst deine Stufe ein."));
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::LanguageTest)
#include "language_test.moc"
