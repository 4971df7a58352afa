// The game as its users start it, with the clock stopped once its table is
// on screen. The application object is the game's own, so whatever start-up
// work it does is what gets timed.
#include <wx/app.h>
#include <wx/init.h>
#include <wx/frame.h>

#include "Tavolin_App.h"
#include "startup_probe.h"

namespace {

bench::StartupProbe probe;

class ProbedApp : public Tavolin_App {
public:
    bool OnInit() override
    {
        if (!Tavolin_App::OnInit()) return false;
        probe.Arm(static_cast<wxFrame*>(GetTopWindow()));
        return true;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    probe.AtMain();
    wxDISABLE_DEBUG_SUPPORT();  // as the game's own main() does in this build
    wxApp::SetInstance(new ProbedApp);
    return wxEntry(argc, argv);
}
