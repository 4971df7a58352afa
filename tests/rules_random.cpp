// Whether the shuffle is fair and whether games started together still get
// their own decks. The seed sequence is fixed, so a failing run repeats.
#include "blackjack.h"
#include "clear_seams.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

unsigned nextSeed = 0;
unsigned countingSeed() { return nextSeed++; }

class Randomness : public ClearSeams {};

double chiSquare(const std::vector<long>& observed, double expected)
{
    double stat = 0;
    for (long o : observed)
        stat += (o - expected) * (o - expected) / expected;
    return stat;
}

TEST_F(Randomness, EveryCardIsEquallyLikelyAtEveryPosition)
{
    constexpr int games = 100000;
    // 99th percentiles of chi-square with 51 * 51 and 51 degrees of freedom.
    constexpr double positionLimit = 2771.7;
    constexpr double hiddenLimit = 77.4;

    nextSeed = 1;
    seedOverride = countingSeed;

    std::vector<long> byPosition(52 * 52, 0);  // [card - 1][position]
    std::vector<long> hidden(52, 0);           // the dealer's face-down card
    for (int game = 0; game < games; game++) {
        init();
        for (int pos = 0; pos < 52; pos++) {
            const int card = deck[pos];
            ASSERT_TRUE(card >= 1 && card <= 52) << "game " << game << " position " << pos;
            byPosition[(card - 1) * 52 + pos]++;
        }
        startingHand();
        ASSERT_EQ(dealer[1], deck[5]);
        hidden[dealer[1] - 1]++;
    }

    const double expected = games / 52.0;
    const double positionStat = chiSquare(byPosition, expected);
    const double hiddenStat = chiSquare(hidden, expected);
    std::printf("card-by-position chi-square %.1f (2601 dof, 99%% limit %.1f)\n",
                positionStat, positionLimit);
    std::printf("dealer hidden card chi-square %.1f (51 dof, 99%% limit %.1f)\n",
                hiddenStat, hiddenLimit);
    RecordProperty("positionChiSquare", std::to_string(positionStat));
    RecordProperty("hiddenCardChiSquare", std::to_string(hiddenStat));

    EXPECT_LT(positionStat, positionLimit);
    EXPECT_LT(hiddenStat, hiddenLimit);
}

// Games started together share the clock's second; the seed must still
// differ, or the players at two tables would see the same cards.
TEST_F(Randomness, GamesStartedInOneBurstGetTheirOwnDecks)
{
    constexpr int games = 1000;
    std::set<std::array<int, 52>> decks;
    for (int game = 0; game < games; game++) {
        init();
        startingHand();
        std::array<int, 52> copy;
        std::copy(deck, deck + 52, copy.begin());
        decks.insert(copy);
    }
    EXPECT_EQ(decks.size(), static_cast<size_t>(games));
}

}  // namespace
