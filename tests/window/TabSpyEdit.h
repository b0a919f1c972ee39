// Test edit control whose PreTranslateMessage records the keys it is offered
// (and where the focus was at that moment) and can swallow Tab.
#pragma once

#include "platform/afx/CEdit.h"

#include <vector>

class TabSpyEdit : public CEdit
{
public:
    BOOL PreTranslateMessage(MSG* msg) override
    {
        if (msg->message == WM_KEYDOWN) {
            if (order != nullptr)
                order->push_back("edit");
            keysSeen.push_back(static_cast<UINT>(msg->wParam));
            focusWhenSeen.push_back(::GetFocus());
            if (swallowTab && msg->wParam == VK_TAB)
                return TRUE;
        }
        return CEdit::PreTranslateMessage(msg);
    }

    bool swallowTab = false;
    std::vector<const char*>* order = nullptr;
    std::vector<UINT> keysSeen;
    std::vector<HWND> focusWhenSeen;
};
