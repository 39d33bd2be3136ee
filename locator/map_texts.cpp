#include "locator/map_texts.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "common/text.h"
#include "locator/observation_log.h"

namespace orvel {
namespace {

constexpr char kLineBreak = '\r';

// The translated text for a count, %n replaced by it: `one` is the English for a count of 1,
// `many` the text marked with TEXT_N_NOOP("Map", ...) where it is written.
std::string for_count(int64_t count, const char* one, const char* many) {
    return counted("Map", count, one, many);
}

// "1 position", "412 positions", for the places of other texts.
std::string positions_text(int64_t count) {
    const char* const many =
        //: A count of positions on the map, which other texts take in their places.
        TEXT_N_NOOP("Map", "%n positions");
    return for_count(count, "1 position", many);
}

// "SW, NE": the items one after the other, with the list's separator between them.
std::string joined(std::span<const std::string> items) {
    //: Separates the items of a list, as in "1, 2 and 3" or "SW, NE".
    const std::string separator = translated("Map", ", ");
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        text += (i == 0 ? "" : separator) + items[i];
    }
    return text;
}

// "1 and 2".
std::string and_text(std::string_view first, std::string_view second) {
    //: Joins the last two items of a list, as in "1, 2 and 3", or a pair of hints' numbers.
    return filled(translated("Map", "%1 and %2"), {first, second});
}

// "1", "1 and 2", "1, 2 and 3"; with `more`, "1, 2 and more".
std::string list_of(const std::vector<std::string>& items, bool more) {
    if (more) {
        //: Ends a list that names only the first of its items; %1 is the list so far.
        return filled(translated("Map", "%1 and more"), {joined(items)});
    }
    if (items.size() < 2) {
        return joined(items);
    }
    return and_text(joined(std::span(items).first(items.size() - 1)), items.back());
}

// At most kNamedPairs of the hints' numbers: "1", "1 and 2", "1, 2, 3, 4, 5 and more".
std::string hint_numbers(const std::vector<int16_t>& hints) {
    std::vector<std::string> numbers;
    for (size_t i = 0; i < hints.size() && i < kNamedPairs; ++i) {
        numbers.push_back(decimal_text(hints[i]));
    }
    return list_of(numbers, hints.size() > kNamedPairs);
}

std::string box_settled() {
    return translated("Map", "The box can't get smaller: search the grates at the positions left.");
}

std::string way_on_from_the_box() {
    //: The words in quotes are the map menu's item "Not in the box: search &wider".
    return translated("Map",
                      "Not there? Pick \"Not in the box: search wider\" from the map's menu.");
}

std::string area_settled() {
    return translated(
        "Map", "The yellow area can't get smaller: search the grates at the positions left.");
}

// "12 of 50 positions are still to search.", once some of them are ticked.
std::string still_to_search_sentence(const HuntState& hunt) {
    const char* const many =
        //: %n is the number of positions not ticked yet, %1 the number to search, ticked or not.
        TEXT_N_NOOP("Map", "%n of %1 positions are still to search.");
    return filled(for_count(hunt.left_count, "1 of %1 positions is still to search.", many),
                  {decimal_text(hunt.to_search_count)});
}

std::string close_up_sentence() {
    //: "Close-up" is the map menu's item "&Close-up"; Ctrl+L its shortcut.
    return translated("Map",
                      "Pick \"Close-up\" from the map's menu, or press Ctrl+L, to see them large "
                      "and tick them off.");
}

std::string all_ticked() {
    return translated("Map", "Every position to search is ticked.");
}

std::string way_on_from_the_area() {
    //: The words in quotes are the map menu's item "Not in the yellow area: search &wider".
    return translated(
        "Map", "Not there? Pick \"Not in the yellow area: search wider\" from the map's menu.");
}

std::string all_searched() {
    return translated("Map", "Every position has been searched.");
}

std::string way_on_when_all_searched() {
    //: Reset is the main window's button.
    return translated("Map", "Check the hints you typed, or press Reset to start again.");
}

// "Hint 4 cut nothing.": the hint just recorded left the positions left as they were.
std::string cut_nothing_sentence(int16_t hint) {
    //: %1 is the number of the hint just recorded.
    return filled(translated("Map", "Hint %1 cut nothing."), {decimal_text(hint)});
}

// Where to stand for the next hint: near the spot, or on it when a few tiles off would likely
// cut much less.
std::string stand_near(GamePosition spot, bool exactly) {
    if (exactly) {
        //: %1 is a position on the map, as in "( 130 , 110 )". A few tiles off it, a hint would
        //: likely rule out much less.
        return filled(translated("Map", "Stand exactly at %1 for the next hint."),
                      {position_text(spot)});
    }
    //: %1 is a position on the map, as in "( 130 , 110 )".
    return filled(translated("Map", "Stand near %1 for the next hint."), {position_text(spot)});
}

// At the end: where one more hint checks the others, before the grates are searched.
std::string check_sentence(GamePosition spot) {
    //: %1 is a position on the map, as in "( 130 , 110 )". A hint there most likely shows at once
    //: whether one of the hints recorded was wrong; then the grate is not among the positions
    //: left, and the map shows the yellow area.
    return filled(translated("Map",
                             "To check the hints before you search, take one more hint at %1: if "
                             "one of them was wrong, it will most likely show."),
                  {position_text(spot)});
}

// A line of the map's tooltip at the end.
std::string check_line(GamePosition spot) {
    //: A line of the map's tooltip; %1 is a position on the map, as in "( 130 , 110 )", where
    //: one more hint checks the hints recorded.
    return filled(translated("Map", "spot to check the hints: %1"), {position_text(spot)});
}

// A line of the map's tooltip.
std::string best_spot_line(GamePosition spot) {
    //: A line of the map's tooltip; %1 is a position on the map, as in "( 130 , 110 )".
    return filled(translated("Map", "best spot for the next hint: %1"), {position_text(spot)});
}

std::string contradiction_sentence(const Contradictions& contradictions) {
    const auto& pairs = contradictions.pairs;
    if (pairs.empty()) {
        return "";
    }
    if (pairs.size() == 1 && !contradictions.more_pairs) {
        //: %1 and %2 are the numbers of two hints.
        return filled(translated("Map", "Hints %1 and %2 contradict each other."),
                      {decimal_text(pairs.front().first), decimal_text(pairs.front().second)});
    }
    std::vector<std::string> pair_texts;
    for (const auto& [first, second] : pairs) {
        pair_texts.push_back(and_text(decimal_text(first), decimal_text(second)));
    }
    if (contradictions.more_pairs) {
        //: %1 lists pairs of hints' numbers, as in "1 and 2, 2 and 3"; more pairs are left out.
        return filled(translated("Map", "Contradicting hints: %1, and more."),
                      {joined(pair_texts)});
    }
    //: %1 lists pairs of hints' numbers, as in "1 and 2, 2 and 3".
    return filled(translated("Map", "Contradicting hints: %1."), {joined(pair_texts)});
}

// The sentences on contradicting hints, each after a blank: which contradict each other, and
// which is most likely wrong.
std::string contradictions_told(const Contradictions& contradictions) {
    std::string text;
    const std::string contradiction = contradiction_sentence(contradictions);
    if (!contradiction.empty()) {
        text += " " + contradiction;
    }
    if (contradictions.likely_wrong) {
        text += " " + likely_wrong_sentence(*contradictions.likely_wrong);
    }
    return text;
}

// "If one hint is wrong, the grate is in the yellow area: 541 positions."
std::string yellow_area_sentence(const YellowArea& area) {
    const std::string positions = positions_text(area.count);
    switch (area.misfits) {
        case 0:
            //: %1 is a count of positions, as in "541 positions".
            return filled(translated("Map",
                                     "If no hint is wrong, the grate is in the yellow "
                                     "area: %1."),
                          {positions});
        case 1:
            //: %1 is a count of positions, as in "541 positions".
            return filled(translated("Map",
                                     "If one hint is wrong, the grate is in the yellow "
                                     "area: %1."),
                          {positions});
        case 2:
            //: %1 is a count of positions, as in "541 positions".
            return filled(translated("Map",
                                     "If two hints are wrong, the grate is in the yellow "
                                     "area: %1."),
                          {positions});
        default:
            //: %n is a number of hints, 3 or more; %1 a count of positions, as in "541 positions".
            return filled(
                for_count(area.misfits, "If 1 hint is wrong, the grate is in the yellow area: %1.",
                          TEXT_N_NOOP("Map",
                                      "If %n hints are wrong, the grate is in the yellow "
                                      "area: %1.")),
                {positions});
    }
}

// Where to stand next, or that the hunt has ended and what to do, each sentence after
// `separator`; none while the box is uncut or holds nothing.
std::string way_on(const HuntState& hunt, std::string_view separator) {
    const std::string gap(separator);
    if (hunt.cross) {
        return gap + (separator == " " ? stand_near(*hunt.cross, hunt.stand_exactly)
                                       : best_spot_line(*hunt.cross));
    }
    if (hunt.yellow && hunt.yellow->count == 0) {
        return gap + all_searched() + gap + way_on_when_all_searched();
    }
    const std::string way_on_from_here =
        gap + (hunt.yellow ? way_on_from_the_area() : way_on_from_the_box());
    if (hunt.all_ticked()) {
        return gap + all_ticked() + way_on_from_here;
    }
    if (!hunt.ended) {
        return "";
    }
    std::string text = gap + (hunt.yellow ? area_settled() : box_settled());
    if (hunt.check) {
        text += gap + (separator == " " ? check_sentence(*hunt.check) : check_line(*hunt.check));
    }
    if (hunt.left_count < hunt.to_search_count) {
        text += gap + still_to_search_sentence(hunt);
    }
    return text + way_on_from_here + gap + close_up_sentence();
}

// At the end, the list of the positions left after a line break: "The positions left:", then
// a line for each x; nothing once every one is ticked, which way_on says.
std::string positions_listed(const HuntState& hunt) {
    if (!hunt.ended || hunt.left_count == 0) {
        return "";
    }
    //: Heads the list of the positions left to search, a line for each x, as in
    //: "x 96: y 147 to 150".
    return kLineBreak + translated("Map", "The positions left:") + kLineBreak +
           positions_to_search_text(hunt);
}

// "147 to 150", or "147" for a run of one y.
std::string run_text(int16_t first, int16_t last) {
    if (first == last) {
        return decimal_text(first);
    }
    //: A run of y in the list of positions to search, as in "x 96: y 147 to 150".
    return filled(translated("Map", "%1 to %2"), {decimal_text(first), decimal_text(last)});
}

std::string past_the_box_tooltip(GamePosition under_pointer, const HuntState& hunt) {
    const YellowArea& area = *hunt.yellow;
    std::string text = position_text(under_pointer) + kLineBreak;
    if (hunt.searched[position_index(under_pointer)]) {
        //: A line of the map's tooltip: the position under the pointer has been searched.
        text += translated("Map", "searched");
    } else if (area.positions[position_index(under_pointer)]) {
        //: A line of the map's tooltip; %1 is a count of positions, as in "541 positions".
        text +=
            filled(translated("Map", "inside the yellow area (%1)"), {positions_text(area.count)});
    } else {
        //: A line of the map's tooltip; %1 is a count of positions, as in "541 positions".
        text +=
            filled(translated("Map", "outside the yellow area (%1)"), {positions_text(area.count)});
    }
    return text + way_on(hunt, std::string(1, kLineBreak));
}

// "9 hints recorded; the box has been searched.", or after more widenings "… the box and the
// yellow area have been searched."; before any widening "… no position fits every hint."
std::string searched_sentence(int16_t hints, int16_t widenings) {
    if (widenings == 0) {
        // One hint alone always leaves positions that fit it.
        //: %n is a number of hints, 2 or more.
        const char* const many =
            TEXT_N_NOOP("Map", "%n hints recorded; no position fits every hint.");
        return for_count(hints, "1 hint recorded; no position fits every hint.", many);
    }
    if (widenings > 1) {
        const char* const many = TEXT_N_NOOP(
            "Map", "%n hints recorded; the box and the yellow area have been searched.");
        return for_count(hints, "1 hint recorded; the box and the yellow area have been searched.",
                         many);
    }
    const char* const many = TEXT_N_NOOP("Map", "%n hints recorded; the box has been searched.");
    return for_count(hints, "1 hint recorded; the box has been searched.", many);
}

std::string past_the_box_description(const HuntState& hunt) {
    std::string text = searched_sentence(hunt.hint_count(), hunt.widenings);
    if (hunt.yellow->count > 0) {
        text += " " + yellow_area_sentence(*hunt.yellow);
    }
    if (hunt.cut_nothing) {
        text += " " + cut_nothing_sentence(*hunt.cut_nothing);
    }
    return text + way_on(hunt, " ");
}

// "3 hints recorded; the box holds 1715 positions.", with ", 412 of them left" when hints have
// ruled some of them out.
std::string box_sentence(const HuntState& hunt) {
    const int16_t hints = hunt.hint_count();
    const int32_t box = hunt.survey->positions;
    if (hunt.left_count == box || hunt.survey->region == kStartRegion) {
        const char* const many =
            //: %n is a number of hints; %1 a count of positions, as in "1715 positions".
            TEXT_N_NOOP("Map", "%n hints recorded; the box holds %1.");
        return filled(for_count(hints, "1 hint recorded; the box holds %1.", many),
                      {positions_text(box)});
    }
    const char* const many =
        //: %n is a number of hints; %1 a count of positions, as in "1715 positions"; %2 the
        //: number of them that no hint has ruled out.
        TEXT_N_NOOP("Map", "%n hints recorded; the box holds %1, %2 of them left.");
    return filled(for_count(hints, "1 hint recorded; the box holds %1, %2 of them left.", many),
                  {positions_text(box), decimal_text(hunt.left_count)});
}

// "hints 1 and 3 at ( 132 , 58 ): SW, NE; hint 3 contradicts hint 2": several hints (1-based,
// in log order) at one position.
std::string shared_place_line(std::span<const Observation> hints,
                              const std::vector<int16_t>& here) {
    std::vector<std::string> numbers;
    std::vector<std::string> directions;
    for (const int16_t hint : here) {
        numbers.push_back(decimal_text(hint));
        directions.push_back(direction_text(hints[hint - 1].dir));
    }
    //: Several hints at one position, in the map's tooltip: %1 lists their numbers, as in
    //: "1 and 3", %2 is the position, as in "( 132 , 58 )", %3 lists their directions.
    std::string text =
        filled(translated("Map", "hints %1 at %2: %3"),
               {list_of(numbers, false), position_text(hints[here.front() - 1].position),
                joined(directions)});
    for (const int16_t hint : here) {
        const std::vector<int16_t> partners = contradicting(hints, hint);
        if (partners.empty()) {
            continue;
        }
        const char* const one = "%1; hint %2 contradicts hint %3";
        const char* const many =
            //: The form goes by how many hints hint %2 contradicts. %1 is the line so far, %2 the
            //: number of a hint, %3 lists the numbers of the hints it contradicts, as in "1, 3
            //: and 9", or names the one.
            TEXT_N_NOOP("Map", "%1; hint %2 contradicts hints %3");
        text = filled(for_count(std::ssize(partners), one, many),
                      {text, decimal_text(hint), hint_numbers(partners)});
    }
    return text;
}

}  // namespace

