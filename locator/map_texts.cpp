#include "locator/map_texts.h"

#include <string_view>

#include "common/numbers.h"
#include "locator/observation_log.h"

namespace orvel {
namespace {

constexpr char kLineBreak = '\r';

// "1 position", "412 positions".
std::string count_of(int64_t count, std::string_view thing) {
    std::string text = decimal_text(count) + " " + std::string(thing);
    return count == 1 ? text : text + "s";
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

std::string map_tooltip(GamePosition under_pointer, const std::optional<RegionSurvey>& survey) {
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
    }
    return text;
}

std::string map_description(int16_t hints, const std::optional<RegionSurvey>& survey) {
    if (hints == 0) {
        return "No hints recorded.";
    }
    std::string text = count_of(hints, "hint") + " recorded";
    if (survey) {
        text += "; the search region holds " + count_of(survey->positions, "position");
    }
    text += ".";
    if (survey && survey->best_spot) {
        text += " Stand near " + position_text(*survey->best_spot) + " for the next hint.";
    }
    return text;
}

}  // namespace orvel
