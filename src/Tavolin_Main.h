// The main window: the card table with its three hands, the message line,
// the buttons, the leaderboard and the menu, and the handlers that drive a
// game through it.
#ifndef TAVOLIN_MAIN_H
#define TAVOLIN_MAIN_H

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <initializer_list>

// Only declared here. PlayerHit, WriteTotals and WriteHandTotal take it by const reference, so
// this header compiles without its full definition.
struct PlayerSeat;

// Turn marker: 1 while player 1 acts, 2 once the turn has passed to player 2.
extern int p;

// Every control is a public raw pointer, and each has a static long identifier beside it. The
// event handlers are public too, so the event table and any other code can refer to them directly.
class Tavolin_Frame : public wxFrame {
  public:
    // The default id of -1 equals wxID_ANY, so wxWidgets assigns an identifier when the caller
    // passes none.
    Tavolin_Frame(wxWindow* parent, wxWindowID id = -1);
    // Virtual, so deleting the frame through a wxFrame or wxWindow pointer still runs this
    // destructor.
    virtual ~Tavolin_Frame();

    // The About box's text, kept apart from the box so it can be read.
    static wxString AboutText();

    // ---- event handlers ----------------------------------------------------
    void OnQuit(wxCommandEvent& event);
    // The command handlers all take wxCommandEvent&, the signature that button and menu entries in
    // a wxWidgets event table expect.
    void OnAbout(wxCommandEvent& event);
    void OnButton3_StartGame(wxCommandEvent& event);
    // Player 1 and player 2 each have their own hit handler. BindHit below takes a
    // wxObjectEventFunction, the type that such member handlers are cast to when they are
    // connected at run time.
    void OnButtonPlayer1Hit(wxCommandEvent& event);
    void OnButton1Player2Hit(wxCommandEvent& event);
    void OnButton2_Stay(wxCommandEvent& event);
    void resetLeaderboard(wxCommandEvent& event);
    // A char-hook handler on a frame sees key presses before the focused child control does.
    // Unless the handler calls Skip on the event, the key goes no further.
    void OnCharHook(wxKeyEvent& event);

    // ---- identifiers -------------------------------------------------------
    static const long ID_STATICBITMAP9;
    // These identifiers are declared here and defined in the source file. Controls and event-table
    // entries match on them, so each value must be distinct within the frame.
    static const long ID_STATICBITMAP10;
    static const long ID_STATICBITMAP11;
    static const long ID_STATICBITMAP12;
    static const long ID_STATICBITMAP13;
    static const long ID_STATICBITMAP14;
    static const long ID_STATICBITMAP15;
    static const long ID_PANEL3;
    static const long ID_STATICBITMAP21;
    static const long ID_STATICBITMAP19;
    static const long ID_STATICBITMAP20;
    static const long ID_STATICBITMAP18;
    static const long ID_STATICBITMAP17;
    static const long ID_STATICBITMAP16;
    static const long ID_STATICBITMAP1;
    static const long ID_STATICTEXT32;
    static const long ID_PANEL2;
    static const long ID_STATICBITMAP3;
    static const long ID_STATICBITMAP2;
    static const long ID_STATICBITMAP4;
    static const long ID_STATICBITMAP5;
    static const long ID_STATICBITMAP6;
    static const long ID_STATICBITMAP7;
    static const long ID_STATICBITMAP8;
    static const long ID_STATICTEXT31;
    static const long ID_PANEL1;
    static const long ID_STATICTEXT2;
    static const long ID_STATICTEXT34;
    static const long ID_STATICTEXT1;
    static const long ID_BUTTON2;
    static const long ID_BUTTON1;
    static const long ID_STATICTEXT4;
    static const long ID_STATICTEXT5;
    static const long ID_STATICTEXT6;
    static const long ID_STATICBITMAP22;
    static const long ID_PANEL5;
    static const long ID_BUTTON3;
    static const long ID_STATICTEXT14;
    static const long ID_STATICTEXT15;
    static const long ID_STATICTEXT11;
    static const long ID_STATICTEXT12;
    static const long ID_STATICTEXT3;
    static const long ID_STATICTEXT8;
    static const long ID_STATICTEXT7;
    static const long ID_STATICTEXT9;
    static const long ID_STATICTEXT10;
    static const long ID_STATICTEXT13;
    static const long ID_STATICTEXT16;
    static const long ID_STATICTEXT17;
    static const long ID_STATICTEXT18;
    static const long ID_STATICLINE1;
    static const long ID_STATICLINE3;
    static const long ID_STATICLINE4;
    static const long ID_STATICLINE2;
    static const long ID_STATICTEXT20;
    static const long ID_STATICTEXT19;
    static const long ID_STATICTEXT21;
    static const long ID_STATICTEXT25;
    static const long ID_STATICTEXT30;
    static const long ID_STATICTEXT29;
    static const long ID_STATICTEXT28;
    static const long ID_STATICTEXT26;
    static const long ID_STATICTEXT27;
    static const long ID_STATICTEXT23;
    static const long ID_STATICTEXT24;
    static const long ID_STATICTEXT22;
    static const long ID_PANEL4;
    static const long ID_STATICTEXT33;
    // Identifiers for the menu entries, as opposed to the controls above.
    static const long idNewGame;
    static const long resetLeaderboardStats;
    static const long idMenuQuit;
    static const long idMenuAbout;

