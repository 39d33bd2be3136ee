// The hunt for the grate: the log of hints, the positions searched in vain, and what they say
// together. The player's changes are its operations; each returns a step that can be taken back
// and put again. The window, the simulation and the tests all play this one object.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "common/types.h"
#include "locator/hints.h"
#include "locator/next_hint.h"
#include "locator/observation_log.h"
#include "locator/search_region.h"
#include "locator/wider_search.h"

namespace orvel {

// What a step of the hunt was, for its name in the Undo and Redo items.
enum class StepKind {
    Draw,             // a new hint was recorded
    DirectionChange,  // the last hint's direction was changed
    LeaveOut,         // a hint was left out
    SearchWider,      // the search was widened past the box or the yellow area
    Tick,             // a position was ticked off as searched in vain, or unticked
    Reset,            // every hint, the positions searched and the ticks were forgotten
};

// What a step changes of the search past the box: the positions it marks searched, or those it
// forgets, and how often the search had been widened before and after.
struct SearchChange {
    PositionSet positions;
    bool marks_searched;
    int16_t widenings_before;
    int16_t widenings_after;
};

// One change of the player's, kept to take it back and put it again: the tail of the log the
// change touched, as it was before and after (a Draw keeps the last hint or two, a leave-out or
// Reset the whole list), and what a widening or a Reset changed of the search past the box.
struct HuntStep {
    StepKind kind;
    int16_t hint = 0;  // the hint drawn, changed or left out (1-based); 0 for the others
    LogTail before;
    LogTail after;
    // On the heap, and only for the steps that touch the search: 8 KiB.
    std::unique_ptr<const SearchChange> search_change;
    GamePosition tile{};  // the position a Tick ticked or unticked
    // The ticks a Reset forgot, on the heap and only when there were some: 8 KiB.
    std::unique_ptr<const PositionSet> ticks_forgotten;
    // For a hint that agreed with the check of the hints: the positions to search checked before
    // and after it, on the heap and only for that hint: 16 KiB.
    std::unique_ptr<const std::pair<PositionSet, PositionSet>> checked;
};

// What the hunt's hints and searched positions say together, worked out once after each change.
struct HuntState {
    std::vector<Observation> hints;      // the log's hints, in order
    std::optional<RegionSurvey> survey;  // the box; none while no hint is recorded
    Contradictions contradictions;
    // What the player searched in vain: the positions the widenings marked, and those ticked.
    PositionSet searched;
    PositionSet ticked;     // the positions the player ticked off one by one
    int16_t widenings = 0;  // how often the search was widened
    // The positions left with their misfits, once no position fits every hint or from the first
    // widening on, while a hint is recorded: with every hint left out there is nothing to weigh
    // the positions by, and the searched ones are kept for the hints' return.
    std::optional<YellowArea> yellow;
    // The positions that may still hold the grate: of the positions not searched by a widening,
    // those with the fewest misfits anywhere on the map, less the ticked ones. While the hints
    // agree, those that fit every hint, all of them inside the box.
    PositionSet left;
    int32_t left_count = 0;
    int32_t to_search_count = 0;  // the positions to search, ticked or not: left_count of them left
    PositionSet ruled_out;        // the box's positions neither left nor searched: the shade
    // Where to stand for the next hint: a position to search, ticked or not, the one a hint is
    // sure to cut the most from. None once the hunt has ended, or while nothing is to search or
    // the box is uncut. Ticks never move it: they record grates searched, not the hunt's course.
    std::optional<GamePosition> cross;
    // A hint a few tiles off the cross would likely cut much less than one on it: stand exactly
    // on it.
    bool stand_exactly = false;
    // No hint can be counted on to leave fewer of the positions to search: every grate left must
    // be searched. Ticks never undo it.
    bool ended = false;
    // At the end, where one more hint checks the others before the grates are searched: a true
    // answer there most likely shows whether a hint was wrong. Offered once for each set of
    // positions to search: none after a hint that agreed with them, and none once every one of
    // them is ticked.
    std::optional<GamePosition> check;
    // The hint just recorded, when it left the positions left as they were.
    std::optional<int16_t> cut_nothing;
    bool can_widen = false;  // a hint with a direction is recorded, and a position is unsearched

