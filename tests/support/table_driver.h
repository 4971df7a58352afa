// Drives the real main window the way a player does: a staged deck, then
// button and menu commands sent through the toolkit's event dispatch, so the
// handler that runs is whichever one the window has bound at that moment.
// Reads back only what the table shows (labels, colours, visible slots and
// the pictures in them), plus the leaderboard counters and turn marker.
#ifndef TABLE_DRIVER_H
#define TABLE_DRIVER_H

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/colour.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "Tavolin_Main.h"
#include "blackjack.h"
#include "dispatch.h"

namespace table {

// Ranks as a player names them; 2..10 are written as plain numbers.
constexpr int A = 1, J = 11, Q = 12, K = 13;

const wxColour kTurn(2, 168, 11);
const wxColour kOffTurn(90, 81, 80);
const std::string kBlank = " ";
constexpr int kFaceDown = 53;

enum Hand { P1 = 0, P2 = 1, Dealer = 2 };

inline const char* handName(Hand h) { return h == P1 ? "player 1" : h == P2 ? "player 2" : "dealer"; }

// ---- the deck a test wants ---------------------------------------------------

// Hands by rank, and the ranks drawn after the deal in the order they leave
// the deck. A rank used again takes the same rank of the next run, so a
// deal never names one card twice.
struct Deal {
    std::array<int, 2> p1, p2, dealer;
    std::vector<int> draws;
};

inline std::vector<int> deckTop(const Deal& deal)
{
    std::vector<int> ranks = {deal.p1[0], deal.p2[0], deal.dealer[0],
                              deal.p1[1], deal.p2[1], deal.dealer[1]};
    ranks.insert(ranks.end(), deal.draws.begin(), deal.draws.end());
    std::map<int, int> seen;
    std::vector<int> cards;
    for (int rank : ranks) {
        const int run = seen[rank]++;
        if (rank < 1 || rank > 13 || run > 3) {
            ADD_FAILURE() << "a deal cannot hold rank " << rank << " " << run + 1 << " times";
            return {};
        }
        cards.push_back(rank + 13 * run);
    }
    return cards;
}

inline std::vector<int>& stagedTop()
{
    static std::vector<int> cards;
    return cards;
}

// Brings the staged cards to the front of the freshly shuffled deck by
// swapping, so the deck stays one of each card.
inline void putStagedOnTop(int* deck)
{
    const std::vector<int>& top = stagedTop();
    for (size_t i = 0; i < top.size(); ++i) {
        int* where = std::find(deck + i, deck + 52, top[i]);
        if (where == deck + 52) {
            ADD_FAILURE() << "card " << top[i] << " is not in the shuffled deck";
            continue;
        }
        std::swap(deck[i], *where);
    }
}

// ---- what a card is worth, counted apart from the program ---------------------

inline int rankOf(int card) { return (card - 1) % 13 + 1; }

struct Total {
    int hard = 0;
    int best = 0;  // an ace as 11 when that stays within 21
    bool soft = false;  // holds an ace
    bool blackjack = false;
    bool over = false;
};

inline Total totalOf(const std::vector<int>& cards)
{
    Total t;
    for (int card : cards) {
        const int rank = rankOf(card);
        t.hard += rank > 10 ? 10 : rank;
        if (rank == 1) t.soft = true;
    }
    t.best = (t.soft && t.hard <= 11) ? t.hard + 10 : t.hard;
    t.blackjack = cards.size() == 2 && t.best == 21;
    t.over = t.hard > 21;
    return t;
}

// ---- the nine leaderboard counters ------------------------------------------

struct Board {
    int w[3] = {}, l[3] = {}, t[3] = {};  // by party: player 1, player 2, dealer
    bool operator==(const Board& o) const
    {
        return std::equal(w, w + 3, o.w) && std::equal(l, l + 3, o.l) &&
               std::equal(t, t + 3, o.t);
    }
    int games(int party) const { return w[party] + l[party] + t[party]; }
};

inline std::ostream& operator<<(std::ostream& os, const Board& b)
{
    const char* who[3] = {"p1", "p2", "dealer"};
    for (int i = 0; i < 3; ++i)
        os << who[i] << " w" << b.w[i] << " l" << b.l[i] << " t" << b.t[i] << "; ";
    return os;
}

inline Board countersNow()
{
    Board b;
    b.w[0] = p1w; b.l[0] = p1l; b.t[0] = p1t;
    b.w[1] = p2w; b.l[1] = p2l; b.t[1] = p2t;
    b.w[2] = dw;  b.l[2] = dl;  b.t[2] = dt;
    return b;
}

// Result letters per party, 'w', 'l' or 't', e.g. "wll" = player 1 won.
inline Board plus(Board b, const std::string& result)
{
    for (int i = 0; i < 3; ++i) {
        if (result[i] == 'w') b.w[i]++;
        if (result[i] == 'l') b.l[i]++;
        if (result[i] == 't') b.t[i]++;
    }
    return b;
}

// The message and results of a settled game from the three hands as shown:
// a blackjack outranks every total, a hand past 21 counts nothing, and the
// parties sharing the top value share the result.
struct Verdict {
    std::string message;
    std::string results;  // per party, as for plus()
};

inline Verdict judge(const std::array<Total, 3>& hands)
{
    int value[3];
    for (int i = 0; i < 3; ++i)
        value[i] = hands[i].blackjack ? 100 : hands[i].over ? 0 : hands[i].best;
    const int top = std::max({value[0], value[1], value[2]});
    std::string results, onTop;
    int winners = 0;
    for (int i = 0; i < 3; ++i) winners += value[i] == top;
    for (int i = 0; i < 3; ++i) {
        const bool best = value[i] == top;
        results += !best ? 'l' : winners == 1 ? 'w' : 't';
        onTop += best ? '1' : '0';
    }
    static const std::map<std::string, std::string> messages = {
        {"100", "Player 1 won! \r\n"},   {"010", "Player 2 won! \r\n"},
        {"001", "Dealer won! \r\n"},     {"110", "Dealer lost! \r\n"},
        {"101", "Player 2 lost! \r\n"},  {"011", "Player 1 lost! \r\n"},
        {"111", "It's a draw! \r\n"},
    };
    std::string message = messages.at(onTop);
    if (onTop == "111" && value[0] == 100) message = "All players got Blackjack! \r\n";
    return {message, results};
}

// ---- pictures ------------------------------------------------------------------

// Names the picture a slot shows: 1..52 a card, 53 the back, 0 no picture,
// -1 a picture that is none of them.
inline int pictureIn(wxStaticBitmap* slot)
{
    struct Library {
        std::vector<wxImage> images;  // index n = picture n
        std::map<std::string, int> byPixels;
    };
    static Library lib = [] {
        Library l;
        l.images.resize(54);
        for (int n = 1; n <= 53; ++n) {
            l.images[n].LoadFile(wxString::Format("images/Cards/%d.jpg", n));
            if (!l.images[n].IsOk()) continue;
            const unsigned char* px = l.images[n].GetData();
            const size_t bytes = size_t(l.images[n].GetWidth()) * l.images[n].GetHeight() * 3;
            l.byPixels.emplace(std::string(reinterpret_cast<const char*>(px), bytes), n);
        }
        return l;
    }();

    const wxBitmap bitmap = slot->GetBitmap();
    if (!bitmap.IsOk()) return 0;
    const wxImage shown = bitmap.ConvertToImage();
    const size_t bytes = size_t(shown.GetWidth()) * shown.GetHeight() * 3;
    auto exact = lib.byPixels.find(
        std::string(reinterpret_cast<const char*>(shown.GetData()), bytes));
    if (exact != lib.byPixels.end()) return exact->second;

    // Not byte for byte (another scaling, say): the closest picture, if close.
    int best = -1;
    double bestDiff = 1e18;
    for (int n = 1; n <= 53; ++n) {
        wxImage ref = lib.images[n];
        if (!ref.IsOk()) continue;
        if (ref.GetSize() != shown.GetSize()) ref.Rescale(shown.GetWidth(), shown.GetHeight());
        double diff = 0;
        for (size_t i = 0; i < bytes; ++i) diff += std::abs(int(ref.GetData()[i]) - int(shown.GetData()[i]));
        if (diff < bestDiff) {
            bestDiff = diff;
            best = n;
        }
    }
    return bestDiff / double(bytes) < 4.0 ? best : -1;
}

// ---- the window ------------------------------------------------------------------

class Table {
public:
    Tavolin_Frame* f;

