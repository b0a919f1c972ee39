// What the owner-drawn frame looks like on the screen: the faces of the step
// tabs in each state, ACTION's colours, the smaller tab font of French and
// German, and the device picture drawn over the background with its corner
// colour left out. Pixels are read from the real window.
#include "tests/app/MainDialogFixture.h"
#include "tests/guikit/PixelCanvas.h"

#include "resources/FirmwareUpdate_rc.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr COLORREF WHITE = RGB(255, 255, 255);
constexpr COLORREF TAB = RGB(255, 255, 246);
constexpr COLORREF GREY = RGB(224, 224, 214);
constexpr COLORREF PRESSED = RGB(236, 236, 216);
constexpr COLORREF DIM = RGB(161, 161, 147);
constexpr COLORREF DARK = RGB(141, 141, 127);
constexpr COLORREF PALE = RGB(244, 244, 234);

// Redraws the control at once, then reads one pixel of it from the screen.
COLORREF PixelOf(HWND control, POINT point)
{
    ::RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    HDC dc = ::GetDC(control);
    const COLORREF colour = ::GetPixel(dc, point.x, point.y);
    ::ReleaseDC(control, dc);
    return colour;
}

// What the background control shows under a point of another control.
COLORREF BackgroundUnder(HWND main, HWND control, POINT point)
{
    HWND background = ::GetDlgItem(main, IDC_MAIN_BACKGROUND);
    ::MapWindowPoints(control, background, &point, 1);
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    RECT all;
    ::GetClientRect(background, &all);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, all.right, all.bottom);
    HGDIOBJ old = ::SelectObject(memory, bitmap);
    ::SendMessageW(background, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(memory), PRF_CLIENT);
    const COLORREF colour = ::GetPixel(memory, point.x, point.y);
    ::SelectObject(memory, old);
    ::DeleteObject(bitmap);
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return colour;
}

std::string Hex(COLORREF colour)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%06lX", static_cast<unsigned long>(colour));
    return text;
}

LOGFONTW FontOf(HWND control)
{
    LOGFONTW font = {};
    HFONT handle = reinterpret_cast<HFONT>(::SendMessageW(control, WM_GETFONT, 0, 0));
    ::GetObjectW(handle, sizeof(font), &font);
    return font;
}

class LooksTest : public MainDialogTest
{
protected:
    HWND Control(int id) const { return ::GetDlgItem(Main(), id); }
    // A point of a tab's face: inside its frame and edges, away from the centred caption.
    COLORREF TabFace(int id) const { return PixelOf(Control(id), POINT{5, 5}); }
};

