#pragma once
// The real main dialog with an emulator bus: a device is plugged in,
// recognised by NEXT as a user would, and a settings page reached; boxes the
// wizard shows are answered and recorded.
#include "tests/app/MainDialogFixture.h"

#include "emulator/EmulatorBus.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

// Answers every box the main dialog shows (OK or Cancel button id) from a
// timer that runs inside the box's own message loop; records each box's text
// and what `snapshot` returned while the box was up.
class BoxAnswerer
{
public:
    BoxAnswerer(HWND main, int button, std::function<std::string()> snapshot = nullptr);
    ~BoxAnswerer();

    struct Box
    {
        std::wstring Text;
        std::string Snapshot;
    };
    const std::vector<Box>& Boxes() const { return boxes_; }

private:
    void Arm();

    HWND main_;
    int button_;
    std::function<std::string()> snapshot_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<Box> boxes_;
};

class SettingsPageTest : public MainDialogTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh bus for the next case of a table.
    void ResetBus();
    // WELCOME, NEXT, NEXT: the device on the bus recognised, FIRMWARE UPDATE shown.
    void RecogniseByNext();
    // From FIRMWARE UPDATE, NEXT to the model's first settings page.
    void NextToSettings(int expectedStep);
    void ClickAndSettle(int id);
    // The wizard on WELCOME, then taken as having recognised a device of this
    // model, USB status and firmware (no step switch: the caller shows one).
    void TakeAsRecognised(int productCode, int usbStatus, int major, int minor);

    HWND Page(const CWnd& page) const { return page.m_hWnd; }
    // Types one character into an edit of a page, as the keyboard would.
    static void TypeChar(HWND edit, wchar_t ch);
    // Replaces the edit's selection as a paste would.
    static void Paste(HWND edit, const wchar_t* text);
    static void SetCaret(HWND edit, int start, int end);
    static int CaretStart(HWND edit);
    std::wstring Status() const { return Text(IDC_MAIN_STATUS_TEXT); }

    std::unique_ptr<EmulatorBus> Bus;
};
