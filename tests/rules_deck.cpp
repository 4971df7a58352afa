// Deck, deal and card tables of the rules unit: what init() builds, what it
// must leave alone, how startingHand() hands the cards out, and the small
// lookup functions the table draws from.
#include "blackjack.h"
#include "clear_seams.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <numeric>
#include <string>

namespace {

std::array<int, 52> currentDeck()
{
    std::array<int, 52> copy{};
    std::copy(deck, deck + 52, copy.begin());
    return copy;
}

std::array<int, 52> oneToFiftyTwo()
{
    std::array<int, 52> all{};
    std::iota(all.begin(), all.end(), 1);
    return all;
}

unsigned fixedSeed() { return 12345u; }
unsigned otherSeed() { return 54321u; }

// A deck whose every position is recognisable: position i holds card 52 - i.
void reversedDeck(int* cards)
{
    for (int i = 0; i < 52; i++)
        cards[i] = 52 - i;
}

// The test seams are globals; a test that leaves one set would silently
// steer every later test in the program.
class Deck : public ClearSeams {};

TEST_F(Deck, InitShufflesAPermutationOfAllFiftyTwoCards)
{
    for (int game = 0; game < 200; game++) {
        init();
        auto sorted = currentDeck();
        std::sort(sorted.begin(), sorted.end());
        ASSERT_EQ(sorted, oneToFiftyTwo()) << "game " << game;
    }
}

TEST_F(Deck, StartingHandDealsInTurnFromTheTopOfTheDeck)
{
    deckOverride = reversedDeck;
    // Leftovers of a previous game: init must clear them before the deal.
    p1 = 5;
    p2 = 6;
    d = 7;
    c = 20;
    for (int x = 0; x < 7; x++)
        player1[x] = player2[x] = dealer[x] = 33;

    init();
    startingHand();

    // Deck position of each hand's two cards: the deal goes round the table
    // twice, player 1 first and the dealer last.
    struct Row {
        const char* who;
        int* hand;
        int count;
        int firstPos, secondPos;
    };
    const Row rows[] = {
        {"player 1", player1, p1, 0, 3},
        {"player 2", player2, p2, 1, 4},
        {"dealer", dealer, d, 2, 5},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.who);
        EXPECT_EQ(r.count, 2);
        EXPECT_EQ(r.hand[0], 52 - r.firstPos);
        EXPECT_EQ(r.hand[1], 52 - r.secondPos);
        for (int x = 2; x < 7; x++)
            EXPECT_EQ(r.hand[x], 0) << "place " << x;
    }
    EXPECT_EQ(nextcard, 52 - 6);
    EXPECT_EQ(nextcard, deck[6]);
    EXPECT_EQ(c, 7);
}

TEST_F(Deck, InitClearsHandsAndFlagsButKeepsNextcardAndScores)
{
    for (int i = 0; i < 3; i++)
        bust[i] = ace[i] = blackjack[i] = 1;
    for (int x = 0; x < 7; x++) {
        player1[x] = 10 + x;
        player2[x] = 20 + x;
        dealer[x] = 30 + x;
    }
    p1 = p2 = d = 4;
    c = 15;
    nextcard = 44;
    p1Sum[0] = 17;
    p1Sum[1] = 27;
    p2Sum[0] = 18;
    p2Sum[1] = 28;
    dealerSum[0] = 19;
    dealerSum[1] = 29;

    init();

    EXPECT_EQ(p1, 0);
    EXPECT_EQ(p2, 0);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(c, 0);
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(bust[i], 0) << "hand " << i;
        EXPECT_EQ(ace[i], 0) << "hand " << i;
        EXPECT_EQ(blackjack[i], 0) << "hand " << i;
    }
    for (int x = 0; x < 7; x++) {
        EXPECT_EQ(player1[x], 0) << "place " << x;
        EXPECT_EQ(player2[x], 0) << "place " << x;
        EXPECT_EQ(dealer[x], 0) << "place " << x;
    }
    // The deal sets these afresh, so init has no business with them.
    EXPECT_EQ(nextcard, 44);
    EXPECT_EQ(p1Sum[0], 17);
    EXPECT_EQ(p1Sum[1], 27);
    EXPECT_EQ(p2Sum[0], 18);
    EXPECT_EQ(p2Sum[1], 28);
    EXPECT_EQ(dealerSum[0], 19);
    EXPECT_EQ(dealerSum[1], 29);
}

TEST_F(Deck, SeedOverrideMakesTheShuffleReproducible)
{
    seedOverride = fixedSeed;
    init();
    const auto first = currentDeck();
    // Disturb the generator between the two games: only the seed may matter.
    for (int i = 0; i < 1000; i++)
        std::rand();
    init();
    EXPECT_EQ(currentDeck(), first);

    // And the seed is really used: another seed gives another order.
    seedOverride = otherSeed;
    init();
    EXPECT_NE(currentDeck(), first);
}

int* deckSeenByOverride = nullptr;
std::array<int, 52> shuffleSeenByOverride{};

void recordingOverride(int* cards)
{
    deckSeenByOverride = cards;
    std::copy(cards, cards + 52, shuffleSeenByOverride.begin());
    reversedDeck(cards);
}

