// Plays seeded hunts on the core. First, to compare where the player stands for each hint: at
// the best spot the survey suggests, or at a random position inside the search region; prints
// the median number of positions left after each hint for both. Then hunts in which one hint of
// eight points the wrong way, with the hints taken at the best spot or where Ratlings happen to
// die near the box: prints how often the box misses the grate, how often contradicting hints
// are shown and name the wrong one, and how often leaving out the hint they have in common
// puts the grate back in the box; and, for the same hunts with every hint true, how many
// contradictions are shown (none may be). Last, every hunt played to its end, with none, one or
// two of the first eight hints wrong, every hint taken at the cross or 2 to 6 tiles off it:
// hints while the map shows a cross, the positions left searched, and while the grate is not
// found, the search widened and the same again; how many hints, positions searched and
// widenings it took, how many hunts came to a step where no position fits every hint, with
// the positions those hunts searched, and the share of the hints taken that cut nothing. The
// hunts with wrong hints are played once more with the player ticking off each grate searched
// in vain before widening, and the first three sets once more with the player taking, before
// searching, every hint the map offers to check the others (at the check spot, or 2 to 6 tiles
// off it as off the cross). A hunt that does not find the grate, or does not end, stops the
// simulation as a fault, naming the hunt and its hints.
//
//   hunt_simulation [seed]
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "locator/hints.h"
#include "locator/hunt.h"
#include "locator/map_texts.h"
#include "locator/projection.h"
#include "locator/search_region.h"
#include "locator/wider_search.h"

namespace {

using orvel::Direction;
using orvel::GamePosition;

constexpr int kHunts = 60;
constexpr int kWrongHintHunts = 1000;
constexpr int kTickingHunts = 100;  // of those, played again ticking off each grate searched
constexpr int kHints = 8;

// The direction from the player to the grate on the map: north is up, east is right. A grate
// straight across or straight above counts as east or north; the cut keeps it inside either way,
// as the edges lie 75 twips beyond the player.
Direction hint(GamePosition player, GamePosition grate) {
    const orvel::MapPoint from = orvel::project(player.x, player.y);
    const orvel::MapPoint to = orvel::project(grate.x, grate.y);
    const bool east = to.X >= from.X;
    const bool north = to.Y <= from.Y;
    if (north) {
        return east ? Direction::NE : Direction::NW;
    }
    return east ? Direction::SE : Direction::SW;
}

// The direction `turns` quarters clockwise from `dir`.
Direction turned(Direction dir, int turns) {
    constexpr std::array kClockwise{Direction::NE, Direction::SE, Direction::SW, Direction::NW};
    const auto at = std::find(kClockwise.begin(), kClockwise.end(), dir) - kClockwise.begin();
    return kClockwise[(at + turns) % kClockwise.size()];
}

GamePosition random_position(std::mt19937& random) {
    std::uniform_int_distribution<int> coordinate(0, orvel::kLargestCoordinate);
    return {static_cast<int16_t>(coordinate(random)), static_cast<int16_t>(coordinate(random))};
}

bool inside(const orvel::SearchRegion& region, GamePosition position) {
    return orvel::contains(region, orvel::project(position.x, position.y));
}

// How many steps of the game's grid, a diagonal step counting one, the position lies from the
// box drawn on the map: a step moves the projected point kAcrossScale across and kDownScale
// down at once, or twice either of them alone.
double tiles_from(const orvel::SearchRegion& box, GamePosition position) {
    const orvel::MapPoint point = orvel::project(position.x, position.y);
    const double across = std::max({box.p_left - point.X, point.X - box.p_right, 0.0});
    const double down = std::max({box.p_up - point.Y, point.Y - box.p_down, 0.0});
    return (across / orvel::kAcrossScale + down / orvel::kDownScale) / 2;
}

std::optional<GamePosition> last_recorded(const orvel::Hunt& hunt) {
    const std::vector<orvel::Observation>& hints = hunt.state().hints;
    if (hints.empty()) {
        return std::nullopt;
    }
    return hints.back().position;
}

// Where the player stands for the next hint. A hint from the last recorded position would be
// recorded as nothing new, and it would tell nothing new either, so the player stands
// elsewhere.
class Player {
  public:
    virtual ~Player() = default;
    virtual std::optional<GamePosition> next_spot(const orvel::Hunt& hunt) = 0;
    // Where the player stands for a hint the map suggests at `spot`: on it, or near it.
    virtual GamePosition near(GamePosition spot, const orvel::Hunt& /*hunt*/) { return spot; }
};

// Where the map tells the player to stand: at the cross; before the first hint, when nothing
// is suggested, at the map's centre, the mean of all positions. None once no cross shows.
std::optional<GamePosition> cross_or_centre(const orvel::Hunt& hunt) {
    if (hunt.state().hint_count() == 0) {
        return orvel::position_at({orvel::kCentreLineX, orvel::kMiddleRowY});
    }
    return hunt.state().cross;
}

// At the best spot, the cross, which is never where a hint is recorded. Where nothing is
// suggested (the hunt has ended, or no position is left) the player stays by the last spot, at
// the position nearest to it inside the region, or anywhere when no position is inside. With no
// other position inside the grate is found and no hint is needed.
class BestSpotPlayer : public Player {
  public:
    std::optional<GamePosition> next_spot(const orvel::Hunt& hunt) override {
        if (const std::optional<GamePosition> spot = cross_or_centre(hunt)) {
            return spot;
        }
        const orvel::HuntState& state = hunt.state();
        return nearest_other(*last_recorded(hunt),
                             state.survey->positions > 0 ? &state.survey->region : nullptr);
    }

