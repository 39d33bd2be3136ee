// The texts the main window shows about the map and its log, in the player's language (see
// common/text.h); the examples below are the English texts. Positions and the compass directions
// NE, NW, SE and SW are written the same in every language.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "locator/hints.h"
#include "locator/hunt.h"
#include "locator/observation_log.h"
#include "locator/projection.h"
#include "locator/search_region.h"
#include "locator/wider_search.h"

namespace orvel {

// Draw's refusal when a coordinate lies outside the map.
std::string refusal_message();

// Draw's message when a new position finds the log full.
std::string log_full_message();

// A position in the notation of the map's position label: "( 130 , 110 )".
std::string position_text(GamePosition position);

// The tooltip over the map, lines separated by '\r': the position under the pointer; once a
// hint has cut the box, whether that position lies inside it and how many positions are left
// (all inside it while the hints agree); and the best spot for the next hint while there is
// one, or that the box can't get smaller and what to do when the grate is not there. Once no
// position fits every hint, or the search has been widened, the yellow area of the positions
// left takes the box's place: whether the position has been searched or lies inside the area,
// and where to stand next.
std::string map_tooltip(GamePosition under_pointer, const HuntState& hunt);

// The map's description for screen readers: how many hints are recorded; how many positions
// the box holds and how many of them are left, or, once no position fits every hint or the
// search has been widened, how many positions the yellow area holds and how many hints would be
// wrong; where to stand for the next hint, which hints contradict each other and which of them
// is most likely wrong. At the end, what to search, how many of those positions are still to
// search once some are ticked, where to tick them off, and after a line break the
// positions_to_search_text.
std::string map_description(const HuntState& hunt);

// The state of the hunt in a few words, for the caption the map always shows, the most urgent
// first: what to type before the first hint; at the end, how many positions are left to search
// ("12 of 50 positions still to search" once some are ticked); that every position is searched
// or ticked; a hint that cut nothing; which hints contradict each other; then where to stand
// for the next hint and how many positions are left: "Stand at ( 102 , 120 ): 308 positions
// left", or "Stand exactly at" when a few tiles off would likely cut much less. While the map
// shows a cross, a hint that cut nothing and contradicting hints are told with where to stand:
// "Nothing cut: stand exactly at ( 102 , 120 )".
std::string hunt_caption(const HuntState& hunt);

// The caption after a typed position ticked nothing: "( 90 , 150 ) is already ticked", or
// "( 90 , 150 ) is not a position to search". Empty after a tick, when hunt_caption says what is
// left.
std::string typed_tick_caption(GamePosition position, Hunt::TypedTick outcome);

// The caption while hiding or minimising the window has wiped the map's drawing: "Draw shows
// the map's drawing again".
std::string drawing_wiped_caption();

// "NE", or "no direction".
std::string direction_text(Direction dir);

// The tooltip's first line over a hint's circle: "hint 2 of 3 at ( 150 , 120 ): SW", with
// ", contradicts hint 3" when other hints (1-based) contradict it.
std::string hint_line(int16_t hint, int16_t hints, const Observation& observation,
                      const std::vector<int16_t>& contradicting);

// The tooltip's lines over the circles of the hints under the pointer (1-based, the latest
// first), one a position, the position of the latest hint first: hint_line for a hint alone at
// its position; for several, "hints 1 and 3 at ( 132 , 58 ): SW, NE", then "; hint 3
// contradicts hint 2" for each of them that other hints contradict. Then, when the likely wrong
// hint is among them, the likely_wrong_sentence.
std::string hints_lines(std::span<const Observation> hints, const std::vector<int16_t>& under,
                        const std::optional<LikelyWrong>& likely_wrong);

// "Hint 2 contradicts 3 others: it is most likely the wrong one."
std::string likely_wrong_sentence(const LikelyWrong& likely_wrong);

// The numbers of a menu's items, each with '&' before its access key: the rightmost of its
// digits that no item above it has taken, and none once every digit is taken. The latest hints
// come first in the menus, so they keep their keys: {23, 13, 3} gives "2&3", "&13", "3".
std::vector<std::string> keyed_numbers(const std::vector<int16_t>& numbers);

// A hint in the menu of hints to leave out, by its keyed number: "2&3: ( 130 , 110 ) NE"; the
// likely wrong hint, which heads the menu, says so: "2&3: ( 130 , 110 ) NE, likely wrong".
std::string hint_menu_item(const std::string& keyed_number, const Observation& observation,
                           bool likely_wrong);

// "Leave out hint 2&3", the menu's item over that hint's circle, by its keyed number.
std::string leave_out_item(const std::string& keyed_number);

// The last item of the list of hints to leave out, which asks for a hint's number.
std::string leave_out_number_item();  // "Leave out hint &number…"
// Its question: "Which hint do you want to leave out? (1 to 1000)".
std::string hint_number_question(int16_t hints);
// Why a typed text names no recorded hint, which read_hint_number refused: "There is no hint
// 1001: hints 1 to 1000 are recorded.", or for what is no whole number, "Type a hint's number:
// hints 1 to 1000 are recorded."
std::string hint_number_refusal(std::string_view text, int16_t hints);

// A step that can be undone and redone, as the Undo and Redo items name it: "hint 3",
// "direction of hint 3", "leave out hint 2", "search wider", "tick ( 99 , 150 )", "Reset".
std::string step_name(const HuntStep& step);

// The positions left once the hunt has ended, for the player to search, one line for each x
// with its runs of y, lines separated by '\r': "x 96: y 147 to 150", "x 97: y 146 to 149, 151";
// empty while the hunt has not ended.
std::string positions_to_search_text(const HuntState& hunt);

// The map menu's item that marks searched what the player searched in vain, with '&' before
// its access key: the box at first, then the yellow area.
std::string search_wider_item(bool yellow_area_shown);

}  // namespace orvel
