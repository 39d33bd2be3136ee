#include "help/help_pages.h"

#include <array>
#include <span>

#include "common/text.h"

namespace orvel {
namespace {

// Pages are kept line by line; an empty entry is an empty line. The body label wraps long
// lines itself, so a paragraph is one line here, and one text to translate.
constexpr std::string_view kIntroduction[] = {
    //: The heading of help page 1.
    TEXT_NOOP("Help", "1- Introduction"),
    "",
    TEXT_NOOP("Help",
              "When looking for items in the grates of the Orvel Sewers, it can get a bit "
              "frustrating and confusing. Hopefully this program will help you along the way!"),
    "",
    //: Words in single quotes are the captions of the program's buttons, boxes and menu items:
    //: use the words of their translations.
    TEXT_NOOP("Help",
              "Use the buttons below to navigate through the 6 pages of the help section, and use "
              "'Return' to go back to the main program."),
};

constexpr std::string_view kFindingItems[] = {
    //: The heading of help page 2.
    TEXT_NOOP("Help", "2- Finding Sewer items"),
    "",
    //: Words in single quotes are the captions of the program's buttons, boxes and menu items:
    //: use the words of their translations.
    TEXT_NOOP(
        "Help",
        "Killing a Ratling sometimes gives you a direction towards your item. When it does, "
        "right-click (look at) the spot you're standing on, switch to this program and type "
        "your position into the boxes at the top right: the first number in the first box, "
        "the second in the second. Pick the direction you got and click 'Draw': you get a "
        "circle at that spot and a smaller box, and your item lies somewhere on the map "
        "inside the lines. Go back into the game and keep searching that way. Enter each new "
        "direction with the position you got it at, one at a time, and the box keeps "
        "shrinking. Check every grate in that area, behind walls too: the lines are only good "
        "to about 3 tiles either way, so they can't pick out a single grate."),
    "",
    TEXT_NOOP(
        "Help",
        "The red cross marks the best spot to stand for your next direction: a direction from "
        "there, whichever way it points, is sure to rule out the most. Can't stand on that "
        "very tile? A few tiles off works too. The parts of the box that directions have ruled "
        "out turn dark. When no direction can be counted on to rule out more, the cross goes "
        "and every spot left shows in magenta: check every grate there. A blue ringed cross may "
        "show then: a direction taken there checks the others, so a wrong one shows before "
        "you search in vain."),
    "",
    //: Words in single quotes are the captions of the program's buttons, boxes and menu items:
    //: use the words of their translations.
    TEXT_NOOP(
        "Help",
        "Minimising the program or opening this help wipes the lines off the map, but they're "
        "saved: click 'Draw' again and they're back, no need to type anything new. Once "
        "you've found an item, you can't get another one, not even a direction, for at least "
        "24 real-time hours. Page 6 lists what you might find."),
    "",
    //: Words in single quotes are the captions of the program's buttons, boxes and menu items:
    //: use the words of their translations.
    TEXT_NOOP(
        "Help",
        "The direction always points to the grate with your item, from where you stood when "
        "the Ratling died. Ratlings don't lie! If a direction looks wrong, it most likely "
        "came from someone else's kill nearby. When two directions can't both be right, their "
        "circles turn orange: right-click the wrong one and pick 'Leave out hint', and the "
        "box is drawn again without it."),
};

constexpr std::string_view kWhereToStart[] = {
    //: The heading of help page 3.
    TEXT_NOOP("Help", "3- Where to start looking for your item"),
    "",
    //: Words in single quotes are the captions of the program's buttons, boxes and menu items:
    //: use the words of their translations.
    TEXT_NOOP(
        "Help",
        "Items seem to be placed at random, but always in an area where you can kill the "
        "rats. For a hint of which way to head from the entrance (the green dot in the middle "
        "of the map), type your character's level (1 to 200) into the 'Your character's "
        "level' box at the bottom right and click 'Where?' to see which group of areas to "
        "search. It isn't always consistent, and negative experience may put your item in a "
        "lower area."),
    "",
    TEXT_NOOP("Help",
              "Use this only as a guide: if the lines on the map say your item must be in a "
              "different area, it most likely is."),
    "",
    //: Words in single quotes are the captions of the program's buttons, boxes and menu items:
    //: use the words of their translations.
    TEXT_NOOP(
        "Help",
        "Searched every grate the map showed you and still no item? A direction was wrong. "
        "Right-click the map and pick 'Not in the box: search wider': the spots you searched "
        "turn grey, and the yellow area shows where your item lies if one direction was wrong. "
        "Get directions at the red cross until the map says the yellow area can't get smaller "
        "and paints every spot left yellow, then search them. Not there either? Pick 'Not in "
        "the yellow area: search wider'. Once every spot has been searched, check the "
        "directions you typed, or press 'Reset' to start again."),
};

constexpr std::string_view kSewerLevel[] = {
    //: The heading of help page 4.
    TEXT_NOOP("Help", "4- Sewer level"),
    "",
    //: Words in single quotes are the captions of the program's buttons, boxes and menu items:
    //: use the words of their translations.
    TEXT_NOOP("Help",
              "Type a number from 1 to 16 (sewer levels I to XVI) into the box at the bottom left "
              "and click 'Show' to see the level of the Ratlings on that sewer level and the kind "
              "of mushroom that grows there."),
    "",
    TEXT_NOOP("Help",
              "For details on potions and what the mushrooms are good for, have a look at the "
              "game's community wiki."),
};

constexpr std::string_view kExiting[] = {
    //: The heading of help page 5.
    TEXT_NOOP("Help", "5- Exiting the program"),
    "",
    //: Words in single quotes are the captions of the program's buttons, boxes and menu items:
    //: use the words of their translations.
    TEXT_NOOP("Help",
              "'Quit' ends the program and clears every coordinate you've entered, so the next "
              "start begins afresh; 'Reset' wipes them all too. Made a slip? Press Ctrl+Z while "
              "you're not typing in a box, or right-click the map and pick 'Undo', to take back "
              "your last step: a direction you drew, a hint you left out, or even 'Reset'. Do it "
              "again to go further back; Ctrl+Shift+Z puts a step back. Drew the wrong direction? "
              "Pick the right one and click 'Draw' again."),
    "",
    //: Words in single quotes are the captions of the program's buttons, boxes and menu items:
    //: use the words of their translations.
    TEXT_NOOP("Help",
              "Want the map in sight while you play? Right-click the map and pick 'Keep above "
              "other windows', or press Ctrl+T: the map's window then stays above the game's, "
              "even while you play in it. Do it again to let it go behind. Each start begins "
              "without it."),
    "",
    //: Words in single quotes are the captions of the program's buttons, boxes and menu items:
    //: use the words of their translations. Home, Page Up, End and Page Down are keys: use the
    //: names printed on the language's keyboards.
    TEXT_NOOP("Help",
              "Short of room? Ctrl+M or 'Small window' on the map's menu swaps the map for a "
              "strip with the boxes, the directions, 'Draw' and where to stand; Ctrl+M brings the "
              "map back. In a box, Home, Page Up, End and Page Down pick NW, NE, SW and SE."),
    "",
    //: Words in single quotes are the captions of the program's buttons, boxes and menu items:
    //: use the words of their translations.
    TEXT_NOOP("Help",
              "To read each spot, pick 'Close-up' on the map's menu, or press Ctrl+L: it opens "
              "beside the map and shows the spots large, with x and y written at the ends of every "
              "fifth line and beside the spots to search. Click a spot you searched to tick it "
              "off, and again to untick it; or type its x and y in the boxes and press "
              "Ctrl+Return. There the arrow keys move the framed spot and Space ticks it; +, = and "
              "−, or the mouse wheel with or without Ctrl, zoom; dragging, or Ctrl with an arrow "
              "key, moves the view; Escape closes it."),
};

constexpr std::string_view kFinalNotes[] = {
    //: The heading of help page 6.
    TEXT_NOOP("Help", "6- Final notes"),
    "",
    TEXT_NOOP("Help",
              "Finds are random each time, by level and class, with all the +skill you can use at "
              "your level (up to +12). Quest items can't be silvered, welded or orbed."),
    "",
    //: Warrior, Seyan and Mage are the game's character classes.
    TEXT_NOOP("Help", "As a Warrior or Seyan you can find:"),
    //: An item the game gives, named as the game names it.
    TEXT_NOOP("Help", "Ring of Parry"),
    //: An item the game gives, named as the game names it.
    TEXT_NOOP("Help", "Ring of Attack"),
    //: An item the game gives, named as the game names it.
    TEXT_NOOP("Help", "Necklace of Immunity"),
    "",
    //: Warrior, Seyan and Mage are the game's character classes.
    TEXT_NOOP("Help", "As a Mage you can find:"),
    //: An item the game gives, named as the game names it.
    TEXT_NOOP("Help", "Ring of Magic Shield"),
    //: An item the game gives, named as the game names it.
    TEXT_NOOP("Help", "Ring of Lightning *or* Fire -depending on which skill you have higher"),
    //: An item the game gives, named as the game names it.
    TEXT_NOOP("Help", "Necklace of Immunity"),
    "",
    TEXT_NOOP(
        "Help",
        "It may take several tries to get one of each item (as many as 13 tries, personally)."),
    "",
    TEXT_NOOP("Help", "Map and icon drawn for this program by the Orvel Sewers team."),
    TEXT_NOOP("Help", "Program written by the Orvel Sewers team."),
    TEXT_NOOP("Help", "Donations in the game are always welcome, never expected."),
    "",
    TEXT_NOOP("Help", "Have fun!"),
    TEXT_NOOP("Help", "- the Orvel Sewers team"),
    "",
    TEXT_NOOP("Help", "Problems, questions or comments? Drop us an e-mail at:"),
    kContactAddress,
};

constexpr std::array<std::span<const std::string_view>, kPageCount> kPages = {
    kIntroduction, kFindingItems, kWhereToStart, kSewerLevel, kExiting, kFinalNotes};

// A line as the player reads it: a paragraph in the player's language; an empty line, and the
// contact address, as they are.
std::string shown(std::string_view line) {
    if (line.empty() || line == kContactAddress) {
        return std::string(line);
    }
    return translated("Help", std::string(line).c_str());
}

}  // namespace

std::optional<std::string> Ch_Text(int16_t page) {
    if (page < 1 || page > kPageCount) {
        return std::nullopt;
    }
    const std::span<const std::string_view> lines = kPages[page - 1];
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            text += '\r';
        }
        text += shown(lines[i]);
    }
    return text;
}

}  // namespace orvel
