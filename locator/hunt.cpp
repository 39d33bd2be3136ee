#include "locator/hunt.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace orvel {
namespace {

// The positions not searched that misfit one hint more than the positions to search: if one
// more hint is wrong, the grate is among them.
PositionSet one_misfit_more(std::span<const int16_t> misfit_counts, const YellowArea& fewest,
                            const PositionSet& searched) {
    PositionSet other;
    for (int32_t i = 0; i < kPositionCount; ++i) {
        if (misfit_counts[i] == fewest.misfits + 1 && !searched[i]) {
            other.set(i);
        }
    }
    return other;
}

// Brings each position's misfits, counted for the hints `counted`, up to date for `hints`.
void count_misfits(std::vector<int16_t>& counts, const std::vector<Observation>& counted,
                   const std::vector<Observation>& hints) {
    // A change of the player's touches a hint or two, wherever they lie in the log: the hints
    // the two lists share at either end keep their misfits.
    const auto shared_first = std::ranges::mismatch(counted, hints);
    const auto before_shared_first = shared_first.in1 - counted.begin();
    const auto shared_last =
        std::ranges::mismatch(counted.rbegin(), counted.rend() - before_shared_first,
                              hints.rbegin(), hints.rend() - before_shared_first);
    const std::span<const Observation> gone(shared_first.in1, shared_last.in1.base());
    const std::span<const Observation> come(shared_first.in2, shared_last.in2.base());
    // Past a few hints, one pass over the map counts them all faster.
    constexpr size_t kMostChanged = 8;
    if (gone.size() + come.size() > kMostChanged) {
        counts = misfits(hints);
        return;
    }
    if (counts.empty()) {
        counts.assign(kPositionCount, 0);  // no hint counted yet
    }
    for (const Observation& hint : gone) {
        add_misfits(counts, hint, -1);
    }
    for (const Observation& hint : come) {
        add_misfits(counts, hint, 1);
    }
}

}  // namespace

Hunt::Hunt() {
    work_out();
}

Hunt::DrawChange Hunt::draw(GamePosition position, Direction dir) {
    const int16_t last = log_.count();
    LogTail before = log_.tail(std::max<int16_t>(last, 1));
    const PositionSet left_before = state_.left;
    const PositionSet to_search_before = course_.to_search.positions;
    const bool check_offered = state_.check.has_value();
    const DrawOutcome outcome = log_.record_draw(position.x, position.y, dir).outcome;
    work_out();
    switch (outcome) {
        case DrawOutcome::Recorded: {
            if (last > 0 && state_.left == left_before) {
                state_.cut_nothing = log_.count();
            }
            HuntStep step = step_from(StepKind::Draw, log_.count(), std::move(before));
            if (check_offered && course_.to_search.positions == to_search_before) {
                // The hint agreed with the positions to search: the check is not offered again
                // for them.
                step.checked = std::make_unique<const std::pair<PositionSet, PositionSet>>(
                    checked_, course_.to_search.positions);
                checked_ = course_.to_search.positions;
                state_.check.reset();
            }
            return {outcome, std::move(step)};
        }
        case DrawOutcome::DirectionChanged:
            return {outcome, step_from(StepKind::DirectionChange, last, std::move(before))};
        case DrawOutcome::SameAsLast:
        case DrawOutcome::LogFull:
            break;
    }
    return {outcome, std::nullopt};
}

std::optional<HuntStep> Hunt::leave_out(int16_t hint) {
    if (hint < 1 || hint > log_.count()) {
        return std::nullopt;
    }
    LogTail before = log_.tail(1);
    log_.leave_out(hint);
    work_out();
    return step_from(StepKind::LeaveOut, hint, std::move(before));
}

std::optional<HuntStep> Hunt::search_wider() {
    if (!state_.can_widen) {
        return std::nullopt;
    }
    const auto widenings = static_cast<int16_t>(search_.widenings + 1);
    // The ticked positions to search are marked too, so that the next positions to search
    // follow; the player has searched only those left unticked.
    auto change = std::make_unique<const SearchChange>(SearchChange{
        course_.to_search.positions & ~search_.searched, true, search_.widenings, widenings});
    HuntStep step = step_from(StepKind::SearchWider, 0, log_.tail(log_.count() + 1));
    put_search(*change, true);
    step.search_change = std::move(change);
    work_out();
    return step;
}

std::optional<HuntStep> Hunt::tick(GamePosition position) {
    if (!on_the_map(position.x) || !on_the_map(position.y) ||
        search_.searched[position_index(position)]) {
        return std::nullopt;
    }
    HuntStep step = step_from(StepKind::Tick, 0, log_.tail(log_.count() + 1));
    step.tile = position;
    put_ticks(step, true);
    work_out();
    return step;
}

Hunt::TypedTickChange Hunt::tick_typed(GamePosition position) {
    if (!on_the_map(position.x) || !on_the_map(position.y) ||
        !course_.to_search.positions[position_index(position)]) {
        return {TypedTick::NotToSearch, std::nullopt};
    }
    if (ticked_[position_index(position)]) {
        return {TypedTick::AlreadyTicked, std::nullopt};
    }
    return {TypedTick::Ticked, tick(position)};
}

std::optional<HuntStep> Hunt::reset() {
    if (log_.count() == 0 && search_.widenings == 0 && ticked_.none()) {
        return std::nullopt;
    }
    auto forgotten = std::make_unique<const SearchChange>(
        SearchChange{search_.searched, false, search_.widenings, 0});
    LogTail before = log_.tail(1);
    log_.reset_log();
    put_search(*forgotten, true);
    HuntStep step = step_from(StepKind::Reset, 0, std::move(before));
    step.search_change = std::move(forgotten);
    if (ticked_.any()) {
        step.ticks_forgotten = std::make_unique<const PositionSet>(ticked_);
        put_ticks(step, true);
    }
    work_out();
    return step;
}

