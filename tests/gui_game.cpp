// The deal and the players' turns, played on the real window through the
// toolkit's event dispatch: what the table shows after a deal, whose turn
// it is, which hand a HIT feeds, and how each way of ending a turn hands
// the game on.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "table_driver.h"

using namespace table;

namespace {

std::string hardLabel(const std::vector<int>& cards)
{
    return std::to_string(totalOf(cards).hard);
}

std::string softLabel(const std::vector<int>& cards)
{
    const Total t = totalOf(cards);
    return t.soft ? std::to_string(t.hard + 10) : kBlank;
}

// ---- the five kinds of deal ---------------------------------------------------

struct DealCase {
    const char* name;
    Deal deal;  // the one draw is for the HIT probe
    bool p1Blackjack, p2Blackjack;
    int turn;  // who acts after the deal; 0 when the deal settles the game
    const char* message;
    const char* results;  // per party, "" when nothing is settled
    const char* dealerScore;
};

const DealCase kDeals[] = {
    {"NoBlackjack", {{10, 6}, {9, 7}, {8, 9}, {2}}, false, false, 1, " ", "", " "},
    {"Player1Blackjack", {{A, K}, {9, 7}, {8, 9}, {2}}, true, false, 2, " ", "", " "},
    {"Player2Blackjack", {{10, 6}, {A, Q}, {8, 9}, {2}}, false, true, 1, " ", "", " "},
    {"BothPlayersBlackjack", {{A, K}, {Q, A}, {8, 9}, {2}}, true, true, 0, "Dealer lost! \r\n",
     "ttl", "17"},
    {"AllThreeBlackjack", {{A, K}, {A, Q}, {J, A}, {2}}, true, true, 0,
     "IT'S A DRAW (BLACKJACK)", "ttt", " "},
    // The dealer's own blackjack stays hidden until the players have acted.
    {"DealerBlackjackOnly", {{10, 6}, {9, 7}, {A, K}, {2}}, false, false, 1, " ", "", " "},
    {"Player1AndDealerBlackjack", {{A, K}, {9, 7}, {Q, A}, {2}}, true, false, 2, " ", "", " "},
    {"Player2AndDealerBlackjack", {{10, 6}, {A, K}, {Q, A}, {2}}, false, true, 1, " ", "", " "},
};

// How the table looked when the deal came: a fresh window, a game settled
// the hard way (both players bust, markers and message up), or a game cut
// short while player 2 was at turn.
enum class Before { FreshWindow, SettledGame, PlayerTwoAtTurn };

const char* beforeName(Before b)
{
    return b == Before::FreshWindow ? "FreshWindow"
           : b == Before::SettledGame ? "AfterSettledGame"
                                      : "MidGameByMenu";
}

// Leaves a used table behind: player 1 over 21 with six cards.
void playMessyGame(Table& t, bool finish)
{
    t.deal({{2, 3}, {K, 6}, {10, 7}, {2, 3, 4, K, K}});
    for (int i = 0; i < 4; ++i) t.hit();
    ASSERT_TRUE(t.f->p1BUST->IsShown());
    ASSERT_EQ(t.shown(P1), 6);
    ASSERT_EQ(p, 2);
    if (!finish) return;
    t.hit();  // player 2 goes over too: the dealer stands at 17 and wins
    ASSERT_TRUE(t.f->p2BUST->IsShown());
    ASSERT_EQ(Table::text(t.f->informationText), "Dealer won! \r\n");
    ASSERT_TRUE(t.f->Button3->IsShown());
}

class DealTest : public testing::TestWithParam<std::tuple<DealCase, Before>> {};

TEST_P(DealTest, TableAfterTheDeal)
{
    const DealCase& c = std::get<0>(GetParam());
    const Before before = std::get<1>(GetParam());
    Table t;
    if (before == Before::FreshWindow) {
        ASSERT_EQ(t.f->Button3->GetLabel(), "START GAME");
        ASSERT_TRUE(t.f->Button3->IsShown());
    } else {
        ASSERT_NO_FATAL_FAILURE(playMessyGame(t, before == Before::SettledGame));
    }
    const Board boardBefore = countersNow();
    const std::vector<int> top = deckTop(c.deal);
    t.deal(c.deal);

    // Markers: only the blackjacks of this deal.
    EXPECT_EQ(t.f->p1BJ->IsShown(), c.p1Blackjack);
    EXPECT_EQ(t.f->p2BJ->IsShown(), c.p2Blackjack);
    EXPECT_FALSE(t.f->p1BUST->IsShown());
    EXPECT_FALSE(t.f->p2BUST->IsShown());

    // Two cards a hand, dealt round the table.
    EXPECT_EQ(t.pictures(P1), (std::vector<int>{top[0], top[3]}));
    EXPECT_EQ(t.pictures(P2), (std::vector<int>{top[1], top[4]}));
    const bool settled = c.turn == 0;
    EXPECT_EQ(t.pictures(Dealer), (std::vector<int>{top[2], settled ? top[5] : kFaceDown}));

    // Totals under the hands.
    const std::vector<int> hand1 = {top[0], top[3]}, hand2 = {top[1], top[4]};
    EXPECT_EQ(Table::text(t.f->p1_hardscore), hardLabel(hand1));
    EXPECT_EQ(Table::text(t.f->p1_softscore), softLabel(hand1));
    EXPECT_EQ(Table::text(t.f->p2_hardscore), hardLabel(hand2));
    EXPECT_EQ(Table::text(t.f->p2_softscore), softLabel(hand2));
    EXPECT_EQ(Table::text(t.f->dealerFinalScore), c.dealerScore);

    // Whose turn, and the buttons for it.
    EXPECT_EQ(t.titleTurn(), c.turn);
    EXPECT_EQ(t.f->dealerText->GetBackgroundColour(), kOffTurn);
    EXPECT_EQ(p, c.turn == 2 ? 2 : 1);
    EXPECT_EQ(t.f->Button3->GetLabel(), "New Game");
    if (settled) {
        EXPECT_TRUE(t.turnButtonsHidden());
        EXPECT_TRUE(t.f->Button3->IsShown());
    } else {
        EXPECT_TRUE(t.turnButtonsShown());
        EXPECT_FALSE(t.f->Button3->IsShown());
    }

    // The message and the leaderboard.
    EXPECT_EQ(Table::text(t.f->informationText), c.message);
    const Board expected = *c.results ? plus(boardBefore, c.results) : boardBefore;
    EXPECT_EQ(countersNow(), expected);
    EXPECT_EQ(t.shownBoard(), countersNow());

    // A HIT feeds the hand at turn, with the next card of the deck.
    if (!settled) {
        const Hand atTurn = c.turn == 1 ? P1 : P2;
        EXPECT_EQ(t.hitAndSee(), int(atTurn));
        EXPECT_EQ(t.pictures(atTurn).back(), top[6]);
        EXPECT_EQ(t.pictures(Dealer)[1], kFaceDown);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Deals, DealTest,
    testing::Combine(testing::ValuesIn(kDeals),
                     testing::Values(Before::FreshWindow, Before::SettledGame,
                                     Before::PlayerTwoAtTurn)),
    [](const testing::TestParamInfo<DealTest::ParamType>& info) {
        return std::string(std::get<0>(info.param).name) + "_" +
               beforeName(std::get<1>(info.param));
    });

// ---- totals at the deal ------------------------------------------------------------

struct DealtTotals {
    std::array<int, 2> hand;
    const char* hard;
    const char* soft;
};

const DealtTotals kDealtTotals[] = {
    {{10, 6}, "16", " "}, {{A, 6}, "7", "17"}, {{6, A}, "7", "17"}, {{A, A}, "2", "12"},
    {{K, Q}, "20", " "},  {{A, K}, "11", "21"}, {{2, 3}, "5", " "},
};

class DealtTotalsTest : public testing::TestWithParam<DealtTotals> {};

TEST_P(DealtTotalsTest, ShownUnderEitherPlayersHand)
{
    const DealtTotals& c = GetParam();
    Table t;
    // The other seat holds a plain hand that cannot share a card rank with
    // a blackjack pair.
    t.deal({c.hand, {8, 9}, {8, 9}, {}});
    EXPECT_EQ(Table::text(t.f->p1_hardscore), c.hard);
    EXPECT_EQ(Table::text(t.f->p1_softscore), c.soft);
    EXPECT_EQ(Table::text(t.f->p2_hardscore), "17");
    EXPECT_EQ(Table::text(t.f->p2_softscore), " ");

    t.deal({{8, 9}, c.hand, {8, 9}, {}});
    EXPECT_EQ(Table::text(t.f->p2_hardscore), c.hard);
    EXPECT_EQ(Table::text(t.f->p2_softscore), c.soft);
    EXPECT_EQ(Table::text(t.f->p1_hardscore), "17");
    EXPECT_EQ(Table::text(t.f->p1_softscore), " ");
}

INSTANTIATE_TEST_SUITE_P(Hands, DealtTotalsTest, testing::ValuesIn(kDealtTotals),
                         [](const testing::TestParamInfo<DealtTotals>& info) {
                             return std::string("Hard") + info.param.hard + "_Soft" +
                                    (info.param.soft[0] == ' ' ? "None" : info.param.soft) +
                                    "_" + std::to_string(info.index);
                         });

// ---- ending a turn ------------------------------------------------------------------

struct Step {
    int draw;
    const char* hard;
    const char* soft;
};

struct TurnCase {
    const char* name;
    Hand who;        // the player whose steps these are
    Deal deal;       // draws: the steps' cards are put first, then these
    std::vector<Step> steps;  // the last one ends the turn
    bool bust;
    bool passes;     // the turn goes to player 2 rather than the game ending
    const char* message;  // when the game ends
};

Deal withSteps(Deal deal, const std::vector<Step>& steps)
{
    std::vector<int> draws;
    for (const Step& s : steps) draws.push_back(s.draw);
    draws.insert(draws.end(), deal.draws.begin(), deal.draws.end());
    deal.draws = draws;
    return deal;
}

const std::vector<Step> kBust = {{A, "16", " "}, {K, "0", " "}};  // on 10 + 5
const std::vector<Step> kTwentyOne = {{K, "21", " "}};            // on 5 + 6
const std::vector<Step> kSeven = {{A, "3", "13"}, {2, "5", "15"}, {2, "7", "17"},
                                  {2, "9", "19"}, {3, "12", " "}};  // on A + A
const std::vector<Step> kSevenLow = {{2, "6", " "},  {2, "8", " "},  {3, "11", " "},
                                     {3, "14", " "}, {A, "15", " "}};  // on 2 + 2
const std::vector<Step> kSoftTwentyOne = {{5, "21", " "}};  // on A + 5

const TurnCase kTurns[] = {
    // Player 1, player 2 still to play.
    {"P1Bust", P1, {{10, 5}, {9, 7}, {10, 8}, {2}}, kBust, true, true, ""},
    {"P1TwentyOne", P1, {{5, 6}, {9, 7}, {10, 8}, {2}}, kTwentyOne, false, true, ""},
    {"P1SoftTwentyOne", P1, {{A, 5}, {9, 7}, {10, 8}, {2}}, kSoftTwentyOne, false, true, ""},
    {"P1SevenCards", P1, {{A, A}, {9, 7}, {10, 8}, {2}}, kSeven, false, true, ""},
    // Player 1 while player 2 sits on a blackjack: the game ends at once.
    {"P1Bust_P2Blackjack", P1, {{10, 5}, {A, Q}, {10, 8}, {2}}, kBust, true, false,
     "Player 2 won! \r\n"},
    {"P1TwentyOne_P2Blackjack", P1, {{5, 6}, {A, Q}, {10, 8}, {2}}, kTwentyOne, false, false,
     "Player 2 won! \r\n"},
    {"P1SevenCards_P2Blackjack", P1, {{A, A}, {A, Q}, {10, 8}, {2}}, kSeven, false, false,
     "Player 2 won! \r\n"},
    // Player 2 after player 1 stood on 17.
    {"P2Bust", P2, {{10, 7}, {10, 5}, {10, 8}, {2}}, kBust, true, false, "Dealer won! \r\n"},
    {"P2TwentyOne", P2, {{10, 7}, {5, 6}, {10, 8}, {2}}, kTwentyOne, false, false,
     "Player 2 won! \r\n"},
    {"P2SevenCards", P2, {{10, 7}, {A, A}, {10, 8}, {2}}, kSeven, false, false,
     "Dealer won! \r\n"},
    // Player 2 after player 1's blackjack.
    {"P2Bust_P1Blackjack", P2, {{A, K}, {10, 5}, {10, 8}, {2}}, kBust, true, false,
     "Player 1 won! \r\n"},
    {"P2TwentyOne_P1Blackjack", P2, {{A, K}, {5, 6}, {10, 8}, {2}}, kTwentyOne, false, false,
     "Player 1 won! \r\n"},
    {"P2SevenCards_P1Blackjack", P2, {{A, K}, {2, 2}, {10, 8}, {4}}, kSevenLow, false, false,
     "Player 1 won! \r\n"},
};

class TurnEndTest : public testing::TestWithParam<TurnCase> {};

TEST_P(TurnEndTest, EndsTheTurnAndHandsOn)
{
    const TurnCase& c = GetParam();
    const Deal deal = withSteps(c.deal, c.steps);
    Table t;
    t.deal(deal);
    wxStaticText* hard = c.who == P1 ? t.f->p1_hardscore : t.f->p2_hardscore;
    wxStaticText* soft = c.who == P1 ? t.f->p1_softscore : t.f->p2_softscore;
    wxStaticText* bustMarker = c.who == P1 ? t.f->p1BUST : t.f->p2BUST;
    const int turn = c.who == P1 ? 1 : 2;

    if (c.who == P2 && p == 1) t.stay();
    ASSERT_EQ(p, turn);
    ASSERT_EQ(t.titleTurn(), turn);
    const Board boardBefore = countersNow();

    for (size_t i = 0; i < c.steps.size(); ++i) {
        SCOPED_TRACE("draw " + std::to_string(i + 1));
        ASSERT_EQ(t.hitAndSee(), int(c.who));
        EXPECT_EQ(rankOf(t.pictures(c.who).back()), c.steps[i].draw);
        EXPECT_EQ(Table::text(hard), c.steps[i].hard);
        EXPECT_EQ(Table::text(soft), c.steps[i].soft);
        if (i + 1 < c.steps.size()) {
            // Still this player's turn.
            EXPECT_EQ(p, turn);
            EXPECT_EQ(t.titleTurn(), turn);
            EXPECT_TRUE(t.turnButtonsShown());
            EXPECT_FALSE(bustMarker->IsShown());
        }
    }
    EXPECT_EQ(bustMarker->IsShown(), c.bust);
    EXPECT_EQ(t.shown(c.who), 2 + int(c.steps.size()));

    if (c.passes) {
        EXPECT_EQ(p, 2);
        EXPECT_EQ(t.titleTurn(), 2);
        EXPECT_TRUE(t.turnButtonsShown());
        EXPECT_FALSE(t.f->Button3->IsShown());
        EXPECT_EQ(Table::text(t.f->informationText), " ");
        EXPECT_EQ(t.pictures(Dealer)[1], kFaceDown);
        EXPECT_EQ(countersNow(), boardBefore);
        // The next HIT is player 2's.
        EXPECT_EQ(t.hitAndSee(), int(P2));
        EXPECT_EQ(t.shown(P1), 2 + int(c.steps.size()));
        return;
    }

    // The game is over: settled from the hands on the table.
    EXPECT_TRUE(t.turnButtonsHidden());
    EXPECT_TRUE(t.f->Button3->IsShown());
    EXPECT_EQ(t.titleTurn(), 0);
    const std::vector<int> dealerCards = t.pictures(Dealer);
    EXPECT_EQ(dealerCards, Table::held(Dealer));  // face up now
    EXPECT_EQ(Table::text(t.f->informationText), c.message);
    const Verdict v = judge({totalOf(t.pictures(P1)), totalOf(t.pictures(P2)),
                             totalOf(dealerCards)});
    EXPECT_EQ(v.message, c.message);
    EXPECT_EQ(countersNow(), plus(boardBefore, v.results));
    EXPECT_EQ(t.shownBoard(), countersNow());
    // The player who sat out kept the two cards of the deal.
    EXPECT_EQ(t.shown(c.who == P1 ? P2 : P1), 2);
}

INSTANTIATE_TEST_SUITE_P(Turns, TurnEndTest, testing::ValuesIn(kTurns),
                         [](const testing::TestParamInfo<TurnCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- STAY ---------------------------------------------------------------------------

TEST(Stay, PassesToPlayer2ThenEndsTheGame)
{
    Table t;
    t.deal({{10, 6}, {9, 7}, {10, 8}, {5}});
    const Board before = countersNow();
    t.stay();
    EXPECT_EQ(p, 2);
    EXPECT_EQ(t.titleTurn(), 2);
    EXPECT_TRUE(t.turnButtonsShown());
    EXPECT_EQ(t.pictures(Dealer)[1], kFaceDown);
    EXPECT_EQ(countersNow(), before);
    t.stay();
    EXPECT_TRUE(t.turnButtonsHidden());
    EXPECT_EQ(t.titleTurn(), 0);
    EXPECT_EQ(t.shown(P1), 2);
    EXPECT_EQ(t.shown(P2), 2);
    EXPECT_EQ(Table::text(t.f->informationText), "Dealer won! \r\n");
    EXPECT_EQ(countersNow(), plus(before, "llw"));
}

TEST(Stay, WithPlayer2OnBlackjackEndsTheGameAtOnce)
{
    Table t;
    t.deal({{10, 6}, {A, Q}, {10, 8}, {5}});
    const Board before = countersNow();
    t.stay();
    EXPECT_TRUE(t.turnButtonsHidden());
    EXPECT_TRUE(t.f->Button3->IsShown());
    EXPECT_EQ(t.titleTurn(), 0);
    EXPECT_EQ(t.shown(P2), 2);
    EXPECT_EQ(t.shown(Dealer), 2);  // nothing drawn against a blackjack
    EXPECT_EQ(Table::text(t.f->informationText), "Player 2 won! \r\n");
    EXPECT_EQ(countersNow(), plus(before, "lwl"));
}

TEST(Stay, Player2AfterPlayer1BlackjackEndsTheGame)
{
    Table t;
    t.deal({{A, K}, {9, 7}, {10, 8}, {5}});
    ASSERT_EQ(p, 2);
    const Board before = countersNow();
    t.stay();
    EXPECT_TRUE(t.turnButtonsHidden());
    EXPECT_EQ(t.shown(Dealer), 2);
    EXPECT_EQ(Table::text(t.f->informationText), "Player 1 won! \r\n");
    EXPECT_EQ(countersNow(), plus(before, "wll"));
}

// ---- the slots and the face-down card ---------------------------------------------

// After every click each hand shows exactly the cards it holds, in order,
// with the dealer's second card face down until the dealer's turn.
void expectSlotsMatchHands(Table& t, bool revealed)
{
    for (Hand h : {P1, P2, Dealer}) {
        std::vector<int> expected = Table::held(h);
        if (h == Dealer && !revealed && expected.size() >= 2) expected[1] = kFaceDown;
        EXPECT_EQ(t.pictures(h), expected) << handName(h);
    }
}

TEST(Slots, VisibleSlotsFollowTheCardsFromTheFirstGameOn)
{
    Table t;
    // Game 1: player 1 fills all seven slots, player 2 goes over with four,
    // the dealer draws three.
    t.deal({{A, A}, {9, 4}, {2, 5}, {A, 2, 2, 2, 3, 3, K, 4, 6}});
    expectSlotsMatchHands(t, false);
    for (int i = 0; i < 5; ++i) {
        t.hit();
        expectSlotsMatchHands(t, false);
    }
    ASSERT_EQ(t.shown(P1), 7);
    ASSERT_EQ(p, 2);
    t.hit();  // 16
    expectSlotsMatchHands(t, false);
    t.hit();  // over
    ASSERT_TRUE(t.f->Button3->IsShown());
    expectSlotsMatchHands(t, true);
    EXPECT_EQ(t.shown(Dealer), 4);  // 2 + 5, then 4 and 6 to reach 17
    EXPECT_EQ(Table::text(t.f->dealerFinalScore), "17");

    // Game 2 from the button: every hand is back to two.
    t.deal({{9, 9}, {8, 8}, {7, 7}, {2, 3}});
    EXPECT_EQ(t.shown(P1), 2);
    EXPECT_EQ(t.shown(P2), 2);
    EXPECT_EQ(t.shown(Dealer), 2);
    expectSlotsMatchHands(t, false);

    // Game 3 from the menu in the middle of game 2.
    t.hit();
    t.stay();
    t.hit();
    t.deal({{4, 4}, {5, 5}, {6, 6}, {}});
    expectSlotsMatchHands(t, false);
    EXPECT_EQ(t.shown(P1), 2);
    EXPECT_EQ(t.shown(P2), 2);
}

TEST(Slots, DealersSecondCardFaceDownUntilTheDealersTurn)
{
    Table t;
    t.deal({{2, 3}, {4, 5}, {10, Q}, {2, 3, 4, 2}});
    const int secondCard = Table::held(Dealer)[1];
    ASSERT_EQ(rankOf(secondCard), Q);
    EXPECT_EQ(pictureIn(t.f->dc2), kFaceDown);
    t.hit();
    t.hit();
    EXPECT_EQ(pictureIn(t.f->dc2), kFaceDown);
    t.stay();
    t.hit();
    t.hit();
    EXPECT_EQ(pictureIn(t.f->dc2), kFaceDown);
    EXPECT_TRUE(t.f->dc2->IsShown());
    t.stay();
    EXPECT_EQ(pictureIn(t.f->dc2), secondCard);
    EXPECT_EQ(pictureIn(t.f->dc1), Table::held(Dealer)[0]);
    EXPECT_EQ(t.shown(Dealer), 2);  // 20 stands
}

}  // namespace
