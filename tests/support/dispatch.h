// Commands sent to the real window the way the toolkit delivers a click or
// a menu choice, so the handler that runs is the one bound at that moment.
#ifndef DISPATCH_H
#define DISPATCH_H

#include <wx/button.h>
#include <wx/event.h>
#include <wx/frame.h>

// A click on a button travels from the button up to the frame.
inline void SendClick(wxButton* button)
{
    wxCommandEvent ev(wxEVT_BUTTON, button->GetId());
    ev.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(ev);
}

inline void SendMenu(wxFrame* frame, long id)
{
    wxCommandEvent ev(wxEVT_MENU, id);
    ev.SetEventObject(frame);
    frame->GetEventHandler()->ProcessEvent(ev);
}

#endif  // DISPATCH_H
