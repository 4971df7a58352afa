// A click storm on one real window: twenty thousand random commands of the
// kinds a player can give (HIT, STAY and START GAME while they are on the
// table, New Game and Reset Leaderboard from the menu), sent through the
// toolkit's dispatch in a reproducible order. After every command the
// table must still be coherent, and every game that gets settled must be
// settled the way a separately written model of the game says.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/debug.h>
#include <wx/event.h>
#include <wx/menu.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <array>
#include <deque>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "Tavolin_Main.h"
#include "asserts_fail.h"
#include "blackjack.h"
#include "dispatch.h"

namespace {

constexpr int kEvents = 20000;

enum Party { One = 0, Two = 1, House = 2 };
const char* const kPartyName[3] = {"player 1", "player 2", "dealer"};

// ---- the model ----------------------------------------------------------------

// A hand's worth, counted from its cards: an ace is promoted to eleven when
// that keeps the hand at 21 or less; past 21 the hand is worth nothing.
struct Worth {
    bool natural = false;  // two cards making 21
    int points = 0;        // 0 once over 21
    int raw = 0;           // before zeroing a bust
};

Worth worthOf(const std::vector<int>& cards)
{
    int sum = 0;
    bool anyAce = false;
    for (int card : cards) {
        const int face = (card - 1) % 13;  // 0 = ace ... 12 = king
        sum += std::min(face + 1, 10);
        anyAce = anyAce || face == 0;
    }
    if (anyAce && sum + 10 <= 21) sum += 10;
    Worth w;
    w.raw = sum;
    w.points = sum > 21 ? 0 : sum;
    w.natural = cards.size() == 2 && sum == 21;
    return w;
}

// The party or parties with the highest (natural, points) share the top:
// alone it wins, together they tie, everyone else loses.
struct Verdict {
    int wins[3] = {}, losses[3] = {}, ties[3] = {};
    std::string message;
};

Verdict judge(const std::array<std::vector<int>, 3>& hands)
{
    std::array<std::pair<bool, int>, 3> rank;
    for (int i = 0; i < 3; ++i) {
        const Worth w = worthOf(hands[i]);
        rank[i] = {w.natural, w.points};
    }
    const auto best = *std::max_element(rank.begin(), rank.end());
    bool top[3];
    int atTop = 0;
    for (int i = 0; i < 3; ++i) atTop += (top[i] = rank[i] == best);

    Verdict v;
    for (int i = 0; i < 3; ++i) {
        if (!top[i]) v.losses[i] = 1;
        else if (atTop == 1) v.wins[i] = 1;
        else v.ties[i] = 1;
    }
    if (atTop == 1)
        v.message = top[One] ? "Player 1 won!" : top[Two] ? "Player 2 won!" : "Dealer won!";
    else if (atTop == 3)
        // Three naturals can only meet at the deal, which words its draw apart.
        v.message = best.first ? "IT'S A DRAW (BLACKJACK)" : "It's a draw!";
    else
        v.message = !top[House] ? "Dealer lost!" : !top[One] ? "Player 1 lost!" : "Player 2 lost!";
    return v;
}

// The flow of one game, kept from the commands sent and the deck the
// program shuffled, never from the program's own bookkeeping.
struct Game {
    std::array<std::vector<int>, 3> hands;
    int taken = 0;     // cards off the deck, the deal included
    int acting = 0;    // 1 or 2 while a player acts, 0 when the game is over
    bool over = false;

    static Game dealt(const int* cards)
    {
        Game g;
        for (int i = 0; i < 6; ++i) g.hands[i % 3].push_back(cards[i]);
        g.taken = 6;
        const bool bj1 = worthOf(g.hands[One]).natural;
        const bool bj2 = worthOf(g.hands[Two]).natural;
        g.acting = bj1 ? 2 : 1;
        // Two naturals leave nobody to act; the dealer does not draw to them.
        if (bj1 && bj2) {
            g.acting = 0;
            g.over = true;
        }
        return g;
    }

    bool natural(Party who) const { return worthOf(hands[who]).natural; }

