// The toolkit's floor: the least a program with the game's window can do,
// an 800x600 frame with a menu bar, started and timed exactly like the game.
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/menu.h>

#include "startup_probe.h"

namespace {

bench::StartupProbe probe;

class FloorApp : public wxApp {
public:
    bool OnInit() override
    {
        wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "Floor");
        wxMenu* file = new wxMenu;
        file->Append(wxID_EXIT, "Quit\tAlt-F4");
        wxMenuBar* bar = new wxMenuBar;
        bar->Append(file, "&File");
        frame->SetMenuBar(bar);
        frame->SetClientSize(800, 600);
        frame->Show(true);
        SetTopWindow(frame);
        probe.Arm(frame);
        return true;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    probe.AtMain();
    wxDISABLE_DEBUG_SUPPORT();
    wxApp::SetInstance(new FloorApp);
    return wxEntry(argc, argv);
}