    // A new window stands for a newly started program, whose leaderboard
    // counts from zero; the counters are process-wide, so they are zeroed here.
    Table() : f(nullptr)
    {
        resetstats();
        p = 1;
        f = new Tavolin_Frame(nullptr, -1);
    }
    ~Table()
    {
        deckOverride = nullptr;
        stagedTop().clear();
        delete f;
    }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // Every game started from here on begins with these cards.
    void stage(const Deal& deal)
    {
        stagedTop() = deckTop(deal);
        deckOverride = putStagedOnTop;
    }
    void unstage()
    {
        stagedTop().clear();
        deckOverride = nullptr;
    }

    // A click, refused (and failed) when the button is not on the table.
    bool click(wxButton* button)
    {
        if (!button->IsShown()) {
            ADD_FAILURE() << "clicked \"" << button->GetLabel() << "\", which is hidden";
            return false;
        }
        SendClick(button);
        return true;
    }
    bool hit() { return click(f->Button1); }
    bool stay() { return click(f->Button2); }
    bool startButton() { return click(f->Button3); }

    bool menu(long id)
    {
        if (!f->GetMenuBar() || !f->GetMenuBar()->FindItem(id)) {
            ADD_FAILURE() << "menu command " << id << " is not in the menu bar";
            return false;
        }
        SendMenu(f, id);
        return true;
    }
    bool newGame() { return menu(Tavolin_Frame::idNewGame); }
    bool resetBoard() { return menu(Tavolin_Frame::resetLeaderboardStats); }

