// The program follows the desktop's language: the first of the languages LANGUAGE lists that
// it has a translation for, and English, with no translator at all, when it has none.
// ORVEL_EXPECTED_LANGUAGE names the language the test's environment should give ("de"), or is
// empty for English. Portuguese from Portugal reads the Brazilian. Qt's own words come in the
// same language.
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <map>
#include <memory>

#include "lookups/lookups.h"
#include "window_driver.h"
#include "windows/language.h"
#include "windows/main_window.h"

namespace orvel {
namespace {

struct Words {
    QString draw;                 // the Draw button
    QString where_without_level;  // Where?'s answer with no level typed
    QString undo;                 // Qt's own: the first item of a text box's menu
};

const std::map<QString, Words> kWords = {
    {"", {"&Draw", "Type your character's level first.", "&Undo"}},
    {"de", {"&Zeichnen", "Tippe zuerst deine Stufe ein.", "&Rückgängig"}},
    {"es", {"D&ibujar", "Escribe primero tu nivel.", "&Deshacer"}},
    {"fr", {"&Tracer", "Tape d'abord ton niveau.", "&Annuler"}},
    {"pl", {"&Rysuj", "Najpierw wpisz swój poziom.", "&Cofnij"}},
    {"pt_BR", {"&Traçar", "Digite seu nível primeiro.", "&Desfazer"}},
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
        const std::unique_ptr<QMenu> menu(
            testing::control<QLineEdit>(form, "x_box")->createStandardContextMenu());
        QCOMPARE(menu->actions().front()->text().section('\t', 0, 0), kWords.at(expected).undo);
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::LanguageTest)
#include "language_test.moc"
