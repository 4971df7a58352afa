#include "Tavolin_App.h"

#include <wx/image.h>

#include "Tavolin_Main.h"

bool Tavolin_App::OnInit()
{
    // The cards are JPEG and the layout pictures GIF.
    wxInitAllImageHandlers();
    Tavolin_Frame* frame = new Tavolin_Frame(0, -1);
    frame->Show(true);
    SetTopWindow(frame);
    return true;
}