void Hunt::undo(HuntStep& step) {
    step.after = log_.tail(step.before.from);
    log_.restore(step.before);
    if (step.search_change) {
        put_search(*step.search_change, false);
    }
    put_ticks(step, false);
    if (step.checked) {
        checked_ = step.checked->first;
    }
    work_out();
}

void Hunt::redo(const HuntStep& step) {
    log_.restore(step.after);
    if (step.search_change) {
        put_search(*step.search_change, true);
    }
    put_ticks(step, true);
    if (step.checked) {
        checked_ = step.checked->second;
    }
    work_out();
}

HuntStep Hunt::step_from(StepKind kind, int16_t hint, LogTail before) const {
    LogTail after = log_.tail(before.from);
    return {kind, hint, std::move(before), std::move(after), nullptr, {}, nullptr, nullptr};
}

void Hunt::put_search(const SearchChange& change, bool after) {
    if (change.marks_searched == after) {
        search_.searched |= change.positions;
    } else {
        search_.searched &= ~change.positions;
    }
    search_.widenings = after ? change.widenings_after : change.widenings_before;
}

void Hunt::put_ticks(const HuntStep& step, bool after) {
    if (step.kind == StepKind::Tick) {
        ticked_.flip(position_index(step.tile));  // a tick and its undo both toggle
    } else if (step.ticks_forgotten) {
        ticked_ = after ? PositionSet{} : *step.ticks_forgotten;
    }
}

void Hunt::bring_course_up_to_date(std::vector<Observation> hints) {
    // An Undo, or a Redo after it, finds the course it goes back to kept; any other change
    // keeps a copy of the course as the one before, then brings it up to date from what changed.
    if (hints == previous_course_.hints && search_.searched == previous_course_.searched) {
        std::swap(course_, previous_course_);
        return;
    }
    previous_course_ = course_;
    Course& c = course_;
    if (hints != c.hints) {
        count_misfits(c.misfits, c.hints, hints);
        c.hints = std::move(hints);
        c.contradictions = find_contradictions(c.hints);
    }
    c.searched = search_.searched;
    c.next.reset();
    c.check.reset();
    if (c.hints.empty()) {
        c.to_search = {};
        return;
    }
    // The positions to search are the ones not searched by a widening with the fewest misfits
    // anywhere on the map: while the hints agree, those that fit every hint, which lie inside the
    // box.
    c.to_search = c.searched.none() ? fitting_every_hint(c.hints) : YellowArea{};
    if (c.to_search.count == 0) {
        c.to_search = yellow_area(c.misfits, c.searched);
    }
}

void Hunt::work_out() {
    HuntState& s = state_;
    std::vector<Observation> hints = log_.tail(1).observations;
    if (hints != course_.hints || search_.searched != course_.searched) {
        bring_course_up_to_date(std::move(hints));
        s.hints = course_.hints;
        s.contradictions = course_.contradictions;
    }
    Course& c = course_;
    s.searched = search_.searched | ticked_;
    s.ticked = ticked_;
    s.widenings = search_.widenings;
    s.can_widen = can_widen(search_, s.hints);
    s.survey.reset();
    s.yellow.reset();
    s.left.reset();
    s.to_search_count = 0;
    s.ruled_out.reset();
    s.cross.reset();
    s.ended = false;
    s.check.reset();
    s.stand_exactly = false;
    s.cut_nothing.reset();
    if (s.hints.empty()) {
        s.left_count = 0;
        return;
    }
    s.survey = survey_region(log_.region());
    // The yellow area shows the positions to search once no position fits every hint, or once
    // the search has been widened.
    if (c.to_search.misfits > 0 || s.widenings > 0) {
        s.yellow = c.to_search;
    }
    // What is ticked has been searched: it is neither left nor ruled out.
    s.to_search_count = c.to_search.count;
    s.left = c.to_search.positions & ~ticked_;
    s.ruled_out = positions_inside(log_.region()) & ~s.left & ~s.searched;
    s.left_count = static_cast<int32_t>(s.left.count());
    // No hint has cut the box yet while it is the start region: there is nothing to suggest.
    // The cross and the end are weighed on the positions to search, ticked or not: a tick only
    // records a grate searched, so it counts down without changing the hunt's course. Weighed on
    // fewer positions, a hint could again be sure to cut a tenth, and ticking would take the end
    // away from a player who stands among the grates.
    // The positions that misfit one hint more, for the cross and the check: worked out once,
    // when one of them is weighed anew.
    std::optional<PositionSet> other;
    const auto one_more = [&]() -> const PositionSet& {
        if (!other) {
            other = one_misfit_more(c.misfits, c.to_search, c.searched);
        }
        return *other;
    };
    if (s.to_search_count > 0 && (s.yellow || log_.region() != kStartRegion)) {
        if (!c.next) {
            c.next = next_hint(c.to_search.positions, s.hints, one_more());
        }
        s.cross = c.next->cross;
        s.ended = c.next->settled;
        s.stand_exactly = c.next->stand_exactly;
    }
    if (s.ended && s.left_count > 0 && c.to_search.positions != checked_) {
        if (!c.check) {
            c.check = check_spot(c.to_search.positions, one_more(), s.hints);
        }
        s.check = *c.check;
    }
}

}  // namespace orvel