  private:
    // The position nearest to the spot other than it, inside the region unless there is none.
    static std::optional<GamePosition> nearest_other(GamePosition spot,
                                                     const orvel::SearchRegion* region) {
        const orvel::MapPoint centre = orvel::project(spot.x, spot.y);
        std::optional<GamePosition> nearest;
        double nearest_distance = 0;
        for (int x = 0; x <= orvel::kLargestCoordinate; ++x) {
            for (int y = 0; y <= orvel::kLargestCoordinate; ++y) {
                const GamePosition p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
                const orvel::MapPoint point = orvel::project(p.x, p.y);
                const double distance = (point.X - centre.X) * (point.X - centre.X) +
                                        (point.Y - centre.Y) * (point.Y - centre.Y);
                if (p != spot && (!region || orvel::contains(*region, point)) &&
                    (!nearest || distance < nearest_distance)) {
                    nearest = p;
                    nearest_distance = distance;
                }
            }
        }
        return nearest;
    }
};

// At a random position, other than the last recorded one, that lies within `reach` tiles of
// the region's box (0: inside the box). With no such position the grate is found.
class RandomSpotPlayer : public Player {
  public:
    RandomSpotPlayer(uint32_t seed, double reach) : random_(seed), reach_(reach) {}

    std::optional<GamePosition> next_spot(const orvel::Hunt& hunt) override {
        // Before the first hint the box is the start region, which encloses the whole map.
        const std::optional<orvel::RegionSurvey>& survey = hunt.state().survey;
        const orvel::SearchRegion region = survey ? survey->region : orvel::kStartRegion;
        const std::optional<GamePosition> last = last_recorded(hunt);
        if (reach_ == 0) {
            const int32_t others =
                orvel::survey_region(region).positions - (last && inside(region, *last) ? 1 : 0);
            if (others == 0) {
                return std::nullopt;
            }
        }
        while (true) {
            const GamePosition spot = random_position(random_);
            const bool near =
                reach_ == 0 ? inside(region, spot) : tiles_from(region, spot) <= reach_;
            if (near && spot != last) {
                return spot;
            }
        }
    }

