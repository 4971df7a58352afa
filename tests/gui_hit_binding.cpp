// HIT is bound anew at every deal and at every change of turn. The older
// binding is dropped each time, so the frame's list of run-time bindings
// must stay the same size however many games are played, as long as the
// main loop goes idle between clicks the way it does for a person.
#include <gtest/gtest.h>
#include <wx/app.h>

#include <random>

#include "table_driver.h"

namespace {

using namespace table;

// The frame's run-time binding table, reached through a pointer to the
// protected member, which any class derived from wxEvtHandler may form.
struct Bindings : wxEvtHandler {
    static size_t Of(wxEvtHandler& handler)
    {
        auto table = &Bindings::m_dynamicEvents;
        return handler.*table ? (handler.*table)->size() : 0;
    }
};

void Idle()
{
    wxTheApp->ProcessPendingEvents();
    while (wxTheApp->ProcessIdle()) {
    }
}

// Plays one game from START GAME (or New Game) to its settlement with
// random HIT and STAY clicks, letting the loop go idle after each click.
void PlayOne(Table& t, std::mt19937& rng)
{
    if (t.f->Button3->IsShown())
        t.startButton();
    else
        t.newGame();
    Idle();
    for (int clicks = 0; t.f->Button1->IsShown() && clicks < 40; clicks++) {
        if (rng() % 2)
            t.hit();
        else
            t.stay();
        Idle();
    }
    ASSERT_TRUE(t.f->Button3->IsShown()) << "the game never ended";
}

TEST(HitBinding, TheBindingListStaysFlatOverManyGames)
{
    Table t;
    t.f->Show();
    std::mt19937 rng(7);
    for (int game = 0; game < 20; game++)
        ASSERT_NO_FATAL_FAILURE(PlayOne(t, rng));
    const size_t early = Bindings::Of(*t.f);

    for (int game = 0; game < 300; game++)
        ASSERT_NO_FATAL_FAILURE(PlayOne(t, rng));
    // Nine bindings in all: three buttons, four menu commands, the keys
    // and HIT's one; a few more would be toolkit bookkeeping, hundreds a leak.
    EXPECT_LE(Bindings::Of(*t.f), early);
    EXPECT_LE(Bindings::Of(*t.f), 12u);
}

}  // namespace