std::string refusal_message() {
    //: %1 is the largest coordinate, 255.
    return filled(translated("Map", "Coordinates must be between 0 and %1"),
                  {decimal_text(kLargestCoordinate)});
}

std::string log_full_message() {
    //: %1 is the number of hints the log holds, 1000. Reset is the main window's button.
    return filled(translated("Map",
                             "The log is full: %1 hints are recorded. Press Reset to "
                             "start a new search, or Ctrl+Z to take back the last hint."),
                  {decimal_text(ObservationLog::kCapacity)});
}

std::string position_text(GamePosition position) {
    return "( " + decimal_text(position.x) + " , " + decimal_text(position.y) + " )";
}

std::string map_tooltip(GamePosition under_pointer, const HuntState& hunt) {
    if (hunt.yellow) {
        return past_the_box_tooltip(under_pointer, hunt);
    }
    std::string text = position_text(under_pointer);
    if (!hunt.survey) {
        return text;
    }
    if (hunt.survey->region != kStartRegion) {
        const std::string positions = positions_text(hunt.left_count);
        text += kLineBreak;
        if (contains(hunt.survey->region, project(under_pointer.x, under_pointer.y))) {
            //: A line of the map's tooltip; %1 is the count of positions left in the box, as in
            //: "1715 positions".
            text += filled(translated("Map", "inside the box (%1)"), {positions});
        } else {
            //: A line of the map's tooltip; %1 is the count of positions left in the box, as in
            //: "1715 positions".
            text += filled(translated("Map", "outside the box (%1)"), {positions});
        }
    }
    return text + way_on(hunt, std::string(1, kLineBreak));
}