  private:
    std::mt19937 random_;
    double reach_;
};

// The direction a Ratling gives at the spot for the hint numbered `hint`, 1 for the first.
using Ratling = std::function<Direction(int16_t hint, GamePosition spot)>;

// Takes up to kHints hints, each where the player stands, and records each with its Draw: each
// is recorded, as the player never stands on the last recorded position, so the hint numbered
// n lies in slot n. Once the player has no spot the grate is found, and no more hints come.
// Fills `left` with the positions left after each hint when it is given.
orvel::Hunt hunt(Player& player, const Ratling& ratling, std::vector<int32_t>* left = nullptr) {
    orvel::Hunt hunt;
    for (int i = 1; i <= kHints; ++i) {
        if (const std::optional<GamePosition> spot = player.next_spot(hunt)) {
            hunt.draw(*spot, ratling(static_cast<int16_t>(hunt.state().hint_count() + 1), *spot));
        }
        if (left) {
            left->push_back(hunt.state().survey->positions);
        }
    }
    return hunt;
}

// A fault of the hunt: main reports it and fails.
[[noreturn]] void stop(const std::string& fault) {
    throw std::runtime_error(fault);
}

// Positions left after each hint of one hunt with true hints.
std::vector<int32_t> positions_left(Player& player, GamePosition grate) {
    std::vector<int32_t> left;
    const orvel::Hunt played = hunt(
        player, [grate](int16_t, GamePosition spot) { return hint(spot, grate); }, &left);
    if (!inside(played.log().region(), grate)) {
        stop("the grate fell outside the search region");
    }
    return left;
}

double median(std::vector<int32_t> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// "5,499", or "12,285.5" for a median between two counts.
std::string grouped(double value) {
    const std::string digits = std::to_string(static_cast<int64_t>(value));
    std::string text;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            text += ',';
        }
        text += digits[i];
    }
    return value == static_cast<int64_t>(value) ? text : text + ".5";
}

void compare_spots(uint32_t seed) {
    std::mt19937 grates(seed);
    BestSpotPlayer best;
    RandomSpotPlayer random(seed + 1, 0);
    std::vector<std::vector<int32_t>> best_left(kHints);
    std::vector<std::vector<int32_t>> random_left(kHints);
    for (int hunt = 0; hunt < kHunts; ++hunt) {
        const GamePosition grate = random_position(grates);
        const std::vector<int32_t> with_best = positions_left(best, grate);
        const std::vector<int32_t> with_random = positions_left(random, grate);
        for (int i = 0; i < kHints; ++i) {
            best_left[i].push_back(with_best[i]);
            random_left[i].push_back(with_random[i]);
        }
    }

    std::printf("%d hunts, seed %u: median positions left (of 65,536) after each hint\n\n", kHunts,
                seed);
    std::printf("| Hints | Random spot inside the region | Best spot | Best / random |\n");
    std::printf("|---|---|---|---|\n");
    for (int i = 0; i < kHints; ++i) {
        const double at_random = median(random_left[i]);
        const double at_best = median(best_left[i]);
        std::printf("| %d | %s | %s | %.2f |\n", i + 1, grouped(at_random).c_str(),
                    grouped(at_best).c_str(), at_best / at_random);
    }
}

// A hunt with one wrong hint: where the grate lies, which hint (2..kHints) is wrong, and how
// many quarters (1..3) it is turned from the true direction.
struct WrongHintHunt {
    GamePosition grate;
    int wrong;
    int turns;
};

// The hint that occurs in the most named pairs; of equals, the later one or the earlier one.
int16_t common_hint(const orvel::Contradictions& found, bool later_on_ties) {
    std::map<int16_t, int> occurrences;
    for (const auto& [first, second] : found.pairs) {
        ++occurrences[first];
        ++occurrences[second];
    }
    int16_t common = 0;
    int most = 0;
    for (const auto& [hint, count] : occurrences) {  // in increasing order of hint
        if (count > most || (count == most && later_on_ties)) {
            common = hint;
            most = count;
        }
    }
    return common;
}

bool named(const orvel::Contradictions& found, int16_t hint) {
    return std::ranges::any_of(found.pairs, [hint](const auto& pair) {
        return pair.first == hint || pair.second == hint;
    });
}

