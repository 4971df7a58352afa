#include "Tavolin_Main.h"

#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/string.h>
#include <wx/tooltip.h>

#include "blackjack.h"

int p = 1;

// ---- identifiers -----------------------------------------------------------
// Defined in this order so that wxNewId hands them out in this order.

const long Tavolin_Frame::ID_STATICBITMAP9 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP10 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP11 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP12 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP13 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP14 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP15 = wxNewId();
const long Tavolin_Frame::ID_PANEL3 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP21 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP19 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP20 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP18 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP17 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP16 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP1 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT32 = wxNewId();
const long Tavolin_Frame::ID_PANEL2 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP3 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP2 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP4 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP5 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP6 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP7 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP8 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT31 = wxNewId();
const long Tavolin_Frame::ID_PANEL1 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT2 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT34 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT1 = wxNewId();
const long Tavolin_Frame::ID_BUTTON2 = wxNewId();
const long Tavolin_Frame::ID_BUTTON1 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT4 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT5 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT6 = wxNewId();
const long Tavolin_Frame::ID_STATICBITMAP22 = wxNewId();
const long Tavolin_Frame::ID_PANEL5 = wxNewId();
const long Tavolin_Frame::ID_BUTTON3 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT14 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT15 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT11 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT12 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT3 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT8 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT7 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT9 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT10 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT13 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT16 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT17 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT18 = wxNewId();
const long Tavolin_Frame::ID_STATICLINE1 = wxNewId();
const long Tavolin_Frame::ID_STATICLINE3 = wxNewId();
const long Tavolin_Frame::ID_STATICLINE4 = wxNewId();
const long Tavolin_Frame::ID_STATICLINE2 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT20 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT19 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT21 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT25 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT30 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT29 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT28 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT26 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT27 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT23 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT24 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT22 = wxNewId();
const long Tavolin_Frame::ID_PANEL4 = wxNewId();
const long Tavolin_Frame::ID_STATICTEXT33 = wxNewId();
const long Tavolin_Frame::idNewGame = wxNewId();
const long Tavolin_Frame::resetLeaderboardStats = wxNewId();
const long Tavolin_Frame::idMenuQuit = wxNewId();
const long Tavolin_Frame::idMenuAbout = wxNewId();

BEGIN_EVENT_TABLE(Tavolin_Frame, wxFrame)
END_EVENT_TABLE()