std::string map_description(const HuntState& hunt) {
    if (hunt.hints.empty()) {
        return translated("Map", "No hints recorded.");
    }
    if (hunt.yellow) {
        return past_the_box_description(hunt) + contradictions_told(hunt.contradictions) +
               positions_listed(hunt);
    }
    std::string text = box_sentence(hunt);
    if (hunt.cut_nothing) {
        text += " " + cut_nothing_sentence(*hunt.cut_nothing);
    }
    return text + way_on(hunt, " ") + contradictions_told(hunt.contradictions) +
           positions_listed(hunt);
}

// "50 positions left: search every grate", or in the yellow area "5 yellow positions: …"; while
// a check is offered and nothing is ticked, "Search all grates, or check hints at …"; once
// some are ticked, "12 of 50 positions still to search".
std::string search_caption(const HuntState& hunt) {
    if (hunt.check && hunt.left_count == hunt.to_search_count) {
        //: The map's caption at the end; %1 is a position on the map, as in "( 130 , 110 )",
        //: where one more hint checks the hints recorded.
        return filled(translated("Map", "Search all grates, or check hints at %1"),
                      {position_text(*hunt.check)});
    }
    if (hunt.left_count < hunt.to_search_count) {
        const char* const many =
            //: The map's caption; %n is the number of positions not ticked yet, %1 the number to
            //: search, ticked or not.
            TEXT_N_NOOP("Map", "%n of %1 positions still to search");
        return filled(for_count(hunt.left_count, "1 of %1 positions still to search", many),
                      {decimal_text(hunt.to_search_count)});
    }
    if (hunt.yellow) {
        //: The map's caption; %n is a number of positions.
        const char* const many = TEXT_N_NOOP("Map", "%n yellow positions: search every grate");
        return for_count(hunt.left_count, "1 yellow position: search every grate", many);
    }
    //: The map's caption; %n is a number of positions.
    const char* const many = TEXT_N_NOOP("Map", "%n positions left: search every grate");
    return for_count(hunt.left_count, "1 position left: search every grate", many);
}