// How often each thing happened over the hunts of one way of taking hints. The common hint is
// the one that occurs in the most named pairs; of equals, the earlier one (or the later one).
struct Tally {
    int misses = 0;           // the box misses the grate
    int shown = 0;            // a contradicting pair is shown
    int wrong_named = 0;      // the named pairs include the wrong hint
    int missed_unshown = 0;   // the box misses the grate, and no pair is shown
    int missed_shown = 0;     // the box misses the grate, and a pair is shown
    int back_earlier = 0;     // of those, leaving out the common hint puts the grate back
    int back_later = 0;       // the same, with the later one of equals
    int kept = 0;             // a pair is shown, and the grate lies in the box after leaving
                              // out the common hint
    int wrong_not_given = 0;  // the grate was found before the wrong hint came
    int shown_when_true = 0;  // the same hunts with every hint true: a pair is shown
};

bool in_box_without(orvel::Hunt hunt, int16_t hint, GamePosition grate) {
    hunt.leave_out(hint);
    return inside(hunt.log().region(), grate);
}

void weigh_wrong_hint_hunt(const WrongHintHunt& wrong_hunt, Player& player, Tally& tally) {
    const GamePosition grate = wrong_hunt.grate;
    const orvel::Hunt played = hunt(player, [&](int16_t hint_number, GamePosition spot) {
        const Direction dir = hint(spot, grate);
        return hint_number == wrong_hunt.wrong ? turned(dir, wrong_hunt.turns) : dir;
    });
    if (played.state().hint_count() < wrong_hunt.wrong) {
        ++tally.wrong_not_given;
        return;
    }
    const auto wrong = static_cast<int16_t>(wrong_hunt.wrong);
    if (!in_box_without(played, wrong, grate)) {
        stop("leaving out the wrong hint left the grate outside the search region");
    }
    const orvel::Contradictions& found = played.state().contradictions;
    const bool missed = !inside(played.log().region(), grate);
    const bool shown = !found.pairs.empty();
    tally.misses += missed ? 1 : 0;
    tally.shown += shown ? 1 : 0;
    tally.wrong_named += named(found, wrong) ? 1 : 0;
    tally.missed_unshown += missed && !shown ? 1 : 0;
    if (!shown) {
        return;
    }
    const bool kept = in_box_without(played, common_hint(found, false), grate);
    tally.kept += kept ? 1 : 0;
    if (missed) {
        ++tally.missed_shown;
        tally.back_earlier += kept ? 1 : 0;
        tally.back_later += in_box_without(played, common_hint(found, true), grate) ? 1 : 0;
    }
}

void weigh_true_hunt(GamePosition grate, Player& player, Tally& tally) {
    const orvel::Hunt played =
        hunt(player, [grate](int16_t, GamePosition spot) { return hint(spot, grate); });
    if (!inside(played.log().region(), grate)) {
        stop("the grate fell outside the search region");
    }
    const bool shown = !played.state().contradictions.pairs.empty();
    tally.shown_when_true += shown ? 1 : 0;
}

