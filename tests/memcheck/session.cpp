// A scripted ten-game session for valgrind: the toolkit started as the
// window tests start it, one real window played through the toolkit's
// dispatch, then everything torn down, so that whatever the program
// allocates and never frees shows up as lost at exit.
#include <wx/app.h>
#include <wx/button.h>
#include <wx/event.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <random>

#include "Tavolin_Main.h"
#include "blackjack.h"
#include "dispatch.h"

namespace {

class SessionApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

unsigned sessionSeed()
{
    static std::mt19937 seeds(31337u);
    return seeds();
}

int hand(int who) { return who == 1 ? p1Sum[0] : p2Sum[0]; }

// Ten games, started alternately from the button and the menu; a player
// hits below 15 and stays otherwise. One game is abandoned half-way and the
// leaderboard is reset once, so every handler runs. Returns the games
// settled.
int playSession(Tavolin_Frame* f)
{
    int settled = 0;
    for (int game = 0; game < 10; ++game) {
        if (game % 2 == 0 && f->Button3->IsShown())
            SendClick(f->Button3);
        else
            SendMenu(f, Tavolin_Frame::idNewGame);
        if (game == 4 && f->Button1->IsShown()) {
            SendClick(f->Button1);
            SendMenu(f, Tavolin_Frame::idNewGame);  // abandons the game for a new one
        }
        if (game == 6) SendMenu(f, Tavolin_Frame::resetLeaderboardStats);
        for (int clicks = 0; f->Button1->IsShown() && clicks < 20; ++clicks)
            SendClick(hand(p) < 15 ? f->Button1 : f->Button2);
        if (f->Button3->IsShown()) ++settled;
    }
    return settled;
}

}  // namespace

wxIMPLEMENT_APP_NO_MAIN(SessionApp);

int main(int argc, char** argv)
{
    wxApp::SetInstance(new SessionApp);
    if (!wxEntryStart(argc, argv)) {
        std::fprintf(stderr, "cannot start the toolkit (is there a display?)\n");
        return 2;
    }
    wxTheApp->CallOnInit();
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxInitAllImageHandlers();

    seedOverride = sessionSeed;
    Tavolin_Frame* frame = new Tavolin_Frame(nullptr, -1);
    frame->Show();
    wxTheApp->Yield(true);
    const int settled = playSession(frame);
    wxTheApp->Yield(true);
    delete frame;
    seedOverride = nullptr;

    wxTheApp->OnExit();
    wxEntryCleanup();

    // A session that did not play would leave nothing for valgrind to judge.
    if (settled != 10) {
        std::fprintf(stderr, "only %d of 10 games were settled\n", settled);
        return 3;
    }
    std::printf("10 games settled\n");
    return 0;
}
