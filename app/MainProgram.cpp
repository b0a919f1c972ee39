// The shipped program: its one application object. wWinMain comes from the
// framework and calls InitInstance.
#include "app/CUpdaterApp.h"

CUpdaterApp theApp;
