// Start-up of the real main dialog, Esc, the close button and Alt+F4.
#include "tests/app/MainDialogFixture.h"

#include "platform/afx/Clock.h"
#include "texts/HelpTextsCamera.h"
#include "texts/StepTexts.h"

#include <functional>
#include <vector>

namespace {

HANDLE MakeHandle()
{
    // A manual-reset, unsignalled, unnamed event. It is a real kernel handle that the dialog can
    // close, with no device behind it.
    return ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
}

bool HandleIsOpen(HANDLE handle)
{
    DWORD flags = 0;
    // GetHandleInformation fails on a closed handle, so this shows whether the dialog closed it.
    return ::GetHandleInformation(handle, &flags) != FALSE;
}

TEST_F(MainDialogTest, StartsWithTemplateTextsThenShowsWelcome)
{
    // Taken right after the fixture made the dialog, to measure the delay before the first step.
    const unsigned created = Clock::TickCount();
    // Before the start-up timer fires, the dialog shows no step and its template's texts.
    EXPECT_EQ(Dialog->WizardStep, STEP_NONE);
    EXPECT_EQ(Text(IDC_MAIN_HEADER_NAME), L"NO Device");
    EXPECT_EQ(Text(IDC_MAIN_HEADER_VERSION), L"Recognized");
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), L"Press NEXT to proceed.");
    EXPECT_TRUE(Visible(IDC_MAIN_STATUS_DETAILS)) << "the details button shows before the first step";
    EXPECT_FALSE(Visible(IDC_MAIN_PROGRESS)) << "the progress bar starts hidden";
    EXPECT_FALSE(Dialog->SelectionPage.IsWindowVisible());
    EXPECT_EQ(::GetWindow(Dialog->ToolTip.m_hWnd, GW_OWNER), Main()) << "the tool-tip window is the main window's";

    // Pumping lets the start-up timer run; 3000 ms bounds the wait.
    ASSERT_TRUE(guitest::PumpUntil([this] { return Dialog->WizardStep == STEP_WELCOME; }, 3000));
    // The subtraction is unsigned, so it stays right if the tick counter wraps between the two
    // reads.
    EXPECT_GE(Clock::TickCount() - created, 80u) << "the first step waits for the start-up timer";
    EXPECT_EQ(Text(IDC_MAIN_STATUS_TEXT), std::wstring(GetTextStepPrompt(STEP_WELCOME, 0, 0)));
    EXPECT_EQ(Text(IDC_MAIN_TAB_WELCOME), std::wstring(GetStepName(1, 0)));
    EXPECT_TRUE(Dialog->SelectionPage.IsWindowVisible());
    EXPECT_TRUE(Pushed(IDC_MAIN_TAB_WELCOME));
    EXPECT_FALSE(Pushed(IDC_MAIN_TAB_RECOGNITION));

    // The WELCOME page is busy while it looks for a program update, then usable.
    WaitUntilIdle();
    // WaitUntilIdle returns once the update search is over. Only then is the details button hidden
    // and NEXT enabled.
    EXPECT_FALSE(Visible(IDC_MAIN_STATUS_DETAILS)) << "hidden once the first step is usable";
    EXPECT_TRUE(Enabled(IDC_MAIN_NEXT));
    EXPECT_FALSE(Enabled(IDC_MAIN_BACK));
    EXPECT_FALSE(Visible(IDC_MAIN_ACTION));
    EXPECT_FALSE(Enabled(IDC_MAIN_TAB_UPDATE));
}

// The pixels a brush or a window paints into a bitmap of the given size.
std::vector<COLORREF> Pixels(int width, int height, const std::function<void(HDC)>& paint)
{
    // The memory DC is compatible with the screen, so GetPixel gives colours in the screen's
    // format for both bitmaps compared.
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, width, height);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    // paint may move the viewport. It is reset before reading, so that (0,0) is the bitmap's
    // corner.
    paint(memory);
    ::SetViewportOrgEx(memory, 0, 0, nullptr);
    std::vector<COLORREF> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back(::GetPixel(memory, x, y));
    }
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return pixels;
}