std::string typed_tick_caption(GamePosition position, Hunt::TypedTick outcome) {
    switch (outcome) {
        case Hunt::TypedTick::AlreadyTicked:
            //: The map's caption after the position typed was ticked again; %1 is the position,
            //: as in "( 90 , 150 )", which stays ticked.
            return filled(translated("Map", "%1 is already ticked"), {position_text(position)});
        case Hunt::TypedTick::NotToSearch:
            //: The map's caption after the position typed was to be ticked; %1 is the position,
            //: as in "( 90 , 150 )", which is ruled out, searched or off the map.
            return filled(translated("Map", "%1 is not a position to search"),
                          {position_text(position)});
        case Hunt::TypedTick::Ticked:
            break;
    }
    return "";
}

// Where to stand for the next hint, after what the caption tells first: "stand at ( 102 ,
// 120 )", or "stand exactly at" when a few tiles off would likely cut much less.
std::string stand_clause(GamePosition cross, bool exactly) {
    if (exactly) {
        //: Follows what the map's caption tells first, as in "Nothing cut: stand exactly at
        //: ( 102 , 120 )"; %1 is a position on the map. A few tiles off it, a hint would likely
        //: rule out much less.
        return filled(translated("Map", "stand exactly at %1"), {position_text(cross)});
    }
    //: Follows what the map's caption tells first, as in "Nothing cut: stand at ( 102 , 120 )";
    //: %1 is a position on the map: where to stand for the next hint.
    return filled(translated("Map", "stand at %1"), {position_text(cross)});
}

