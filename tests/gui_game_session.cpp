// Whole sessions at the table: the menu commands in the middle of a game,
// the HIT button's binding after hundreds of games, and a long run of
// random play checked game by game against rules counted apart from the
// program. Also the screenshots for the docs (a disabled test).
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/utils.h>

#include <cstdlib>
#include <random>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "table_driver.h"

using namespace table;

namespace {

// Reproducible shuffles for the long runs: each game its own seed.
unsigned nextSeed()
{
    static unsigned n = 0x7a51;
    return n += 7919;
}

struct SeededShuffle {
    SeededShuffle() { seedOverride = nextSeed; }
    ~SeededShuffle() { seedOverride = nullptr; }
};

void startNext(Table& t)
{
    if (t.f->Button3->IsShown())
        t.startButton();
    else
        t.newGame();
}

// Three games settled three different ways, so that zeroing the board or
// leaving it alone can be told apart.
void warmUp(Table& t)
{
    for (const Deal& d : {Deal{{10, 9}, {10, 8}, {K, 7}, {}}, Deal{{9, 7}, {10, 9}, {K, 7}, {}},
                          Deal{{10, 9}, {K, 9}, {10, 8}, {}}}) {
        t.deal(d);
        t.stay();
        t.stay();
    }
    ASSERT_EQ(countersNow(), plus(plus(plus(Board{}, "wll"), "lwl"), "ttl"));
}

// ---- Reset Leaderboard --------------------------------------------------------------

enum class When { BeforeFirstGame, Player1AtTurn, Player2AtTurn, AfterSettling };

const char* whenName(When w)
{
    switch (w) {
    case When::BeforeFirstGame: return "BeforeFirstGame";
    case When::Player1AtTurn: return "Player1AtTurn";
    case When::Player2AtTurn: return "Player2AtTurn";
    case When::AfterSettling: return "AfterSettling";
    }
    return "";
}

class ResetTest : public testing::TestWithParam<When> {};

TEST_P(ResetTest, ZeroesTheBoardAndNothingElse)
{
    const When when = GetParam();
    Table t;
    // p1 10+4, p2 9+5; p1 draws 3 (17), p2 draws 2 (16); the dealer's 10+6
    // draws 4 (20) and wins.
    const Deal game = {{10, 4}, {9, 5}, {10, 6}, {3, 2, 4}};
    if (when != When::BeforeFirstGame) {
        ASSERT_NO_FATAL_FAILURE(warmUp(t));
        t.deal(game);
        t.hit();
        if (when != When::Player1AtTurn) {
            t.stay();
            t.hit();
        }
        if (when == When::AfterSettling) t.stay();
    }
    const auto viewBefore = t.view();

    t.resetBoard();
    EXPECT_EQ(countersNow(), Board{});
    for (wxStaticText* label : {t.f->p1win, t.f->p2win, t.f->dealerwin, t.f->p1loss, t.f->p2loss,
                                t.f->dealerloss, t.f->p1tie, t.f->p2tie, t.f->dealertie})
        EXPECT_EQ(Table::text(label), "0");
    EXPECT_EQ(t.view(), viewBefore);

    // A game under way goes on and is settled onto the zeroed board.
    if (when == When::Player1AtTurn) t.stay();
    if (when == When::Player1AtTurn || when == When::Player2AtTurn) {
        t.stay();
        EXPECT_EQ(Table::text(t.f->informationText), "Dealer won! \r\n");
        EXPECT_EQ(countersNow(), plus(Board{}, "llw"));
        EXPECT_EQ(t.shownBoard(), countersNow());
    }
    // And the next game plays as usual.
    t.deal(game);
    EXPECT_EQ(t.hitAndSee(), int(P1));
}

INSTANTIATE_TEST_SUITE_P(Leaderboard, ResetTest,
                         testing::Values(When::BeforeFirstGame, When::Player1AtTurn,
                                         When::Player2AtTurn, When::AfterSettling),
                         [](const testing::TestParamInfo<When>& info) {
                             return std::string(whenName(info.param));
                         });

// ---- New Game in the middle of a game ------------------------------------------------

struct Interrupted {
    const char* name;
    Deal first;
    const char* clicks;  // played before New Game
    int atTurn;          // who was acting when New Game came
};

const Interrupted kInterrupted[] = {
    {"Player1AtTurn", {{10, 2}, {9, 3}, {10, 7}, {2, 3}}, "H", 1},
    {"Player2AtTurn", {{10, 2}, {9, 3}, {10, 7}, {2, 3}}, "SH", 2},
    {"Player2AfterPlayer1Blackjack", {{A, K}, {9, 3}, {10, 7}, {2, 3}}, "H", 2},
    {"Player2AfterPlayer1Bust", {{10, 6}, {9, 3}, {10, 7}, {K, 3}}, "HH", 2},
};

struct NextDeal {
    const char* name;
    Deal deal;
    int turn;
};

const NextDeal kNextDeals[] = {
    {"Plain", {{8, 4}, {7, 5}, {9, 9}, {2}}, 1},
    {"Player1Blackjack", {{A, Q}, {7, 5}, {9, 9}, {2}}, 2},
    {"Player2Blackjack", {{8, 4}, {A, Q}, {9, 9}, {2}}, 1},
};

class NewGameMidGame : public testing::TestWithParam<std::tuple<Interrupted, NextDeal>> {};

TEST_P(NewGameMidGame, SettlesNothingAndHandsHitToTheRightPlayer)
{
    const Interrupted& first = std::get<0>(GetParam());
    const NextDeal& next = std::get<1>(GetParam());
    Table t;
    ASSERT_NO_FATAL_FAILURE(warmUp(t));
    t.deal(first.first);
    for (char c : std::string(first.clicks)) c == 'H' ? t.hit() : t.stay();
    ASSERT_EQ(p, first.atTurn);
    ASSERT_TRUE(t.turnButtonsShown());
    const Board before = countersNow();
    const Board shownBefore = t.shownBoard();

    t.stage(next.deal);
    t.newGame();
    EXPECT_EQ(countersNow(), before);
    EXPECT_EQ(t.shownBoard(), shownBefore);
    EXPECT_EQ(Table::text(t.f->informationText), " ");
    EXPECT_EQ(Table::text(t.f->dealerFinalScore), " ");
    EXPECT_EQ(t.pictures(Dealer)[1], kFaceDown);
    EXPECT_EQ(t.shown(Dealer), 2);
    EXPECT_FALSE(t.f->p1BUST->IsShown());
    EXPECT_EQ(p, next.turn);
    EXPECT_EQ(t.titleTurn(), next.turn);
    EXPECT_TRUE(t.turnButtonsShown());
    EXPECT_EQ(t.hitAndSee(), next.turn == 1 ? int(P1) : int(P2));
    EXPECT_EQ(countersNow(), before);
}

INSTANTIATE_TEST_SUITE_P(Menu, NewGameMidGame,
                         testing::Combine(testing::ValuesIn(kInterrupted),
                                          testing::ValuesIn(kNextDeals)),
                         [](const testing::TestParamInfo<NewGameMidGame::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + "_Then" +
                                    std::get<1>(info.param).name;
                         });

// ---- the HIT binding over many games ------------------------------------------------------

// Plays one game to its end with random clicks; every HIT must feed exactly
// the player whose turn it is.
void playRandomly(Table& t, std::mt19937& rng)
{
    int guard = 0;
    while (t.turnButtonsShown() && ++guard < 40) {
        if (rng() % 100 < 55) {
            const int expected = p == 1 ? int(P1) : int(P2);
            ASSERT_EQ(t.hitAndSee(), expected) << "HIT at p = " << p;
        } else {
            t.stay();
        }
    }
    ASSERT_LT(guard, 40) << "the game never ended";
}

TEST(HitBinding, OneHandlerPerClickAfter500Games)
{
    Table t;
    SeededShuffle seeds;
    std::mt19937 rng(500);
    for (int game = 0; game < 500; ++game) {
        SCOPED_TRACE("game " + std::to_string(game + 1));
        // Every tenth game opens on player 1's blackjack, so HIT starts out
        // bound to player 2 as well.
        if (game % 10 == 9)
            t.stage({{A, K}, {9, 4}, {10, 7}, {}});
        else
            t.unstage();
        startNext(t);
        ASSERT_NO_FATAL_FAILURE(playRandomly(t, rng));
    }

    // Game 501: one click, one card, player 1's; then player 2's.
    t.deal({{10, 2}, {9, 3}, {10, 7}, {2, 3, 4}});
    const int deckUsed = c;
    EXPECT_EQ(t.hitAndSee(), int(P1));
    EXPECT_EQ(c, deckUsed + 1);
    EXPECT_EQ(t.shown(P1), 3);
    EXPECT_EQ(t.shown(P2), 2);
    EXPECT_EQ(t.shown(Dealer), 2);
    t.stay();
    EXPECT_EQ(t.hitAndSee(), int(P2));
    EXPECT_EQ(t.shown(P1), 3);
    EXPECT_EQ(t.shown(P2), 3);
    EXPECT_EQ(c, deckUsed + 2);
    // Game 502, cut short, opens on player 1's blackjack: HIT is player 2's.
    t.deal({{A, Q}, {9, 3}, {10, 7}, {2}});
    EXPECT_EQ(t.hitAndSee(), int(P2));
    EXPECT_EQ(t.shown(P1), 2);
}

// ---- a long random run ---------------------------------------------------------------------

// The dealer draws to 17 unless a blackjack, two hands past 21, the
// dealer's own blackjack or the seventh card stop it first.
void expectDealerFollowedTheRules(const std::vector<int>& dealerCards, const Total& one,
                                  const Total& two)
{
    const size_t n = dealerCards.size();
    ASSERT_GE(n, 2u);
    const std::vector<int> dealt(dealerCards.begin(), dealerCards.begin() + 2);
    if (one.blackjack || two.blackjack || (one.over && two.over) || totalOf(dealt).blackjack) {
        EXPECT_EQ(n, 2u) << "the dealer drew when nothing could be won by it";
        return;
    }
    for (size_t k = 2; k < n; ++k) {
        const Total before = totalOf(std::vector<int>(dealerCards.begin(), dealerCards.begin() + k));
        EXPECT_LE(before.best, 16) << "the dealer drew on " << before.best;
    }
    const Total last = totalOf(dealerCards);
    EXPECT_TRUE(n == 7 || last.over || last.best >= 17)
        << "the dealer stopped at " << last.best << " with " << n << " cards";
}

// A player's turn ends on 21, past 21 or at the seventh card, so none of
// those can come before the last card; a blackjack is never drawn to.
void expectPlayerTurnEndedInTime(const std::vector<int>& cards, const char* who)
{
    SCOPED_TRACE(who);
    EXPECT_LE(cards.size(), 7u);
    if (totalOf(cards).blackjack) return;
    if (cards.size() > 2 && totalOf({cards[0], cards[1]}).blackjack)
        ADD_FAILURE() << "drew on a blackjack";
    for (size_t k = 3; k < cards.size(); ++k) {
        const Total t = totalOf(std::vector<int>(cards.begin(), cards.begin() + k));
        EXPECT_FALSE(t.over || t.best == 21) << "kept drawing after " << t.hard << "/" << t.best;
    }
}

// The two totals under a player's hand once the hand is complete: past 21
// reads 0, a turn ended on 21 reads 21 alone, otherwise the hard total and
// the soft one while an ace can still count 11.
std::pair<std::string, std::string> expectedLabels(const std::vector<int>& cards)
{
    const Total t = totalOf(cards);
    if (t.over) return {"0", " "};
    if (cards.size() > 2 && t.best == 21) return {"21", " "};
    if (t.soft && t.hard + 10 <= 21) return {std::to_string(t.hard), std::to_string(t.hard + 10)};
    return {std::to_string(t.hard), " "};
}

std::pair<std::string, std::string> labelsOf(wxStaticText* hard, wxStaticText* soft)
{
    return {Table::text(hard), Table::text(soft)};
}

std::string dealerScoreFor(const Total& t) { return std::to_string(t.over ? t.hard : t.best); }

TEST(LongRun, RandomGamesSettleByTheRules)
{
    Table t;
    SeededShuffle seeds;
    std::mt19937 rng(300);
    int settled = 0, abandoned = 0;
    for (int game = 0; game < 300; ++game) {
        SCOPED_TRACE("game " + std::to_string(game + 1));
        const Board before = countersNow();
        startNext(t);
        int guard = 0;
        while (t.turnButtonsShown() && ++guard < 40) {
            // While a game runs: its cards face up but the dealer's second.
            for (Hand h : {P1, P2, Dealer}) {
                std::vector<int> expected = Table::held(h);
                if (h == Dealer) expected[1] = kFaceDown;
                ASSERT_EQ(t.pictures(h), expected) << handName(h);
            }
            ASSERT_EQ(t.titleTurn(), p);
            ASSERT_FALSE(t.f->Button3->IsShown());
            const unsigned roll = rng() % 100;
            if (roll < 3) {
                // Walk away mid-game: nothing may be settled.
                t.newGame();
                ++abandoned;
                ASSERT_EQ(countersNow(), before);
            } else if (roll < 58) {
                ASSERT_EQ(t.hitAndSee(), p == 1 ? int(P1) : int(P2));
            } else {
                t.stay();
            }
        }
        ASSERT_LT(guard, 40) << "the game never ended";

        // Settled: judge the hands as the table shows them.
        const std::vector<int> one = t.pictures(P1), two = t.pictures(P2), dealer = t.pictures(Dealer);
        ASSERT_EQ(one, Table::held(P1));
        ASSERT_EQ(two, Table::held(P2));
        ASSERT_EQ(dealer, Table::held(Dealer));
        const Total t1 = totalOf(one), t2 = totalOf(two), td = totalOf(dealer);
        expectPlayerTurnEndedInTime(one, "player 1");
        expectPlayerTurnEndedInTime(two, "player 2");
        expectDealerFollowedTheRules(dealer, t1, t2);
        EXPECT_EQ(t.f->p1BUST->IsShown(), t1.over);
        EXPECT_EQ(t.f->p2BUST->IsShown(), t2.over);
        EXPECT_EQ(t.f->p1BJ->IsShown(), t1.blackjack);
        EXPECT_EQ(t.f->p2BJ->IsShown(), t2.blackjack);
        EXPECT_EQ(labelsOf(t.f->p1_hardscore, t.f->p1_softscore), expectedLabels(one))
            << "player 1's totals";
        EXPECT_EQ(labelsOf(t.f->p2_hardscore, t.f->p2_softscore), expectedLabels(two))
            << "player 2's totals";

        const Verdict v = judge({t1, t2, td});
        const bool threeBlackjacks = t1.blackjack && t2.blackjack && td.blackjack;
        EXPECT_EQ(Table::text(t.f->informationText),
                  threeBlackjacks ? "IT'S A DRAW (BLACKJACK)" : v.message);
        EXPECT_EQ(Table::text(t.f->dealerFinalScore), threeBlackjacks ? " " : dealerScoreFor(td));
        EXPECT_EQ(countersNow(), plus(before, v.results));
        EXPECT_EQ(t.shownBoard(), countersNow());
        EXPECT_EQ(t.titleTurn(), 0);
        EXPECT_TRUE(t.f->Button3->IsShown());
        ++settled;
        if (HasFatalFailure()) return;
    }
    // Every settled game counts once for each of the three parties.
    const Board end = countersNow();
    EXPECT_EQ(end.games(0), settled);
    EXPECT_EQ(end.games(1), settled);
    EXPECT_EQ(end.games(2), settled);
    EXPECT_GT(abandoned, 0) << "the run never tried New Game mid-game";
}

// ---- screenshots for the docs --------------------------------------------------------------
// Run on demand: --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'

void settleScreen(Tavolin_Frame* f)
{
    for (int i = 0; i < 10; ++i) {
        f->Refresh();
        f->Update();
        wxTheApp->Yield(true);
        wxMilliSleep(30);
    }
}

void capture(Tavolin_Frame* f, const char* path)
{
    settleScreen(f);
    const wxRect r = f->GetScreenRect();
    const std::string cmd = "import -window root -crop " + std::to_string(r.width) + "x" +
                            std::to_string(r.height) + "+" + std::to_string(r.x) + "+" +
                            std::to_string(r.y) + " " + path;
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
}

TEST(Docs, DISABLED_Screenshots)
{
    Table t;
    t.f->Show();
    settleScreen(t.f);
    // A few games so the leaderboard has something to show.
    for (const Deal& d : {Deal{{10, 9}, {10, 8}, {K, 7}, {}}, Deal{{9, 7}, {10, 9}, {K, 7}, {}},
                          Deal{{9, 7}, {10, 6}, {K, 9}, {}}, Deal{{10, 9}, {K, 9}, {10, 8}, {}}}) {
        t.deal(d);
        t.stay();
        t.stay();
    }
    // Player 1 5+3 draws 2, 4, 3 (17) and stands; player 2 A+6 draws 2 (19);
    // the dealer's 9+5 draws 4 (18).
    t.deal({{5, 3}, {A, 6}, {9, 5}, {2, 4, 3, 2, 4}});
    capture(t.f, "/tmp/shot_deal.png");
    t.hit();
    t.hit();
    t.hit();
    t.stay();
    capture(t.f, "/tmp/shot_player2.png");
    t.hit();
    t.stay();
    capture(t.f, "/tmp/shot_settled.png");
    EXPECT_EQ(Table::text(t.f->informationText), "Player 2 won! \r\n");
}

}  // namespace
