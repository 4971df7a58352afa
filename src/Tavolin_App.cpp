/*
 * Makes a folder holding images/Cards the working directory, trying the current one first, then
 * the given candidates in order, and returns the first that works; OnInit does this before
 * building the frame and showing it as the top window.
 */
#include "Tavolin_App.h"

#include <wx/filename.h>
#include <wx/image.h>
#include <wx/stdpaths.h>

#include "Tavolin_Main.h"

namespace {

bool HasPictures(const wxString& folder)
{
    return wxFileName::DirExists(wxFileName(folder, "").GetPath() + "/images/Cards");
}

}  // namespace

wxString FindPictures(const wxString& executable)
{
    const wxString here = wxGetCwd();
    if (HasPictures(here)) return here;

    const wxString bin = wxFileName(executable).GetPath();
    wxArrayString candidates;
    candidates.Add(bin);
    candidates.Add(bin + "/../share/blackjack");
#ifdef BLACKJACK_SOURCE_DIR
    candidates.Add(BLACKJACK_SOURCE_DIR);
#endif
    for (const wxString& folder : candidates) {
        if (!HasPictures(folder)) continue;
        wxFileName dir(folder, "");
        dir.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
        // Normalised to an absolute path so the returned folder stays valid after the change; a
        // folder that cannot be entered is skipped.
        if (wxSetWorkingDirectory(dir.GetPath())) return dir.GetPath();
    }
    return wxString();
}

bool Tavolin_App::OnInit()
{
    // Must precede the frame, whose constructor loads pictures by relative path.
    FindPictures(wxStandardPaths::Get().GetExecutablePath());
    // The cards are JPEG and the layout pictures GIF.
    wxInitAllImageHandlers();
    Tavolin_Frame* frame = new Tavolin_Frame(0, -1);
    frame->Show(true);
    SetTopWindow(frame);
    return true;
}
