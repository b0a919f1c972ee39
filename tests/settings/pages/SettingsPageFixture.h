#pragma once
// The real main dialog with an emulator bus: a device is plugged in,
// recognised by NEXT as a user would, and a settings page reached; boxes the
// wizard shows are answered and recorded.
#include "tests/app/MainDialogFixture.h"

#include "emulator/EmulatorBus.h"
#include "tests/guikit/MessageBoxCloser.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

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
