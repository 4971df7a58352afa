// The program's entry point: the toolkit creates the application object
// and runs its event loop.
#include "Tavolin_App.h"

IMPLEMENT_APP(Tavolin_App);
