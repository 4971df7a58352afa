// H and S play the game from the keyboard: real key presses through the
// X server (XTest), on the real window.
#include <gtest/gtest.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <vector>

#include "Tavolin_Main.h"
#include "blackjack.h"
#include "dispatch.h"

namespace {

std::vector<int> staged;

// Moves the staged cards to the front of the shuffled deck, keeping it a
// permutation of the 52 cards.
void StageDeck(int* cards)
{
    for (size_t i = 0; i < staged.size(); i++)
        std::swap(cards[i], *std::find(cards, cards + 52, staged[i]));
}

class Keys : public testing::Test {
protected:
    void SetUp() override
    {
        frame = new Tavolin_Frame(0, -1);
        frame->Show();
        frame->Raise();
        Settle();
        // Xvfb without a window manager gives the keyboard to the window
        // under the pointer.
        wxUIActionSimulator sim;
        sim.MouseMove(frame->GetScreenPosition() + wxPoint(400, 300));
        frame->SetFocus();
        Settle();
    }
    void TearDown() override
    {
        deckOverride = nullptr;
        frame->Destroy();
        Settle();
    }
    void Settle()
    {
        for (int i = 0; i < 20; i++) {
            wxYield();
            wxMilliSleep(5);
        }
    }
    void Deal(std::vector<int> cards)
    {
        staged = std::move(cards);
        deckOverride = StageDeck;
        SendClick(frame->Button3);
    }
    void Press(char key)
    {
        wxUIActionSimulator sim;
        sim.Char(key);
        Settle();
    }
    Tavolin_Frame* frame = nullptr;
};

// deck order: p1, p2, dealer, p1, p2, dealer (face down), then the draws
const std::vector<int> kNoBlackjacks = {2, 3, 10, 4, 5, 7, 6, 8, 9, 15};

TEST_F(Keys, HAndSPlayAWholeGameLikeTheButtons)
{
    Deal(kNoBlackjacks);
    ASSERT_TRUE(frame->Button1->IsShown());
    ASSERT_EQ(p1, 2);

    Press('h');  // player 1 draws the 6
    EXPECT_EQ(p1, 3);
    EXPECT_EQ(player1[2], 6);
    EXPECT_EQ(p2, 2);

    Press('s');  // the turn passes: the next H is player 2's
    EXPECT_EQ(p, 2);
    Press('h');
    EXPECT_EQ(p1, 3);
    EXPECT_EQ(p2, 3);
    EXPECT_EQ(player2[2], 8);

    const int settledBefore = p1w + p1l + p1t;
    Press('s');  // player 2 stays: the dealer plays and the game is settled
    EXPECT_FALSE(frame->Button1->IsShown());
    EXPECT_FALSE(frame->Button2->IsShown());
    EXPECT_TRUE(frame->Button3->IsShown());
    EXPECT_EQ(p1w + p1l + p1t, settledBefore + 1);
}

TEST_F(Keys, KeysDoNothingOnceTheGameIsOver)
{
    Deal(kNoBlackjacks);
    Press('s');
    Press('s');
    ASSERT_FALSE(frame->Button1->IsShown());
    const int cards[3] = {p1, p2, d};
    const int counters[3] = {p1w + p1l + p1t, p2w + p2l + p2t, dw + dl + dt};
    const int drawn = c;

    Press('h');
    Press('s');
    Press('H');
    EXPECT_EQ(p1, cards[0]);
    EXPECT_EQ(p2, cards[1]);
    EXPECT_EQ(d, cards[2]);
    EXPECT_EQ(c, drawn);
    EXPECT_EQ(p1w + p1l + p1t, counters[0]);
    EXPECT_EQ(p2w + p2l + p2t, counters[1]);
    EXPECT_EQ(dw + dl + dt, counters[2]);
}

TEST_F(Keys, OtherKeysAndModifiedKeysAreIgnored)
{
    Deal(kNoBlackjacks);
    Press('x');
    Press('d');
    wxUIActionSimulator sim;
    sim.Char('h', wxMOD_CONTROL);
    Settle();
    EXPECT_EQ(p1, 2);
    EXPECT_EQ(p, 1);
    EXPECT_TRUE(frame->Button1->IsShown());
    sim.Char('h', wxMOD_SHIFT);  // a capital H still plays
    Settle();
    EXPECT_EQ(p1, 3);
}

}  // namespace