    // ---- controls ----------------------------------------------------------
    wxPanel* Leaderboard;
    // These pointers do not own their widgets. wxWidgets destroys child windows together with
    // their parent, and menu items with their menu, so the frame must not delete them itself.
    wxStaticText* dealername;
    wxPanel* Panel5;
    wxStaticText* p2BJ;
    wxStaticText* dealerText;
    // Each hand has exactly seven card bitmaps, p1c1 to p1c7, p2c1 to p2c7 and dc1 to dc7,
    // declared here in no particular order.
    wxStaticBitmap* p1c5;
    wxStaticBitmap* p2c4;
    wxStaticText* dealertie;
    wxStaticText* hardscore_name;
    wxStaticText* p1loss;
    wxStaticText* StaticText2;
    wxStaticBitmap* p1c4;
    wxStaticBitmap* dc4;
    wxStaticBitmap* dc2;
    wxStaticText* p2win;
    wxButton* Button1;
    wxStaticText* StaticText6;
    wxStaticBitmap* StaticBitmap1;
    wxStaticBitmap* dc7;
    wxStaticText* p2_hardscore;
    wxStaticBitmap* dc3;
    wxMenuItem* MenuItem4;
    wxStaticText* p2_softscore;
    wxStaticBitmap* p2c2;
    wxStaticText* dealerwin;
    wxStaticBitmap* p2c6;
    wxStaticText* p1win;
    wxStaticText* p1tie;
    wxStaticBitmap* p1c1;
    wxStaticBitmap* p1c7;
    wxStaticText* StaticText1;
    wxPanel* Dealer;
    wxStaticText* StaticText3;
    wxStaticBitmap* p1c6;
    wxStaticText* dealerFinalScore;
    wxButton* Button2;
    wxStaticLine* StaticLine4;
    wxStaticLine* StaticLine2;
    wxStaticBitmap* p1c2;
    wxStaticText* informationText;
    wxStaticText* p2tie;
    wxStaticText* softscore_name;
    wxStaticBitmap* dc6;
    wxMenuItem* MenuItem3;
    wxStaticText* p1_softscore;
    wxStaticText* player1Text;
    wxStaticBitmap* dc5;
    wxStaticText* player2name;
    wxButton* Button3;
    wxStaticText* StaticText5;
    wxStaticText* StaticText7;
    wxStaticText* p2loss;
    wxStaticText* player2Text;
    wxStaticLine* StaticLine3;
    wxStaticLine* StaticLine1;
    wxPanel* Player2;
    wxStaticBitmap* p2c1;
    wxStaticText* dealerloss;
    wxStaticText* p1BUST;
    wxPanel* Player1;
    wxStaticBitmap* p2c5;
    wxStaticBitmap* dc1;
    wxStaticText* p1BJ;
    wxStaticText* player1name;
    wxStaticBitmap* p2c3;
    wxStaticText* StaticText4;
    wxStaticText* p2BUST;
    wxStaticBitmap* p2c7;
    wxStaticText* p1_hardscore;
    wxStaticBitmap* p1c3;

  private:
    using Slot = wxStaticBitmap* Tavolin_Frame::*;
    // Slot, declared just above, points to one of the frame's wxStaticBitmap* members. An array of
    // Slots can therefore name a hand's card positions, and applying it with this->* yields the
    // live control. SlotId pairs a control id with a name, and BuildHand takes these as a braced
    // initializer list.
    struct SlotId {
        long id;
        const char* name;
    };

    // ---- building the table ------------------------------------------------
    wxPanel* BuildHand(long id, const char* name, wxPoint pos, const Slot* slots,
                       std::initializer_list<SlotId> ids);
    // Takes the size wanted for the client area, which excludes the frame's border and title bar.
    void FixClientSize(const wxSize& client);


    // ---- turns -------------------------------------------------------------
    bool PlayerHit(const PlayerSeat& seat);
    void PassTurnToPlayer2();
    void EndGame();
    void DealerTurn();
    // Takes an untyped event-function pointer instead of a fixed handler, so one routine can
    // attach whichever hit handler the current turn needs.
    void BindHit(wxObjectEventFunction handler);

    // ---- settlement --------------------------------------------------------
    void Settle(int win, bool atDeal);
    void SettleThreeWayBlackjack();
    // RefreshLeaderboard takes no arguments, so it works only from state the frame already holds.
    void RefreshLeaderboard();

    // ---- hand display ------------------------------------------------------
    void DrawCard(int* hand, int& count, const Slot* slots);
    // DrawCard, above, receives count as a non-const reference, so it can change the caller's card
    // tally. PlaceCard, by contrast, works on a single slot and a single card value.
    void PlaceCard(wxStaticBitmap* slot, int card);
    // Takes an image file path as a wxString and shows that picture in the given bitmap control.
    void ShowPicture(wxStaticBitmap* slot, const wxString& path);
    void RevealDealerCard();
    void WriteTotals(const PlayerSeat& seat);
    void WriteHandTotal(const PlayerSeat& seat);
    void WriteDealerTotal();
    // The colour is taken by const reference and applied to whichever title text control is passed
    // in.
    void ColourTitle(wxStaticText* title, const wxColour& colour);

    // Declares the static event table for this class. The source file must supply the matching
    // BEGIN_EVENT_TABLE for Tavolin_Frame, or linking fails.
    DECLARE_EVENT_TABLE()
};

#endif  // TAVOLIN_MAIN_H
