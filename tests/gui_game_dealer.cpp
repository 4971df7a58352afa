// The dealer's turn and the settling of a game, played through the window:
// when the dealer draws and stops, what the dealer's total reads, and that
// every outcome reaches its message and its three leaderboard counters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "table_driver.h"

using namespace table;

namespace {

// Plays a script of clicks: 'H' HIT, 'S' STAY, for whoever is at turn.
void play(Table& t, const std::string& clicks)
{
    for (char c : clicks) {
        if (c == 'H') t.hit();
        if (c == 'S') t.stay();
    }
}

std::vector<int> ranks(const std::vector<int>& cards)
{
    std::vector<int> out;
    for (int card : cards) out.push_back(rankOf(card));
    return out;
}

// Checks that hold at the end of every game, whatever the hands.
void expectSettledTable(Table& t, const Board& before, const char* message)
{
    EXPECT_TRUE(t.turnButtonsHidden());
    EXPECT_TRUE(t.f->Button3->IsShown());
    EXPECT_EQ(t.titleTurn(), 0);
    EXPECT_EQ(t.f->dealerText->GetBackgroundColour(), kOffTurn);
    EXPECT_EQ(Table::text(t.f->informationText), message);
    const Verdict v = judge({totalOf(t.pictures(P1)), totalOf(t.pictures(P2)),
                             totalOf(t.pictures(Dealer))});
    EXPECT_EQ(v.message, message) << "the hands on the table call for another message";
    EXPECT_EQ(countersNow(), plus(before, v.results));
    EXPECT_EQ(t.shownBoard(), countersNow());
}

// ---- the dealer's turn ---------------------------------------------------------------

struct DealerCase {
    const char* name;
    Deal deal;
    const char* clicks;
    std::vector<int> dealerHand;  // ranks, as shown once the game is over
    const char* dealerScore;
    const char* message;
};

const DealerCase kDealer[] = {
    {"StandsOnSoft17", {{10, 8}, {10, 6}, {A, 6}, {5}}, "SS", {A, 6}, "17", "Player 1 won! \r\n"},
    {"StandsOnHard17", {{9, 9}, {8, 8}, {10, 7}, {4}}, "SS", {10, 7}, "17", "Player 1 won! \r\n"},
    {"DrawsOn16", {{9, 9}, {8, 8}, {10, 6}, {4, 5}}, "SS", {10, 6, 4}, "20", "Dealer won! \r\n"},
    {"DrawsUntil17", {{10, 9}, {8, 8}, {2, 3}, {4, 5, 3, 6}}, "SS", {2, 3, 4, 5, 3}, "17",
     "Player 1 won! \r\n"},
    // A soft 16 draws; ten makes it a hard 16, which draws again.
    {"SoftHandTurnsHard", {{9, 9}, {8, 8}, {A, 5}, {10, 3, 4}}, "SS", {A, 5, 10, 3}, "19",
     "Dealer won! \r\n"},
    // Seven cards end the turn even at 15.
    {"StopsAtSevenCards", {{10, 5}, {9, 4}, {2, 2}, {2, 2, 3, 3, A, 4}}, "SS",
     {2, 2, 2, 2, 3, 3, A}, "15", "Player 2 lost! \r\n"},
    // Past 21 the label keeps the total, the judging counts nothing.
    {"BustsAt25", {{10, 2}, {9, 4}, {10, 6}, {9, 5}}, "SS", {10, 6, 9}, "25",
     "Player 2 won! \r\n"},
    {"BustsUnderTiedPlayers", {{10, 8}, {9, 9}, {10, 6}, {K, 5}}, "SS", {10, 6, K}, "26",
     "Dealer lost! \r\n"},
    {"BustsAfterPlayer1Busts", {{10, 6}, {10, 2}, {J, 6}, {K, 9, 5}}, "HS", {J, 6, 9}, "25",
     "Player 2 won! \r\n"},
    // Against a blackjack, or two hands past 21, the dealer draws nothing.
    {"NothingAgainstPlayer1Blackjack", {{A, K}, {9, 7}, {10, 2}, {5, 6}}, "S", {10, 2}, "12",
     "Player 1 won! \r\n"},
    {"NothingAgainstPlayer2Blackjack", {{9, 7}, {A, K}, {10, 2}, {5, 6}}, "S", {10, 2}, "12",
     "Player 2 won! \r\n"},
    {"NothingWhenBothPlayersBust", {{10, 6}, {10, 5}, {10, 2}, {K, Q, 5, 6}}, "HH", {10, 2}, "12",
     "Dealer won! \r\n"},
    {"DrawsWhenOnePlayerBusts", {{10, 6}, {10, 7}, {10, 2}, {K, 5, 6}}, "HS", {10, 2, 5}, "17",
     "Player 1 lost! \r\n"},
    {"OwnBlackjackDrawsNothing", {{10, 9}, {10, 8}, {A, K}, {5}}, "SS", {A, K}, "21",
     "Dealer won! \r\n"},
};

class DealerTurnTest : public testing::TestWithParam<DealerCase> {};

TEST_P(DealerTurnTest, DrawsAndStops)
{
    const DealerCase& c = GetParam();
    Table t;
    t.deal(c.deal);
    const Board before = countersNow();
    play(t, c.clicks);
    ASSERT_TRUE(t.f->Button3->IsShown()) << "the clicks did not finish the game";
    EXPECT_EQ(ranks(t.pictures(Dealer)), c.dealerHand);
    EXPECT_EQ(t.pictures(Dealer), Table::held(Dealer));
    EXPECT_EQ(Table::text(t.f->dealerFinalScore), c.dealerScore);
    expectSettledTable(t, before, c.message);
}

INSTANTIATE_TEST_SUITE_P(Dealer, DealerTurnTest, testing::ValuesIn(kDealer),
                         [](const testing::TestParamInfo<DealerCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- outcomes -------------------------------------------------------------------------

struct OutcomeCase {
    const char* name;
    Deal deal;
    const char* clicks;
    const char* message;
    const char* results;  // player 1, player 2, dealer
};

const OutcomeCase kOutcomes[] = {
    // By totals.
    {"Code1_Player1Highest", {{10, K}, {9, 9}, {10, 9}, {}}, "SS", "Player 1 won! \r\n", "wll"},
    {"Code2_Player2Highest", {{9, 9}, {10, K}, {10, 9}, {}}, "SS", "Player 2 won! \r\n", "lwl"},
    {"Code3_DealerHighest", {{9, 9}, {10, 8}, {10, K}, {}}, "SS", "Dealer won! \r\n", "llw"},
    {"Code4_PlayersTieOnTop", {{10, 9}, {K, 9}, {10, 8}, {}}, "SS", "Dealer lost! \r\n", "ttl"},
    {"Code5_Player1AndDealerOnTop", {{10, 9}, {10, 8}, {K, 9}, {}}, "SS", "Player 2 lost! \r\n",
     "tlt"},
    {"Code6_Player2AndDealerOnTop", {{10, 8}, {10, 9}, {K, 9}, {}}, "SS", "Player 1 lost! \r\n",
     "ltt"},
    {"Code7_AllEqual", {{10, 9}, {K, 9}, {Q, 9}, {}}, "SS", "It's a draw! \r\n", "ttt"},
    {"Code7_AllTwentyByDifferentRoutes", {{10, 5}, {K, Q}, {10, 6}, {5, 4}}, "HSS",
     "It's a draw! \r\n", "ttt"},
    // A blackjack over everything else, 21 in three cards included.
    {"Code1_BlackjackOverThreeCard21", {{A, K}, {5, 6}, {10, 8}, {K}}, "H", "Player 1 won! \r\n",
     "wll"},
    {"Code2_BlackjackOverThreeCard21", {{10, 5}, {A, Q}, {10, 8}, {6}}, "H", "Player 2 won! \r\n",
     "lwl"},
    {"Code3_DealerBlackjackOverTwo21s", {{10, 5}, {5, 6}, {A, K}, {6, K}}, "HH", "Dealer won! \r\n",
     "llw"},
    {"Code5_Player1AndDealerBlackjack", {{A, K}, {10, 9}, {A, Q}, {}}, "S", "Player 2 lost! \r\n",
     "tlt"},
    {"Code6_Player2AndDealerBlackjack", {{10, 9}, {A, K}, {A, Q}, {}}, "S", "Player 1 lost! \r\n",
     "ltt"},
    // A hand past 21 counts nothing.
    {"Code3_BothPlayersBust", {{10, 6}, {10, 5}, {9, 2}, {K, Q}}, "HH", "Dealer won! \r\n", "llw"},
    {"Code4_DealerBustsUnderTiedPlayers", {{10, 7}, {9, 8}, {10, 6}, {K}}, "SS",
     "Dealer lost! \r\n", "ttl"},
    {"Code2_Player1AndDealerBust", {{10, 6}, {10, 2}, {J, 6}, {K, 9}}, "HS", "Player 2 won! \r\n",
     "lwl"},
};

class OutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(OutcomeTest, MessageAndCounters)
{
    const OutcomeCase& c = GetParam();
    Table t;
    // A few settled games first, so a counter raised in the wrong place or
    // rewritten from scratch shows.
    for (const Deal& warmUp : {Deal{{10, 9}, {10, 8}, {K, 7}, {}},
                               Deal{{9, 7}, {10, 9}, {K, 7}, {}},
                               Deal{{9, 7}, {10, 6}, {K, 9}, {}}}) {
        t.deal(warmUp);
        play(t, "SS");
    }
    ASSERT_EQ(countersNow(), plus(plus(plus(Board{}, "wll"), "lwl"), "llw"));

    t.deal(c.deal);
    const Board before = countersNow();
    play(t, c.clicks);
    ASSERT_TRUE(t.f->Button3->IsShown()) << "the clicks did not finish the game";
    EXPECT_EQ(Table::text(t.f->informationText), c.message);
    EXPECT_EQ(countersNow(), plus(before, c.results));
    expectSettledTable(t, before, c.message);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, OutcomeTest, testing::ValuesIn(kOutcomes),
                         [](const testing::TestParamInfo<OutcomeCase>& info) {
                             return std::string(info.param.name);
                         });

// Three blackjacks settle at the deal with a message of their own; the
// three parties tie, as outcome 0 has them.
TEST(Outcomes, ThreeBlackjacksTieAtTheDeal)
{
    Table t;
    t.deal({{10, 9}, {10, 8}, {K, 7}, {}});
    play(t, "SS");
    const Board before = countersNow();
    t.deal({{A, K}, {Q, A}, {A, J}, {}});
    EXPECT_EQ(Table::text(t.f->informationText), "IT'S A DRAW (BLACKJACK)");
    EXPECT_EQ(countersNow(), plus(before, "ttt"));
    EXPECT_EQ(t.shownBoard(), countersNow());
    EXPECT_EQ(Table::text(t.f->dealerFinalScore), " ");
    EXPECT_EQ(t.pictures(Dealer), Table::held(Dealer));
    EXPECT_TRUE(t.turnButtonsHidden());
    EXPECT_TRUE(t.f->Button3->IsShown());
}

}  // namespace