// The caption while the map shows a cross, after a hint that cut nothing or while hints
// contradict each other: what happened, then where to stand, so that the spot is always said in
// words. The spot leaves no room for hints' numbers: they are in the tooltip and the map's
// description, and contradicting hints are drawn orange. Empty otherwise.
std::string news_and_cross_caption(const HuntState& hunt) {
    const std::string stand = stand_clause(*hunt.cross, hunt.stand_exactly);
    if (hunt.cut_nothing) {
        //: The map's caption after a hint that ruled out no position; %1 is where to stand
        //: next, as in "stand exactly at ( 102 , 120 )".
        return filled(translated("Map", "Nothing cut: %1"), {stand});
    }
    if (!hunt.contradictions.pairs.empty()) {
        //: The map's caption while some hints contradict others (they are drawn orange); %1 is
        //: where to stand next, as in "stand at ( 102 , 120 )".
        return filled(translated("Map", "Hints contradict: %1"), {stand});
    }
    return "";
}

std::string hunt_caption(const HuntState& hunt) {
    if (hunt.hints.empty()) {
        //: The map's caption before the first hint; Draw is the main window's button.
        return translated("Map", "Type your position, then Draw");
    }
    if (hunt.yellow && hunt.yellow->count == 0) {
        //: The map's caption.
        return translated("Map", "Every position has been searched");
    }
    // Ticking stays within the end; once every position to search is ticked, the grate was in
    // none of them.
    if (hunt.all_ticked()) {
        //: The map's caption; "search wider" stands for the map menu's item "Not in the box:
        //: search &wider".
        return translated("Map", "Every position is ticked: search wider");
    }
    if (hunt.ended) {
        return search_caption(hunt);
    }
    if (hunt.cross) {
        if (std::string caption = news_and_cross_caption(hunt); !caption.empty()) {
            return caption;
        }
    }
    if (hunt.cut_nothing) {
        const char* const many =
            //: The map's caption; %1 is the number of the hint just recorded, %n a number of
            //: positions.
            TEXT_N_NOOP("Map", "Hint %1 cut nothing: %n positions left");
        return filled(for_count(hunt.left_count, "Hint %1 cut nothing: 1 position left", many),
                      {decimal_text(*hunt.cut_nothing)});
    }
    // Contradicting hints come before the count, in the box and in the yellow area alike.
    const Contradictions& contradictions = hunt.contradictions;
    const auto& pairs = contradictions.pairs;
    if (pairs.size() == 1 && !contradictions.more_pairs) {
        //: The map's caption; %1 and %2 are the numbers of two hints.
        return filled(translated("Map", "Hints %1 and %2 contradict each other"),
                      {decimal_text(pairs.front().first), decimal_text(pairs.front().second)});
    }
    if (contradictions.likely_wrong) {
        //: The map's caption; %1 is the number of a hint.
        return filled(translated("Map", "Hint %1 is most likely wrong"),
                      {decimal_text(contradictions.likely_wrong->hint)});
    }
    if (!pairs.empty()) {
        //: The map's caption. Hints that contradict another are drawn orange.
        return translated("Map", "Orange hints contradict each other");
    }
    if (hunt.cross && hunt.stand_exactly) {
        const char* const many =
            //: The map's caption; %1 is a position on the map, as in "( 130 , 110 )", %n a number
            //: of positions. A few tiles off it, a hint would likely rule out much less.
            TEXT_N_NOOP("Map", "Stand exactly at %1: %n positions left");
        return filled(for_count(hunt.left_count, "Stand exactly at %1: 1 position left", many),
                      {position_text(*hunt.cross)});
    }
    if (hunt.cross) {
        const char* const many =
            //: The map's caption: where to stand for the next hint. %1 is a position, as in
            //: "( 102 , 120 )", %n a number of positions.
            TEXT_N_NOOP("Map", "Stand at %1: %n positions left");
        return filled(for_count(hunt.left_count, "Stand at %1: 1 position left", many),
                      {position_text(*hunt.cross)});
    }
    if (hunt.widenings > 0) {
        //: The map's caption; %1 is a count of positions, as in "541 positions".
        return filled(translated("Map", "Yellow area: %1"), {positions_text(hunt.left_count)});
    }
    if (hunt.yellow) {
        //: The map's caption.
        return translated("Map", "No position fits every hint");
    }
    //: The map's caption; %n is a number of positions.
    const char* const many = TEXT_N_NOOP("Map", "%n positions left");
    return for_count(hunt.left_count, "1 position left", many);
}

