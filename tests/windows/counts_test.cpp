// A count of positions in each language the program speaks, in the form that language gives the
// number: the map's tooltip names the positions left in the box. The forms are written out by
// hand from each language's rule, not taken from the translations. ORVEL_TEST_LANGUAGE names
// the language ("pl"); empty for English.
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "locator/map_texts.h"
#include "window_fixture.h"

namespace orvel {
namespace {

struct CountCase {
    int32_t count;
    const char* text;
};

// 0, 1, 2, 4, 5, 12, 22, 25, 101 and 1000 positions, which between them take every form of each
// language: English, German and Spanish write the singular for 1 alone; French and Brazilian
// Portuguese for 0 and 1; Polish has a form for 1, one for 2-4 and 22-24 (not 12-14), and one
// for the rest.
const std::map<QString, std::vector<CountCase>> kPositionCounts = {
    {"",
     {{0, "0 positions"},
      {1, "1 position"},
      {2, "2 positions"},
      {4, "4 positions"},
      {5, "5 positions"},
      {12, "12 positions"},
      {22, "22 positions"},
      {25, "25 positions"},
      {101, "101 positions"},
      {1000, "1000 positions"}}},
    {"de",
     {{0, "0 Positionen"},
      {1, "1 Position"},
      {2, "2 Positionen"},
      {4, "4 Positionen"},
      {5, "5 Positionen"},
      {12, "12 Positionen"},
      {22, "22 Positionen"},
      {25, "25 Positionen"},
      {101, "101 Positionen"},
      {1000, "1000 Positionen"}}},
    {"es",
     {{0, "0 posiciones"},
      {1, "1 posición"},
      {2, "2 posiciones"},
      {4, "4 posiciones"},
      {5, "5 posiciones"},
      {12, "12 posiciones"},
      {22, "22 posiciones"},
      {25, "25 posiciones"},
      {101, "101 posiciones"},
      {1000, "1000 posiciones"}}},
    {"fr",
     {{0, "0 position"},
      {1, "1 position"},
      {2, "2 positions"},
      {4, "4 positions"},
      {5, "5 positions"},
      {12, "12 positions"},
      {22, "22 positions"},
      {25, "25 positions"},
      {101, "101 positions"},
      {1000, "1000 positions"}}},
    {"pl",
     {{0, "0 pozycji"},
      {1, "1 pozycja"},
      {2, "2 pozycje"},
      {4, "4 pozycje"},
      {5, "5 pozycji"},
      {12, "12 pozycji"},
      {22, "22 pozycje"},
      {25, "25 pozycji"},
      {101, "101 pozycji"},
      {1000, "1000 pozycji"}}},
    {"pt_BR",
     {{0, "0 posição"},
      {1, "1 posição"},
      {2, "2 posições"},
      {4, "4 posições"},
      {5, "5 posições"},
      {12, "12 posições"},
      {22, "22 posições"},
      {25, "25 posições"},
      {101, "101 posições"},
      {1000, "1000 posições"}}},
};

// One hint recorded and the box cut to `count` positions, all of them left.
HuntState box_of(int32_t count) {
    HuntState hunt;
    hunt.hints.resize(1);
    hunt.survey = RegionSurvey{{4294, -100, 3263, 4601}, count};
    hunt.left_count = count;
    return hunt;
}

// The count in the tooltip's line on the box, as in "inside the box (22 positions)".
QString count_in_tooltip(const std::string& tooltip) {
    const QString text = QString::fromStdString(tooltip);
    const qsizetype open = text.lastIndexOf('(');
    return text.mid(open + 1, text.lastIndexOf(')') - open - 1);
}

}  // namespace

class CountsTest : public QObject {
    Q_OBJECT

  private slots:
    void a_count_takes_the_languages_form_for_its_number() {
        const QString language = qEnvironmentVariable("ORVEL_TEST_LANGUAGE");
        QVERIFY2(kPositionCounts.contains(language), qPrintable(language));
        for (const auto& [count, text] : kPositionCounts.at(language)) {
            // (70, 45) lies inside the box.
            QCOMPARE(count_in_tooltip(map_tooltip({70, 45}, box_of(count))), QString(text));
        }
    }
};

}  // namespace orvel

ORVEL_WINDOW_TEST_MAIN(orvel::CountsTest)
#include "counts_test.moc"