void weigh_wrong_hints(uint32_t seed) {
    std::mt19937 random(seed + 2);
    std::uniform_int_distribution<int> wrong(2, kHints);
    std::uniform_int_distribution<int> turns(1, 3);
    std::vector<WrongHintHunt> hunts;
    for (int i = 0; i < kWrongHintHunts; ++i) {
        const GamePosition grate = random_position(random);
        hunts.push_back({grate, wrong(random), turns(random)});
    }

    struct Way {
        const char* name;
        std::unique_ptr<Player> player;
        Tally tally;
    };
    Way ways[] = {{"Best spot", std::make_unique<BestSpotPlayer>(), {}},
                  {"Within 10 tiles", std::make_unique<RandomSpotPlayer>(seed + 3, 10), {}},
                  {"Within 25 tiles", std::make_unique<RandomSpotPlayer>(seed + 4, 25), {}}};
    for (Way& way : ways) {
        for (const WrongHintHunt& wrong_hunt : hunts) {
            weigh_wrong_hint_hunt(wrong_hunt, *way.player, way.tally);
        }
        for (const WrongHintHunt& wrong_hunt : hunts) {
            weigh_true_hunt(wrong_hunt.grate, *way.player, way.tally);
        }
    }

    std::printf("\n%d hunts, seed %u: one hint of %d, not the first, points another way\n\n",
                kWrongHintHunts, seed, kHints);
    std::printf("| Hunts where | %s | %s | %s |\n|---|---|---|---|\n", ways[0].name, ways[1].name,
                ways[2].name);
    const auto row = [&ways](const char* what, int Tally::*count, int Tally::*of = nullptr) {
        std::printf("| %s |", what);
        for (const Way& way : ways) {
            if (of) {
                std::printf(" %d of %d |", way.tally.*count, way.tally.*of);
            } else {
                std::printf(" %d |", way.tally.*count);
            }
        }
        std::printf("\n");
    };
    row("the box misses the grate", &Tally::misses);
    row("a contradiction is shown", &Tally::shown);
    row("the named pairs include the wrong hint", &Tally::wrong_named);
    row("the box misses the grate, no contradiction shown", &Tally::missed_unshown);
    row("the box misses the grate, a contradiction shown", &Tally::missed_shown);
    row("... leaving out the common hint puts the grate back", &Tally::back_earlier,
        &Tally::missed_shown);
    row("... the same, with the later of equals", &Tally::back_later, &Tally::missed_shown);
    row("a contradiction is shown: the grate lies in the box after leaving out the common hint",
        &Tally::kept, &Tally::shown);
    row("the grate was found before the wrong hint came", &Tally::wrong_not_given);
    row("every hint true (same grates): a contradiction is shown", &Tally::shown_when_true);
}

// --- Hunts played to their end

// More hints than this in one hunt: it would not end.
constexpr int kMostHints = 1000;

// How far off the cross a player who can't stand on it stands, in steps of the game's grid
// along either coordinate, the larger of the two counting.
constexpr int kNearestOff = 2;
constexpr int kFarthestOff = 6;

int16_t on_map(int coordinate) {
    return static_cast<int16_t>(
        std::clamp(coordinate, 0, static_cast<int>(orvel::kLargestCoordinate)));
}

// At a random position 2 to 6 tiles off the cross (before the first hint, off the map's
// centre), clamped to the map, other than the last recorded one: walls and other players keep
// a player from the very tile. When told, the player gets past them and stands on the cross
// itself; or not even then. None once no cross shows.
class OffCrossPlayer : public Player {
  public:
    OffCrossPlayer(uint32_t seed, bool stands_exactly_when_told)
        : random_(seed), stands_exactly_when_told_(stands_exactly_when_told) {}

    std::optional<GamePosition> next_spot(const orvel::Hunt& hunt) override {
        const std::optional<GamePosition> cross = cross_or_centre(hunt);
        if (!cross || (stands_exactly_when_told_ && hunt.state().stand_exactly)) {
            return cross;
        }
        return near(*cross, hunt);
    }

    GamePosition near(GamePosition target, const orvel::Hunt& hunt) override {
        std::uniform_int_distribution<int> offset(-kFarthestOff, kFarthestOff);
        while (true) {
            const int across = offset(random_);
            const int down = offset(random_);
            const GamePosition spot{on_map(target.x + across), on_map(target.y + down)};
            if (std::max(std::abs(across), std::abs(down)) >= kNearestOff &&
                spot != last_recorded(hunt)) {
                return spot;
            }
        }
    }

  private:
    std::mt19937 random_;
    bool stands_exactly_when_told_;
};

// How one hunt played to its end went.
struct HuntEnd {
    int32_t hints = 0;
    int32_t checks = 0;    // hints taken where the map offered to check the others
    int32_t searched = 0;  // positions searched, every grate of each box or area searched
    int32_t widenings = 0;
    bool none_fit = false;    // at some step, no position fitted every hint
    int32_t cut_nothing = 0;  // hints, checks among them, that left the positions left as they were
};

