#include "locator/map_texts.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/numbers.h"
#include "locator/observation_log.h"

namespace orvel {
namespace {

constexpr char kLineBreak = '\r';
constexpr const char* kSettled = "The box can't get smaller: search every grate in it.";
constexpr const char* kWayOn =
    "Not there? Pick \"Not in the box: search wider\" from the map's menu.";
constexpr const char* kAreaSettled = "The yellow area can't get smaller: search every grate in it.";
constexpr const char* kAllSearched = "Every position has been searched.";

// "1 position", "412 positions".
std::string count_of(int64_t count, std::string_view thing) {
    std::string text = decimal_text(count) + " " + std::string(thing);
    return count == 1 ? text : text + "s";
}

// "1", "1 and 2", "1, 2 and 3"; with `more`, "1, 2 and more".
std::string list_of(const std::vector<std::string>& items, bool more) {
    std::string text;
    for (size_t i = 0; i < items.size(); ++i) {
        const bool last = i + 1 == items.size() && !more;
        text += i == 0 ? "" : (last ? " and " : ", ");
        text += items[i];
    }
    return more ? text + " and more" : text;
}

// At most kNamedPairs of the hints' numbers: "1", "1 and 2", "1, 2, 3, 4, 5 and more".
std::string hint_numbers(const std::vector<int16_t>& hints) {
    std::vector<std::string> numbers;
    for (size_t i = 0; i < hints.size() && i < kNamedPairs; ++i) {
        numbers.push_back(decimal_text(hints[i]));
    }
    return list_of(numbers, hints.size() > kNamedPairs);
}

// "contradicts hint 3", "contradicts hints 1, 3 and 9".
std::string contradicts_text(const std::vector<int16_t>& partners) {
    return std::string("contradicts hint") + (partners.size() > 1 ? "s " : " ") +
           hint_numbers(partners);
}

std::string contradiction_sentence(const Contradictions& contradictions) {
    const auto& pairs = contradictions.pairs;
    if (pairs.empty()) {
        return "";
    }
    const auto pair_text = [](const std::pair<int16_t, int16_t>& pair) {
        return decimal_text(pair.first) + " and " + decimal_text(pair.second);
    };
    if (pairs.size() == 1 && !contradictions.more_pairs) {
        return "Hints " + pair_text(pairs.front()) + " contradict each other.";
    }
    std::string text = "Contradicting hints: ";
    for (size_t i = 0; i < pairs.size(); ++i) {
        text += (i == 0 ? "" : ", ") + pair_text(pairs[i]);
    }
    return text + (contradictions.more_pairs ? ", and more." : ".");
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
    const char* const kWrong[] = {"no hint is", "one hint is", "two hints are"};
    const std::string wrong = area.misfits < static_cast<int16_t>(std::size(kWrong))
                                  ? kWrong[area.misfits]
                                  : decimal_text(area.misfits) + " hints are";
    return "If " + wrong +
           " wrong, the grate is in the yellow area: " + count_of(area.count, "position") + ".";
}

// Where to stand next, or that the area is settled, or that nothing is left.
std::string yellow_area_way_on(const YellowArea& area) {
    if (area.best_spot) {
        return "Stand near " + position_text(*area.best_spot) + " for the next hint.";
    }
    return area.settled ? kAreaSettled : kAllSearched;
}

std::string past_the_box_tooltip(GamePosition under_pointer, const YellowArea& area,
                                 bool searched) {
    std::string text = position_text(under_pointer) + kLineBreak;
    if (searched) {
        text += "searched";
    } else {
        text += area.positions[position_index(under_pointer)] ? "inside" : "outside";
        text += " the yellow area (" + count_of(area.count, "position") + ")";
    }
    text += kLineBreak;
    if (area.best_spot) {
        return text + "best spot for the next hint: " + position_text(*area.best_spot);
    }
    return text + yellow_area_way_on(area);
}

std::string past_the_box_description(int16_t hints, const YellowArea& area) {
    std::string text = count_of(hints, "hint") + " recorded; the box has been searched. ";
    if (area.count == 0) {
        return text + kAllSearched;
    }
    return text + yellow_area_sentence(area) + " " + yellow_area_way_on(area);
}

// "hints 1 and 3 at ( 132 , 58 ): SW, NE; hint 3 contradicts hint 2": several hints (1-based,
// in log order) at one position.
std::string shared_place_line(std::span<const Observation> hints,
                              const std::vector<int16_t>& here) {
    std::vector<std::string> numbers;
    std::string directions;
    for (const int16_t hint : here) {
        numbers.push_back(decimal_text(hint));
        directions += (directions.empty() ? "" : ", ") + direction_text(hints[hint - 1].dir);
    }
    std::string text = "hints " + list_of(numbers, false) + " at " +
                       position_text(hints[here.front() - 1].position) + ": " + directions;
    for (const int16_t hint : here) {
        const std::vector<int16_t> partners = contradicting(hints, hint);
        if (!partners.empty()) {
            text += "; hint " + decimal_text(hint) + " " + contradicts_text(partners);
        }
    }
    return text;
}

}  // namespace

std::string refusal_message() {
    return "Coordinates must be between 0 and " + decimal_text(kLargestCoordinate);
}

std::string log_full_message() {
    return "The log is full: " + count_of(ObservationLog::kCapacity, "position") +
           " are recorded. Press Reset to start a new search, or Ctrl+Z to take back the last "
           "hint.";
}

std::string position_text(GamePosition position) {
    return "( " + decimal_text(position.x) + " , " + decimal_text(position.y) + " )";
}

std::string map_tooltip(GamePosition under_pointer, const std::optional<RegionSurvey>& survey,
                        const std::optional<YellowArea>& yellow, bool searched) {
    if (yellow) {
        return past_the_box_tooltip(under_pointer, *yellow, searched);
    }
    std::string text = position_text(under_pointer);
    if (!survey) {
        return text;
    }
    if (survey->region != kStartRegion) {
        const bool inside = contains(survey->region, project(under_pointer.x, under_pointer.y));
        text += kLineBreak;
        text += inside ? "inside" : "outside";
        text += " the search region (" + count_of(survey->positions, "position") + ")";
    }
    if (survey->best_spot) {
        text += kLineBreak;
        text += "best spot for the next hint: " + position_text(*survey->best_spot);
    } else if (survey->settled) {
        text += kLineBreak + std::string(kSettled) + kLineBreak + kWayOn;
    }
    return text;
}

std::string map_description(int16_t hints, const std::optional<RegionSurvey>& survey,
                            const std::optional<YellowArea>& yellow,
                            const Contradictions& contradictions) {
    if (hints == 0) {
        return "No hints recorded.";
    }
    if (yellow) {
        return past_the_box_description(hints, *yellow) + contradictions_told(contradictions);
    }
    std::string text = count_of(hints, "hint") + " recorded";
    if (survey) {
        text += "; the search region holds " + count_of(survey->positions, "position");
    }
    text += ".";
    if (survey && survey->best_spot) {
        text += " Stand near " + position_text(*survey->best_spot) + " for the next hint.";
    } else if (survey && survey->settled) {
        text += std::string(" ") + kSettled + " " + kWayOn;
    } else if (survey && survey->positions == 0) {
        text += " No position fits every hint.";
    }
    return text + contradictions_told(contradictions);
}

std::string hunt_caption(int16_t hints, const std::optional<RegionSurvey>& survey,
                         const std::optional<YellowArea>& yellow,
                         const Contradictions& contradictions) {
    if (hints == 0 || !survey) {
        return "";
    }
    if (yellow) {
        if (yellow->count == 0) {
            return "Every position has been searched";
        }
        return yellow->settled ? count_of(yellow->count, "yellow position") + ": search every grate"
                               : "Yellow area: " + count_of(yellow->count, "position");
    }
    const auto& pairs = contradictions.pairs;
    if (pairs.size() == 1 && !contradictions.more_pairs) {
        return "Hints " + decimal_text(pairs.front().first) + " and " +
               decimal_text(pairs.front().second) + " contradict each other";
    }
    if (contradictions.likely_wrong) {
        return "Hint " + decimal_text(contradictions.likely_wrong->hint) + " is most likely wrong";
    }
    if (!pairs.empty()) {
        return "Orange hints contradict each other";
    }
    if (survey->positions == 0) {
        return "No position fits every hint";
    }
    const std::string left = count_of(survey->positions, "position") + " left";
    return survey->settled ? left + ": search every grate" : left;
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
    return "no direction";
}

std::string hint_line(int16_t hint, int16_t hints, const Observation& observation,
                      const std::vector<int16_t>& contradicting) {
    std::string text = "hint " + decimal_text(hint) + " of " + decimal_text(hints) + " at " +
                       position_text(observation.position) + ": " + direction_text(observation.dir);
    if (!contradicting.empty()) {
        text += ", " + contradicts_text(contradicting);
    }
    return text;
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
    return "Hint " + decimal_text(likely_wrong.hint) + " contradicts " +
           count_of(likely_wrong.others, "other") + ": it is most likely the wrong one.";
}

std::string hint_menu_item(int16_t hint, const Observation& observation) {
    return decimal_text(hint) + ": " + position_text(observation.position) + " " +
           direction_text(observation.dir);
}

std::string leave_out_item(int16_t hint) {
    return "Leave out hint " + decimal_text(hint);
}

std::string leave_out_number_item() {
    return "Leave out hint number\u2026";
}

std::string hint_number_question(int16_t hints) {
    return "Which hint do you want to leave out? (" +
           (hints == 1 ? std::string("1") : "1 to " + decimal_text(hints)) + ")";
}

std::string hint_number_refusal(std::string_view text, int16_t hints) {
    const std::string held = hints == 1 ? "the log holds only hint 1."
                                        : "the log holds hints 1 to " + decimal_text(hints) + ".";
    const std::optional<double> number = read_number(text);
    if (const std::optional<int16_t> whole = read_whole_number(text); whole && *number == *whole) {
        return "There is no hint " + decimal_text(*whole) + ": " + held;
    }
    return "Type a hint's number: " + held;
}

std::string draw_step(int16_t hint) {
    return "hint " + decimal_text(hint);
}

std::string direction_step(int16_t hint) {
    return "direction of hint " + decimal_text(hint);
}

std::string leave_out_step(int16_t hint) {
    return "leave out hint " + decimal_text(hint);
}

std::string reset_step() {
    return "Reset";
}

std::string search_wider_item(bool yellow_area_shown) {
    return yellow_area_shown ? "Not in the yellow area: search &wider"
                             : "Not in the box: search &wider";
}

std::string search_wider_step() {
    return "search wider";
}

}  // namespace orvel