namespace {

// An identifier together with its own name, which every control also
// carries as its window name.
#define NAMED(id) id, #id

const wxColour kTableGreen(43, 84, 41);
const wxColour kTurnColour(2, 168, 11);
const wxColour kOffTurnColour(90, 81, 80);
const wxColour kBustRed(251, 9, 9);
const wxColour kWhite(255, 255, 255);

// A cleared label holds one space rather than nothing.
const wxString kBlank = " ";
const wxString kFaceDown = "images/Cards/53.jpg";

// Everything about a control beyond its place and style, applied in one
// fixed order once the control exists.
struct Look {
    int points = 0;  // font size; 0 keeps the toolkit's font
    const char* face = "";
    wxColour fg, bg;  // an unset colour keeps what the control inherits
    const char* tip = nullptr;
    bool hidden = false;
    bool unconstrained = false;  // min and max size reset to "no limit"
};

void Apply(wxWindow* w, const Look& look)
{
    if (look.unconstrained) {
        w->SetMinSize(wxDefaultSize);
        w->SetMaxSize(wxDefaultSize);
    }
    if (look.hidden) w->Hide();
    if (look.fg.IsOk()) w->SetForegroundColour(look.fg);
    if (look.bg.IsOk()) w->SetBackgroundColour(look.bg);
    if (look.points) {
        // Without a face the Windows port draws the Swiss family as Arial, and
        // the narrow leaderboard columns were measured for it; GTK's own pick
        // (DejaVu Sans) is wider and cuts "Players" short.
        const char* face = *look.face ? look.face : "Arial";
        w->SetFont(wxFont(look.points, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_BOLD,
                          false, face, wxFONTENCODING_DEFAULT));
    }
    if (look.tip) w->SetToolTip(wxGetTranslation(look.tip));
}

wxPanel* NewPanel(wxWindow* parent, long id, const char* name, wxPoint pos, wxSize size, long style,
                  const Look& look = {})
{
    wxPanel* panel = new wxPanel(parent, id, pos, size, style, name);
    Apply(panel, look);
    return panel;
}

// A text given a size of its own keeps it: without wxST_NO_AUTORESIZE the
// toolkit shrinks the label to its text on every new font or label, and a
// centred message would end up at the left edge of the table.
wxStaticText* NewText(wxWindow* parent, long id, const char* name, const wxString& label,
                      wxPoint pos, wxSize size, long style, const Look& look = {})
{
    if (size != wxDefaultSize) style |= wxST_NO_AUTORESIZE;
    wxStaticText* text = new wxStaticText(parent, id, label, pos, size, style, name);
    Apply(text, look);
    // A default size is the best size for the label in its final font, but
    // GTK measured it before the font was set and only catches up once the
    // window is shown; the text's own extent is right at once.
    if (size == wxDefaultSize && !label.empty()) {
        wxSize fit = text->GetTextExtent(label);
        fit.IncTo(text->GetBestSize());
        text->SetSize(fit);
    }
    return text;
}

wxButton* NewButton(wxWindow* parent, long id, const char* name, const wxString& label, wxPoint pos,
                    wxSize size, const Look& look = {})
{
    wxButton* button = new wxButton(parent, id, label, pos, size, 0, wxDefaultValidator, name);
    Apply(button, look);
    return button;
}

wxStaticLine* NewLine(wxWindow* parent, long id, const char* name, wxPoint pos, wxSize size)
{
    return new wxStaticLine(parent, id, pos, size, wxLI_HORIZONTAL, name);
}

// Loads a picture file at a fixed size. A file that cannot be read has
// already been reported by the toolkit's log; it then yields no bitmap
// rather than tripping the toolkit's checks on an empty image.
wxBitmap LoadPicture(const wxString& path, wxSize size = wxDefaultSize)
{
    wxImage image(path, wxBITMAP_TYPE_ANY, -1);
    if (!image.IsOk()) return wxNullBitmap;
    if (size != wxDefaultSize) image.Rescale(size.x, size.y, wxIMAGE_QUALITY_NORMAL);
    return wxBitmap(image, -1);
}

const wxSize kCardSize(64, 96);

using Slot = wxStaticBitmap* Tavolin_Frame::*;
using Label = wxStaticText* Tavolin_Frame::*;

// The seven slots of each hand, slot k at index k - 1.
const Slot kPlayer1Slots[7] = {&Tavolin_Frame::p1c1, &Tavolin_Frame::p1c2, &Tavolin_Frame::p1c3,
                               &Tavolin_Frame::p1c4, &Tavolin_Frame::p1c5, &Tavolin_Frame::p1c6,
                               &Tavolin_Frame::p1c7};
const Slot kPlayer2Slots[7] = {&Tavolin_Frame::p2c1, &Tavolin_Frame::p2c2, &Tavolin_Frame::p2c3,
                               &Tavolin_Frame::p2c4, &Tavolin_Frame::p2c5, &Tavolin_Frame::p2c6,
                               &Tavolin_Frame::p2c7};
const Slot kDealerSlots[7] = {&Tavolin_Frame::dc1, &Tavolin_Frame::dc2, &Tavolin_Frame::dc3,
                              &Tavolin_Frame::dc4, &Tavolin_Frame::dc5, &Tavolin_Frame::dc6,
                              &Tavolin_Frame::dc7};

}  // namespace

// What differs between the two players' seats at the table.
struct PlayerSeat {
    int index;  // into bust[] and blackjack[]
    int* hand;
    int* count;
    int* sum;
    const Slot* slots;
    Label hardLabel, softLabel, bustMarker;
    void (*score)();
    void (*softScore)();
};

namespace {

const PlayerSeat kSeats[2] = {
    {0, player1, &p1, p1Sum, kPlayer1Slots, &Tavolin_Frame::p1_hardscore,
     &Tavolin_Frame::p1_softscore, &Tavolin_Frame::p1BUST, player1score, player1SoftScore},
    {1, player2, &p2, p2Sum, kPlayer2Slots, &Tavolin_Frame::p2_hardscore,
     &Tavolin_Frame::p2_softscore, &Tavolin_Frame::p2BUST, player2score, player2SoftScore},
};

// Each outcome code with its message and the counter it raises for player
// 1, player 2 and the dealer.
struct Outcome {
    const char* message;
    int* player1Result;
    int* player2Result;
    int* dealerResult;
};

const Outcome kOutcomes[8] = {
    {"All players got Blackjack! \r\n", &p1t, &p2t, &dt},
    {"Player 1 won! \r\n", &p1w, &p2l, &dl},
    {"Player 2 won! \r\n", &p1l, &p2w, &dl},
    {"Dealer won! \r\n", &p1l, &p2l, &dw},
    {"Dealer lost! \r\n", &p1t, &p2t, &dl},
    {"Player 2 lost! \r\n", &p1t, &p2l, &dt},
    {"Player 1 lost! \r\n", &p1l, &p2t, &dt},
    {"It's a draw! \r\n", &p1t, &p2t, &dt},
};

// The leaderboard labels in the order they are rewritten, with their counters.
const struct {
    Label label;
    const int* counter;
} kLeaderboard[9] = {
    {&Tavolin_Frame::p1win, &p1w},    {&Tavolin_Frame::p2win, &p2w},
    {&Tavolin_Frame::dealerwin, &dw}, {&Tavolin_Frame::p1loss, &p1l},
    {&Tavolin_Frame::p2loss, &p2l},   {&Tavolin_Frame::dealerloss, &dl},
    {&Tavolin_Frame::p1tie, &p1t},    {&Tavolin_Frame::p2tie, &p2t},
    {&Tavolin_Frame::dealertie, &dt},
};

}  // namespace

