// The table as it stands right after the main window is built, checked on
// the real frame: where every control sits, what it shows, how it looks,
// the menu and the About text. No game is played here.
#include <gtest/gtest.h>

#include <wx/accel.h>
#include <wx/app.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Tavolin_Main.h"

namespace {

using Getter = wxWindow* (*)(Tavolin_Frame*);

// One control of the table. A size of wxDefaultSize stands for "its best
// size"; a null label for a control that has no text.
struct Control {
    // The member's name as written, printed with every failed expectation so a failure names the
    // control it concerns.
    const char* member;
    // Reads the control's pointer from whichever frame the fixture built, so the table can be
    // shared across tests that each make a new frame.
    Getter get;
    // Points at the frame's identifier instead of holding its value, so the value is read when a
    // test runs, after wxNewId has assigned it.
    const long* id;
    // The identifier's name as text, which the control is also expected to carry as its window
    // name.
    const char* idName;
    // Yields the expected parent: the frame itself, or one of the panels for cards, markers and
    // leaderboard cells.
    Getter parent;
    // Position relative to the parent, in pixels; for cards it steps by 12, so seven slots start
    // at 0, 12, … 72.
    wxPoint pos;
    // Either an exact size, or kBest, which skips the exact check and sends the control to the
    // text-fitting test instead.
    wxSize size;
    // An empty string is still compared, so a control expected to start blank fails if it shows
    // text; only null skips the label checks.
    const char* label;
    // Visibility right after construction; 27 entries are false: 21 card slots, two BUST and two
    // BLACKJACK markers, HIT and STAY.
    bool shown;
};

// Expands to two initialisers, the stringised name and a capture-less lambda that converts to
// Getter, so one argument fills both the member and get fields.
#define MEMBER(m) #m, [](Tavolin_Frame* f) -> wxWindow* { return f->m; }
// Expands to the address of the static member and its name, filling id and idName here and both
// halves of a pair in IdsInIssueOrder.
#define ID(i) &Tavolin_Frame::i, #i
// A getter for a parent panel, used in the parent field.
#define IN(m) [](Tavolin_Frame* f) -> wxWindow* { return f->m; }
// For controls placed straight on the frame: the getter returns the frame itself.
#define ON_FRAME [](Tavolin_Frame* f) -> wxWindow* { return f; }

// No control is given the size (-1, -1), so equality with this value reliably picks out the
// entries whose size is left to the toolkit.
const wxSize kBest = wxDefaultSize;
// Each card slot is this size; seven slots 12 pixels apart reach from 0 to 72 + 64 = 136, the
// width of kHand.
const wxSize kCard(64, 96);
// A hand panel exactly holds seven overlapping cards: 136 wide and as tall as one card.
const wxSize kHand(136, 96);

// Every control, in the order it is created. Built on first use: the
// identifiers come from wxNewId in another file, so a table filled at
// static-initialisation time could read them before they are assigned.
const std::vector<Control>& Controls()
{
    // Built once on the first call; the order of entries matters, since the children test compares
    // it with the order each parent holds its children.
    static const std::vector<Control> table = {
        {MEMBER(Dealer), ID(ID_PANEL3), ON_FRAME, {336, 50}, kHand, nullptr, true},
        {MEMBER(dc1), ID(ID_STATICBITMAP9), IN(Dealer), {0, 0}, kCard, nullptr, false},
        {MEMBER(dc2), ID(ID_STATICBITMAP10), IN(Dealer), {12, 0}, kCard, nullptr, false},
        {MEMBER(dc3), ID(ID_STATICBITMAP11), IN(Dealer), {24, 0}, kCard, nullptr, false},
        {MEMBER(dc4), ID(ID_STATICBITMAP12), IN(Dealer), {36, 0}, kCard, nullptr, false},
        {MEMBER(dc5), ID(ID_STATICBITMAP13), IN(Dealer), {48, 0}, kCard, nullptr, false},
        {MEMBER(dc6), ID(ID_STATICBITMAP14), IN(Dealer), {60, 0}, kCard, nullptr, false},
        {MEMBER(dc7), ID(ID_STATICBITMAP15), IN(Dealer), {72, 0}, kCard, nullptr, false},

        {MEMBER(Player2), ID(ID_PANEL2), ON_FRAME, {496, 448}, kHand, nullptr, true},
        {MEMBER(p2c1), ID(ID_STATICBITMAP21), IN(Player2), {0, 0}, kCard, nullptr, false},
        {MEMBER(p2c2), ID(ID_STATICBITMAP19), IN(Player2), {12, 0}, kCard, nullptr, false},
        {MEMBER(p2c3), ID(ID_STATICBITMAP20), IN(Player2), {24, 0}, kCard, nullptr, false},
        {MEMBER(p2c4), ID(ID_STATICBITMAP18), IN(Player2), {36, 0}, kCard, nullptr, false},
        {MEMBER(p2c5), ID(ID_STATICBITMAP17), IN(Player2), {48, 0}, kCard, nullptr, false},
        {MEMBER(p2c6), ID(ID_STATICBITMAP16), IN(Player2), {60, 0}, kCard, nullptr, false},
        {MEMBER(p2c7), ID(ID_STATICBITMAP1), IN(Player2), {72, 0}, kCard, nullptr, false},
        {MEMBER(p2BUST), ID(ID_STATICTEXT32), IN(Player2), {0, 20}, {136, 56}, "BUST", false},

        {MEMBER(Player1), ID(ID_PANEL1), ON_FRAME, {144, 448}, kHand, nullptr, true},
        {MEMBER(p1c1), ID(ID_STATICBITMAP3), IN(Player1), {0, 0}, kCard, nullptr, false},
        {MEMBER(p1c2), ID(ID_STATICBITMAP2), IN(Player1), {12, 0}, kCard, nullptr, false},
        {MEMBER(p1c3), ID(ID_STATICBITMAP4), IN(Player1), {24, 0}, kCard, nullptr, false},
        {MEMBER(p1c4), ID(ID_STATICBITMAP5), IN(Player1), {36, 0}, kCard, nullptr, false},
        {MEMBER(p1c5), ID(ID_STATICBITMAP6), IN(Player1), {48, 0}, kCard, nullptr, false},
        {MEMBER(p1c6), ID(ID_STATICBITMAP7), IN(Player1), {60, 0}, kCard, nullptr, false},
        {MEMBER(p1c7), ID(ID_STATICBITMAP8), IN(Player1), {72, 0}, kCard, nullptr, false},
        {MEMBER(p1BUST), ID(ID_STATICTEXT31), IN(Player1), {0, 20}, {136, 56}, "BUST", false},

        {MEMBER(player2Text), ID(ID_STATICTEXT2), ON_FRAME, {496, 416}, {136, 22}, "PLAYER 2", true},
        {MEMBER(dealerText), ID(ID_STATICTEXT34), ON_FRAME, {336, 16}, {136, 22}, "DEALER", true},
        {MEMBER(player1Text), ID(ID_STATICTEXT1), ON_FRAME, {144, 416}, {136, 22}, "PLAYER 1", true},
        {MEMBER(Button2), ID(ID_BUTTON2), ON_FRAME, {400, 448}, {56, 24}, "STAY", false},
        {MEMBER(Button1), ID(ID_BUTTON1), ON_FRAME, {336, 448}, {56, 24}, "HIT", false},
        {MEMBER(informationText), ID(ID_STATICTEXT4), ON_FRAME, {0, 360}, {800, 29}, "", true},
        {MEMBER(p1BJ), ID(ID_STATICTEXT5), ON_FRAME, {144, 384}, {160, 22}, "BLACKJACK", false},
        {MEMBER(p2BJ), ID(ID_STATICTEXT6), ON_FRAME, {496, 384}, {160, 22}, "BLACKJACK", false},

        {MEMBER(Panel5), ID(ID_PANEL5), ON_FRAME, {0, 208}, {800, 117}, nullptr, true},
        {MEMBER(StaticBitmap1), ID(ID_STATICBITMAP22), IN(Panel5), {-2, -2}, {804, 122}, nullptr, true},
        {MEMBER(Button3), ID(ID_BUTTON3), ON_FRAME, {352, 488}, kBest, "START GAME", true},

        {MEMBER(p2_softscore), ID(ID_STATICTEXT14), ON_FRAME, {532, 552}, {32, 16}, "", true},
        {MEMBER(p2_hardscore), ID(ID_STATICTEXT15), ON_FRAME, {616, 552}, {24, 16}, "", true},
        {MEMBER(p1_softscore), ID(ID_STATICTEXT11), ON_FRAME, {180, 552}, {40, 18}, "", true},
        {MEMBER(p1_hardscore), ID(ID_STATICTEXT12), ON_FRAME, {264, 552}, {40, 16}, "", true},
        {MEMBER(StaticText1), ID(ID_STATICTEXT3), ON_FRAME, {144, 552}, kBest, "Soft:", true},
        {MEMBER(softscore_name), ID(ID_STATICTEXT8), ON_FRAME, {496, 552}, kBest, "Soft:", true},
        {MEMBER(StaticText2), ID(ID_STATICTEXT7), ON_FRAME, {224, 552}, kBest, "Hard:", true},
        {MEMBER(hardscore_name), ID(ID_STATICTEXT9), ON_FRAME, {576, 552}, kBest, "Hard:", true},

        {MEMBER(Leaderboard), ID(ID_PANEL4), ON_FRAME, {80, 40}, {164, 120}, nullptr, true},
        {MEMBER(StaticText3), ID(ID_STATICTEXT10), IN(Leaderboard), {0, 24}, {48, 16}, "Players", true},
        {MEMBER(StaticText4), ID(ID_STATICTEXT13), IN(Leaderboard), {54, 24}, {34, 16}, "Win", true},
        {MEMBER(StaticText5), ID(ID_STATICTEXT16), IN(Leaderboard), {89, 24}, {38, 16}, "Loss", true},
        {MEMBER(StaticText6), ID(ID_STATICTEXT17), IN(Leaderboard), {136, 24}, kBest, "Tie", true},
        {MEMBER(StaticText7), ID(ID_STATICTEXT18), IN(Leaderboard), {0, 0}, {164, 20}, "LEADERBOARD", true},
        {MEMBER(StaticLine1), ID(ID_STATICLINE1), IN(Leaderboard), {0, 41}, {168, 1}, nullptr, true},
        {MEMBER(StaticLine3), ID(ID_STATICLINE3), IN(Leaderboard), {51, 24}, {1, 120}, nullptr, true},
        {MEMBER(StaticLine4), ID(ID_STATICLINE4), IN(Leaderboard), {88, 24}, {1, 120}, nullptr, true},
        {MEMBER(StaticLine2), ID(ID_STATICLINE2), IN(Leaderboard), {128, 24}, {1, 120}, nullptr, true},
        {MEMBER(player2name), ID(ID_STATICTEXT20), IN(Leaderboard), {0, 72}, kBest, "Player 2", true},
        {MEMBER(player1name), ID(ID_STATICTEXT19), IN(Leaderboard), {0, 48}, kBest, "Player 1", true},
        {MEMBER(dealername), ID(ID_STATICTEXT21), IN(Leaderboard), {0, 96}, kBest, "Dealer", true},
        {MEMBER(p1win), ID(ID_STATICTEXT25), IN(Leaderboard), {56, 48}, {31, 13}, "0", true},
        {MEMBER(p2tie), ID(ID_STATICTEXT30), IN(Leaderboard), {136, 72}, {23, 13}, "0", true},
        {MEMBER(dealertie), ID(ID_STATICTEXT29), IN(Leaderboard), {136, 96}, {23, 13}, "0", true},
        {MEMBER(p1tie), ID(ID_STATICTEXT28), IN(Leaderboard), {136, 48}, {23, 13}, "0", true},
        {MEMBER(p1loss), ID(ID_STATICTEXT26), IN(Leaderboard), {89, 48}, {38, 13}, "0", true},
        {MEMBER(p2loss), ID(ID_STATICTEXT27), IN(Leaderboard), {89, 72}, {38, 13}, "0", true},
        {MEMBER(dealerloss), ID(ID_STATICTEXT23), IN(Leaderboard), {89, 96}, {38, 13}, "0", true},
        {MEMBER(dealerwin), ID(ID_STATICTEXT24), IN(Leaderboard), {56, 96}, {31, 13}, "0", true},
        {MEMBER(p2win), ID(ID_STATICTEXT22), IN(Leaderboard), {56, 72}, {31, 13}, "0", true},

        {MEMBER(dealerFinalScore), ID(ID_STATICTEXT33), ON_FRAME, {392, 152}, kBest, "", true},
    };
    // Returned by reference to a static, so pointers to its entries taken by the children test
    // stay valid for the whole run.
    return table;
}

// Every identifier in the order wxNewId handed them out.
const std::vector<std::pair<const long*, const char*>>& IdsInIssueOrder()
{
    // 72 entries: the 68 controls plus the four menu commands; unlike Controls, a panel's
    // identifier comes after those of its children, and the centrepiece bitmap's before its
    // panel's.
    static const std::vector<std::pair<const long*, const char*>> ids = {
        {ID(ID_STATICBITMAP9)},  {ID(ID_STATICBITMAP10)}, {ID(ID_STATICBITMAP11)},
        {ID(ID_STATICBITMAP12)}, {ID(ID_STATICBITMAP13)}, {ID(ID_STATICBITMAP14)},
        {ID(ID_STATICBITMAP15)}, {ID(ID_PANEL3)},         {ID(ID_STATICBITMAP21)},
        {ID(ID_STATICBITMAP19)}, {ID(ID_STATICBITMAP20)}, {ID(ID_STATICBITMAP18)},
        {ID(ID_STATICBITMAP17)}, {ID(ID_STATICBITMAP16)}, {ID(ID_STATICBITMAP1)},
        {ID(ID_STATICTEXT32)},   {ID(ID_PANEL2)},         {ID(ID_STATICBITMAP3)},
        {ID(ID_STATICBITMAP2)},  {ID(ID_STATICBITMAP4)},  {ID(ID_STATICBITMAP5)},
        {ID(ID_STATICBITMAP6)},  {ID(ID_STATICBITMAP7)},  {ID(ID_STATICBITMAP8)},
        {ID(ID_STATICTEXT31)},   {ID(ID_PANEL1)},         {ID(ID_STATICTEXT2)},
        {ID(ID_STATICTEXT34)},   {ID(ID_STATICTEXT1)},    {ID(ID_BUTTON2)},
        {ID(ID_BUTTON1)},        {ID(ID_STATICTEXT4)},    {ID(ID_STATICTEXT5)},
        {ID(ID_STATICTEXT6)},    {ID(ID_STATICBITMAP22)}, {ID(ID_PANEL5)},
        {ID(ID_BUTTON3)},        {ID(ID_STATICTEXT14)},   {ID(ID_STATICTEXT15)},
        {ID(ID_STATICTEXT11)},   {ID(ID_STATICTEXT12)},   {ID(ID_STATICTEXT3)},
        {ID(ID_STATICTEXT8)},    {ID(ID_STATICTEXT7)},    {ID(ID_STATICTEXT9)},
        {ID(ID_STATICTEXT10)},   {ID(ID_STATICTEXT13)},   {ID(ID_STATICTEXT16)},
        {ID(ID_STATICTEXT17)},   {ID(ID_STATICTEXT18)},   {ID(ID_STATICLINE1)},
        {ID(ID_STATICLINE3)},    {ID(ID_STATICLINE4)},    {ID(ID_STATICLINE2)},
        {ID(ID_STATICTEXT20)},   {ID(ID_STATICTEXT19)},   {ID(ID_STATICTEXT21)},
        {ID(ID_STATICTEXT25)},   {ID(ID_STATICTEXT30)},   {ID(ID_STATICTEXT29)},
        {ID(ID_STATICTEXT28)},   {ID(ID_STATICTEXT26)},   {ID(ID_STATICTEXT27)},
        {ID(ID_STATICTEXT23)},   {ID(ID_STATICTEXT24)},   {ID(ID_STATICTEXT22)},
        {ID(ID_PANEL4)},         {ID(ID_STATICTEXT33)},   {ID(idNewGame)},
        {ID(resetLeaderboardStats)}, {ID(idMenuQuit)},    {ID(idMenuAbout)},
    };
    // Static like the control table, for the same first-use reason.
    return ids;
}

// A font the table sets: always bold, Swiss and not underlined. An empty
// face means only size and weight are prescribed.
struct FontCase {
    // Name for failure messages.
    const char* member;
    // Reads the control from the frame under test.
    Getter get;
    // Expected size in points.
    int points;
    // Compared only when non-empty; the test checks the first character, so an empty string skips
    // the face check.
    const char* face;
};

const std::vector<FontCase>& Fonts()
{
    // Twenty-four controls with a set font; the BUST markers are the largest at 36 points and the
    // leaderboard headings the smallest at 10.
    static const std::vector<FontCase> fonts = {
        {MEMBER(p2BUST), 36, "Arial"},
        {MEMBER(p1BUST), 36, "Arial"},
        {MEMBER(player2Text), 14, "Arial"},
        {MEMBER(dealerText), 14, "Arial"},
        {MEMBER(player1Text), 14, "Arial"},
        {MEMBER(Button2), 15, "Arial Narrow"},
        {MEMBER(Button1), 15, "Arial Narrow"},
        {MEMBER(informationText), 20, "Arial Narrow"},
        {MEMBER(p1BJ), 14, "Arial"},
        {MEMBER(p2BJ), 14, ""},
        {MEMBER(p2_softscore), 11, "Arial"},
        {MEMBER(p2_hardscore), 11, ""},
        {MEMBER(p1_softscore), 11, ""},
        {MEMBER(p1_hardscore), 11, ""},
        {MEMBER(StaticText1), 11, ""},
        {MEMBER(softscore_name), 11, ""},
        {MEMBER(StaticText2), 11, ""},
        {MEMBER(hardscore_name), 11, ""},
        {MEMBER(dealerFinalScore), 11, "Arial"},
        {MEMBER(StaticText3), 10, ""},
        {MEMBER(StaticText4), 10, ""},
        {MEMBER(StaticText5), 10, ""},
        {MEMBER(StaticText6), 10, ""},
        {MEMBER(StaticText7), 12, "Arial Narrow"},
    };
    // Returned by reference to the static vector.
    return fonts;
}

// Lets GTK map the window and settle its sizes, and deletes windows whose
// destruction is pending.
void Pump(int rounds = 20)
{
    // Each round yields, runs idle handlers and sleeps 5 ms, so the default 20 rounds wait at
    // least 100 ms in all.
    for (int i = 0; i < rounds; i++) {
        wxYield();
        // Windows queued by Destroy are deleted during idle processing, so without this step a
        // torn-down frame would outlive its test.
        wxTheApp->ProcessIdle();
        wxMilliSleep(5);
    }
}

// Converts through UTF-8 so the result compares with narrow literals and prints readably in gtest
// messages.
std::string Str(const wxString& s) { return std::string(s.utf8_str()); }

class Table : public testing::Test {
protected:
    // Each test gets a new frame, so state changed by one test, such as a label set by hand,
    // cannot leak into the next.
    void SetUp() override
    {
        // Null parent and identifier -1 let the frame stand as a top-level window with an
        // identifier the toolkit chooses.
        frame = new Tavolin_Frame(0, -1);
        // Shown so GTK realises the widgets; sizes and on-screen checks are only meaningful after
        // that.
        frame->Show();
        // Gives GTK time to map the window and settle sizes before any geometry is read.
        Pump();
    }
    void TearDown() override
    {
        // Destroy only queues deletion; the following idle rounds carry it out.
        frame->Destroy();
        Pump(3);
    }