    void endTurn(const int* cards)
    {
        if (acting == 1 && !natural(Two)) {
            acting = 2;
            return;
        }
        acting = 0;
        over = true;
        dealerPlays(cards);
    }

    void hit(const int* cards)
    {
        std::vector<int>& hand = hands[acting - 1];
        hand.push_back(cards[taken++]);
        const Worth w = worthOf(hand);
        if (w.raw >= 21 || hand.size() == 7) endTurn(cards);
    }

    void stay(const int* cards) { endTurn(cards); }

    // The dealer stands on any 17 and draws nothing against a natural,
    // against two busted players, or holding a natural.
    void dealerPlays(const int* cards)
    {
        if (natural(One) || natural(Two)) return;
        if (worthOf(hands[One]).raw > 21 && worthOf(hands[Two]).raw > 21) return;
        std::vector<int>& hand = hands[House];
        while (hand.size() < 7 && worthOf(hand).raw < 17)
            hand.push_back(cards[taken++]);
    }
};

// ---- the window ------------------------------------------------------------------

enum class Command { Hit, Stay, Start, NewGame, Reset };
const char* name(Command c)
{
    switch (c) {
    case Command::Hit: return "HIT";
    case Command::Stay: return "STAY";
    case Command::Start: return "START GAME";
    case Command::NewGame: return "menu New Game";
    case Command::Reset: return "menu Reset Leaderboard";
    }
    return "?";
}

std::array<int, 9> counters()  // w l t of player 1, player 2, dealer
{
    return {p1w, p1l, p1t, p2w, p2l, p2t, dw, dl, dt};
}

std::string trimmed(const wxString& s)
{
    wxString t = s;
    t.Trim(true).Trim(false);
    return t.ToStdString();
}

unsigned stormSeed()
{
    static std::mt19937 seeds(20160601u);
    return seeds();
}

// Random decks almost never give a hand of seven cards, so some games get
// their aces, twos and threes moved to the front (in shuffled order), which
// makes long hands common.
void lowCardsFirst(int* cards)
{
    std::stable_partition(cards, cards + 52, [](int card) { return (card - 1) % 13 < 3; });
}

std::string cardsText(const std::vector<int>& cards)
{
    std::ostringstream os;
    for (int card : cards) os << card << ' ';
    return os.str();
}

// Everything that must hold after any command; problems are appended to
// `why`, one line each.
void checkTable(Tavolin_Frame* f, const Game* game, std::ostringstream& why)
{
    const auto n = counters();
    const int played[3] = {n[0] + n[1] + n[2], n[3] + n[4] + n[5], n[6] + n[7] + n[8]};
    if (played[0] != played[1] || played[1] != played[2])
        why << "parties have played different numbers of games: " << played[0] << ' '
            << played[1] << ' ' << played[2] << '\n';

    wxStaticText* board[9] = {f->p1win, f->p1loss, f->p1tie, f->p2win, f->p2loss,
                              f->p2tie, f->dealerwin, f->dealerloss, f->dealertie};
    for (int i = 0; i < 9; ++i) {
        const std::string want = std::to_string(n[i]);
        if (trimmed(board[i]->GetLabel()) != want)
            why << "leaderboard label " << board[i]->GetName() << " shows \""
                << board[i]->GetLabel() << "\" for counter " << want << '\n';
    }

    const int held[3] = {p1, p2, d};
    for (int i = 0; i < 3; ++i)
        if (held[i] < 0 || held[i] > 7) why << kPartyName[i] << " holds " << held[i] << " cards\n";

    const bool underWay = game && !game->over;
    if (f->Button1->IsShown() != underWay || f->Button2->IsShown() != underWay)
        why << "HIT/STAY shown " << f->Button1->IsShown() << '/' << f->Button2->IsShown()
            << " while a game is " << (underWay ? "" : "not ") << "under way\n";
    if (f->Button3->IsShown() == underWay)
        why << "START GAME shown " << f->Button3->IsShown() << " while a game is "
            << (underWay ? "" : "not ") << "under way\n";

    if (!game) return;

    if (c < 7 || c > 22) why << "c = " << c << " cards taken\n";
    else if (nextcard != deck[c - 1])
        why << "nextcard " << nextcard << " is not deck[c-1] = " << deck[c - 1] << '\n';

    // A slot shows exactly while the hand reaches it: slot k iff k cards.
    const std::array<wxStaticBitmap*, 7> slots[3] = {
        {f->p1c1, f->p1c2, f->p1c3, f->p1c4, f->p1c5, f->p1c6, f->p1c7},
        {f->p2c1, f->p2c2, f->p2c3, f->p2c4, f->p2c5, f->p2c6, f->p2c7},
        {f->dc1, f->dc2, f->dc3, f->dc4, f->dc5, f->dc6, f->dc7}};
    for (int i = 0; i < 3; ++i)
        for (int k = 1; k <= 7; ++k)
            if (slots[i][k - 1]->IsShown() != (held[i] >= k))
                why << kPartyName[i] << " slot " << k << (held[i] >= k ? " hidden" : " shown")
                    << " with " << held[i] << " cards\n";

    // The program's hands against the model's.
    const int* arrays[3] = {player1, player2, dealer};
    for (int i = 0; i < 3; ++i) {
        const int count = std::clamp(held[i], 0, 7);
        const std::vector<int> has(arrays[i], arrays[i] + count);
        if (has != game->hands[i])
            why << kPartyName[i] << " holds [" << cardsText(has) << "], the model ["
                << cardsText(game->hands[i]) << "]\n";
    }
    if (c != game->taken + 1) why << "c = " << c << ", the model took " << game->taken << '\n';
}

// A shuffled deck holds each of the 52 cards once.
bool deckIsWhole()
{
    std::array<int, 52> sorted;
    std::copy(deck, deck + 52, sorted.begin());
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 52; ++i)
        if (sorted[i] != i + 1) return false;
    return true;
}

