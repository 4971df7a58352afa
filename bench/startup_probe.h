// Stops the clock for a start-up probe: at the first idle event after the
// frame has had its first paint, i.e. once the user can see the window and
// the program waits for input. A window can be mapped before it is drawn and
// the first idle event often precedes both, so idle alone would flatter
// whichever program reaches its main loop first.
#ifndef BENCH_STARTUP_PROBE_H
#define BENCH_STARTUP_PROBE_H

#include <wx/app.h>
#include <wx/frame.h>

#include <cstdio>
#include <cstdlib>

#include "measure.h"

namespace bench {

class StartupProbe {
public:
    // Called first thing in main(): dynamic loading happens before it.
    void AtMain() { mainNs_ = NowNs(); }

    void Arm(wxFrame* frame)
    {
        initNs_ = NowNs();
        frame->Bind(wxEVT_PAINT, [this](wxPaintEvent& ev) {
            if (!paintNs_) paintNs_ = NowNs();
            ev.Skip();  // the frame still paints as it would unprobed
        });
        wxTheApp->Bind(wxEVT_IDLE, [this](wxIdleEvent& ev) {
            ev.Skip();
            if (!firstIdleNs_) firstIdleNs_ = NowNs();
            if (paintNs_) Report();
        });
    }

private:
    [[noreturn]] void Report()
    {
        const long long end = NowNs();
        const long long launch = LaunchNs() ? LaunchNs() : mainNs_;
        auto ms = [launch](long long t) { return (t - launch) / 1e6; };
        std::printf("startup_ms=%.3f main_ms=%.3f init_ms=%.3f paint_ms=%.3f first_idle_ms=%.3f "
                    "hwm_kb=%ld rss_kb=%ld\n",
                    ms(end), ms(mainNs_), ms(initNs_), ms(paintNs_), ms(firstIdleNs_),
                    StatusKb("VmHWM"), StatusKb("VmRSS"));
        std::fflush(stdout);
        // Teardown is not part of start-up, and skipping it keeps ten runs short.
        std::_Exit(0);
    }

    long long mainNs_ = 0, initNs_ = 0, paintNs_ = 0, firstIdleNs_ = 0;
};

}  // namespace bench

#endif  // BENCH_STARTUP_PROBE_H
