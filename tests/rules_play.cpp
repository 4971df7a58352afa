// A million whole games played through the rules with random hit and stay
// choices, each checked against a judge that reads the cards itself. The
// game loop here follows the table's order of calls, so any state the rules
// leave behind between calls is exercised as the program exercises it.
#include "blackjack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

unsigned nextSeed = 0;
unsigned countingSeed() { return nextSeed++; }

// Hit or stay decisions come from their own generator, so they neither
// disturb nor depend on the rand() stream the shuffle uses.
struct Choices {
    std::uint64_t state;
    std::uint32_t next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<std::uint32_t>(state >> 32);
    }
    bool percent(int p) { return next() % 100 < static_cast<std::uint32_t>(p); }
};

struct Seat {
    int* hand;
    int* count;
    int* sum;
    void (*score)();
    void (*soft)();
    int index;
};

const Seat seat1{player1, &p1, p1Sum, player1score, player1SoftScore, 0};
const Seat seat2{player2, &p2, p2Sum, player2score, player2SoftScore, 1};
const Seat house{dealer, &d, dealerSum, dealerscore, dealerSoftScore, 2};

void draw(const Seat& s)
{
    s.hand[*s.count] = nextcard;
    nextcard = deck[c];
    c++;
    (*s.count)++;
}

void playerTurn(const Seat& s, Choices& choices, int hitPercent)
{
    while (choices.percent(hitPercent)) {
        draw(s);
        s.score();
        s.soft();
        if (s.sum[0] > 21) {
            s.sum[0] = 0;
            bust[s.index] = 1;
            return;
        }
        if (s.sum[0] == 21 || *s.count == 7)
            return;
    }
}

void dealerTurn()
{
    dealerscore();
    dealerSoftScore();
    // A player's blackjack is settled without the dealer drawing.
    if (blackjack[0] || blackjack[1])
        return;
    while (d <= 6) {
        if (blackjack[2] || (bust[0] && bust[1]) || dealerSum[0] > 16)
            return;
        draw(house);
        dealerscore();
        dealerSoftScore();
        if (dealerSum[0] > 21) {
            dealerSum[0] = 0;
            return;
        }
    }
}

int playOneGame(Choices& choices, int hitPercent)
{
    init();
    startingHand();
    player1score();
    player2score();
    dealerscore();
    player1SoftScore();
    player2SoftScore();
    dealerSoftScore();

    if (blackjack[0] && blackjack[1] && blackjack[2])
        return winner();
    if (blackjack[0] && blackjack[1]) {
        dealerscore();
        dealerSoftScore();
        return winner();
    }
    if (!blackjack[0])
        playerTurn(seat1, choices, hitPercent);
    if (!blackjack[1])
        playerTurn(seat2, choices, hitPercent);
    dealerTurn();
    return winner();
}

// ---- the independent judge -------------------------------------------------

struct Judged {
    int cards;
    int total;  // 0 when over 21
    bool blackjack;
};

// Reads a hand from its places alone, without the rules' counters or
// functions: the rank is the card's position within its run of 13.
Judged judgeHand(const int* hand)
{
    static const int rankValue[13] = {11, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10, 10, 10};
    Judged j{0, 0, false};
    int aces = 0;
    for (int x = 0; x < 7 && hand[x] != 0; x++) {
        const int rank = (hand[x] - 1) % 13;
        j.total += rankValue[rank];
        aces += rank == 0;
        j.cards++;
    }
    // Every ace starts at 11 and drops to 1 while the hand is over 21.
    while (j.total > 21 && aces > 0) {
        j.total -= 10;
        aces--;
    }
    j.blackjack = j.cards == 2 && j.total == 21;
    if (j.total > 21)
        j.total = 0;
    return j;
}

int judgeGame(const std::array<Judged, 3>& hands)
{
    auto key = [](const Judged& j) { return std::make_pair(j.blackjack ? 1 : 0, j.total); };
    const auto top = std::max({key(hands[0]), key(hands[1]), key(hands[2])});
    const bool b1 = key(hands[0]) == top, b2 = key(hands[1]) == top, bd = key(hands[2]) == top;
    if (b1 && b2 && bd)
        return top.first ? 0 : 7;
    if (b1 && b2) return 4;
    if (b1 && bd) return 5;
    if (b2 && bd) return 6;
    return b1 ? 1 : b2 ? 2 : 3;
}