TEST_F(MainDialogTest, HeaderGroundIsTheBackgroundUnderIt)
{
    WaitForWelcome();
    HWND background = ::GetDlgItem(Main(), IDC_MAIN_BACKGROUND);
    // Each header control's client rectangle, mapped into the background's coordinates, marks the
    // part of the background lying under it.
    for (int id : {IDC_MAIN_HEADER_NAME, IDC_MAIN_HEADER_VERSION, IDC_MAIN_DEVICE_PICTURE}) {
        HWND control = ::GetDlgItem(Main(), id);
        RECT rect;
        ::GetClientRect(control, &rect);
        ::MapWindowPoints(control, background, reinterpret_cast<POINT*>(&rect), 2);
        const int width = rect.right - rect.left;
        const int height = rect.bottom - rect.top;
        HDC dc = ::GetDC(control);
        // The brush is asked for as the control itself asks when it paints; a null brush fails the
        // test.
        HBRUSH brush = reinterpret_cast<HBRUSH>(
            ::SendMessageW(Main(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control)));
        ::ReleaseDC(control, dc);
        ASSERT_NE(brush, nullptr) << id;
        const auto ground = Pixels(width, height, [&](HDC memory) {
            const RECT all = {0, 0, width, height};
            ::FillRect(memory, &all, brush);
        });
        // With the origin moved by minus the rectangle's corner, WM_PRINTCLIENT draws the
        // background part under the control at the bitmap's origin.
        const auto under = Pixels(width, height, [&](HDC memory) {
            ::SetViewportOrgEx(memory, -rect.left, -rect.top, nullptr);
            ::SendMessageW(background, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
        });
        // Every pixel must match; a brush of any other colour, or one whose pattern differs from
        // what the background paints there, fails.
        int differing = 0;
        for (size_t i = 0; i < ground.size(); ++i)
            differing += ground[i] != under[i];
        EXPECT_EQ(differing, 0) << "control " << id << ": pixels unlike the background under it";
    }
}

// The settings page's Video Mode help follows the main dialog's language
// and the recognised device's firmware.
TEST_F(MainDialogTest, TextsWithoutLanguageFollowTheMainDialog)
{
    struct Case
    {
        const char* name;
        int language;
        int major, minor;
        int modesFromFirmware; // >= 0: three video modes
    };
    // Each case gives the mode number the free GetHelpTextVideoMode expects for that firmware: 1.9
    // gives -1, 2.0 gives 0 and 2.1 gives 1.
    const Case cases[] = {
        {"German, firmware 2.0", 2, 2, 0, 0},
        {"Japanese, firmware 1.9", 4, 1, 9, -1},
        {"English, firmware 2.1", 0, 2, 1, 1},
    };
    for (const Case& c : cases) {
        // Only the main dialog's language and firmware are set, so the settings page has to take
        // both from it.
        Dialog->UiLanguage = c.language;
        Dialog->MainProfile.Firmware.Major = c.major;
        Dialog->MainProfile.Firmware.Minor = c.minor;
        EXPECT_EQ(std::wstring(Dialog->SettingPage.GetHelpTextVideoMode()),
                  std::wstring(GetHelpTextVideoMode(c.modesFromFirmware, c.language)))
            << c.name;
    }
}

TEST_F(MainDialogTest, EscapeNeverCloses)
{
    WaitForWelcome();
    // In both the idle and the busy state, the Esc key and a direct IDCANCEL command must each
    // leave the window shown.
    for (int busy : {0, 1}) {
        Dialog->Busy = busy;
        ::SetFocus(::GetDlgItem(Main(), IDC_MAIN_NEXT));
        guitest::PressKey(VK_ESCAPE);
        Command(IDCANCEL);
        // The pump lets any posted close be handled before the window is checked.
        guitest::PumpFor(50);
        EXPECT_TRUE(Dialog->IsWindowVisible()) << "busy " << busy;
    }
}

TEST_F(MainDialogTest, CloseIsRefusedWhileBusyOrWhileTheSubPageListIsOpen)
{
    WaitForWelcome();
    struct Case
    {
        const char* Name;
        int Busy;
        int ListOpen;
    };
    // In each state, OK, WM_CLOSE and SC_CLOSE are all sent, and each must be refused.
    const Case cases[] = {{"busy", 1, 0}, {"sub-page list open", 0, 1}, {"both", 1, 1}};
    for (const Case& c : cases) {
        // A fresh handle for each case, so that any close by the dialog shows up as a closed
        // handle.
        HANDLE handle = MakeHandle();
        Dialog->PrimaryHidHandle = handle;
        Dialog->Busy = c.Busy;
        Dialog->SubPageListOpen = c.ListOpen;
        Command(IDOK);
        ::SendMessageW(Main(), WM_CLOSE, 0, 0);
        ::SendMessageW(Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
        guitest::PumpFor(30);
        EXPECT_TRUE(Dialog->IsWindowVisible()) << c.Name;
        EXPECT_EQ(Dialog->PrimaryHidHandle, handle) << c.Name << ": the device stays open";
        EXPECT_TRUE(HandleIsOpen(handle)) << c.Name;
        // The field is cleared before the test closes the handle, so the dialog never holds a
        // handle that is already closed.
        Dialog->PrimaryHidHandle = nullptr;
        ::CloseHandle(handle);
    }
    Dialog->Busy = 1;
    Dialog->SubPageListOpen = 0;
    // The refresh brings the close button's enabled state in line with Busy; Click returns false
    // for a disabled button.
    Dialog->RefreshMainDialog();
    EXPECT_FALSE(guitest::Click(Main(), IDC_MAIN_CLOSE)) << "the close button is disabled while busy";
}

TEST_F(MainDialogTest, CloseButtonEndsTheProgramAndClosesTheDevice)
{
    WaitForWelcome();
    HANDLE primary = MakeHandle();
    HANDLE secondary = MakeHandle();
    Dialog->PrimaryHidHandle = primary;
    Dialog->SecondaryHidHandle = secondary;
    // The click must hide the window, close both device handles and set both fields to null.
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_CLOSE));
    EXPECT_FALSE(Dialog->IsWindowVisible());
    EXPECT_EQ(Dialog->PrimaryHidHandle, nullptr);
    EXPECT_EQ(Dialog->SecondaryHidHandle, nullptr);
    EXPECT_FALSE(HandleIsOpen(primary));
    EXPECT_FALSE(HandleIsOpen(secondary));
}

TEST_F(MainDialogTest, AltF4EndsTheProgramLikeTheCloseButton)
{
    WaitForWelcome();
    HANDLE primary = MakeHandle();
    Dialog->PrimaryHidHandle = primary;
    ::SendMessageW(Main(), WM_CLOSE, 0, 0);
    EXPECT_FALSE(Dialog->IsWindowVisible()) << "the window does not stay open on closed handles";
    EXPECT_EQ(Dialog->PrimaryHidHandle, nullptr);
    EXPECT_FALSE(HandleIsOpen(primary));
}

} // namespace
