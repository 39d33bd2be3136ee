// The windows in German: their captions, a message box and Qt's own words, the map's tooltip,
// description and menu with their numbers in place, and the help pages paged through. The
// expected texts are the German of what the English tests expect, with the same numbers.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <memory>

#include "window_driver.h"
#include "window_fixture.h"
#include "windows/language.h"

namespace orvel {
namespace {

using testing::click;
using testing::control;
using testing::enter_hint;
using testing::kRoad;

// Checks the program's windows in German. initTestCase switches the language once, before any test
// slot runs, and each slot then drives the fixture's main_window_ or the help window it opens and
// compares the visible texts, accessible names and descriptions, tooltips and menu items against
// fixed German strings. The map test enters every hint of kRoad first, so its tooltips and its
// description carry the counts and contradictions of those three hints. The help test pages
// through all six pages with the next button and then steps back once.
const QPoint kAt130And110(291, 254);  // the pixel of the third hint's point
// The point the map's context menu is opened at when only the menu's items are wanted.
const QPoint kNearCentre(270, 270);
// The circles of the first two hints, in pixels.
const QPoint kCircle1(270, 213);
const QPoint kCircle2(302, 286);

}  // namespace

class GermanTest : public testing::MainWindowFixture {
    Q_OBJECT

  private slots:
    // Runs once before the test slots, so every later check sees German texts.
    void initTestCase() {
        // An Austrian German locale must come back as plain "de", showing that a regional locale
        // is served by the German translation.
        QCOMPARE(use_language(QLocale(QLocale::German, QLocale::Austria)), "de");
    }

    void the_main_window_speaks_german() {
        QCOMPARE(control<QPushButton>(*main_window_, "draw_button")->text(), QString("&Zeichnen"));
        QCOMPARE(control<QPushButton>(*main_window_, "help_button")->text(), QString("&Hilfe!"));
        QCOMPARE(control<QLabel>(*main_window_, "coordinates_label")->text(),
                 QString("Koordinaten beim Hinweis:"));
        QCOMPARE(main_window_->windowTitle(), QString("Orvel Sewers"));  // a name
        QCOMPARE(QAccessible::queryAccessibleInterface(control(*main_window_, "x_box"))
                     ->text(QAccessible::Name),
                 QString("X-Koordinate"));

        // message_from runs the click and returns the title and text of the message box it raised,
        // so the test does not block on a modal dialog.
        const testing::MessageSeen seen =
            testing::message_from([&] { click(*main_window_, "draw_button"); });
        QCOMPARE(seen.text, QString("Koordinaten müssen zwischen 0 und 255 liegen"));
        QCOMPARE(seen.title, QString("Orvel Sewers"));

        // Qt's own words: the menu of a text box.
        const std::unique_ptr<QMenu> menu(
            control<QLineEdit>(*main_window_, "x_box")->createStandardContextMenu());
        // Qt's action text carries its shortcut after a tab, as in "&Rückgängig\tCtrl+Z", so only
        // the part before the tab is compared.
        QCOMPARE(menu->actions().front()->text().section('\t', 0, 0), QString("&Rückgängig"));

        // Sewer level 5 must be typed before show is clicked, because the mushroom and ratling
        // labels are filled from that box.
        testing::type_into(*main_window_, "sewer_level_box", "5");
        click(*main_window_, "show_button");
        QCOMPARE(control<QLabel>(*main_window_, "mushrooms")->text(), QString("Pilze: Dizul"));
        QCOMPARE(control<QLabel>(*main_window_, "ratling_level")->text(),
                 QString("Stufe der Ratlings: 17"));
        // The character level 25 is what the start area advice for sewers 5 to 8 is computed from.
        testing::type_into(*main_window_, "character_level_box", "25");
        click(*main_window_, "where_button");
        QCOMPARE(control<QLabel>(*main_window_, "start_area_advice")->text(),
                 QString("Such zuerst in Kanal 5, 6, 7 oder 8."));
    }

