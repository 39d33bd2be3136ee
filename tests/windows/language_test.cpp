// The program follows the desktop's language: the first of the languages LANGUAGE lists that
// it has a translation for, and English, with no translator at all, when it has none.
// ORVEL_EXPECTED_LANGUAGE names the language the test's environment should give ("de"), or is
// empty for English. Portuguese from Portugal reads the Brazilian.
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <map>

#include "lookups/lookups.h"
#include "window_driver.h"
#include "windows/language.h"
#include "windows/main_window.h"

namespace orvel {
namespace {

struct Words {
    QString draw;                 // the Draw button
    QString where_without_level;  // Where?'s answer with no level typed
};

const std::map<QString, Words> kWords = {
    {"", {"&Draw", "Type your character's level first."}},
    {"de", {"&Zeichnen", "Tippe zuerst deine Stufe ein."}},
    {"es", {"D&ibujar", "Escribe primero tu nivel."}},
    {"fr", {"&Tracer", "Tape d'abord ton niveau."}},
    {"pl", {"&Rysuj", "Najpierw wpisz swój poziom."}},
    {"pt_BR", {"&Traçar", "Digite seu nível primeiro."}},
};

}  // namespace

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
                 kWords.at(expected).draw);
        QCOMPARE(QString::fromStdString(where_caption("")),
                 kWords.at(expected).where_without_level);
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::LanguageTest)
#include "language_test.moc"
