// Plays whole games on the real table through the toolkit's own event
// dispatch, one click each time the main loop goes idle, so that the window
// repaints and the idle processing runs between clicks as it would for a
// person, and times each handler.
//
// Output, one record per line, for the report to read:
//   click <kind> <game> <ns> <cpu ns>   every click: wall and on-CPU time
//   rss <game> <kB>              VmRSS after every game
//   done <games> <wall ms>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Tavolin_App.h"
#include "Tavolin_Main.h"
#include "blackjack.h"
#include "measure.h"

namespace {

enum Kind { kDeal, kHit, kStayPass, kStayEnd, kHitEnd };
const char* const kKindNames[] = {"deal", "hit", "stay_pass", "stay_end", "hit_end"};

class ClickApp : public Tavolin_App {
public:
    explicit ClickApp(int games) : games_(games) {}

    bool OnInit() override
    {
        // A modal log box would stall the run; a failed picture load is
        // still seen on stderr.
        delete wxLog::SetActiveTarget(new wxLogStderr);
        if (!Tavolin_App::OnInit()) return false;
        frame_ = static_cast<Tavolin_Frame*>(GetTopWindow());
        records_.reserve(static_cast<size_t>(games_) * 4 + 16);
        rss_.reserve(games_);
        startNs_ = bench::NowNs();
        Bind(wxEVT_IDLE, &ClickApp::OnIdle, this);
        return true;
    }

    int OnExit() override
    {
        for (const Record& r : records_)
            std::printf("click %s %d %lld %lld\n", kKindNames[r.kind], r.game, r.ns, r.cpuNs);
        for (size_t g = 0; g < rss_.size(); g++) std::printf("rss %zu %ld\n", g, rss_[g]);
        std::printf("done %d %.1f\n", game_, (endNs_ - startNs_) / 1e6);
        std::fflush(stdout);
        return Tavolin_App::OnExit();
    }

private:
    struct Record {
        Kind kind;
        int game;
        long long ns, cpuNs;
    };

    void OnIdle(wxIdleEvent& event)
    {
        if (done_) return;
        Step();
        event.RequestMore();
    }

    // The fixed policy: player 1 hits once and then stays, player 2 stays;
    // only a visible button is ever clicked.
    void Step()
    {
        wxButton* start = frame_->Button3;
        wxButton* hit = frame_->Button1;
        wxButton* stay = frame_->Button2;
        const bool playing = hit->IsShown() || stay->IsShown();

        if (!playing && inGame_) {
            rss_.push_back(bench::StatusKb("VmRSS"));
            inGame_ = false;
            if (++game_ == games_) {
                endNs_ = bench::NowNs();
                done_ = true;
                frame_->Destroy();  // the last window gone ends the main loop
                return;
            }
        }
        if (!playing) {
            if (!start->IsShown()) Fail("neither a turn button nor START GAME is visible");
            Click(start, Tavolin_Frame::ID_BUTTON3, kDeal);
            inGame_ = true;
            hitDone_ = false;
        } else if (::p == 1 && !hitDone_ && hit->IsShown()) {
            hitDone_ = true;
            Click(hit, Tavolin_Frame::ID_BUTTON1, kHit);
        } else if (stay->IsShown()) {
            Click(stay, Tavolin_Frame::ID_BUTTON2, kStayPass);
        } else {
            Fail("a turn is open but STAY is hidden");
        }
    }

    void Click(wxButton* button, long id, Kind kind)
    {
        wxCommandEvent ev(wxEVT_BUTTON, id);
        ev.SetEventObject(button);
        const long long c0 = bench::ThreadCpuNs(), t0 = bench::NowNs();
        button->GetEventHandler()->ProcessEvent(ev);
        const long long t1 = bench::NowNs(), c1 = bench::ThreadCpuNs();
        // A click that settled the game ran the dealer's turn as well.
        if (kind != kDeal && frame_->Button3->IsShown()) kind = kind == kHit ? kHitEnd : kStayEnd;
        records_.push_back({kind, game_, t1 - t0, c1 - c0});
    }

    [[noreturn]] void Fail(const char* why)
    {
        std::fprintf(stderr, "bench_clicks: game %d: %s\n", game_, why);
        std::exit(2);
    }

    const int games_;
    Tavolin_Frame* frame_ = nullptr;
    int game_ = 0;
    bool inGame_ = false, hitDone_ = false, done_ = false;
    long long startNs_ = 0, endNs_ = 0;
    std::vector<Record> records_;
    std::vector<long> rss_;
};

}  // namespace

int main(int argc, char** argv)
{
    const char* games = std::getenv("BENCH_GAMES");
    wxDISABLE_DEBUG_SUPPORT();
    wxApp::SetInstance(new ClickApp(games ? std::atoi(games) : 10000));
    return wxEntry(argc, argv);
}
