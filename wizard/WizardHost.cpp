#include "wizard/WizardHost.h"

#include "platform/afx/CWnd.h"

WizardHost* FindWizardHost(HWND window)
{
    // Pages are children of the page frame, boxes are owned popups: the root
    // owner is the main dialog in every case.
    for (HWND current = window; current != nullptr;) {
        if (WizardHost* host = dynamic_cast<WizardHost*>(CWnd::FromHandlePermanent(current)))
            return host;
        HWND next = ::GetParent(current);
        if (next == nullptr)
            next = ::GetWindow(current, GW_OWNER);
        current = next;
    }
    return nullptr;
}
