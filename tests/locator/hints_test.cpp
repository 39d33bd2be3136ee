/*
 * Tests the hint logic. contradict is checked against pairs worked out by hand and against trying
 * every position of the map. find_contradictions is checked for the hints it marks, the first
 * pairs it names and the one hint it singles out as likely wrong. Further tests cover the order
 * listed_hints gives, read_hint_number's accepted texts, and hints_at, which finds the hints whose
 * circle reaches a map point. Hint numbers in every result count from 1.
 */
#include "locator/hints.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>
#include <vector>

#include "locator/projection.h"

namespace orvel {
namespace {

// Whether some position lies on both hints' sides, trying every position: its projected point
// against each hint's edges, 75 twips beyond the hint's point, rounded with halves to even.
bool meet_by_trying_every_position(const Observation& a, const Observation& b) {
    // The 75-twip margin lets a position slightly behind a hint's point count as on its side, so
    // two opposite hints at the same place still meet. For NE and SE the point's X must exceed the
    // hint's X minus 75; otherwise it must fall short of X plus 75. Y is bounded the same way,
    // from above for NE and NW and from below otherwise.
    const auto on_side = [](const Observation& hint, MapPoint p) {
        const MapPoint at = project(hint.position.x, hint.position.y);
        const bool east = hint.dir == Direction::NE || hint.dir == Direction::SE;
        const bool north = hint.dir == Direction::NE || hint.dir == Direction::NW;
        const bool across =
            east ? p.X > std::nearbyint(at.X - 75) : p.X < std::nearbyint(at.X + 75);
        const bool down = north ? p.Y < std::nearbyint(at.Y + 75) : p.Y > std::nearbyint(at.Y - 75);
        return across && down;
    };
    // All 256 by 256 positions are projected, and the first position on both sides ends the
    // search.
    for (int x = 0; x <= 255; ++x) {
        for (int y = 0; y <= 255; ++y) {
            const MapPoint p = project(static_cast<int16_t>(x), static_cast<int16_t>(y));
            if (on_side(a, p) && on_side(b, p)) {
                return true;
            }
        }
    }
    return false;
}

// Worked out by hand. NE at (50, 50) keeps x + y <= 104 and SW at (100, 100) x + y >= 196. NE
// at (100, 100) and SW at (100, 100) share x - y in -4..4 and x + y in 196..204 through the
// margins. NE at (255, 10) keeps x - y >= 241 with x + y <= 269, and NE at (0, 0) x + y <= 4:
// those runs meet only outside the map, where x + y < |x - y|.
TEST(Contradict, PairsWorkedOutByHand) {
    struct Case {
        Observation a;
        Observation b;
        bool contradict;
    };
    // The first two cases swap the same hints to show the answer does not depend on order. A hint
    // with direction None never contradicts, and two equal hints agree.
    const Case kCases[] = {
        {{{50, 50}, Direction::NE}, {{100, 100}, Direction::SW}, true},
        {{{100, 100}, Direction::SW}, {{50, 50}, Direction::NE}, true},
        {{{100, 100}, Direction::NE}, {{100, 100}, Direction::SW}, false},
        {{{100, 100}, Direction::NE}, {{50, 50}, Direction::SW}, false},
        {{{255, 10}, Direction::NE}, {{0, 0}, Direction::NE}, true},
        {{{50, 50}, Direction::None}, {{100, 100}, Direction::SW}, false},
        {{{50, 50}, Direction::NE}, {{100, 100}, Direction::None}, false},
        {{{100, 100}, Direction::NE}, {{100, 100}, Direction::NE}, false},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(contradict(c.a, c.b), c.contradict)
            << c.a.position.x << "," << c.a.position.y << " " << static_cast<int>(c.a.dir) << " / "
            << c.b.position.x << "," << c.b.position.y << " " << static_cast<int>(c.b.dir);
    }
}

TEST(Contradict, AgreesWithTryingEveryPosition) {
    // The fixed seed keeps the 300 pairs the same on every run.
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> coordinate(0, 255);
    // Directions are drawn as the values 1 to 4 cast to Direction.
    std::uniform_int_distribution<int> direction(1, 4);
    std::uniform_int_distribution<int> nearby(-12, 12);
    const auto random_hint = [&] {
        return Observation{
            {static_cast<int16_t>(coordinate(random)), static_cast<int16_t>(coordinate(random))},
            static_cast<Direction>(direction(random))};
    };
    int contradicting = 0;
    for (int i = 0; i < 300; ++i) {
        const Observation a = random_hint();
        Observation b = random_hint();
        if (i % 2 == 0) {  // near each other, where the margins decide
            // Each coordinate of b lies within 12 of a's and is clamped onto the map.
            b.position = {static_cast<int16_t>(std::clamp(a.position.x + nearby(random), 0, 255)),
                          static_cast<int16_t>(std::clamp(a.position.y + nearby(random), 0, 255))};
        }
        const bool expected = !meet_by_trying_every_position(a, b);
        contradicting += expected ? 1 : 0;
        ASSERT_EQ(contradict(a, b), expected)
            << a.position.x << "," << a.position.y << " " << static_cast<int>(a.dir) << " / "
            << b.position.x << "," << b.position.y << " " << static_cast<int>(b.dir);
    }
    EXPECT_GT(contradicting, 20);  // both answers were tried often
    EXPECT_LT(contradicting, 280);
}

TEST(FindContradictions, MarksEveryHintOfAPairAndNamesTheFirstPairs) {
    const Observation north{{50, 50}, Direction::NE};  // contradicts each south hint below
    const Observation south{{100, 100}, Direction::SW};
    const Observation none{{100, 100}, Direction::None};

    // north and south are hints 1 and 3 and are both marked, while the None hint 2 is left
    // unmarked.
    const Contradictions one = find_contradictions(std::vector{north, none, south});
    EXPECT_EQ(one.contradicted, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(one.pairs, (std::vector<std::pair<int16_t, int16_t>>{{1, 3}}));
    EXPECT_FALSE(one.more_pairs);

    // North contradicts all seven south hints, but only five pairs are named, in order of the
    // second hint. more_pairs tells that others were left out, and all eight hints are still
    // marked.
    const Contradictions seven =
        find_contradictions(std::vector{north, south, south, south, south, south, south, south});
    EXPECT_EQ(seven.pairs,
              (std::vector<std::pair<int16_t, int16_t>>{{1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}}));
    EXPECT_TRUE(seven.more_pairs);
    EXPECT_EQ(seven.contradicted, std::vector<bool>(8, true));

    const std::vector hints{south, north, none, south, north};
    // Hint 1, a south hint, meets the north hints 2 and 5. Hint 3 has direction None, so its list
    // is empty, and hint 6 is past the end, so its list is empty too.
    EXPECT_EQ(contradicting(hints, 1), (std::vector<int16_t>{2, 5}));
    EXPECT_EQ(contradicting(hints, 3), std::vector<int16_t>{});
    EXPECT_EQ(contradicting(hints, 6), std::vector<int16_t>{});
    EXPECT_TRUE(find_contradictions(std::vector<Observation>{}).pairs.empty());
}

// NE at (50, 50) contradicts every SW at (100, 100), and nothing else below contradicts: the
// counts of contradicted hints follow from how many of the other kind each hint faces.
TEST(FindContradictions, SinglesOutTheHintThatContradictsTheMostOthersAlone) {
    const Observation n{{50, 50}, Direction::NE};
    const Observation s{{100, 100}, Direction::SW};
    const Observation none{{100, 100}, Direction::None};
    struct Case {
        const char* what;
        std::vector<Observation> hints;
        std::optional<LikelyWrong> likely_wrong;
    };
    // LikelyWrong pairs a hint number with how many hints it contradicts, and it is given only
    // when one hint's count stands alone at the top. In {n, s, n}, hint 2 faces two norths while
    // each north faces one. In {n, n, s, s, s}, hints 1 and 2 each face three, so they tie and
    // none is singled out.
    const Case kCases[] = {
        {"nothing contradicts", {n, n, none}, std::nullopt},
        {"a single pair ties", {n, s}, std::nullopt},
        {"two pairs share hint 2", {n, s, n}, LikelyWrong{2, 2}},
        {"hint 1 in all three pairs", {s, n, n, n}, LikelyWrong{1, 3}},
        {"the latest hint in all three pairs", {n, none, n, n, s}, LikelyWrong{5, 3}},
        {"each in two pairs", {n, s, n, s}, std::nullopt},
        {"two tie at the top, above the others", {n, n, s, s, s}, std::nullopt},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(find_contradictions(c.hints).likely_wrong, c.likely_wrong) << c.what;
    }
}

TEST(ListedHints, TheLikelyWrongHintFirstThenTheLatest) {
    struct Case {
        int16_t hints;
        std::optional<LikelyWrong> likely_wrong;
        std::vector<int16_t> listed;
    };
    // Hints are listed latest first, at most 20 of them: with 22 hints, 1 and 2 drop off. The
    // likely wrong hint goes first and is not repeated. When it would otherwise have dropped off,
    // as hint 1 does, the list holds 21.
    const Case kCases[] = {
        {0, std::nullopt, {}},
        {3, std::nullopt, {3, 2, 1}},
        {3, LikelyWrong{1, 2}, {1, 3, 2}},
        {3, LikelyWrong{3, 2}, {3, 2, 1}},
        {20, std::nullopt, {20, 19, 18, 17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1}},
        {22, std::nullopt, {22, 21, 20, 19, 18, 17, 16, 15, 14, 13,
                            12, 11, 10, 9,  8,  7,  6,  5,  4,  3}},
        {22, LikelyWrong{1, 5}, {1,  22, 21, 20, 19, 18, 17, 16, 15, 14, 13,
                                 12, 11, 10, 9,  8,  7,  6,  5,  4,  3}},
        {22, LikelyWrong{10, 5}, {10, 22, 21, 20, 19, 18, 17, 16, 15, 14,
                                  13, 12, 11, 9,  8,  7,  6,  5,  4,  3}},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(listed_hints(c.hints, c.likely_wrong), c.listed) << c.hints;
    }
}

TEST(ReadHintNumber, AWholeNumberOfARecordedHint) {
    struct Case {
        const char* text;
        int16_t hints;
        std::optional<int16_t> hint;
    };
    // The text must read as a whole number from 1 to the count of hints, both ends included.
    // Spaces, a plus sign and a zero fraction are accepted, but "7.5", "1e1" and words are not.
    const Case kCases[] = {
        {"1", 1, 1},
        {"1000", 1000, 1000},
        {" 7 ", 30, 7},
        {"+7", 30, 7},
        {"7.0", 30, 7},
        {"0", 30, std::nullopt},
        {"31", 30, std::nullopt},
        {"-3", 30, std::nullopt},
        {"7.5", 30, std::nullopt},
        {"", 30, std::nullopt},
        {"seven", 30, std::nullopt},
        {"1e1", 30, std::nullopt},
        {"40000", 30, std::nullopt},
    };
    for (const Case& c : kCases) {
        EXPECT_EQ(read_hint_number(c.text, c.hints), c.hint) << '"' << c.text << '"';
    }
}

// (100, 100) lies at (4055, 3187.8) and (101, 100) at (4070.7, 3203.5), 22 twips apart.
TEST(HintsAt, EveryCircleWithinReachTheLatestFirst) {
    const std::vector<Observation> hints{
        {{100, 100}, Direction::NE}, {{101, 100}, Direction::SW}, {{100, 100}, Direction::SE}};
    struct Case {
        MapPoint point;
        std::vector<int16_t> under;
    };
    // Hints 1 and 3 share (100, 100), so the point reaches both or neither. 79 twips above it is
    // still within 80 of them, 81 is not, and (101, 100) lies 96 away.
    const Case kCases[] = {
        {{4055, 3187.8}, {3, 2, 1}},
        {{4055, 3187.8 - 79}, {3, 1}},  // (101, 100) is 96 twips away
        {{4055, 3187.8 - 81}, {}},
        {{4070.7 + 70, 3203.5}, {2}},  // (100, 100) is 86 twips away
    };
    for (const Case& c : kCases) {
        // Matching hints come back latest first, so hint 3 comes before hint 1.
        EXPECT_EQ(hints_at(hints, c.point, 80), c.under) << c.point.X << ", " << c.point.Y;
    }
    EXPECT_EQ(hints_at({}, {4055, 3187.8}, 80), std::vector<int16_t>{});
}

}  // namespace
}  // namespace orvel
