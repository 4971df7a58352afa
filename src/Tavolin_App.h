#ifndef TAVOLIN_APP_H
#define TAVOLIN_APP_H

#include <wx/app.h>

class Tavolin_App : public wxApp {
public:
    virtual bool OnInit();
};

DECLARE_APP(Tavolin_App)

#endif  // TAVOLIN_APP_H
