// Plays seeded hunts on the core to compare where the player stands for each hint: at the best
// spot the survey suggests, or at a random position inside the search region. Prints the median
// number of positions left after each hint for both.
//
//   hunt_simulation [seed]
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "locator/observation_log.h"
#include "locator/projection.h"
#include "locator/search_region.h"

namespace {

using orvel::GamePosition;

constexpr int kHunts = 60;
constexpr int kHints = 8;

// The direction from the player to the grate on the map: north is up, east is right. A grate
// straight across or straight above counts as east or north; the cut keeps it inside either way,
// as the edges lie 75 twips beyond the player.
orvel::Direction hint(GamePosition player, GamePosition grate) {
    const orvel::MapPoint from = orvel::project(player.x, player.y);
    const orvel::MapPoint to = orvel::project(grate.x, grate.y);
    const bool east = to.X >= from.X;
    const bool north = to.Y <= from.Y;
    if (north) {
        return east ? orvel::Direction::NE : orvel::Direction::NW;
    }
    return east ? orvel::Direction::SE : orvel::Direction::SW;
}

GamePosition random_position(std::mt19937& random) {
    std::uniform_int_distribution<int> coordinate(0, orvel::kLargestCoordinate);
    return {static_cast<int16_t>(coordinate(random)), static_cast<int16_t>(coordinate(random))};
}

bool inside(const orvel::SearchRegion& region, GamePosition position) {
    return orvel::contains(region, orvel::project(position.x, position.y));
}

// Where the player stands for the next hint. A hint from the last recorded position (or, before
// the first, from (0, 0), which the log takes for "no position yet") would be recorded as
// nothing new, and it would tell nothing new either, so the player stands elsewhere: for the
// best spot, on the inside position nearest to it; for a random spot, on another random inside
// position. With no other position left the grate is found and no hint is needed.
class Player {
  public:
    virtual ~Player() = default;
    virtual std::optional<GamePosition> next_spot(const orvel::ObservationLog& log) = 0;
};

GamePosition last_recorded(const orvel::ObservationLog& log) {
    return log.position(log.count());
}

class BestSpotPlayer : public Player {
  public:
    std::optional<GamePosition> next_spot(const orvel::ObservationLog& log) override {
        const orvel::RegionSurvey survey = orvel::survey_region(log.region());
        // Before any cut there is no suggestion; the mean of all positions is the map's centre.
        const GamePosition spot = survey.best_spot.value_or(
            *orvel::position_at({orvel::kCentreLineX, orvel::kMiddleRowY}));
        if (spot != last_recorded(log)) {
            return spot;
        }
        return nearest_other_inside(log.region(), spot);
    }

  private:
    static std::optional<GamePosition> nearest_other_inside(const orvel::SearchRegion& region,
                                                            GamePosition spot) {
        const orvel::MapPoint centre = orvel::project(spot.x, spot.y);
        std::optional<GamePosition> nearest;
        double nearest_distance = 0;
        for (int x = 0; x <= orvel::kLargestCoordinate; ++x) {
            for (int y = 0; y <= orvel::kLargestCoordinate; ++y) {
                const GamePosition p{static_cast<int16_t>(x), static_cast<int16_t>(y)};
                const orvel::MapPoint point = orvel::project(p.x, p.y);
                const double distance = (point.X - centre.X) * (point.X - centre.X) +
                                        (point.Y - centre.Y) * (point.Y - centre.Y);
                if (p != spot && orvel::contains(region, point) &&
                    (!nearest || distance < nearest_distance)) {
                    nearest = p;
                    nearest_distance = distance;
                }
            }
        }
        return nearest;
    }
};

class RandomSpotPlayer : public Player {
  public:
    explicit RandomSpotPlayer(uint32_t seed) : random_(seed) {}

    std::optional<GamePosition> next_spot(const orvel::ObservationLog& log) override {
        const orvel::SearchRegion& region = log.region();
        const GamePosition last = last_recorded(log);
        const int32_t others =
            orvel::survey_region(region).positions - (inside(region, last) ? 1 : 0);
        if (others == 0) {
            return std::nullopt;
        }
        while (true) {
            const GamePosition spot = random_position(random_);
            if (inside(region, spot) && spot != last) {
                return spot;
            }
        }
    }

  private:
    std::mt19937 random_;
};

// Positions left after each hint of one hunt; the grate must never fall outside the region.
std::vector<int32_t> play(Player& player, GamePosition grate) {
    orvel::ObservationLog log;
    log.reset_log();
    std::vector<int32_t> left;
    for (int i = 0; i < kHints; ++i) {
        if (const std::optional<GamePosition> spot = player.next_spot(log)) {
            log.record_draw(spot->x, spot->y, hint(*spot, grate));
        }
        if (!inside(log.region(), grate)) {
            std::fprintf(stderr, "the grate fell outside the search region\n");
            std::exit(EXIT_FAILURE);
        }
        left.push_back(orvel::survey_region(log.region()).positions);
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

}  // namespace

int main(int argc, char* argv[]) {
    const uint32_t seed =
        argc > 1 ? static_cast<uint32_t>(std::strtoul(argv[1], nullptr, 10)) : 20261212;
    std::mt19937 grates(seed);
    BestSpotPlayer best;
    RandomSpotPlayer random(seed + 1);
    std::vector<std::vector<int32_t>> best_left(kHints);
    std::vector<std::vector<int32_t>> random_left(kHints);
    for (int hunt = 0; hunt < kHunts; ++hunt) {
        const GamePosition grate = random_position(grates);
        const std::vector<int32_t> with_best = play(best, grate);
        const std::vector<int32_t> with_random = play(random, grate);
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
    return 0;
}
