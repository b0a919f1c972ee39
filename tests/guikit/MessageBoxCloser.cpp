/*
 * Polls every 15 ms from a thread timer for a box owned by the window, so the poll runs inside
 * whichever box's modal loop is up. Each box found is recorded, then answered by command or by
 * mouse. The shared alive flag, copied into every scheduled step, makes a step that fires after
 * destruction do nothing.
 */
#include "tests/guikit/MessageBoxCloser.h"

#include "resources/MainDialog_rc.h"
#include "resources/MessageBox_rc.h"
#include "tests/guikit/GuiTestKit.h"

namespace guitest {

MessageBoxCloser::MessageBoxCloser(HWND owner, int button, std::function<std::string()> snapshot)
    : owner_(owner), button_(button), snapshot_(std::move(snapshot))
{
    Arm();
}

MessageBoxCloser::~MessageBoxCloser()
{
    *alive_ = false;
}

std::vector<std::wstring> MessageBoxCloser::Texts() const
{
    std::vector<std::wstring> texts;
    for (const Box& box : boxes_)
        texts.push_back(box.Text);
    return texts;
}

void MessageBoxCloser::Arm()
{
    std::shared_ptr<bool> alive = alive_;
    // Re-armed after each tick instead of repeating, so no tick starts while one is still
    // answering.
    RunLater(15, [this, alive]() {
        if (!*alive)
            return;
        if (HWND box = FindOwnedDialog(owner_))
            Answer(box);
        // A mouse press pumps messages, in which the test may have ended.
        if (*alive)
            Arm();
    });
}

void MessageBoxCloser::Answer(HWND box)
{
    // In mouse mode a box without its text control, or with the button still disabled, is left for
    // a later tick.
    if (mouse_ && !(Exists(box, IDC_MSGBOX_TEXT) && IsEnabled(box, button_)))
        return;
    RECT r;
    ::GetWindowRect(box, &r);
    boxes_.push_back(Box{GetText(box, IDC_MSGBOX_TEXT), r.right - r.left, r.bottom - r.top,
                         GetText(owner_, IDC_MAIN_STATUS_TEXT), snapshot_ ? snapshot_() : std::string()});
    // Command mode sends WM_COMMAND with the button id directly, whatever the button's state.
    if (mouse_)
        MouseClick(box, button_);
    else
        ::SendMessageW(box, WM_COMMAND, button_, 0);
}

} // namespace guitest