// Result letters per outcome code for (player 1, player 2, dealer).
const char* const results[8] = {"ttt", "wll", "lwl", "llw", "ttl", "tlt", "ltt", "ttt"};

void countResult(int code)
{
    int* const counters[3][3] = {{&p1w, &p1l, &p1t}, {&p2w, &p2l, &p2t}, {&dw, &dl, &dt}};
    for (int party = 0; party < 3; party++) {
        const char r = results[code][party];
        (*counters[party][r == 'w' ? 0 : r == 'l' ? 1 : 2])++;
    }
}

TEST(Play, AMillionRandomGamesAgreeWithTheJudge)
{
    constexpr long games = 1000000;
    // A spread of cautious and reckless players reaches long hands and busts.
    const int hitPercents[] = {20, 50, 80, 95};

    seedOverride = countingSeed;
    deckOverride = nullptr;
    nextSeed = 1000;
    Choices choices{0x9E3779B97F4A7C15ull};
    resetstats();

    long outcome[8] = {};
    long sevenCardHands = 0, dealerBusts = 0;
    for (long game = 1; game <= games; game++) {
        const unsigned seed = nextSeed;
        const int code = playOneGame(choices, hitPercents[game % 4]);
        ASSERT_TRUE(code >= 0 && code <= 7) << "game " << game << " seed " << seed;

        ASSERT_LE(p1, 7) << "seed " << seed;
        ASSERT_LE(p2, 7) << "seed " << seed;
        ASSERT_LE(d, 7) << "seed " << seed;
        ASSERT_LE(c, 22) << "seed " << seed;
        ASSERT_EQ(nextcard, deck[c - 1]) << "seed " << seed;
        // Every card taken sits in a hand, except the one waiting as nextcard.
        ASSERT_EQ(c, p1 + p2 + d + 1) << "seed " << seed;

        const std::array<Judged, 3> judged{judgeHand(player1), judgeHand(player2), judgeHand(dealer)};
        ASSERT_EQ(judged[0].cards, p1) << "seed " << seed;
        ASSERT_EQ(judged[1].cards, p2) << "seed " << seed;
        ASSERT_EQ(judged[2].cards, d) << "seed " << seed;
        ASSERT_EQ(judged[0].total, p1Sum[0]) << "seed " << seed;
        ASSERT_EQ(judged[1].total, p2Sum[0]) << "seed " << seed;
        ASSERT_EQ(judged[2].total, dealerSum[0]) << "seed " << seed;
        for (int i = 0; i < 3; i++)
            ASSERT_EQ(judged[i].blackjack, blackjack[i] == 1) << "hand " << i << " seed " << seed;
        ASSERT_EQ(code, judgeGame(judged)) << "game " << game << " seed " << seed;

        countResult(code);
        ASSERT_EQ(p1w + p1l + p1t, game) << "seed " << seed;
        ASSERT_EQ(p2w + p2l + p2t, game) << "seed " << seed;
        ASSERT_EQ(dw + dl + dt, game) << "seed " << seed;

        outcome[code]++;
        sevenCardHands += (p1 == 7) + (p2 == 7) + (d == 7);
        dealerBusts += d > 2 && dealerSum[0] == 0;
    }
    seedOverride = nullptr;

    std::printf("outcome codes over %ld games:\n", games);
    for (int code = 0; code < 8; code++) {
        std::printf("  %d (%s): %ld\n", code, results[code], outcome[code]);
        RecordProperty("outcome" + std::to_string(code), std::to_string(outcome[code]));
    }
    std::printf("seven-card hands %ld, dealer busts %ld\n", sevenCardHands, dealerBusts);
    std::printf("leaderboard p1 %d/%d/%d  p2 %d/%d/%d  dealer %d/%d/%d (w/l/t)\n",
                p1w, p1l, p1t, p2w, p2l, p2t, dw, dl, dt);

    // A loop that never reaches an outcome is not exercising the judging.
    for (int code = 0; code < 8; code++)
        EXPECT_GT(outcome[code], 0) << "outcome " << code << " never occurred";
}

}  // namespace
