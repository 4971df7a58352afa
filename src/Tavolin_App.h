#ifndef TAVOLIN_APP_H
#define TAVOLIN_APP_H

#include <wx/app.h>
#include <wx/string.h>

class Tavolin_App : public wxApp {
  public:
    virtual bool OnInit();
};

DECLARE_APP(Tavolin_App)

// Makes the folder that holds the pictures the working directory, unless
// the working directory already has them; started from a desktop menu or
// another folder, the game would otherwise show empty card slots. Looks
// beside the executable, in the data folder of an installed copy (found
// from the executable's own place, so an unpacked package works wherever
// it lies) and in the source tree of a build. Returns the folder used, or
// an empty string when none has the pictures.
wxString FindPictures(const wxString& executable);

#endif  // TAVOLIN_APP_H