    void the_map_tells_in_german_with_its_numbers_in_place() {
        for (const auto& hint : kRoad) {
            enter_hint(*main_window_, hint);
        }
        // The third hint's tooltip has four lines: the hint with its contradiction, the point, the
        // yellow area's count and the best place for the next hint.
        QCOMPARE(testing::tooltip_resting_at(*main_window_, kAt130And110),
                 QString("Hinweis 3 von 3 bei ( 130 , 110 ): NE, widerspricht Hinweis 2\n"
                         "( 130 , 110 )\naußerhalb des gelben Bereichs (9025 Positionen)\n"
                         "bester Standort für den nächsten Hinweis: ( 110 , 50 )"));
        QCOMPARE(QAccessible::queryAccessibleInterface(control(*main_window_, "map"))
                     ->text(QAccessible::Description),
                 QString("3 Hinweise erfasst; keine Position passt zu allen. Wenn ein Hinweis "
                         "falsch ist, liegt das Gitter im gelben Bereich: 9025 Positionen. Stell "
                         "dich für den nächsten Hinweis in die Nähe von ( 110 , 50 ). "
                         "Widersprüchliche "
                         "Hinweise: 1 und 2, 2 und 3. Hinweis 2 widerspricht 2 anderen: Er ist "
                         "wohl der falsche."));
        QCOMPARE(control<QLabel>(*main_window_, "hunt_caption")->text(),
                 QString("Widerspruch: steh auf ( 110 , 50 )"));
        // An empty item name chooses nothing; the call only returns each item's text with whether
        // it is enabled.
        const QList<std::pair<QString, bool>> items =
            testing::choose_from_context_menu(*control(*main_window_, "map"), kNearCentre, "");
        // Undoing the last hint comes first and is named with that hint's number, 3.
        QCOMPARE(items.front(), (std::pair<QString, bool>{"Hinweis 3 &rückgängig machen", true}));
        QVERIFY(items.contains(
            std::pair<QString, bool>{"Nicht im gelben Bereich: Suche &ausweiten", true}));

        // A hint's number and the count in their places, where they differ: with two others
        // contradicting the hint, one and none.
        const auto hint_line_at = [&](QPoint circle) {
            // Only the first line, the hint's own line, is compared.
            return testing::tooltip_resting_at(*main_window_, circle).section('\n', 0, 0);
        };
        // Hint 2 contradicts two others, so it takes the plural form that names both of them.
        QCOMPARE(hint_line_at(kCircle2),
                 QString("Hinweis 2 von 3 bei ( 150 , 120 ): SW, widerspricht den Hinweisen 1 "
                         "und 3"));
        QCOMPARE(hint_line_at(kCircle1),
                 QString("Hinweis 1 von 3 bei ( 100 , 100 ): NE, widerspricht Hinweis 2"));
        // Dropping hint 2 leaves two hints and removes the only contradiction hint 1 had.
        testing::choose_from_context_menu(*control(*main_window_, "map"), kCircle2,
                                          "Hinweis &2 weglassen");
        // With no contradiction left, the line ends after the direction and the total drops from 3
        // to 2.
        QCOMPARE(hint_line_at(kCircle1), QString("Hinweis 1 von 2 bei ( 100 , 100 ): NE"));
    }

    void the_help_pages_speak_german() {
        click(*main_window_, "help_button");
        QWidget* help = testing::top_level("HelpWindow");
        QVERIFY(help != nullptr);
        QCOMPARE(help->windowTitle(), QString("Hilfe!"));
        QCOMPARE(control<QPushButton>(*help, "return_button")->text(), QString("&Zurück"));
        const char* const kHeadings[] = {"1- Einführung",
                                         "2- Gegenstände in der Kanalisation finden",
                                         "3- Wo du mit der Suche beginnst",
                                         "4- Kanalebene",
                                         "5- Das Programm beenden",
                                         "6- Letzte Hinweise"};
        // The buttons wrap around: on page 1 the previous button names page 6, and on page 6 the
        // next button names page 1. The click on page 6 therefore leaves the window on page 1 once
        // the loop ends.
        for (int page = 1; page <= 6; ++page) {
            QCOMPARE(control<QLabel>(*help, "page_label")->text(), QString("Seite %1").arg(page));
            QCOMPARE(control<QPushButton>(*help, "previous_button")->text(),
                     QString("Zu Seite %1").arg(page == 1 ? 6 : page - 1));
            QCOMPARE(control<QPushButton>(*help, "next_button")->text(),
                     QString("Zu Seite %1").arg(page == 6 ? 1 : page + 1));
            QCOMPARE(control<QLabel>(*help, "page_text")->text().section('\n', 0, 0),
                     QString(kHeadings[page - 1]));
            click(*help, "next_button");
        }
        // The last page keeps the address as it is.
        click(*help, "previous_button");
        QVERIFY(control<QLabel>(*help, "page_text")->text().endsWith("orvel-sewers@example.org"));
    }
};

}  // namespace orvel

QTEST_MAIN(orvel::GermanTest)
#include "german_test.moc"
