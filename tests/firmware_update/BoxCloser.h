#pragma once
// Ends every box the main dialog shows while a test waits, from a timer that
// runs inside the boxes' own loops, and keeps their texts.
#include "resources/MessageBox_rc.h"
#include "tests/guikit/GuiTestKit.h"

#include <memory>
#include <string>
#include <vector>

class BoxCloser
{
public:
    explicit BoxCloser(HWND main) : main_(main) { Arm(); }
    ~BoxCloser() { *alive_ = false; }
    BoxCloser(const BoxCloser&) = delete;
    BoxCloser& operator=(const BoxCloser&) = delete;
    const std::vector<std::wstring>& Texts() const { return texts_; }

private:
    void Arm()
    {
        std::shared_ptr<bool> alive = alive_;
        guitest::RunLater(15, [this, alive]() {
            if (!*alive)
                return;
            if (HWND box = guitest::FindOwnedDialog(main_)) {
                texts_.push_back(guitest::GetText(box, IDC_MSGBOX_TEXT));
                ::SendMessageW(box, WM_COMMAND, IDOK, 0);
            }
            Arm();
        });
    }

    HWND main_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::wstring> texts_;
};