    // A staged game, started the way a player would at this moment: the
    // button when it is there, the menu otherwise.
    void deal(const Deal& d)
    {
        stage(d);
        if (f->Button3->IsShown())
            startButton();
        else
            newGame();
    }

    std::array<wxStaticBitmap*, 7> slots(Hand h) const
    {
        if (h == P1) return {f->p1c1, f->p1c2, f->p1c3, f->p1c4, f->p1c5, f->p1c6, f->p1c7};
        if (h == P2) return {f->p2c1, f->p2c2, f->p2c3, f->p2c4, f->p2c5, f->p2c6, f->p2c7};
        return {f->dc1, f->dc2, f->dc3, f->dc4, f->dc5, f->dc6, f->dc7};
    }

    // Visible slots, left to right; a gap is reported as a failure.
    int shown(Hand h) const
    {
        int n = 0;
        bool gap = false;
        for (wxStaticBitmap* s : slots(h)) {
            if (s->IsShown()) {
                if (gap) ADD_FAILURE() << handName(h) << " shows a card after an empty slot";
                ++n;
            } else {
                gap = true;
            }
        }
        return n;
    }

    // The pictures of the visible slots.
    std::vector<int> pictures(Hand h) const
    {
        std::vector<int> out;
        for (wxStaticBitmap* s : slots(h))
            if (s->IsShown()) out.push_back(pictureIn(s));
        return out;
    }

    // The cards the game holds for a hand (its own record, not the screen).
    static std::vector<int> held(Hand h)
    {
        const int* cards = h == P1 ? player1 : h == P2 ? player2 : dealer;
        const int n = h == P1 ? p1 : h == P2 ? p2 : d;
        return std::vector<int>(cards, cards + n);
    }

    static std::string text(wxStaticText* label) { return label->GetLabel().ToStdString(); }