struct Weighted {
    Command command;
    int weight;
};

// The window and the seams for the length of the storm; the counters and
// turn marker start from zero, as in a newly started program.
struct Session {
    Session()
    {
        resetstats();
        p = 1;
        seedOverride = stormSeed;
        f = new Tavolin_Frame(nullptr, -1);
        f->Show();
    }
    ~Session()
    {
        seedOverride = nullptr;
        deckOverride = nullptr;
        delete f;
    }
    Tavolin_Frame* f;
};

TEST(ClickStorm, TwentyThousandCommandsKeepTheTableCoherent)
{
    AssertsFail asserts;
    Session session;
    Tavolin_Frame* f = session.f;
    ASSERT_NE(f->GetMenuBar()->FindItem(Tavolin_Frame::idNewGame), nullptr);
    ASSERT_NE(f->GetMenuBar()->FindItem(Tavolin_Frame::resetLeaderboardStats), nullptr);

    std::mt19937 rng(4242u);
    std::deque<std::string> recent;  // the last commands, for a failure report
    bool haveGame = false;
    Game game;
    int settled = 0, abandoned = 0, resets = 0, sevenCardPlayers = 0, sevenCardDealers = 0;
    std::array<int, 3> settledBy{};  // games settled at the deal, by HIT, by STAY

    for (int e = 0; e < kEvents; ++e) {
        // What a player could press right now.
        std::vector<Weighted> options;
        if (f->Button1->IsShown()) options.push_back({Command::Hit, 30});
        if (f->Button2->IsShown()) options.push_back({Command::Stay, 18});
        if (f->Button3->IsShown()) options.push_back({Command::Start, 18});
        options.push_back({Command::NewGame, 3});
        options.push_back({Command::Reset, 1});
        int total = 0;
        for (const Weighted& o : options) total += o.weight;
        int pick = std::uniform_int_distribution<int>(0, total - 1)(rng);
        Command cmd = options.back().command;
        for (const Weighted& o : options) {
            if (pick < o.weight) {
                cmd = o.command;
                break;
            }
            pick -= o.weight;
        }

        const auto before = counters();
        const bool wasUnderWay = haveGame && !game.over;
        bool rigged = false;
        std::ostringstream why;
        switch (cmd) {
        case Command::Hit:
            SendClick(f->Button1);
            if (wasUnderWay) game.hit(deck);
            break;
        case Command::Stay:
            SendClick(f->Button2);
            if (wasUnderWay) game.stay(deck);
            break;
        case Command::Start:
        case Command::NewGame:
            rigged = std::bernoulli_distribution(0.2)(rng);
            deckOverride = rigged ? lowCardsFirst : nullptr;
            if (cmd == Command::Start) SendClick(f->Button3);
            else SendMenu(f, Tavolin_Frame::idNewGame);
            if (wasUnderWay) ++abandoned;
            if (!deckIsWhole()) why << "the new deck is not the 52 cards once each\n";
            game = Game::dealt(deck);
            haveGame = true;
            break;
        case Command::Reset:
            SendMenu(f, Tavolin_Frame::resetLeaderboardStats);
            ++resets;
            break;
        }
        recent.push_back(std::to_string(e) + ": " + name(cmd) +
                         (rigged ? " (low cards first)" : ""));
        if (recent.size() > 12) recent.pop_front();

        const auto after = counters();
        const bool nowSettled = haveGame && game.over && (wasUnderWay || cmd == Command::Start ||
                                                          cmd == Command::NewGame);
        if (cmd == Command::Reset) {
            if (after != std::array<int, 9>{}) why << "Reset Leaderboard left counters set\n";
        } else if (nowSettled) {
            // Settled by this command: judged from the hands the program holds.
            const std::array<std::vector<int>, 3> hands = {
                std::vector<int>(player1, player1 + std::clamp(p1, 0, 7)),
                std::vector<int>(player2, player2 + std::clamp(p2, 0, 7)),
                std::vector<int>(dealer, dealer + std::clamp(d, 0, 7))};
            const Verdict v = judge(hands);
            const int want[9] = {v.wins[0], v.losses[0], v.ties[0], v.wins[1], v.losses[1],
                                 v.ties[1], v.wins[2], v.losses[2], v.ties[2]};
            for (int i = 0; i < 9; ++i)
                if (after[i] - before[i] != want[i]) {
                    why << "settlement of p1 [" << cardsText(hands[0]) << "] p2 ["
                        << cardsText(hands[1]) << "] dealer [" << cardsText(hands[2])
                        << "]: counter " << i << " moved by " << after[i] - before[i]
                        << ", the judge says " << want[i] << '\n';
                    break;
                }
            const std::string shown = trimmed(f->informationText->GetLabel());
            if (shown != v.message)
                why << "message \"" << shown << "\", the judge says \"" << v.message << "\"\n";
            ++settled;
            if (hands[0].size() == 7 || hands[1].size() == 7) ++sevenCardPlayers;
            if (hands[2].size() == 7) ++sevenCardDealers;
            ++settledBy[cmd == Command::Hit ? 1 : cmd == Command::Stay ? 2 : 0];
        } else if (after != before) {
            why << "counters moved although no game was settled\n";
        }

        checkTable(f, haveGame ? &game : nullptr, why);
        if (!why.str().empty()) {
            std::ostringstream history;
            for (const std::string& r : recent) history << "  " << r << '\n';
            ADD_FAILURE() << "after command " << e << " (" << name(cmd) << "):\n"
                          << why.str() << "last commands:\n"
                          << history.str();
            break;
        }
        // Let the toolkit catch up now and then, as it would between clicks.
        if (e % 1000 == 999) wxTheApp->Yield(true);
    }

    // The storm must have reached every way a game can end, and long hands.
    RecordProperty("settled", settled);
    std::printf("settled %d games (%d at the deal, %d by HIT, %d by STAY; %d with a player's "
                "seven-card hand, %d with the dealer's), abandoned %d, %d resets\n",
                settled, settledBy[0], settledBy[1], settledBy[2], sevenCardPlayers,
                sevenCardDealers, abandoned, resets);
    EXPECT_GT(settledBy[0], 0);
    EXPECT_GT(settledBy[1], 0);
    EXPECT_GT(settledBy[2], 0);
    EXPECT_GT(abandoned, 0);
    EXPECT_GT(sevenCardPlayers, 0);
    EXPECT_GT(sevenCardDealers, 0);
}

}  // namespace