std::string drawing_wiped_caption() {
    //: The map's caption once hiding or minimising the window has wiped the map's drawing; Draw
    //: is the main window's button.
    return translated("Map", "Draw shows the map's drawing again");
}

std::string direction_text(Direction dir) {
    switch (dir) {
        case Direction::NE:
            return "NE";
        case Direction::NW:
            return "NW";
        case Direction::SE:
            return "SE";
        case Direction::SW:
            return "SW";
        case Direction::None:
            break;
    }
    //: A hint's direction: the player got none.
    return translated("Map", "no direction");
}

std::string hint_line(int16_t hint, int16_t hints, const Observation& observation,
                      const std::vector<int16_t>& contradicting) {
    const std::string number = decimal_text(hint);
    const std::string count = decimal_text(hints);
    const std::string position = position_text(observation.position);
    const std::string direction = direction_text(observation.dir);
    if (contradicting.empty()) {
        //: A hint in the map's tooltip: %1 is its number, %2 the number of hints, %3 its
        //: position, as in "( 150 , 120 )", %4 its direction, as in "SW".
        return filled(translated("Map", "hint %1 of %2 at %3: %4"),
                      {number, count, position, direction});
    }
    const char* const one = "hint %1 of %2 at %3: %4, contradicts hint %5";
    const char* const many =
        //: As "hint %1 of %2 at %3: %4"; the form goes by how many hints it contradicts. %5
        //: lists their numbers, as in "1, 3 and 9", or names the one.
        TEXT_N_NOOP("Map", "hint %1 of %2 at %3: %4, contradicts hints %5");
    return filled(for_count(std::ssize(contradicting), one, many),
                  {number, count, position, direction, hint_numbers(contradicting)});
}