// ---- construction ----------------------------------------------------------

Tavolin_Frame::Tavolin_Frame(wxWindow* parent, wxWindowID id)
{
    (void)parent;
    (void)id;
    Create(0, wxID_ANY, _("Blackjack"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_FRAME_STYLE,
           _T("wxID_ANY"));
    SetClientSize(800, 600);
    SetBackgroundColour(kTableGreen);
    {
        wxBitmap picture = LoadPicture("images/layout/icon.gif");
        if (picture.IsOk()) {
            wxIcon icon;
            icon.CopyFromBitmap(picture);
            SetIcon(icon);
        }
    }

    const wxColour desktop = wxSystemSettings::GetColour(wxSYS_COLOUR_DESKTOP);
    const Look title{.points = 14, .face = "Arial", .bg = kOffTurnColour};
    const Look bust{.points = 36, .face = "Arial", .bg = kBustRed, .hidden = true};
    const Look marker{.points = 14, .face = "Arial", .hidden = true};
    const Look turnButton{
        .points = 15, .face = "Arial Narrow", .hidden = true, .unconstrained = true};
    const Look score{.points = 11, .face = "Arial"};
    const Look scoreName{.points = 11};
    const Look heading{.points = 10};

    // The three hands.
    Dealer = BuildHand(NAMED(ID_PANEL3), {336, 50}, kDealerSlots,
                       {{NAMED(ID_STATICBITMAP9)},
                        {NAMED(ID_STATICBITMAP10)},
                        {NAMED(ID_STATICBITMAP11)},
                        {NAMED(ID_STATICBITMAP12)},
                        {NAMED(ID_STATICBITMAP13)},
                        {NAMED(ID_STATICBITMAP14)},
                        {NAMED(ID_STATICBITMAP15)}});
    Player2 = BuildHand(NAMED(ID_PANEL2), {496, 448}, kPlayer2Slots,
                        {{NAMED(ID_STATICBITMAP21)},
                         {NAMED(ID_STATICBITMAP19)},
                         {NAMED(ID_STATICBITMAP20)},
                         {NAMED(ID_STATICBITMAP18)},
                         {NAMED(ID_STATICBITMAP17)},
                         {NAMED(ID_STATICBITMAP16)},
                         {NAMED(ID_STATICBITMAP1)}});
    p2BUST = NewText(Player2, NAMED(ID_STATICTEXT32), _("BUST"), {0, 20}, {136, 56},
                     wxALIGN_CENTRE | wxTRANSPARENT_WINDOW, bust);
    Player1 = BuildHand(NAMED(ID_PANEL1), {144, 448}, kPlayer1Slots,
                        {{NAMED(ID_STATICBITMAP3)},
                         {NAMED(ID_STATICBITMAP2)},
                         {NAMED(ID_STATICBITMAP4)},
                         {NAMED(ID_STATICBITMAP5)},
                         {NAMED(ID_STATICBITMAP6)},
                         {NAMED(ID_STATICBITMAP7)},
                         {NAMED(ID_STATICBITMAP8)}});
    p1BUST = NewText(Player1, NAMED(ID_STATICTEXT31), _("BUST"), {0, 20}, {136, 56}, wxALIGN_CENTRE,
                     bust);

    // Hand titles, the turn buttons and the message line.
    const long titleStyle = wxALIGN_CENTRE | wxTRANSPARENT_WINDOW;
    player2Text = NewText(this, NAMED(ID_STATICTEXT2), _("PLAYER 2"), {496, 416}, {136, 22},
                          titleStyle, title);
    dealerText =
        NewText(this, NAMED(ID_STATICTEXT34), _("DEALER"), {336, 16}, {136, 22}, titleStyle, title);
    player1Text = NewText(this, NAMED(ID_STATICTEXT1), _("PLAYER 1"), {144, 416}, {136, 22},
                          titleStyle, title);
    Look stay = turnButton, hit = turnButton;
    stay.tip = "No More Cards";
    hit.tip = "One More Card";
    Button2 = NewButton(this, NAMED(ID_BUTTON2), _("STAY"), {400, 448}, {56, 24}, stay);
    Button1 = NewButton(this, NAMED(ID_BUTTON1), _("HIT"), {336, 448}, {56, 24}, hit);
    informationText = NewText(this, NAMED(ID_STATICTEXT4), wxEmptyString, {0, 360}, {800, 29},
                              wxALIGN_CENTRE, {.points = 20, .face = "Arial Narrow"});
    p1BJ = NewText(this, NAMED(ID_STATICTEXT5), _("BLACKJACK"), {144, 384}, {160, 22},
                   wxALIGN_CENTRE, marker);
    p2BJ = NewText(this, NAMED(ID_STATICTEXT6), _("BLACKJACK"), {496, 384}, {160, 22},
                   wxALIGN_CENTRE, marker);

    // The centrepiece band across the middle; the panel trims its border.
    Panel5 = NewPanel(this, NAMED(ID_PANEL5), {0, 208}, {800, 117}, wxBORDER_NONE);
    StaticBitmap1 = new wxStaticBitmap(
        Panel5, ID_STATICBITMAP22, LoadPicture("images/layout/centerpiece.gif", {804, 122}),
        {-2, -2}, {804, 122}, wxBORDER_SIMPLE, _T("ID_STATICBITMAP22"));
    Button3 = NewButton(this, NAMED(ID_BUTTON3), _("START GAME"), {352, 488}, wxDefaultSize);

    // Score labels along the bottom.
    p2_softscore =
        NewText(this, NAMED(ID_STATICTEXT14), wxEmptyString, {532, 552}, {32, 16}, 0, score);
    p2_hardscore =
        NewText(this, NAMED(ID_STATICTEXT15), wxEmptyString, {616, 552}, {24, 16}, 0, score);
    p1_softscore =
        NewText(this, NAMED(ID_STATICTEXT11), wxEmptyString, {180, 552}, {40, 18}, 0, score);
    p1_hardscore =
        NewText(this, NAMED(ID_STATICTEXT12), wxEmptyString, {264, 552}, {40, 16}, 0, score);
    StaticText1 =
        NewText(this, NAMED(ID_STATICTEXT3), _("Soft:"), {144, 552}, wxDefaultSize, 0, scoreName);
    softscore_name =
        NewText(this, NAMED(ID_STATICTEXT8), _("Soft:"), {496, 552}, wxDefaultSize, 0, scoreName);
    StaticText2 =
        NewText(this, NAMED(ID_STATICTEXT7), _("Hard:"), {224, 552}, wxDefaultSize, 0, scoreName);
    hardscore_name =
        NewText(this, NAMED(ID_STATICTEXT9), _("Hard:"), {576, 552}, wxDefaultSize, 0, scoreName);

    // The leaderboard: a header row, a rule, and a row per party under the
    // columns Win, Loss and Tie.
    Leaderboard = NewPanel(this, NAMED(ID_PANEL4), {80, 40}, {164, 120}, wxBORDER_SIMPLE,
                           {.fg = desktop, .bg = kOffTurnColour});
    StaticText3 = NewText(Leaderboard, NAMED(ID_STATICTEXT10), _("Players"), {0, 24}, {48, 16},
                          wxALIGN_RIGHT, heading);
    StaticText4 = NewText(Leaderboard, NAMED(ID_STATICTEXT13), _("Win"), {54, 24}, {34, 16},
                          wxALIGN_CENTRE, heading);
    StaticText5 = NewText(Leaderboard, NAMED(ID_STATICTEXT16), _("Loss"), {89, 24}, {38, 16},
                          wxALIGN_CENTRE, heading);
    StaticText6 = NewText(Leaderboard, NAMED(ID_STATICTEXT17), _("Tie"), {136, 24}, wxDefaultSize,
                          0, heading);
    StaticText7 = NewText(Leaderboard, NAMED(ID_STATICTEXT18), _("LEADERBOARD"), {0, 0}, {164, 20},
                          wxALIGN_CENTRE,
                          {.points = 12, .face = "Arial Narrow", .fg = kWhite, .bg = desktop});
    StaticLine1 = NewLine(Leaderboard, NAMED(ID_STATICLINE1), {0, 41}, {168, 1});
    StaticLine3 = NewLine(Leaderboard, NAMED(ID_STATICLINE3), {51, 24}, {1, 120});
    StaticLine4 = NewLine(Leaderboard, NAMED(ID_STATICLINE4), {88, 24}, {1, 120});
    StaticLine2 = NewLine(Leaderboard, NAMED(ID_STATICLINE2), {128, 24}, {1, 120});
    player2name =
        NewText(Leaderboard, NAMED(ID_STATICTEXT20), _("Player 2"), {0, 72}, wxDefaultSize, 0);
    player1name =
        NewText(Leaderboard, NAMED(ID_STATICTEXT19), _("Player 1"), {0, 48}, wxDefaultSize, 0);
    dealername =
        NewText(Leaderboard, NAMED(ID_STATICTEXT21), _("Dealer"), {0, 96}, wxDefaultSize, 0);
    p1win =
        NewText(Leaderboard, NAMED(ID_STATICTEXT25), _("0"), {56, 48}, {31, 13}, wxALIGN_CENTRE);
    p2tie =
        NewText(Leaderboard, NAMED(ID_STATICTEXT30), _("0"), {136, 72}, {23, 13}, wxALIGN_CENTRE);
    dealertie =
        NewText(Leaderboard, NAMED(ID_STATICTEXT29), _("0"), {136, 96}, {23, 13}, wxALIGN_CENTRE);
    p1tie =
        NewText(Leaderboard, NAMED(ID_STATICTEXT28), _("0"), {136, 48}, {23, 13}, wxALIGN_CENTRE);
    p1loss =
        NewText(Leaderboard, NAMED(ID_STATICTEXT26), _("0"), {89, 48}, {38, 13}, wxALIGN_CENTRE);
    p2loss =
        NewText(Leaderboard, NAMED(ID_STATICTEXT27), _("0"), {89, 72}, {38, 13}, wxALIGN_CENTRE);
    dealerloss =
        NewText(Leaderboard, NAMED(ID_STATICTEXT23), _("0"), {89, 96}, {38, 13}, wxALIGN_CENTRE);
    dealerwin =
        NewText(Leaderboard, NAMED(ID_STATICTEXT24), _("0"), {56, 96}, {31, 13}, wxALIGN_CENTRE);
    p2win =
        NewText(Leaderboard, NAMED(ID_STATICTEXT22), _("0"), {56, 72}, {31, 13}, wxALIGN_CENTRE);

    dealerFinalScore =
        NewText(this, NAMED(ID_STATICTEXT33), wxEmptyString, {392, 152}, wxDefaultSize, 0, score);

    // The menu bar.
    wxMenuBar* MenuBar1 = new wxMenuBar();
    wxMenu* Menu1 = new wxMenu();
    MenuItem3 =
        new wxMenuItem(Menu1, idNewGame, _("New Game\tF1"), _("Start a new game"), wxITEM_NORMAL);
    Menu1->Append(MenuItem3);
    MenuItem4 = new wxMenuItem(Menu1, resetLeaderboardStats, _("Reset Leaderboard\tF12"),
                               _("This will reset the leaderboard"), wxITEM_NORMAL);
    Menu1->Append(MenuItem4);
    wxMenuItem* MenuItem1 = new wxMenuItem(Menu1, idMenuQuit, _("Quit\tAlt-F4"),
                                           _("Quit the application"), wxITEM_NORMAL);
    Menu1->Append(MenuItem1);
    MenuBar1->Append(Menu1, _("&File"));
    wxMenu* Menu2 = new wxMenu();
    wxMenuItem* MenuItem2 = new wxMenuItem(Menu2, idMenuAbout, _("About\tF11"),
                                           _("Show info about this application"), wxITEM_NORMAL);
    Menu2->Append(MenuItem2);
    MenuBar1->Append(Menu2, _("Help"));
    SetMenuBar(MenuBar1);
    FixClientSize(wxSize(800, 600));
    Center(wxBOTH);

    Connect(ID_BUTTON2, wxEVT_BUTTON, wxCommandEventHandler(Tavolin_Frame::OnButton2_Stay));
    Connect(ID_BUTTON1, wxEVT_BUTTON, wxCommandEventHandler(Tavolin_Frame::OnButtonPlayer1Hit));
    Connect(ID_BUTTON3, wxEVT_BUTTON, wxCommandEventHandler(Tavolin_Frame::OnButton3_StartGame));
    Connect(idNewGame, wxEVT_MENU, wxCommandEventHandler(Tavolin_Frame::OnButton3_StartGame));
    Connect(resetLeaderboardStats, wxEVT_MENU,
            wxCommandEventHandler(Tavolin_Frame::resetLeaderboard));
    Connect(idMenuQuit, wxEVT_MENU, wxCommandEventHandler(Tavolin_Frame::OnQuit));
    Connect(idMenuAbout, wxEVT_MENU, wxCommandEventHandler(Tavolin_Frame::OnAbout));
    // Keys reach the frame before the focused child, whichever has focus.
    Connect(wxEVT_CHAR_HOOK, wxKeyEventHandler(Tavolin_Frame::OnCharHook));
}

Tavolin_Frame::~Tavolin_Frame()
{
}

wxPanel* Tavolin_Frame::BuildHand(long id, const char* name, wxPoint pos, const Slot* slots,
                                  std::initializer_list<SlotId> ids)
{
    wxPanel* panel = NewPanel(this, id, name, pos, {136, 96}, wxTAB_TRAVERSAL);
    int k = 0;
    for (const SlotId& slot : ids) {
        // Slots overlap so that only the left 12 pixels of a covered card show.
        this->*slots[k] =
            new wxStaticBitmap(panel, slot.id, wxNullBitmap, {12 * k, 0}, {64, 96}, 0, slot.name);
        (this->*slots[k])->Hide();
        k++;
    }
    return panel;
}

// The outer size that holds the client area depends on the window
// manager's borders, so the limits are taken from the window as it stands
// rather than from a fixed outer size.
void Tavolin_Frame::FixClientSize(const wxSize& client)
{
    SetMinSize(wxDefaultSize);
    SetMaxSize(wxDefaultSize);
    SetClientSize(client);
    const wxSize outer = GetSize();
    SetMinSize(outer);
    SetMaxSize(outer);
}

wxString Tavolin_Frame::AboutText()
{
    static const char* const paragraphs[] = {
        "This game is my final study project, made between April and June 2016.",
        "It's a simplified Blackjack - meaning I left out certain rules from the game like split, "
        "double and the gambling part. It's also a bit more 'Free-for-all' in the sense that it "
        "will always judge all scores against each others and whoever has the most points win. "
        "It doesn't separate the players scores and the dealer scores in the checks to see who's "
        "won. This was done on purpose for the leaderboard as I found it more competative for "
        "players to try and beat each others score as well, or at least get a tie if you "
        "couldn't beat it.",
        "Apart from these minor changes to the game, I tried to stay true to the purpose of the "
        "game. The dealer won't draw any cards if one of the two players has Blackjack or it "
        "won't draw any cards if both players bust - but in all other situations it will draw "
        "cards until it reaches a score of 17 or more and then it will stop.",
        "A big thank you to my two friends who tested the game during its finishing touches and "
        "reported every error they ran into. Since the cards are dealt at random, they met "
        "situations that I had never come across myself.",
        "I hope you enjoy this version of Blackjack and feel free to spread it to friends and "
        "family, or challenge a friend with some 'couch multiplayer' the good old school way.",
    };
    wxString text;
    for (const char* paragraph : paragraphs) {
        if (!text.empty()) text += "\r\n";
        text += paragraph;
        text += " \r\n";
    }
    return text;
}

// ---- event handlers --------------------------------------------------------

void Tavolin_Frame::OnQuit(wxCommandEvent& event)
{
    (void)event;
    Close(false);
}

void Tavolin_Frame::OnAbout(wxCommandEvent& event)
{
    (void)event;
    wxMessageBox(AboutText(), _("About Blackjack"), wxOK | wxCENTRE, 0, wxDefaultCoord,
                 wxDefaultCoord);
}

void Tavolin_Frame::OnButton3_StartGame(wxCommandEvent& event)
{
    (void)event;

    // Clear the table of the previous game.
    ColourTitle(player1Text, kOffTurnColour);
    ColourTitle(player2Text, kOffTurnColour);
    informationText->SetLabel(kBlank);
    p1BUST->Hide();
    p2BUST->Hide();
    p1BJ->Hide();
    p2BJ->Hide();
    for (const Slot* slots : {kPlayer1Slots, kPlayer2Slots, kDealerSlots}) {
        for (int k = 2; k < 7; k++)
            (this->*slots[k])->Hide();
    }
    p = 1;
    for (wxStaticText* label :
         {p1_hardscore, p2_hardscore, p1_softscore, p2_softscore, dealerFinalScore})
        label->SetLabel(kBlank);

    // Shuffle, deal and score.
    init();
    startingHand();
    player1score();
    WriteTotals(kSeats[0]);
    player2score();
    WriteTotals(kSeats[1]);
    dealerscore();
    player1SoftScore();
    player2SoftScore();
    dealerSoftScore();

    // Show the deal, the dealer's second card face down.
    PlaceCard(p1c1, player1[0]);
    PlaceCard(p1c2, player1[1]);
    PlaceCard(p2c1, player2[0]);
    PlaceCard(p2c2, player2[1]);
    PlaceCard(dc1, dealer[0]);
    ShowPicture(dc2, kFaceDown);
    Button3->Hide();
    // GTK rebuilds a button's label on every SetLabel; it only changes once.
    const wxString newGame = _("New Game");
    if (Button3->GetLabel() != newGame) Button3->SetLabel(newGame);

    // Player 1 acts first.
    ColourTitle(player1Text, kTurnColour);
    BindHit(wxCommandEventHandler(Tavolin_Frame::OnButtonPlayer1Hit));

    // A blackjack at the deal skips that player's turn, and two of them
    // decide the game before anyone acts.
    bool settled = false;
    if (blackjack[0] == 1) {
        p1BJ->Show(true);
        if (blackjack[1] == 1) {
            ColourTitle(player1Text, kOffTurnColour);
            ColourTitle(player2Text, kOffTurnColour);
            Button1->Hide();
            Button2->Hide();
            Button3->Show(true);
        } else {
            PassTurnToPlayer2();
        }
    }
    if (blackjack[1] == 1) {
        p2BJ->Show(true);
        if (blackjack[0] == 1 && blackjack[2] == 0) {
            Button1->Hide();
            Button2->Hide();
            ColourTitle(player1Text, kOffTurnColour);
            dealerscore();
            dealerSoftScore();
            RevealDealerCard();
            Settle(winner(), true);
            settled = true;
        }
    }
    if (blackjack[0] == 1 && blackjack[1] == 1 && blackjack[2] == 1) {
        RevealDealerCard();
        SettleThreeWayBlackjack();
        Button1->Hide();
        Button2->Hide();
        Button3->Show(true);
        settled = true;
    }
    if (!settled) {
        Button1->Show(true);
        Button2->Show(true);
    }
}

void Tavolin_Frame::OnButtonPlayer1Hit(wxCommandEvent& event)
{
    (void)event;
    if (!PlayerHit(kSeats[0])) return;
    // Player 2 has nothing to play after a blackjack at the deal.
    if (blackjack[1] == 1)
        EndGame();
    else
        PassTurnToPlayer2();
}

void Tavolin_Frame::OnButton1Player2Hit(wxCommandEvent& event)
{
    (void)event;
    if (PlayerHit(kSeats[1])) EndGame();
}

void Tavolin_Frame::OnButton2_Stay(wxCommandEvent& event)
{
    (void)event;
    if (p == 1 && blackjack[1] == 0)
        PassTurnToPlayer2();
    else
        EndGame();
}

// H and S press HIT and STAY while they can be pressed: the click goes
// through the button, so its current binding decides what runs.
void Tavolin_Frame::OnCharHook(wxKeyEvent& event)
{
    wxButton* button = nullptr;
    // Shift is let through so that Caps Lock or a capital letter still plays.
    const int modifiers = event.GetModifiers();
    if (modifiers == wxMOD_NONE || modifiers == wxMOD_SHIFT) {
        const int key = wxToupper(event.GetKeyCode());
        if (key == 'H') button = Button1;
        if (key == 'S') button = Button2;
    }
    if (!button || !button->IsShown()) {
        event.Skip();
        return;
    }
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

void Tavolin_Frame::resetLeaderboard(wxCommandEvent& event)
{
    (void)event;
    resetstats();
    RefreshLeaderboard();
}

// ---- turns -----------------------------------------------------------------

// One card for the seat at turn; true when that ends the seat's turn.
bool Tavolin_Frame::PlayerHit(const PlayerSeat& seat)
{
    DrawCard(seat.hand, *seat.count, seat.slots);
    seat.score();
    WriteTotals(seat);
    seat.softScore();

    bool over = false;
    if (seat.sum[0] > 21) {
        seat.sum[0] = 0;
        bust[seat.index] = 1;
        (this->*seat.bustMarker)->Show(true);
        WriteHandTotal(seat);
        over = true;
    }
    // A soft total past 21 no longer counts, so only the hard one is shown.
    if (seat.sum[1] > 21) WriteHandTotal(seat);
    if (seat.sum[0] == 21) {
        WriteHandTotal(seat);
        over = true;
    }
    return over || *seat.count == 7;
}

void Tavolin_Frame::PassTurnToPlayer2()
{
    BindHit(wxCommandEventHandler(Tavolin_Frame::OnButton1Player2Hit));
    ColourTitle(player1Text, kOffTurnColour);
    ColourTitle(player2Text, kTurnColour);
    p++;
}

void Tavolin_Frame::EndGame()
{
    Button1->Hide();
    Button2->Hide();
    ColourTitle(player1Text, kOffTurnColour);
    ColourTitle(player2Text, kOffTurnColour);
    RevealDealerCard();
    DealerTurn();
    int win = winner();
    Settle(win, false);
}

void Tavolin_Frame::DealerTurn()
{
    dealerscore();
    dealerSoftScore();
    WriteDealerTotal();
    // Against a blackjack more cards cannot help the dealer.
    if (blackjack[0] == 1 || blackjack[1] == 1) return;
    while (d <= 6) {
        if (blackjack[2] == 1) break;
        if (bust[0] == 1 && bust[1] == 1) break;
        if (dealerSum[0] > 16) break;  // stands on every 17, soft 17 included
        DrawCard(dealer, d, kDealerSlots);
        dealerscore();
        dealerSoftScore();
        WriteDealerTotal();
        if (dealerSum[0] > 21) {
            // The label keeps the busting total; the judge sees 0.
            dealerSum[0] = 0;
            break;
        }
    }
}

// The only binding of HIT is the newest one: older ones are dropped so
// that the list does not grow with every game.
void Tavolin_Frame::BindHit(wxObjectEventFunction handler)
{
    while (Disconnect(ID_BUTTON1, wxEVT_BUTTON)) {
    }
    Connect(ID_BUTTON1, wxEVT_BUTTON, handler);
}

// ---- settlement ------------------------------------------------------------

void Tavolin_Frame::Settle(int win, bool atDeal)
{
    const Outcome& outcome = kOutcomes[win];
    (*outcome.player1Result)++;
    (*outcome.player2Result)++;
    (*outcome.dealerResult)++;
    informationText->SetLabel(outcome.message);
    if (atDeal) WriteDealerTotal();
    RefreshLeaderboard();
    Button3->Show(true);
}

void Tavolin_Frame::SettleThreeWayBlackjack()
{
    informationText->SetLabel("IT'S A DRAW (BLACKJACK)");
    p1t++;
    p2t++;
    dt++;
    RefreshLeaderboard();
}

void Tavolin_Frame::RefreshLeaderboard()
{
    for (const auto& entry : kLeaderboard)
        (this->*entry.label)->SetLabel(wxString::Format("%d", *entry.counter));
}

// ---- hand display ----------------------------------------------------------

// The card goes into the slot after the ones already shown, then counts.
void Tavolin_Frame::DrawCard(int* hand, int& count, const Slot* slots)
{
    if (count >= 7) return;  // no slot for an eighth card
    hand[count] = nextcard;
    nextcard = deck[c];
    c++;
    PlaceCard(this->*slots[count], hand[count]);
    count++;
}

void Tavolin_Frame::PlaceCard(wxStaticBitmap* slot, int card)
{
    ShowPicture(slot, cardName(card));
}

void Tavolin_Frame::ShowPicture(wxStaticBitmap* slot, const wxString& path)
{
    slot->SetBitmap(LoadPicture(path, kCardSize));
    slot->Show(true);
}

void Tavolin_Frame::RevealDealerCard()
{
    wxString path = cardName(dealer[1]);
    dc2->SetBitmap(LoadPicture(path, kCardSize));
    Refresh();
}

// Shown between the score and soft-score steps, while [0] is the hard total.
void Tavolin_Frame::WriteTotals(const PlayerSeat& seat)
{
    (this->*seat.hardLabel)->SetLabel(wxString::Format("%d", seat.sum[0]));
    if (seat.sum[0] == seat.sum[1])
        (this->*seat.softLabel)->SetLabel(kBlank);
    else
        (this->*seat.softLabel)->SetLabel(wxString::Format("%d", seat.sum[1]));
}

void Tavolin_Frame::WriteHandTotal(const PlayerSeat& seat)
{
    (this->*seat.hardLabel)->SetLabel(wxString::Format("%d", seat.sum[0]));
    (this->*seat.softLabel)->SetLabel(kBlank);
}

void Tavolin_Frame::WriteDealerTotal()
{
    dealerFinalScore->SetLabel(wxString::Format("%d", dealerSum[0]));
}

void Tavolin_Frame::ColourTitle(wxStaticText* title, const wxColour& colour)
{
    // Setting a colour reloads the label's style sheet, so an unchanged
    // colour is left alone; the window is refreshed all the same.
    if (title->GetBackgroundColour() != colour) title->SetBackgroundColour(colour);
    Refresh();
}