// Whether no position fits every hint recorded. While the grate fits them all, some position
// does, and the misfits need not be counted.
bool none_fits(const orvel::HuntState& state, GamePosition grate) {
    const auto grate_fits = [grate](const orvel::Observation& h) { return orvel::fits(h, grate); };
    if (std::ranges::all_of(state.hints, grate_fits)) {
        return false;
    }
    const std::vector<int16_t> misfits = orvel::misfits(state.hints);
    return *std::ranges::min_element(misfits) > 0;
}

// "( 30 , 200 ) NE, ( 86 , 67 ) NW": the hunt's hints, to play a faulty hunt again.
std::string hints_text(const orvel::Hunt& hunt) {
    std::string text;
    for (const orvel::Observation& hint : hunt.state().hints) {
        text += (text.empty() ? "" : ", ") + orvel::position_text(hint.position) + " " +
                orvel::direction_text(hint.dir);
    }
    return text;
}

// Records a hint from the spot, and notes in `end` whether it cut nothing and whether no
// position fits every hint any more.
void take_hint(orvel::Hunt& hunt, GamePosition spot, const Ratling& ratling, GamePosition grate,
               HuntEnd& end) {
    const orvel::HuntState& state = hunt.state();
    hunt.draw(spot, ratling(static_cast<int16_t>(state.hint_count() + 1), spot));
    end.cut_nothing += state.cut_nothing ? 1 : 0;
    end.none_fit = end.none_fit || none_fits(state, grate);
}

// Hints where the player stands, from the first, while the map shows a cross.
void take_hints(orvel::Hunt& hunt, Player& player, const Ratling& ratling, GamePosition grate,
                HuntEnd& end) {
    const orvel::HuntState& state = hunt.state();
    while (state.hint_count() == 0 || state.cross) {
        const int16_t hints = state.hint_count();
        if (hints >= kMostHints) {
            stop("the hunt did not end");
        }
        take_hint(hunt, *player.next_spot(hunt), ratling, grate, end);
    }
}

// The player ticks off each position left, searched in vain; with every one ticked, the map
// offers to search wider.
void tick_every_position_left(orvel::Hunt& hunt) {
    const orvel::PositionSet left = hunt.state().left;
    for (int32_t i = 0; i < orvel::kPositionCount; ++i) {
        if (left[i] && !hunt.tick(orvel::position_of(i))) {
            stop("a position left could not be ticked");
        }
    }
    if (!hunt.state().all_ticked() || !hunt.state().can_widen) {
        stop("with every position left ticked, the map does not offer to search wider");
    }
}

// What the player does besides taking hints at the cross and searching at the end.
struct Habits {
    bool ticking = false;   // ticks each position searched in vain before widening
    bool checking = false;  // takes the hint that checks the others whenever the map offers it
};

// Hints until no cross shows; then every position left is searched, and while the grate is not
// among them, the search is widened and the same again, as the player does with the map. A
// ticking player ticks each position searched before widening; a checking player first takes
// the hint that checks the others wherever the map offers it, and goes on from what it shows.
HuntEnd play_to_end(Player& player, const Ratling& ratling, GamePosition grate,
                    bool every_hint_true, Habits habits) {
    orvel::Hunt hunt;
    const orvel::HuntState& state = hunt.state();
    HuntEnd end;
    try {
        while (true) {
            take_hints(hunt, player, ratling, grate, end);
            if (habits.checking && state.check) {
                take_hint(hunt, player.near(*state.check, hunt), ratling, grate, end);
                ++end.checks;
                continue;
            }
            end.searched += state.left_count;
            if (state.left[orvel::position_index(grate)]) {
                end.hints = state.hint_count();
                end.widenings = state.widenings;
                return end;
            }
            if (every_hint_true) {
                stop("with every hint true, the box ended without the grate");
            }
            if (state.widenings > 0 && state.left_count == 0) {
                stop("nothing was left to search, and the grate was not found");
            }
            if (habits.ticking) {
                tick_every_position_left(hunt);
            }
            if (!hunt.search_wider()) {
                stop("the search could not be widened, and the grate was not found");
            }
        }
    } catch (const std::runtime_error& fault) {
        stop(std::string(fault.what()) + "; " + std::to_string(state.widenings) +
             " widenings; hints " + hints_text(hunt));
    }
}