    // Shorthand for reading a table entry's control from this test's frame.
    wxWindow* Get(const Control& c) const { return c.get(frame); }

    // The frame's own controls among its children, which under GTK also
    // include the menu bar.
    std::vector<wxWindow*> Children(wxWindow* parent) const
    {
        // Collects children in the order the parent holds them, which the children test relies on.
        std::vector<wxWindow*> out;
        for (wxWindow* child : parent->GetChildren())
            if (child != frame->GetMenuBar()) out.push_back(child);
        // For a panel or a leaf control the menu-bar filter removes nothing.
        return out;
    }

    Tavolin_Frame* frame = nullptr;
};

// ---- the frame -------------------------------------------------------------

TEST_F(Table, FrameIsTheBlackjackTableOnGreenFelt)
{
    // The title the window shows.
    EXPECT_EQ(Str(frame->GetTitle()), "Blackjack");
    EXPECT_EQ(Str(frame->GetName()), "wxID_ANY");
    // The felt colour fills the whole client area, since every control sits on the frame or on
    // panels inside it.
    EXPECT_EQ(frame->GetBackgroundColour(), wxColour(43, 84, 41));
    // No status bar, toolbar or sizer: every control is placed by absolute position, which is why
    // positions are checked pixel for pixel.
    EXPECT_EQ(frame->GetStatusBar(), nullptr);
    EXPECT_EQ(frame->GetToolBar(), nullptr);
    EXPECT_EQ(frame->GetSizer(), nullptr);
}

// The client area, not the outer frame, is what the controls are laid out in.
TEST_F(Table, ClientAreaIs800By600AndLockedToIt)
{
    // Positions such as the bottom scores at y 552 assume this height.
    EXPECT_EQ(frame->GetClientSize(), wxSize(800, 600));
    const wxSize outer = frame->GetSize();
    // Minimum and maximum both equal the outer size, so the user cannot drag the window to any
    // other size.
    EXPECT_EQ(frame->GetMinSize(), outer);
    EXPECT_EQ(frame->GetMaxSize(), outer);
    // The outer size must hold the client area plus the menu bar.
    EXPECT_GE(outer.y, 600 + frame->GetMenuBar()->GetSize().y);
}

TEST_F(Table, AttemptsToResizeLeaveTheClientArea800By600)
{
    // Tries a larger size, a smaller one and one that only lowers the height, each through SetSize
    // and then SetClientSize.
    for (const wxSize& attempt : {wxSize(1024, 900), wxSize(400, 300), wxSize(800, 500)}) {
        frame->SetSize(attempt);
        // A few rounds let the resize request reach GTK before the size is read back.
        Pump(5);
        EXPECT_EQ(frame->GetClientSize(), wxSize(800, 600))
            << "after SetSize(" << attempt.x << ", " << attempt.y << ")";
        // Same attempt on the client size directly, which must be refused as well.
        frame->SetClientSize(attempt);
        Pump(5);
        EXPECT_EQ(frame->GetClientSize(), wxSize(800, 600))
            << "after SetClientSize(" << attempt.x << ", " << attempt.y << ")";
    }
}

// ---- identifiers -----------------------------------------------------------

TEST(Identifiers, AllSeventyTwoAreDistinctAndIssuedInOrder)
{
    // Counts and order only mean something if the list names every identifier once.
    const auto& ids = IdsInIssueOrder();
    // 72 = 68 controls plus 4 menu commands.
    ASSERT_EQ(ids.size(), 72u);
    // Maps each value to the first name seen with it; emplace fails on a repeat and returns the
    // earlier entry, whose name the message prints.
    std::map<long, const char*> seen;
    for (const auto& [value, name] : ids) {
        auto [at, fresh] = seen.emplace(*value, name);
        EXPECT_TRUE(fresh) << name << " has the value of " << at->second;
        // A value of zero or less would mean the identifier was never assigned.
        EXPECT_GT(*value, 0) << name;
    }
    // Checks each neighbouring pair, so a single out-of-place identifier fails with both names
    // shown.
    for (size_t i = 1; i < ids.size(); i++)
        EXPECT_LT(*ids[i - 1].first, *ids[i].first)
            << ids[i - 1].second << " should come before " << ids[i].second;
}

// ---- every control ---------------------------------------------------------

TEST_F(Table, EveryControlCarriesItsIdentifierAndItsName)
{
    // Asserted so a control added to the frame but not to the table, or the reverse, stops the
    // test here.
    ASSERT_EQ(Controls().size(), 68u);
    for (const Control& c : Controls()) {
        wxWindow* w = Get(c);
        ASSERT_NE(w, nullptr) << c.member;
        // The identifier is dereferenced now, after wxNewId has run.
        EXPECT_EQ(w->GetId(), *c.id) << c.member;
        // The window name is expected to be the identifier's name, as set at creation.
        EXPECT_EQ(Str(w->GetName()), c.idName) << c.member;
    }
}

TEST_F(Table, EveryControlSitsInItsParentAtItsPlace)
{
    for (const Control& c : Controls()) {
        wxWindow* w = Get(c);
        ASSERT_NE(w, nullptr) << c.member;
        // The parent getter is called on the same frame, so it compares pointers of one window
        // tree.
        EXPECT_EQ(w->GetParent(), c.parent(frame)) << c.member;
        // GetPosition is relative to the parent, matching how the table gives positions.
        EXPECT_EQ(w->GetPosition(), c.pos) << c.member;
    }
}

TEST_F(Table, ControlsGivenASizeHaveExactlyThatSize)
{
    for (const Control& c : Controls()) {
        // Controls left at their best size are checked by the text-fitting test instead.
        if (c.size == kBest) continue;
        EXPECT_EQ(Get(c)->GetSize(), c.size) << c.member;
    }
}

// A control left at its best size must fit its text in the font it ends
// up with; measuring before the font is set would cut it short.
TEST_F(Table, ControlsAtTheirBestSizeShowTheirWholeText)
{
    int checked = 0;
    for (const Control& c : Controls()) {
        // Skips controls with a fixed size and those without text, since an empty label has
        // nothing to fit.
        if (c.size != kBest || !c.label || !*c.label) continue;
        wxWindow* w = Get(c);
        // GetTextExtent measures with the window's current font, so this is the text as it will
        // actually be drawn.
        const wxSize text = w->GetTextExtent(wxString::FromUTF8(c.label));
        // Both dimensions must hold the text, else the label would be clipped.
        EXPECT_GE(w->GetSize().x, text.x) << c.member;
        EXPECT_GE(w->GetSize().y, text.y) << c.member;
        // Pango's measure of the label and the label's own request may part
        // by a pixel of rounding; a size chosen by hand would part by more.
        const wxSize best = w->GetBestSize();
        EXPECT_NEAR(w->GetSize().x, best.x, 2) << c.member;
        EXPECT_NEAR(w->GetSize().y, best.y, 2) << c.member;
        checked++;
    }
    EXPECT_EQ(checked, 9);  // Button3, four Soft/Hard names, Tie, three row names
}

TEST_F(Table, EveryControlShowsItsLabel)
{
    // Controls with a null label are skipped; empty labels must read back empty.
    for (const Control& c : Controls()) {
        if (!c.label) continue;
        EXPECT_EQ(Str(Get(c)->GetLabel()), c.label) << c.member;
    }
}

TEST_F(Table, ExactlyTheSlotsMarkersAndTurnButtonsStartHidden)
{
    int hidden = 0;
    for (const Control& c : Controls()) {
        // Each mismatch names its control.
        EXPECT_EQ(Get(c)->IsShown(), c.shown) << c.member;
        hidden += !Get(c)->IsShown();
    }
    // The total guards against a table whose shown flags were edited to match a wrong window.
    EXPECT_EQ(hidden, 27);
}

TEST_F(Table, ShownControlsAreReallyOnScreen)
{
    // Without this, every shown control would fail on a frame that never reached the screen,
    // hiding the real cause.
    ASSERT_TRUE(frame->IsShownOnScreen());
    for (const Control& c : Controls())
        EXPECT_EQ(Get(c)->IsShownOnScreen(), c.shown) << c.member;
}

// The table above is the whole of the window: nothing more, nothing less,
// and every parent holds its children in the order they were created.
TEST_F(Table, ChildrenAreExactlyTheControlsInCreationOrder)
{
    // Expected children per parent, in table order.
    std::map<wxWindow*, std::vector<const Control*>> expected;
    // The frame and every control are candidate parents, so a child that appears under a leaf
    // control or a panel is caught as extra.
    std::set<wxWindow*> parents = {frame};
    for (const Control& c : Controls()) {
        expected[c.parent(frame)].push_back(&c);
        // Leaf controls are added too and end with an empty expected list.
        parents.insert(Get(c));
    }
    for (wxWindow* parent : parents) {
        const std::vector<wxWindow*> actual = Children(parent);
        // operator[] creates an empty list for parents with no table children, meaning they must
        // have none.
        const std::vector<const Control*>& want = expected[parent];
        // Asserted so the loop below never indexes past the actual children.
        ASSERT_EQ(actual.size(), want.size()) << "children of " << Str(parent->GetName());
        for (size_t i = 0; i < want.size(); i++)
            EXPECT_EQ(actual[i], Get(*want[i]))
                << "child " << i << " of " << Str(parent->GetName()) << " should be "
                << want[i]->member << " but is " << Str(actual[i]->GetName());
    }
}

// ---- looks -----------------------------------------------------------------

TEST_F(Table, FontsAreBoldSwissAtTheirSizeAndFace)
{
    for (const FontCase& fc : Fonts()) {
        // The font the control ends up with, after any set by the frame.
        const wxFont font = fc.get(frame)->GetFont();
        ASSERT_TRUE(font.IsOk()) << fc.member;
        EXPECT_EQ(font.GetPointSize(), fc.points) << fc.member;
        // Bold for every listed control, whatever its size.
        EXPECT_EQ(font.GetWeight(), wxFONTWEIGHT_BOLD) << fc.member;
        EXPECT_FALSE(font.GetUnderlined()) << fc.member;
        EXPECT_EQ(font.GetStyle(), wxFONTSTYLE_NORMAL) << fc.member;
        // GTK keeps only the face: it reports a face it cannot classify,
        // such as Arial, as the default family, but a serif, monospace or
        // script face as what it is.
        const wxFontFamily family = font.GetFamily();
        // Either family is accepted because of the GTK behaviour described above.
        EXPECT_TRUE(family == wxFONTFAMILY_SWISS || family == wxFONTFAMILY_DEFAULT)
            << fc.member << " is of family " << family;
        // Face checked only when the case names one.
        if (*fc.face) {
            EXPECT_EQ(Str(font.GetFaceName()), fc.face) << fc.member;
        }
    }
}

TEST_F(Table, ColoursOfTheTitlesMarkersAndLeaderboard)
{
    // The colour of the three titles and the leaderboard background.
    const wxColour offTurn(90, 81, 80);
    // Read from the system so the test follows the running theme instead of fixing numbers.
    const wxColour desktop = wxSystemSettings::GetColour(wxSYS_COLOUR_DESKTOP);
    const struct {
        const char* member;
        wxWindow* w;
        wxColour bg, fg;  // an unset colour is not checked
    } cases[] = {
        {"player2Text", frame->player2Text, offTurn, {}},
        {"dealerText", frame->dealerText, offTurn, {}},
        {"player1Text", frame->player1Text, offTurn, {}},
        {"p1BUST", frame->p1BUST, wxColour(251, 9, 9), {}},
        {"p2BUST", frame->p2BUST, wxColour(251, 9, 9), {}},
        {"Leaderboard", frame->Leaderboard, offTurn, desktop},
        {"StaticText7", frame->StaticText7, desktop, wxColour(255, 255, 255)},
    };
    for (const auto& c : cases) {
        // Background is always compared.
        EXPECT_EQ(c.w->GetBackgroundColour(), c.bg) << c.member;
        // A default-constructed wxColour is not Ok, so an omitted foreground skips the check.
        if (c.fg.IsOk()) {
            EXPECT_EQ(c.w->GetForegroundColour(), c.fg) << c.member;
        }
    }
}

TEST_F(Table, OnlyTheTurnButtonsHaveTooltips)
{
    // The tooltip text shown on STAY.
    EXPECT_EQ(Str(frame->Button2->GetToolTipText()), "No More Cards");
    EXPECT_EQ(Str(frame->Button1->GetToolTipText()), "One More Card");
    // START GAME has no tooltip object at all, not merely empty text.
    EXPECT_EQ(frame->Button3->GetToolTip(), nullptr);
}

TEST_F(Table, CentrepieceBitmapFillsItsOversizedControl)
{
    // The bitmap the centrepiece control holds after construction.
    const wxBitmap band = frame->StaticBitmap1->GetBitmap();
    ASSERT_TRUE(band.IsOk());
    // 804 by 122 with the control at (-2, -2) spans x from -2 to 802 and y from -2 to 120,
    // overhanging the 800 by 117 panel on every side.
    EXPECT_EQ(band.GetSize(), wxSize(804, 122));
}

// The committed band already measures 804 x 122, so only a band of another
// size shows whether the window scales it to fit.
// A scratch copy of the layout pictures, removed again however the test
// ends.
struct ScratchTree {
    // CreateTempFileName makes an empty file with a unique name, which the constructor turns into
    // a directory.
    wxString dir = wxFileName::CreateTempFileName("gui_layout");
    ScratchTree()
    {
        // The file must go before a directory of the same name can be made.
        wxRemoveFile(dir);
        // Creates images/layout with all missing parents in one call, the layout the frame loads
        // its pictures from.
        wxFileName::Mkdir(dir + "/images/layout", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    // Runs however the test ends, including when an ASSERT returns early, so the scratch tree
    // never stays behind.
    ~ScratchTree() { wxFileName::Rmdir(dir, wxPATH_RMDIR_RECURSIVE); }
};

TEST(Centrepiece, BandOfAnySizeIsScaledTo804By122)
{
    // Saved so the working directory can be put back; the frame loads its pictures by paths
    // relative to it.
    const wxString root = wxGetCwd();
    ScratchTree scratch;
    // The window reads pictures by their content, so PNG data under the GIF
    // name serves (wxWidgets writes no GIF without a palette).
    wxImage small(300, 40);
    // One flat colour over the whole image; 300 by 40 differs from 804 by 122 in both dimensions,
    // so only scaling yields the expected size.
    small.SetRGB(wxRect(0, 0, 300, 40), 200, 30, 30);
    // Saved as PNG under the GIF name, relying on loading by content.
    ASSERT_TRUE(small.SaveFile(scratch.dir + "/images/layout/centerpiece.gif", wxBITMAP_TYPE_PNG));
    // The icon is copied from the real tree because the frame loads it as well.
    ASSERT_TRUE(wxCopyFile(root + "/images/layout/icon.gif",
                           scratch.dir + "/images/layout/icon.gif"));

    // The working directory is switched only around construction, where the pictures are read.
    ASSERT_TRUE(wxSetWorkingDirectory(scratch.dir));
    Tavolin_Frame* frame = new Tavolin_Frame(0, -1);
    // Restored at once, so a later failed expectation cannot leave other tests running in the
    // scratch directory.
    wxSetWorkingDirectory(root);
    // Confirms the restore worked before anything else depends on it.
    ASSERT_EQ(wxGetCwd(), root);

    // The frame is never shown; the bitmap can be read from it without that.
    const wxBitmap band = frame->StaticBitmap1->GetBitmap();
    EXPECT_TRUE(band.IsOk());
    EXPECT_EQ(band.GetSize(), wxSize(804, 122));
    // The control keeps the same oversized size as the scaled picture.
    EXPECT_EQ(frame->StaticBitmap1->GetSize(), wxSize(804, 122));
    // Destroyed and pumped here because this test has no fixture to tear it down.
    frame->Destroy();
    Pump(3);
}

// GTK shrinks a static text to its label unless told not to; a message
// centred on a shrunken line would end up at the left edge of the table.
TEST_F(Table, LabelsGivenASizeKeepItWhateverTheyShow)
{
    // A result message with a trailing space and line ending, as the game writes them.
    frame->informationText->SetLabel("Dealer lost! \r\n");
    Pump(5);
    EXPECT_EQ(frame->informationText->GetSize(), wxSize(800, 29));
    // The position must not move either, or the message would no longer be centred.
    EXPECT_EQ(frame->informationText->GetPosition(), wxPoint(0, 360));

    // One character, a line longer than most controls are wide, a lone space and a short number.
    const wxString texts[] = {"x", "IT'S A DRAW (BLACKJACK) AND A LONGER LINE THAN ANY", " ", "21"};
    for (const Control& c : Controls()) {
        // Only static texts are tried; panels, bitmaps, buttons and lines yield null here.
        auto* text = dynamic_cast<wxStaticText*>(Get(c));
        // Best-size texts are meant to follow their text, so they are left out.
        if (!text || c.size == kBest) continue;
        for (const wxString& t : texts) {
            text->SetLabel(t);
            // One round lets GTK apply any resize the new label asks for before it is measured.
            Pump(1);
            EXPECT_EQ(text->GetSize(), c.size) << c.member << " after \"" << Str(t) << "\"";
            EXPECT_EQ(text->GetPosition(), c.pos) << c.member << " after \"" << Str(t) << "\"";
        }
    }
}

// ---- menu ------------------------------------------------------------------

TEST_F(Table, MenuBarHoldsFileThenHelp)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    // Asserted because both menus are indexed below.
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    EXPECT_EQ(Str(bar->GetMenuLabel(0)), "&File");
    EXPECT_EQ(Str(bar->GetMenuLabel(1)), "Help");
    // File holds three items and Help one.
    EXPECT_EQ(bar->GetMenu(0)->GetMenuItemCount(), 3u);
    EXPECT_EQ(bar->GetMenu(1)->GetMenuItemCount(), 1u);
}

TEST_F(Table, MenuItemsWithTheirHelpIdentifiersAndKeys)
{
    wxMenuBar* bar = frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->GetMenuCount(), 2u);
    const struct {
        // Which menu and which position in it.
        size_t menu, pos;
        const char* label;
        const char* help;
        long id;
        // Accelerator modifiers and key code expected for the item.
        int flags, key;
    } items[] = {
        {0, 0, "New Game\tF1", "Start a new game", Tavolin_Frame::idNewGame, wxACCEL_NORMAL, WXK_F1},
        {0, 1, "Reset Leaderboard\tF12", "This will reset the leaderboard",
         Tavolin_Frame::resetLeaderboardStats, wxACCEL_NORMAL, WXK_F12},
        {0, 2, "Quit\tAlt-F4", "Quit the application", Tavolin_Frame::idMenuQuit, wxACCEL_ALT,
         WXK_F4},
        {1, 0, "About\tF11", "Show info about this application", Tavolin_Frame::idMenuAbout,
         wxACCEL_NORMAL, WXK_F11},
    };
    for (const auto& want : items) {
        wxMenu* menu = bar->GetMenu(want.menu);
        // Stops before FindItemByPosition is given a position the menu lacks.
        ASSERT_LT(want.pos, menu->GetMenuItemCount()) << want.label;
        const wxMenuItem* item = menu->FindItemByPosition(want.pos);
        // The item label includes the tab and accelerator text, so it is compared whole.
        EXPECT_EQ(Str(item->GetItemLabel()), want.label);
        EXPECT_EQ(Str(item->GetHelp()), want.help) << want.label;
        EXPECT_EQ(item->GetId(), want.id) << want.label;
        EXPECT_EQ(item->GetKind(), wxITEM_NORMAL) << want.label;
        EXPECT_FALSE(item->IsSeparator()) << want.label;
        EXPECT_FALSE(item->IsSubMenu()) << want.label;
        EXPECT_TRUE(item->IsEnabled()) << want.label;
        // GetAccel hands back a newly allocated entry or null; the unique_ptr frees it.
        std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        ASSERT_NE(accel, nullptr) << want.label;
        EXPECT_EQ(accel->GetKeyCode(), want.key) << want.label;
        // Quit is the only item that needs a modifier, Alt.
        EXPECT_EQ(accel->GetFlags(), want.flags) << want.label;
    }
}

TEST_F(Table, NamedMenuItemsAreNewGameAndReset)
{
    wxMenu* file = frame->GetMenuBar()->GetMenu(0);
    // The two named members are the first two File items, not copies.
    EXPECT_EQ(frame->MenuItem3, file->FindItemByPosition(0));
    EXPECT_EQ(frame->MenuItem4, file->FindItemByPosition(1));
    // Their identifiers are the New Game and Reset commands.
    EXPECT_EQ(frame->MenuItem3->GetId(), Tavolin_Frame::idNewGame);
    EXPECT_EQ(frame->MenuItem4->GetId(), Tavolin_Frame::resetLeaderboardStats);
}

// ---- About -----------------------------------------------------------------

const char* const kP2 =
    "It's a simplified Blackjack - meaning I left out certain rules from the game like split, "
    "double and the gambling part. It's also a bit more 'Free-for-all' in the sense that it will "
    "always judge all scores against each others and whoever has the most points win. It doesn't "
    "separate the players scores and the dealer scores in the checks to see who's won. This was "
    "done on purpose for the leaderboard as I found it more competative for players to try and "
    "beat each others score as well, or at least get a tie if you couldn't beat it.";
// Third paragraph as it must appear, without its closing space, which the test appends.
const char* const kP3 =
    "Apart from these minor changes to the game, I tried to stay true to the purpose of the game. "
    "The dealer won't draw any cards if one of the two players has Blackjack or it won't draw any "
    "cards if both players bust - but in all other situations it will draw cards until it reaches "
    "a score of 17 or more and then it will stop.";
// Fifth paragraph, likewise without its closing space.
const char* const kP5 =
    "I hope you enjoy this version of Blackjack and feel free to spread it to friends and family, "
    "or challenge a friend with some 'couch multiplayer' the good old school way.";

// The text cut at every "\r\n"; the piece after the last one is empty.
std::vector<std::string> AboutPieces()
{
    // The static text is read without building a frame.
    const std::string text = Str(Tavolin_Frame::AboutText());
    std::vector<std::string> pieces;
    size_t from = 0;
    // Each piece excludes its "\r\n"; from then skips the two characters, so "a \r\n\r\nb \r\n"
    // gives "a ", "", "b " and a last "".
    for (size_t at; (at = text.find("\r\n", from)) != std::string::npos; from = at + 2)
        pieces.push_back(text.substr(from, at - from));
    // The remainder is always pushed, so n separators give n + 1 pieces.
    pieces.push_back(text.substr(from));
    return pieces;
}

TEST(About, FiveParagraphsEachClosedBySpaceCrlfWithABlankLineBetween)
{
    const std::string text = Str(Tavolin_Frame::AboutText());
    // Guards the substr below, which needs at least three characters.
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text.substr(text.size() - 3), " \r\n");
    const std::vector<std::string> pieces = AboutPieces();
    // Ten pieces means nine separators: five paragraph endings and four blank lines between them.
    ASSERT_EQ(pieces.size(), 10u);
    for (size_t i = 0; i < 9; i++) {
        // Odd pieces are the blank lines; even ones are paragraphs 1 to 5.
        if (i % 2) {
            EXPECT_EQ(pieces[i], "") << "separator after paragraph " << i / 2 + 1;
        } else {
            // Two characters are needed to look at the one before the last.
            ASSERT_GE(pieces[i].size(), 2u) << "paragraph " << i / 2 + 1;
            EXPECT_EQ(pieces[i].back(), ' ') << "paragraph " << i / 2 + 1;
            // Exactly one closing space, not two.
            EXPECT_NE(pieces[i][pieces[i].size() - 2], ' ') << "paragraph " << i / 2 + 1;
            // No lone carriage return or line feed inside a paragraph.
            EXPECT_EQ(pieces[i].find_first_of("\r\n"), std::string::npos);
        }
    }
    // Empty because the text ends with its last "\r\n".
    EXPECT_EQ(pieces[9], "");
}

TEST(About, ParagraphsTwoThreeAndFiveWordForWord)
{
    const std::vector<std::string> pieces = AboutPieces();
    ASSERT_EQ(pieces.size(), 10u);
    // Paragraph n sits at piece 2 × (n - 1), so 2, 4 and 8 are paragraphs 2, 3 and 5.
    EXPECT_EQ(pieces[2], std::string(kP2) + " ");
    EXPECT_EQ(pieces[4], std::string(kP3) + " ");
    EXPECT_EQ(pieces[8], std::string(kP5) + " ");
}

TEST(About, FirstParagraphDatesTheProjectAndFourthThanksTheTesters)
{
    const std::vector<std::string> pieces = AboutPieces();
    ASSERT_EQ(pieces.size(), 10u);
    // The first paragraph is checked only for three fixed words, not word for word.
    const std::string& p1 = pieces[0];
    for (const char* word : {"2016", "April", "June"})
        EXPECT_NE(p1.find(word), std::string::npos) << "paragraph 1 lacks " << word;
    const std::string& p4 = pieces[6];
    // Long enough to be a real paragraph, not a stray fragment.
    EXPECT_GT(p4.size(), 20u);
    EXPECT_NE(p4.find("friend"), std::string::npos) << p4;
}

}  // namespace
