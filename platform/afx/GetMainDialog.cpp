/*
 * Returns a page's grandparent window, or NULL when either link is missing.
 */
#include "platform/afx/GetMainDialog.h"

#include "platform/afx/CWnd.h"

CWnd* GetMainDialog(CWnd* page)
{
    if (page == nullptr)
        return nullptr;
    CWnd* frame = page->GetParent();
    return frame != nullptr ? frame->GetParent() : nullptr;
}
