// Plays seeded hunts on the core. First, to compare where the player stands for each hint: at
// the best spot the survey suggests, or at a random position inside the search region; prints
// the median number of positions left after each hint for both. Then hunts in which one hint of
// eight points the wrong way, with the hints taken at the best spot or where Ratlings happen to
// die near the box: prints how often the box misses the grate, how often contradicting hints
// are shown and name the wrong one, and how often leaving out the hint they have in common
// puts the grate back in the box; and, for the same hunts with every hint true, how many
// contradictions are shown (none may be). Last, every hunt played to its end, with one wrong
// hint of eight, two of twelve, or none: hints until the box can't get smaller, the box
// searched, and while the grate is not found, the search widened to the yellow area, hints
// taken at its best spot until it can't get smaller, and the area searched; how many hints,
// positions searched and widenings it took. A hunt that does not find the grate, or does not
// end, stops the simulation as a fault.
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
#include <string>
#include <vector>

#include "locator/hints.h"
#include "locator/hunt.h"
#include "locator/projection.h"
#include "locator/search_region.h"
#include "locator/wider_search.h"

namespace {

using orvel::Direction;
using orvel::GamePosition;

constexpr int kHunts = 60;
constexpr int kWrongHintHunts = 1000;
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
};

// At the best spot; on the inside position nearest to it when it is the last recorded one.
// Before the first hint, at the map's centre, the mean of all positions, as nothing is
// suggested. Where nothing is suggested later (the region is settled, or no position fits every
// hint) the player stays by the last spot, at the position nearest to it inside the region, or
// anywhere when no position is inside. With no other position inside the grate is found and
// no hint is needed.
class BestSpotPlayer : public Player {
  public:
    std::optional<GamePosition> next_spot(const orvel::Hunt& hunt) override {
        const std::optional<GamePosition> last = last_recorded(hunt);
        if (!last) {
            return orvel::position_at({orvel::kCentreLineX, orvel::kMiddleRowY});
        }
        const orvel::HuntState& state = hunt.state();
        const GamePosition spot = state.cross.value_or(*last);
        if (spot != *last) {
            return spot;
        }
        return nearest_other(spot, state.survey->positions > 0 ? &state.survey->region : nullptr);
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

void stop(const char* fault) {
    std::fprintf(stderr, "%s\n", fault);
    std::exit(EXIT_FAILURE);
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

// How one hunt played to its end went.
struct HuntEnd {
    int32_t hints = 0;
    int32_t searched = 0;  // positions searched, every grate of each box or area searched
    int32_t widenings = 0;
};

// Takes the hint at the spot, or stops the simulation when the hunt would not end.
void take_hint(orvel::Hunt& hunt, GamePosition spot, const Ratling& ratling) {
    const int16_t hints = hunt.state().hint_count();
    if (hints >= kMostHints) {
        stop("a hunt did not end");
    }
    hunt.draw(spot, ratling(static_cast<int16_t>(hints + 1), spot));
}

// The first `own_way` hints where the player stands, the rest at the cross, until no cross
// shows; then the box, and while the grate is not found each yellow area, are searched, as the
// player widens the search.
HuntEnd play_to_end(Player& player, int own_way, const Ratling& ratling, GamePosition grate,
                    bool every_hint_true) {
    orvel::Hunt hunt;
    const orvel::HuntState& state = hunt.state();
    while (state.hint_count() == 0 || state.cross) {
        const std::optional<GamePosition> spot =
            state.hint_count() < own_way ? player.next_spot(hunt) : state.cross;
        if (!spot) {
            break;
        }
        take_hint(hunt, *spot, ratling);
    }
    HuntEnd end{state.hint_count(), state.left_count, 0};
    const bool found = state.left[orvel::position_index(grate)];
    if (every_hint_true && (!state.ended || !found)) {
        stop("with every hint true, the hunt ended before the box was settled on the grate");
    }
    if (found) {
        return end;
    }
    while (true) {
        if (!hunt.search_wider()) {
            stop("the search could not be widened, and the grate was not found");
        }
        while (state.cross) {
            take_hint(hunt, *state.cross, ratling);
        }
        const orvel::YellowArea& area = *state.yellow;
        if (area.count == 0) {
            stop("every position was searched, and the grate was not found");
        }
        end.searched += area.count;
        if (area.positions[orvel::position_index(grate)]) {
            end.hints = state.hint_count();
            end.widenings = state.widenings;
            return end;
        }
    }
}

// Hunts whose hints `wrong` (numbers from 2 to `own_way`) point another way.
struct HuntToTheEnd {
    GamePosition grate;
    std::vector<int> wrong;
    std::vector<int> turns;
};

std::vector<HuntToTheEnd> hunts_with_wrong_hints(std::mt19937& random, int wrong_hints,
                                                 int own_way) {
    std::vector<HuntToTheEnd> hunts;
    std::uniform_int_distribution<int> turns(1, 3);
    for (int i = 0; i < kWrongHintHunts; ++i) {
        HuntToTheEnd hunt{random_position(random), {}, {}};
        std::vector<int> numbers;
        for (int n = 2; n <= own_way; ++n) {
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

void play_hunts_to_the_end(uint32_t seed) {
    std::mt19937 random(seed + 5);
    struct Set {
        const char* name;
        int own_way;
        std::vector<HuntToTheEnd> hunts;
        bool every_hint_true;
    };
    std::vector<Set> sets;
    sets.push_back({"one wrong of 8", kHints, hunts_with_wrong_hints(random, 1, kHints), false});
    sets.push_back({"two wrong of 12", 12, hunts_with_wrong_hints(random, 2, 12), false});
    sets.push_back({"every hint true", kHints, sets[0].hunts, true});
    for (HuntToTheEnd& hunt : sets.back().hunts) {
        hunt.wrong.clear();
    }

    std::printf(
        "\n%d hunts each, seed %u, played to their end: the first hints (8, or 12 with two "
        "wrong) taken where the player stands, the rest at the cross\n\n",
        kWrongHintHunts, seed);
    std::printf("| Hints | Standing | Found | Hints taken | Positions searched | Widenings |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Set& set : sets) {
        struct Way {
            const char* name;
            std::unique_ptr<Player> player;
        };
        Way ways[] = {{"best spot", std::make_unique<BestSpotPlayer>()},
                      {"within 10 tiles", std::make_unique<RandomSpotPlayer>(seed + 6, 10)},
                      {"within 25 tiles", std::make_unique<RandomSpotPlayer>(seed + 7, 25)}};
        for (Way& way : ways) {
            std::vector<int32_t> hints;
            std::vector<int32_t> searched;
            std::vector<int32_t> widenings;
            for (const HuntToTheEnd& hunt : set.hunts) {
                const Ratling ratling = [&hunt](int16_t hint_number, GamePosition spot) {
                    const Direction dir = hint(spot, hunt.grate);
                    for (size_t w = 0; w < hunt.wrong.size(); ++w) {
                        if (hunt.wrong[w] == hint_number) {
                            return turned(dir, hunt.turns[w]);
                        }
                    }
                    return dir;
                };
                const HuntEnd end =
                    play_to_end(*way.player, set.own_way, ratling, hunt.grate, set.every_hint_true);
                hints.push_back(end.hints);
                searched.push_back(end.searched);
                widenings.push_back(end.widenings);
            }
            std::printf("| %s | %s | %zu of %zu | %s | %s | %s |\n", set.name, way.name,
                        set.hunts.size(), set.hunts.size(), spread(hints).c_str(),
                        spread(searched).c_str(), spread(widenings).c_str());
            std::fflush(stdout);
        }
    }
    std::printf("\n(median / 90th percentile / largest)\n");
}

}  // namespace

int main(int argc, char* argv[]) {
    const uint32_t seed =
        argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 20261212;
    compare_spots(seed);
    weigh_wrong_hints(seed);
    play_hunts_to_the_end(seed);
    return 0;
}