    int16_t hint_count() const { return static_cast<int16_t>(hints.size()); }
    // Every position to search is ticked, and the grate was in none: time to search wider.
    bool all_ticked() const { return to_search_count > 0 && left_count == 0; }
};

class Hunt {
  public:
    Hunt();

    // What a Draw did, and the step it made when it changed the log (none when it recorded
    // nothing, though the replay may have moved the edges).
    struct DrawChange {
        DrawOutcome outcome;
        std::optional<HuntStep> step;
    };
    // Records a hint at the position, or changes the last hint's direction there.
    DrawChange draw(GamePosition position, Direction dir);
    // Leaves out the hint (1-based); none for a number the log does not hold.
    std::optional<HuntStep> leave_out(int16_t hint);
    // Marks searched what the player searched in vain: the positions left. None when the search
    // can't be widened.
    std::optional<HuntStep> search_wider();
    // Ticks the position off as searched in vain, or unticks it when it is ticked. None for a
    // position off the map or one a widening has marked searched.
    std::optional<HuntStep> tick(GamePosition position);
    // What a tick of a typed position found there.
    enum class TypedTick {
        Ticked,         // a position to search, ticked off now
        AlreadyTicked,  // a position to search, ticked before: it stays ticked
        NotToSearch,    // off the map, ruled out, or searched by a widening: nothing ticked
    };
    struct TypedTickChange {
        TypedTick outcome;
        std::optional<HuntStep> step;  // only for Ticked
    };
    // Ticks the position off as searched in vain when it is one to search. Unlike a click, it
    // never unticks: the player types each grate's position as they search it, and a position
    // typed twice must not come back.
    TypedTickChange tick_typed(GamePosition position);
    // Forgets every hint, the positions searched and the ticks; none when there is nothing to
    // forget.
    std::optional<HuntStep> reset();

    // Takes the step back. Draws that recorded nothing may have moved the edges since the step;
    // that is taken back too, and the step keeps the log as it found it for the redo.
    void undo(HuntStep& step);
    // Puts the step again.
    void redo(const HuntStep& step);

    const HuntState& state() const { return state_; }
    // The positions to search, ticked or not.
    const PositionSet& to_search() const { return course_.to_search.positions; }
    const ObservationLog& log() const { return log_; }

  private:
    HuntStep step_from(StepKind kind, int16_t hint, LogTail before) const;
    void put_search(const SearchChange& change, bool after);
    void put_ticks(const HuntStep& step, bool after);
    void work_out();
    void bring_course_up_to_date(std::vector<Observation> hints);

    // What follows from the hints and the positions the widenings marked alone, kept so that the
    // next working out works out only what changed: a tick, or a Draw that records nothing,
    // leaves it as it was.
    struct Course {
        std::vector<Observation> hints;  // those it was worked out for
        PositionSet searched;            // the positions the widenings had marked
        std::vector<int16_t> misfits;    // of every position; empty before a hint
        Contradictions contradictions;
        // The positions to search, ticked or not: of those no widening marked, the ones with
        // the fewest misfits. None while no hint is recorded.
        YellowArea to_search;
        // Weighed when first needed on this course; none while not weighed yet.
        std::optional<NextHint> next;
        std::optional<std::optional<GamePosition>> check;
    };

    ObservationLog log_;
    WiderSearch search_;
    PositionSet ticked_;
    PositionSet checked_;  // the positions to search when a hint last agreed with the check
    HuntState state_;
    Course course_;
    // The course before the last change of it: an Undo goes back to it, and a Redo after that
    // Undo to the one it left, without working either out again.
    Course previous_course_;
};

}  // namespace orvel