// A hunt whose hints `wrong` (numbers from 2 to kHints) point another way.
struct HuntToTheEnd {
    GamePosition grate;
    std::vector<int> wrong;
    std::vector<int> turns;

    Direction hint_at(int16_t number, GamePosition spot) const {
        const Direction dir = hint(spot, grate);
        for (size_t w = 0; w < wrong.size(); ++w) {
            if (wrong[w] == number) {
                return turned(dir, turns[w]);
            }
        }
        return dir;
    }
};

std::vector<HuntToTheEnd> hunts_with_wrong_hints(std::mt19937& random, int wrong_hints) {
    std::vector<HuntToTheEnd> hunts;
    std::uniform_int_distribution<int> turns(1, 3);
    for (int i = 0; i < kWrongHintHunts; ++i) {
        HuntToTheEnd hunt{random_position(random), {}, {}};
        std::vector<int> numbers;
        for (int n = 2; n <= kHints; ++n) {
            numbers.push_back(n);
        }
        std::shuffle(numbers.begin(), numbers.end(), random);
        for (int w = 0; w < wrong_hints; ++w) {
            hunt.wrong.push_back(numbers[w]);
            hunt.turns.push_back(turns(random));
        }
        hunts.push_back(hunt);
    }
    return hunts;
}

int32_t percentile(std::vector<int32_t> values, int percent) {
    std::sort(values.begin(), values.end());
    const size_t at = (values.size() * percent + 99) / 100;
    return values[std::max<size_t>(at, 1) - 1];
}

// "8 / 11 / 19": the median, the 90th percentile and the largest.
std::string spread(const std::vector<int32_t>& values) {
    return grouped(median(values)) + " / " + grouped(percentile(values, 90)) + " / " +
           grouped(*std::max_element(values.begin(), values.end()));
}

// How the hunts of a set went, played to their end one way.
struct SetEnds {
    std::vector<int32_t> hints;
    std::vector<int32_t> checks;
    std::vector<int32_t> searched;
    std::vector<int32_t> widenings;
    int wrong_taken = 0;  // hunts in which every wrong hint was taken before the grate was found
    int64_t hints_taken = 0;        // over every hunt
    int64_t hints_cut_nothing = 0;  // of those
    // Positions searched by each hunt in which, at some step, no position fitted every hint.
    std::vector<int32_t> searched_when_none_fit;
};

// "12: 95 / 140 / 200", how many hunts and the spread of their values; "0" for none.
std::string counted_spread(const std::vector<int32_t>& values) {
    return values.empty() ? "0" : std::to_string(values.size()) + ": " + spread(values);
}

// Plays every hunt of the set, or stops the simulation at the first faulty one, naming it.
SetEnds play_set(const std::vector<HuntToTheEnd>& hunts, Player& player, const std::string& set,
                 Habits habits) {
    SetEnds ends;
    for (size_t h = 0; h < hunts.size(); ++h) {
        const HuntToTheEnd& hunt = hunts[h];
        HuntEnd end;
        try {
            end = play_to_end(
                player,
                [&hunt](int16_t number, GamePosition spot) { return hunt.hint_at(number, spot); },
                hunt.grate, hunt.wrong.empty(), habits);
        } catch (const std::runtime_error& fault) {
            stop(set + ", hunt " + std::to_string(h + 1) + ", grate at " +
                 orvel::position_text(hunt.grate) + ": " + fault.what());
        }
        ends.hints.push_back(end.hints);
        ends.checks.push_back(end.checks);
        ends.searched.push_back(end.searched);
        ends.widenings.push_back(end.widenings);
        ends.hints_taken += end.hints;
        ends.hints_cut_nothing += end.cut_nothing;
        if (end.none_fit) {
            ends.searched_when_none_fit.push_back(end.searched);
        }
        ends.wrong_taken +=
            std::ranges::all_of(hunt.wrong, [&end](int n) { return n <= end.hints; });
    }
    return ends;
}