std::string hints_lines(std::span<const Observation> hints, const std::vector<int16_t>& under,
                        const std::optional<LikelyWrong>& likely_wrong) {
    std::vector<GamePosition> positions;  // in the order their lines come
    for (const int16_t hint : under) {
        const GamePosition position = hints[hint - 1].position;
        if (std::ranges::find(positions, position) == positions.end()) {
            positions.push_back(position);
        }
    }
    std::string text;
    for (const GamePosition position : positions) {
        std::vector<int16_t> here;  // in log order
        for (auto i = std::ssize(under) - 1; i >= 0; --i) {
            if (hints[under[i] - 1].position == position) {
                here.push_back(under[i]);
            }
        }
        text += text.empty() ? "" : std::string(1, kLineBreak);
        text += here.size() == 1
                    ? hint_line(here.front(), static_cast<int16_t>(hints.size()),
                                hints[here.front() - 1], contradicting(hints, here.front()))
                    : shared_place_line(hints, here);
    }
    if (likely_wrong && std::ranges::find(under, likely_wrong->hint) != under.end()) {
        text += kLineBreak + likely_wrong_sentence(*likely_wrong);
    }
    return text;
}

std::string likely_wrong_sentence(const LikelyWrong& likely_wrong) {
    const char* const one = "Hint %1 contradicts 1 other: it is most likely the wrong one.";
    const char* const many =
        //: %1 is the number of a hint, %n how many other hints it contradicts.
        TEXT_N_NOOP("Map", "Hint %1 contradicts %n others: it is most likely the wrong one.");
    return filled(for_count(likely_wrong.others, one, many), {decimal_text(likely_wrong.hint)});
}

std::vector<std::string> keyed_numbers(const std::vector<int16_t>& numbers) {
    std::string taken;  // the digits that items above have for their keys
    std::vector<std::string> keyed;
    for (const int16_t number : numbers) {
        std::string text = decimal_text(number);
        const auto key = text.find_last_not_of(taken);
        if (key != std::string::npos) {
            taken += text[key];
            text.insert(key, 1, '&');
        }
        keyed.push_back(text);
    }
    return keyed;
}

std::string hint_menu_item(const std::string& keyed_number, const Observation& observation,
                           bool likely_wrong) {
    const char* const item =
        //: A hint in the menu of hints to leave out: %1 is its number, with & before its access
        //: key, %2 its position, as in "( 130 , 110 )", %3 its direction, as in "NE".
        TEXT_NOOP("Map", "%1: %2 %3");
    const char* const likely_wrong_item =
        //: The likely wrong hint, first in the menu of hints to leave out: %1 is its number, with
        //: & before its access key, %2 its position, as in "( 130 , 110 )", %3 its direction,
        //: as in "NE".
        TEXT_NOOP("Map", "%1: %2 %3, likely wrong");
    return filled(
        translated("Map", likely_wrong ? likely_wrong_item : item),
        {keyed_number, position_text(observation.position), direction_text(observation.dir)});
}

