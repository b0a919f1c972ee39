#pragma once
// Answers every message box a window shows while a test waits, from a timer
// that runs inside the boxes' own message loops, and records what each box
// said and what the window showed meanwhile.
#include "platform/afx/AfxWinIncludes.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace guitest {

class MessageBoxCloser
{
public:
    // `button` is the id pressed in each box (IDOK, IDCANCEL, ...); `snapshot`,
    // when given, runs while each box is up and its result is kept.
    explicit MessageBoxCloser(HWND owner, int button = IDOK, std::function<std::string()> snapshot = nullptr);
    ~MessageBoxCloser();
    MessageBoxCloser(const MessageBoxCloser&) = delete;
    MessageBoxCloser& operator=(const MessageBoxCloser&) = delete;

    // Presses the button with the mouse through the message queue, and only
    // in a message box whose button is enabled, instead of sending the command.
    void PressWithMouse() { mouse_ = true; }

    struct Box
    {
        std::wstring Text;
        int Width = 0;
        int Height = 0;
        // The owner's status line while the box was up (empty when it has none).
        std::wstring Status;
        std::string Snapshot;
    };
    const std::vector<Box>& Boxes() const { return boxes_; }
    // The boxes' texts, in order.
    std::vector<std::wstring> Texts() const;

private:
    void Arm();
    void Answer(HWND box);

    HWND owner_;
    int button_;
    std::function<std::string()> snapshot_;
    bool mouse_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Box> boxes_;
};

} // namespace guitest
