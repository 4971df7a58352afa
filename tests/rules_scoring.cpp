// Hand totals, soft totals and the judging of a finished game.
#include "blackjack.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <set>
#include <vector>

namespace {

// One seat at the table, tying the hand to the functions and the flag index
// that belong to it, so every case runs for all three seats.
struct Seat {
    const char* name;
    int* hand;
    int* count;
    int* sum;
    void (*score)();
    void (*soft)();
    int index;
};

const Seat seats[] = {
    {"player 1", player1, &p1, p1Sum, player1score, player1SoftScore, 0},
    {"player 2", player2, &p2, p2Sum, player2score, player2SoftScore, 1},
    {"dealer", dealer, &d, dealerSum, dealerscore, dealerSoftScore, 2},
};

// Fills every seat with a recognisable state that no case produces, so a
// function that writes to the wrong seat shows.
void fillAllSeats()
{
    for (const Seat& s : seats) {
        for (int x = 0; x < 7; x++)
            s.hand[x] = 0;
        *s.count = 0;
        s.sum[0] = 99;
        s.sum[1] = 98;
        ace[s.index] = 7;
        bust[s.index] = 7;
        blackjack[s.index] = 7;
    }
}

void place(const Seat& s, std::initializer_list<int> cards)
{
    for (int x = 0; x < 7; x++)
        s.hand[x] = 0;
    int n = 0;
    for (int card : cards)
        s.hand[n++] = card;
    *s.count = n;
    ace[s.index] = 0;
    blackjack[s.index] = 0;
}

void expectUntouched(const Seat& s)
{
    EXPECT_EQ(s.sum[0], 99) << s.name;
    EXPECT_EQ(s.sum[1], 98) << s.name;
    EXPECT_EQ(ace[s.index], 7) << s.name;
    EXPECT_EQ(bust[s.index], 7) << s.name;
    EXPECT_EQ(blackjack[s.index], 7) << s.name;
}

struct HandCase {
    const char* what;
    std::initializer_list<int> cards;
    int hard, soft;   // after the score call
    int total;        // after the soft-score call
    int hasAce, isBlackjack;
};

// Card numbers: 1/14/27/40 aces, 10/23/36/49 tens, 11..13 pictures.
const HandCase handCases[] = {
    {"ace-king", {1, 13}, 11, 21, 21, 1, 1},
    {"ten-ace", {36, 27}, 11, 21, 21, 1, 1},
    {"two aces", {14, 27}, 2, 12, 12, 1, 0},
    {"ace-five-five", {40, 5, 18}, 11, 21, 21, 1, 0},
    {"jack-queen-ace", {11, 12, 1}, 21, 31, 21, 1, 0},
    {"ten-five-ace", {10, 5, 1}, 16, 26, 16, 1, 0},
    {"ten-six", {23, 6}, 16, 16, 16, 0, 0},
    {"ace-six", {1, 6}, 7, 17, 17, 1, 0},
    {"king-queen", {13, 25}, 20, 20, 20, 0, 0},
    {"king-queen-two", {13, 25, 2}, 22, 22, 22, 0, 0},
    {"seven small cards", {2, 15, 28, 3, 16, 29, 4}, 19, 19, 19, 0, 0},
    {"seven cards ace last", {2, 15, 28, 3, 16, 29, 40}, 16, 26, 16, 1, 0},
    {"seven cards soft 21", {1, 14, 27, 2, 15, 28, 41}, 11, 21, 21, 1, 0},
};

TEST(Scoring, HandTableForEverySeat)
{
    for (const Seat& s : seats) {
        for (const HandCase& hc : handCases) {
            SCOPED_TRACE(std::string(s.name) + ", " + hc.what);
            fillAllSeats();
            place(s, hc.cards);

            s.score();
            EXPECT_EQ(s.sum[0], hc.hard);
            EXPECT_EQ(s.sum[1], hc.soft);
            EXPECT_EQ(ace[s.index], hc.hasAce);

            s.soft();
            EXPECT_EQ(s.sum[0], hc.total);
            EXPECT_EQ(s.sum[1], hc.soft);
            EXPECT_EQ(blackjack[s.index], hc.isBlackjack);
            EXPECT_EQ(bust[s.index], 7) << "scoring never judges a bust";

            // Repeated calls, as the game makes them, change nothing.
            s.soft();
            EXPECT_EQ(s.sum[0], hc.total);
            EXPECT_EQ(blackjack[s.index], hc.isBlackjack);

            for (const Seat& other : seats)
                if (other.index != s.index)
                    expectUntouched(other);
        }
    }
}

TEST(Scoring, AceFlagIsRecomputedNotAccumulated)
{
    for (const Seat& s : seats) {
        SCOPED_TRACE(s.name);
        fillAllSeats();
        place(s, {1, 5});
        s.score();
        EXPECT_EQ(ace[s.index], 1);
        place(s, {10, 5});
        ace[s.index] = 1;  // left over from the previous hand
        s.score();
        EXPECT_EQ(ace[s.index], 0);
        EXPECT_EQ(s.sum[1], 15);
    }
}

TEST(Scoring, SoftScoreNeverClearsBlackjackNorLowersTheTotal)
{
    for (const Seat& s : seats) {
        SCOPED_TRACE(s.name);
        fillAllSeats();
        place(s, {10, 6});
        blackjack[s.index] = 1;
        s.score();
        s.soft();
        EXPECT_EQ(blackjack[s.index], 1);
        EXPECT_EQ(s.sum[0], 16);

        // A soft total below the stored total is not taken.
        s.sum[0] = 20;
        s.sum[1] = 15;
        s.soft();
        EXPECT_EQ(s.sum[0], 20);
        // Nor is a soft total past 21.
        s.sum[0] = 14;
        s.sum[1] = 24;
        s.soft();
        EXPECT_EQ(s.sum[0], 14);
        EXPECT_EQ(blackjack[s.index], 1);
    }
}

TEST(Scoring, ScoreSumsOnlyTheGivenCardsAndAceCheckLooksAtAllSeven)
{
    int hand[7] = {13, 12, 11, 10, 9, 8, 7};
    EXPECT_EQ(score(hand, 0), 0);
    EXPECT_EQ(score(hand, 2), 20);
    EXPECT_EQ(score(hand, 7), 10 + 10 + 10 + 10 + 9 + 8 + 7);

    EXPECT_EQ(aceCheck(hand), 0);
    for (int ace : {1, 14, 27, 40}) {
        for (int x = 0; x < 7; x++) {
            int withAce[7] = {13, 12, 11, 10, 9, 8, 7};
            withAce[x] = ace;
            EXPECT_EQ(aceCheck(withAce), 1) << "ace " << ace << " at " << x;
        }
    }
    // Cards next to the aces in number are not aces.
    int near[7] = {2, 13, 15, 26, 28, 39, 41};
    EXPECT_EQ(aceCheck(near), 0);
}

// ---- judging ---------------------------------------------------------------

// Judge written apart from the code under test: each hand is ranked by the
// pair (blackjack, total), the set of hands sharing the top rank is found,
// and that set names the outcome. A blackjack is 21 by definition, so its
// stored total plays no part among blackjacks.
int judge(const int bj[3], const int total[3])
{
    std::array<std::pair<int, int>, 3> rank;
    for (int i = 0; i < 3; i++)
        rank[i] = {bj[i], bj[i] ? 21 : total[i]};
    const auto top = *std::max_element(rank.begin(), rank.end());
    std::set<int> best;
    for (int i = 0; i < 3; i++)
        if (rank[i] == top)
            best.insert(i);

    if (best == std::set<int>{0, 1, 2})
        return bj[0] ? 0 : 7;
    if (best == std::set<int>{0}) return 1;
    if (best == std::set<int>{1}) return 2;
    if (best == std::set<int>{2}) return 3;
    if (best == std::set<int>{0, 1}) return 4;
    if (best == std::set<int>{0, 2}) return 5;
    return 6;  // {1, 2}
}

int runWinner(const int bj[3], const int total[3])
{
    for (int i = 0; i < 3; i++)
        blackjack[i] = bj[i];
    p1Sum[0] = total[0];
    p2Sum[0] = total[1];
    dealerSum[0] = total[2];
    // The soft totals must not sway the outcome.
    p1Sum[1] = p2Sum[1] = dealerSum[1] = 21;
    return winner();
}

struct WinnerCase {
    const char* what;
    int bj[3];      // player 1, player 2, dealer
    int total[3];   // 0 for a busted hand
    int code;
};

const WinnerCase winnerCases[] = {
    {"three blackjacks", {1, 1, 1}, {21, 21, 21}, 0},
    {"both players blackjack, dealer 20", {1, 1, 0}, {21, 21, 20}, 4},
    {"both players blackjack, dealer three-card 21", {1, 1, 0}, {21, 21, 21}, 4},
    {"player 1 and dealer blackjack", {1, 0, 1}, {21, 20, 21}, 5},
    {"player 1 and dealer blackjack, p2 three-card 21", {1, 0, 1}, {21, 21, 21}, 5},
    {"player 2 and dealer blackjack", {0, 1, 1}, {19, 21, 21}, 6},
    {"player 2 and dealer blackjack, p1 bust", {0, 1, 1}, {0, 21, 21}, 6},
    {"player 1 blackjack over two 21s", {1, 0, 0}, {21, 21, 21}, 1},
    {"player 1 blackjack, p2 bust", {1, 0, 0}, {21, 0, 20}, 1},
    {"player 2 blackjack", {0, 1, 0}, {20, 21, 0}, 2},
    {"player 2 blackjack over two 21s", {0, 1, 0}, {21, 21, 21}, 2},
    {"only dealer blackjack, p1 three-card 21", {0, 0, 1}, {21, 20, 21}, 3},
    {"only dealer blackjack, both three-card 21", {0, 0, 1}, {21, 21, 21}, 3},
    {"only dealer blackjack, both bust", {0, 0, 1}, {0, 0, 21}, 3},
    {"dealer above both", {0, 0, 0}, {17, 16, 18}, 3},
    {"dealer 17, both players bust", {0, 0, 0}, {0, 0, 17}, 3},
    {"player 1 above, dealer bust", {0, 0, 0}, {20, 19, 0}, 1},
    {"player 1 21 over two 20s", {0, 0, 0}, {21, 20, 20}, 1},
    {"player 2 above", {0, 0, 0}, {18, 20, 19}, 2},
    {"player 2 alone standing", {0, 0, 0}, {0, 21, 0}, 2},
    {"all 20", {0, 0, 0}, {20, 20, 20}, 7},
    {"all bust", {0, 0, 0}, {0, 0, 0}, 7},
    {"all three-card 21", {0, 0, 0}, {21, 21, 21}, 7},
    {"players share 18 over 17", {0, 0, 0}, {18, 18, 17}, 4},
    {"players share 19, dealer bust", {0, 0, 0}, {19, 19, 0}, 4},
    {"player 1 and dealer share 18", {0, 0, 0}, {18, 17, 18}, 5},
    {"player 1 and dealer share 20, p2 bust", {0, 0, 0}, {20, 0, 20}, 5},
    {"player 2 and dealer share 19, p1 bust", {0, 0, 0}, {0, 19, 19}, 6},
    {"player 2 and dealer share 21", {0, 0, 0}, {17, 21, 21}, 6},
};

TEST(Winner, TableOfOutcomes)
{
    for (const WinnerCase& wc : winnerCases) {
        SCOPED_TRACE(wc.what);
        EXPECT_EQ(judge(wc.bj, wc.total), wc.code) << "the judge disagrees with the table";
        EXPECT_EQ(runWinner(wc.bj, wc.total), wc.code);
    }
}

TEST(Winner, EveryFlagAndTotalCombinationMatchesTheJudge)
{
    const int totals[] = {0, 16, 17, 18, 19, 20, 21};
    std::set<int> codesSeen;
    for (int flags = 0; flags < 8; flags++) {
        const int bj[3] = {flags & 1, (flags >> 1) & 1, (flags >> 2) & 1};
        for (int t1 : totals)
            for (int t2 : totals)
                for (int td : totals) {
                    const int total[3] = {t1, t2, td};
                    const int expected = judge(bj, total);
                    codesSeen.insert(expected);
                    ASSERT_EQ(runWinner(bj, total), expected)
                        << "blackjacks " << bj[0] << bj[1] << bj[2]
                        << ", totals " << t1 << " " << t2 << " " << td;
                }
    }
    EXPECT_EQ(codesSeen, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

}  // namespace