std::string leave_out_item(const std::string& keyed_number) {
    //: An item of the map's menu; %1 is the number of a hint, with & before its access key.
    return filled(translated("Map", "Leave out hint %1"), {keyed_number});
}

std::string leave_out_number_item() {
    //: The last item of the map's menu of hints to leave out; it asks for a hint's number. &
    //: comes before its access key.
    return translated("Map", "Leave out hint &number\u2026");
}

std::string hint_number_question(int16_t hints) {
    const char* const many =
        //: %n is the number of hints recorded.
        TEXT_N_NOOP("Map", "Which hint do you want to leave out? (1 to %n)");
    return for_count(hints, "Which hint do you want to leave out? (1)", many);
}

std::string hint_number_refusal(std::string_view text, int16_t hints) {
    const std::optional<double> number = read_number(text);
    if (const std::optional<int16_t> whole = read_whole_number(text); whole && *number == *whole) {
        const char* const many =
            //: %1 is the number the player typed, %n the number of hints recorded.
            TEXT_N_NOOP("Map", "There is no hint %1: hints 1 to %n are recorded.");
        return filled(for_count(hints, "There is no hint %1: only hint 1 is recorded.", many),
                      {decimal_text(*whole)});
    }
    const char* const many =
        //: %n is the number of hints recorded.
        TEXT_N_NOOP("Map", "Type a hint's number: hints 1 to %n are recorded.");
    return for_count(hints, "Type a hint's number: only hint 1 is recorded.", many);
}

std::string search_wider_item(bool yellow_area_shown) {
    if (yellow_area_shown) {
        //: An item of the map's menu; & comes before its access key.
        return translated("Map", "Not in the yellow area: search &wider");
    }
    //: An item of the map's menu; & comes before its access key.
    return translated("Map", "Not in the box: search &wider");
}

std::string step_name(const HuntStep& step) {
    const std::string number = decimal_text(step.hint);
    switch (step.kind) {
        case StepKind::Draw:
            //: A step the Undo and Redo items name, as in "Undo hint 3": recording hint %1.
            return filled(translated("Map", "hint %1"), {number});
        case StepKind::DirectionChange:
            //: A step the Undo and Redo items name, as in "Undo direction of hint 3".
            return filled(translated("Map", "direction of hint %1"), {number});
        case StepKind::LeaveOut:
            //: A step the Undo and Redo items name, as in "Undo leave out hint 2".
            return filled(translated("Map", "leave out hint %1"), {number});
        case StepKind::SearchWider:
            //: A step the Undo and Redo items name, as in "Undo search wider".
            return translated("Map", "search wider");
        case StepKind::Tick:
            //: A step the Undo and Redo items name, as in "Undo tick ( 99 , 150 )": a position
            //: ticked off as searched, or unticked; %1 is the position.
            return filled(translated("Map", "tick %1"), {position_text(step.tile)});
        case StepKind::Reset:
            break;
    }
    //: A step the Undo and Redo items name, as in "Undo Reset": the main window's Reset button.
    return translated("Map", "Reset");
}

std::string positions_to_search_text(const HuntState& hunt) {
    if (!hunt.ended) {
        return "";
    }
    std::string text;
    for (int16_t x = 0; x <= kLargestCoordinate; ++x) {
        std::vector<std::string> runs;
        for (int16_t y = 0; y <= kLargestCoordinate; ++y) {
            if (!hunt.left[position_index({x, y})]) {
                continue;
            }
            const int16_t first = y;
            while (y < kLargestCoordinate && hunt.left[position_index({x, int16_t(y + 1)})]) {
                ++y;
            }
            runs.push_back(run_text(first, y));
        }
        if (!runs.empty()) {
            text += text.empty() ? "" : std::string(1, kLineBreak);
            //: A line of the list of positions to search: %1 is an x, %2 lists its runs of y,
            //: as in "147 to 150" or "147 to 150, 152".
            text += filled(translated("Map", "x %1: y %2"), {decimal_text(x), joined(runs)});
        }
    }
    return text;
}

}  // namespace orvel