TEST_F(Deck, DeckOverrideRewritesTheFreshlyShuffledDeck)
{
    deckOverride = recordingOverride;
    deckSeenByOverride = nullptr;
    shuffleSeenByOverride.fill(0);

    init();

    // It is handed the game's own deck, after the shuffle is complete.
    EXPECT_EQ(deckSeenByOverride, deck);
    auto sorted = shuffleSeenByOverride;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, oneToFiftyTwo());
    // What it wrote is what the game deals from.
    for (int i = 0; i < 52; i++)
        EXPECT_EQ(deck[i], 52 - i) << "position " << i;
}

// ---- card tables -----------------------------------------------------------

TEST(CardValue, EveryRunReadsAceToTenThenThreePictureTens)
{
    // Each run of 13 in card order, as printed on the cards.
    const int run[13] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10};
    for (int suit = 0; suit < 4; suit++)
        for (int rank = 0; rank < 13; rank++) {
            const int card = suit * 13 + rank + 1;
            EXPECT_EQ(cardValue(card), run[rank]) << "card " << card;
        }
}

TEST(CardValue, NamedCardsAndNumbersOutsideTheDeck)
{
    struct Row {
        int card;
        int value;
    };
    const Row rows[] = {
        {1, 1},     {14, 1},  {27, 1},  {40, 1},        // the four aces
        {13, 10},   {52, 10}, {10, 10}, {23, 10},       // king, king, tens
        {9, 9},     {22, 9},  {41, 2},                  // run boundaries
        {0, 0},     {53, 0},  {-1, 0},  {-13, 0},       // not cards
        {66, 0},    {1000, 0}, {INT_MIN, 0}, {INT_MAX, 0},
    };
    for (const Row& r : rows)
        EXPECT_EQ(cardValue(r.card), r.value) << "card " << r.card;
}

TEST(CardName, CardsMapToTheirPicturePath)
{
    struct Row {
        int card;
        const char* path;
    };
    const Row rows[] = {
        {1, "images/Cards/1.jpg"},   {13, "images/Cards/13.jpg"},
        {14, "images/Cards/14.jpg"}, {27, "images/Cards/27.jpg"},
        {40, "images/Cards/40.jpg"}, {52, "images/Cards/52.jpg"},
    };
    for (const Row& r : rows)
        EXPECT_STREQ(cardName(r.card), r.path) << "card " << r.card;
}

TEST(CardName, OneBufferReusedAndLeftAloneOnNumbersOutsideTheDeck)
{
    const char* first = cardName(7);
    EXPECT_STREQ(first, "images/Cards/7.jpg");

    for (int notACard : {0, 53, -1, 100}) {
        const char* again = cardName(notACard);
        EXPECT_EQ(again, first) << "number " << notACard;
        EXPECT_STREQ(again, "images/Cards/7.jpg") << "number " << notACard;
    }

    // A caller that keeps the pointer sees the next card's path: the reason
    // the header tells callers to copy it.
    const std::string kept = first;
    EXPECT_EQ(cardName(52), first);
    EXPECT_STREQ(first, "images/Cards/52.jpg");
    EXPECT_EQ(kept, "images/Cards/7.jpg");
}

// ---- leaderboard -----------------------------------------------------------

TEST(ResetStats, ZeroesTheNineCountersAndNothingElse)
{
    int* counters[9] = {&p1w, &p1l, &p1t, &p2w, &p2l, &p2t, &dw, &dl, &dt};
    for (int i = 0; i < 9; i++)
        *counters[i] = 100 + i;

    // Game state around the counters, which a reset between games must keep.
    for (int i = 0; i < 52; i++)
        deck[i] = i + 1;
    for (int x = 0; x < 7; x++)
        player1[x] = player2[x] = dealer[x] = x + 1;
    p1 = p2 = d = 3;
    c = 9;
    nextcard = 11;
    p1Sum[0] = p2Sum[0] = dealerSum[0] = 18;
    p1Sum[1] = p2Sum[1] = dealerSum[1] = 28;
    for (int i = 0; i < 3; i++)
        bust[i] = ace[i] = blackjack[i] = 1;

    resetstats();

    for (int i = 0; i < 9; i++)
        EXPECT_EQ(*counters[i], 0) << "counter " << i;
    for (int i = 0; i < 52; i++)
        EXPECT_EQ(deck[i], i + 1);
    for (int x = 0; x < 7; x++) {
        EXPECT_EQ(player1[x], x + 1);
        EXPECT_EQ(player2[x], x + 1);
        EXPECT_EQ(dealer[x], x + 1);
    }
    EXPECT_EQ(p1, 3);
    EXPECT_EQ(p2, 3);
    EXPECT_EQ(d, 3);
    EXPECT_EQ(c, 9);
    EXPECT_EQ(nextcard, 11);
    for (int* sum : {p1Sum, p2Sum, dealerSum}) {
        EXPECT_EQ(sum[0], 18);
        EXPECT_EQ(sum[1], 28);
    }
    for (int i = 0; i < 3; i++) {
        EXPECT_EQ(bust[i], 1);
        EXPECT_EQ(ace[i], 1);
        EXPECT_EQ(blackjack[i], 1);
    }
    EXPECT_EQ(players, 3);
}

}  // namespace