TEST_F(LooksTest, StepTabsShowTheirState)
{
    struct Case
    {
        const char* Name;
        int Step;
        bool Busy;
        int Tab;
        COLORREF Face;
    };
    const Case cases[] = {
        {"current step, enabled: pushed", STEP_WELCOME, false, IDC_MAIN_TAB_WELCOME, PRESSED},
        {"other step, disabled", STEP_WELCOME, false, IDC_MAIN_TAB_RECOGNITION, PALE},
        {"current step while busy: pushed and disabled", STEP_WELCOME, true, IDC_MAIN_TAB_WELCOME, GREY},
        {"other step while busy", STEP_WELCOME, true, IDC_MAIN_TAB_UPDATE, PALE},
        {"current step on FIRMWARE UPDATE", STEP_FIRMWARE_UPDATE, false, IDC_MAIN_TAB_UPDATE, PRESSED},
        {"other step, enabled", STEP_FIRMWARE_UPDATE, false, IDC_MAIN_TAB_WELCOME, TAB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        RecogniseAndShow(0x4D10, 0x4D10, 1, 0, c.Step);
        Dialog->Busy = c.Busy ? 1 : 0;
        Dialog->RefreshMainDialog();
        EXPECT_EQ(Hex(TabFace(c.Tab)), Hex(c.Face));
        Dialog->Busy = 0;
        Dialog->RefreshMainDialog();
    }
}

TEST_F(LooksTest, ActionHasItsOwnColours)
{
    RecogniseAndShow(0x4D10, 0x4D10, 1, 0, STEP_FIRMWARE_UPDATE);
    HWND action = Control(IDC_MAIN_ACTION);
    RECT client;
    ::GetClientRect(action, &client);
    // The rounded shape is inset by 3 pixels (so that the longest captions of
    // the 13 languages fit inside it); its ends are half-circles.
    const int inset = 3;
    const int top = inset;
    const int height = client.bottom - 2 * inset;
    const POINT face = {inset + height / 2, client.bottom / 2};
    const POINT outline = {client.right / 2, top};
    struct Case
    {
        const char* Name;
        bool Enabled;
        bool Pushed;
        COLORREF Face;
        COLORREF Outline;
    };
    const Case cases[] = {
        {"enabled", true, false, GREY, DIM},
        {"pushed", true, true, DIM, DARK},
        {"disabled", false, false, WHITE, WHITE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        guitest::SetText(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_FILE_PATH, c.Enabled ? L"C:\\firmware.img" : L"");
        Dialog->RefreshMainDialog();
        ASSERT_EQ(Enabled(IDC_MAIN_ACTION), c.Enabled);
        ::SendMessageW(action, BM_SETSTATE, c.Pushed ? TRUE : FALSE, 0);
        EXPECT_EQ(Hex(PixelOf(action, face)), Hex(c.Face)) << "face";
        EXPECT_EQ(Hex(PixelOf(action, outline)), Hex(c.Outline)) << "outline";
        ::SendMessageW(action, BM_SETSTATE, FALSE, 0);
    }
    // The other rounded buttons keep a white face.
    EXPECT_EQ(Hex(PixelOf(Control(IDC_MAIN_NEXT), POINT{client.right / 2, top})), Hex(WHITE));
}

TEST_F(LooksTest, FrenchAndGermanUseASmallerFontOnTheirLongTabs)
{
    WaitForWelcome();
    struct Case
    {
        const char* Name;
        int Language;
        std::vector<int> Smaller;
    };
    const Case cases[] = {
        {"French", 1, {IDC_MAIN_TAB_RECOGNITION, IDC_MAIN_TAB_RESTORE}},
        {"German", 2, {IDC_MAIN_TAB_SETTING}},
        {"English", 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Dialog->ApplyLanguage(c.Language, Dialog->ApplyLanguageToFirmware);
        WaitUntilIdle();
        // The frame's other texts carry the bold font the tabs start from.
        const LOGFONTW bold = FontOf(Control(IDC_MAIN_NEXT));
        ASSERT_EQ(bold.lfWeight, FW_BOLD);
        ASSERT_LT(bold.lfHeight, 0);
        for (int tab = IDC_MAIN_TAB_WELCOME; tab <= IDC_MAIN_TAB_SETTING; ++tab) {
            bool smaller = false;
            for (int id : c.Smaller)
                smaller = smaller || id == tab;
            const LOGFONTW font = FontOf(Control(tab));
            EXPECT_EQ(font.lfWeight, FW_BOLD) << "tab " << tab;
            EXPECT_EQ(font.lfHeight, bold.lfHeight + (smaller ? 1 : 0)) << "tab " << tab;
        }
    }
}

// A picture with a magenta ground and a magenta hole inside a red square
// near its top-left corner.
HBITMAP MakeTestPicture(int width, int height)
{
    DWORD* pixels = nullptr;
    HBITMAP bitmap = guitest::CreatePixelBitmap(width, height, &pixels);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool square = x >= 4 && x < 16 && y >= 2 && y < 10;
            const bool hole = x >= 8 && x < 12 && y >= 4 && y < 8;
            pixels[y * width + x] = square && !hole ? 0x00FF0000 : 0x00FF00FF; // red : magenta (0xRRGGBB)
        }
    }
    return bitmap;
}

TEST_F(LooksTest, DevicePictureLeavesItsCornerColourOut)
{
    WaitForWelcome();
    HWND picture = Control(IDC_MAIN_DEVICE_PICTURE);
    RECT client;
    ::GetClientRect(picture, &client);
    ASSERT_GT(client.right, 20);
    ASSERT_GT(client.bottom, 12);
    const POINT corner = {0, 0};
    const POINT red = {5, 3};
    const POINT hole = {9, 5};
    const POINT beside = {client.right - 2, client.bottom - 2};

    // Without an image the control shows the background under it.
    HBITMAP previous = reinterpret_cast<HBITMAP>(::SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, 0));
    for (POINT point : {corner, hole, beside})
        EXPECT_EQ(Hex(PixelOf(picture, point)), Hex(BackgroundUnder(Main(), picture, point)))
            << "no image, at " << point.x << "," << point.y;

    // Of the control's own size: a smaller one would make the control shrink to it.
    HBITMAP image = MakeTestPicture(client.right, client.bottom);
    ::SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(image));
    ::GetClientRect(picture, &client);
    ASSERT_EQ(client.right - 2, beside.x) << "the control keeps its size";
    EXPECT_EQ(Hex(PixelOf(picture, red)), Hex(RGB(255, 0, 0))) << "the picture";
    for (POINT point : {corner, hole, beside})
        EXPECT_EQ(Hex(PixelOf(picture, point)), Hex(BackgroundUnder(Main(), picture, point)))
            << "corner colour at " << point.x << "," << point.y;

    ::SendMessageW(picture, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(previous));
    ::DeleteObject(image);
}

} // namespace