void play_hunts_to_the_end(uint32_t seed) {
    std::mt19937 random(seed + 5);
    struct Set {
        const char* name;
        std::vector<HuntToTheEnd> hunts;
        Habits habits;
    };
    std::vector<Set> sets(8);
    sets[1] = {"one of the first 8", hunts_with_wrong_hints(random, 1), {}};
    sets[2] = {"two of the first 8", hunts_with_wrong_hints(random, 2), {}};
    sets[0] = {"none", sets[1].hunts, {}};  // the same grates
    for (HuntToTheEnd& hunt : sets[0].hunts) {
        hunt.wrong.clear();
    }
    // The first of the same hunts again, each grate searched in vain ticked off before
    // widening: each tick works the hunt out anew, as the window does.
    const auto first = [](const std::vector<HuntToTheEnd>& hunts) {
        return std::vector<HuntToTheEnd>(hunts.begin(), hunts.begin() + kTickingHunts);
    };
    sets[3] = {"one of the first 8, searched grates ticked", first(sets[1].hunts), {true, false}};
    sets[4] = {"two of the first 8, searched grates ticked", first(sets[2].hunts), {true, false}};
    // The same hunts as the first three sets, the player taking every check offered.
    sets[5] = {"none, checks taken", sets[0].hunts, {false, true}};
    sets[6] = {"one of the first 8, checks taken", sets[1].hunts, {false, true}};
    sets[7] = {"two of the first 8, checks taken", sets[2].hunts, {false, true}};

    std::printf(
        "\n%d hunts each (the first %d of them with grates ticked), seed %u, played to their "
        "end, every hint taken at the cross or %d to %d tiles off it (the first at or off the "
        "map's centre)\n\n",
        kWrongHintHunts, kTickingHunts, seed, kNearestOff, kFarthestOff);
    std::printf(
        "| Wrong hints | Standing | Every wrong hint taken | Hints taken | Checks taken | "
        "Positions searched | Widenings | No position fits every hint: hunts, positions "
        "searched | Hints that cut nothing |\n");
    std::printf("|---|---|---|---|---|---|---|---|---|\n");
    for (const Set& set : sets) {
        struct Way {
            const char* name;
            std::unique_ptr<Player> player;
        };
        Way ways[] = {
            {"at the cross", std::make_unique<BestSpotPlayer>()},
            {"2 to 6 tiles off, exactly when told",
             std::make_unique<OffCrossPlayer>(seed + 6, true)},
            {"2 to 6 tiles off, never exactly", std::make_unique<OffCrossPlayer>(seed + 6, false)}};
        for (Way& way : ways) {
            const SetEnds ends = play_set(
                set.hunts, *way.player,
                "seed " + std::to_string(seed) + ", wrong hints " + set.name + ", " + way.name,
                set.habits);
            std::printf("| %s | %s | %d of %zu | %s | %s | %s | %s | %s | %.1f %% |\n", set.name,
                        way.name, ends.wrong_taken, set.hunts.size(), spread(ends.hints).c_str(),
                        spread(ends.checks).c_str(), spread(ends.searched).c_str(),
                        spread(ends.widenings).c_str(),
                        counted_spread(ends.searched_when_none_fit).c_str(),
                        100.0 * static_cast<double>(ends.hints_cut_nothing) /
                            static_cast<double>(ends.hints_taken));
            std::fflush(stdout);
        }
    }
    std::printf("\n(median / 90th percentile / largest)\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    const uint32_t seed =
        argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 20261212;
    try {
        compare_spots(seed);
        weigh_wrong_hints(seed);
        play_hunts_to_the_end(seed);
    } catch (const std::runtime_error& fault) {
        std::fprintf(stderr, "%s\n", fault.what());
        return EXIT_FAILURE;
    }
    return 0;
}
