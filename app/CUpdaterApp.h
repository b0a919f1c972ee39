#pragma once
// The application object: prepares the process and runs the main wizard
// dialog modally; the program ends when that dialog ends.
#include "platform/afx/CWinApp.h"

class CUpdaterApp : public CWinApp
{
public:
    CUpdaterApp() = default;
    BOOL InitInstance() override;

protected:
    // Runs before the main dialog is made (the demo attaches its devices here).
    virtual void PrepareDevices() {}
};