    Board shownBoard() const
    {
        Board b;
        wxStaticText* labels[9] = {f->p1win, f->p2win, f->dealerwin, f->p1loss, f->p2loss,
                                   f->dealerloss, f->p1tie, f->p2tie, f->dealertie};
        int* fields[9] = {&b.w[0], &b.w[1], &b.w[2], &b.l[0], &b.l[1],
                          &b.l[2], &b.t[0], &b.t[1], &b.t[2]};
        for (int i = 0; i < 9; ++i) {
            long v = -1;
            if (!labels[i]->GetLabel().ToLong(&v)) v = -1000000;  // not a number
            *fields[i] = int(v);
        }
        return b;
    }

    // Who the table says is acting: 1 or 2 from the titles, 0 when neither.
    int titleTurn() const
    {
        const wxColour a = f->player1Text->GetBackgroundColour();
        const wxColour b = f->player2Text->GetBackgroundColour();
        if (a == kTurn && b == kOffTurn) return 1;
        if (a == kOffTurn && b == kTurn) return 2;
        if (a == kOffTurn && b == kOffTurn) return 0;
        return -1;  // any other mix is wrong in every state
    }

    bool turnButtonsShown() const { return f->Button1->IsShown() && f->Button2->IsShown(); }
    bool turnButtonsHidden() const { return !f->Button1->IsShown() && !f->Button2->IsShown(); }

    // Sends one HIT and reports which hand gained a card; -1 (and a failure)
    // unless exactly one hand gained exactly one card.
    int hitAndSee()
    {
        const int before[3] = {shown(P1), shown(P2), shown(Dealer)};
        const int heldBefore[3] = {p1, p2, d};
        if (!hit()) return -1;
        const int after[3] = {shown(P1), shown(P2), shown(Dealer)};
        const int heldAfter[3] = {p1, p2, d};
        int who = -1, gained = 0;
        for (int i = 0; i < 3; ++i) {
            // The dealer may draw once the game ends; only the players count here.
            const int g = after[i] - before[i];
            if (i < 2 && g != 0) {
                who = i;
                gained += g;
            }
            if (i < 2 && heldAfter[i] - heldBefore[i] != g)
                ADD_FAILURE() << handName(Hand(i)) << " holds " << heldAfter[i] - heldBefore[i]
                              << " new cards but shows " << g;
        }
        if (gained != 1) {
            ADD_FAILURE() << "one HIT gave the players " << gained << " cards (p1 " << before[0]
                          << "->" << after[0] << ", p2 " << before[1] << "->" << after[1] << ")";
            return -1;
        }
        return who;
    }

    // Everything the table shows but the leaderboard, for "nothing else changed".
    std::map<std::string, std::string> view() const
    {
        std::map<std::string, std::string> out;
        const wxWindow* board[9] = {f->p1win, f->p2win, f->dealerwin, f->p1loss, f->p2loss,
                                    f->dealerloss, f->p1tie, f->p2tie, f->dealertie};
        std::function<void(wxWindow*)> walk = [&](wxWindow* w) {
            for (wxWindow* child : w->GetChildren()) {
                if (std::find(std::begin(board), std::end(board), child) != std::end(board))
                    continue;
                std::string v = child->IsShown() ? "shown" : "hidden";
                v += " bg=" + child->GetBackgroundColour().GetAsString(wxC2S_HTML_SYNTAX).ToStdString();
                if (auto* t = dynamic_cast<wxStaticText*>(child)) v += " text=[" + text(t) + "]";
                if (auto* b = dynamic_cast<wxButton*>(child)) v += " label=[" + b->GetLabel().ToStdString() + "]";
                if (auto* s = dynamic_cast<wxStaticBitmap*>(child))
                    if (s->GetParent() != f->Panel5) v += " picture=" + std::to_string(pictureIn(s));
                out[child->GetName().ToStdString()] = v;
                walk(child);
            }
        };
        walk(f);
        out["turn marker p"] = std::to_string(p);
        return out;
    }
};

}  // namespace table

#endif  // TABLE_DRIVER_H
