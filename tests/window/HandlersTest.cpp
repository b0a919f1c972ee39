// How the window procedure cracks messages into the named handlers, and how
// objects are bound to windows and let go.
#include "platform/afx/AfxTempMap.h"
#include "platform/afx/CButton.h"
#include "platform/afx/CDC.h"
#include "tests/guikit/GuiTestKit.h"
#include "tests/window/HandlerRecorder.h"

#include <gtest/gtest.h>

namespace {

// Packs x and y the way the system does for mouse messages. Each value is cut to a signed 16-bit
// value and stored as a WORD, so Point(-3, 4) holds 0xFFFD in the low word, and the handler reads
// it back as -3.
LPARAM Point(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y)));
}

class HandlerTest : public ::testing::Test
{
protected:
    // Pending messages from creation are pumped and the log is cleared, so only what each test
    // sends shows up in its expected log.
    void SetUp() override
    {
        ASSERT_TRUE(recorder.CreatePopup());
        guitest::PumpPending();
        recorder.log.clear();
    }
    void TearDown() override
    {
        // A test may already have destroyed the window, which leaves m_hWnd null.
        if (recorder.m_hWnd != nullptr)
            recorder.DestroyWindow();
    }
    HandlerRecorder recorder;
};

TEST_F(HandlerTest, MessagesAreCrackedIntoTheNamedHandlers)
{
    HWND self = recorder.m_hWnd;
    struct Case
    {
        const char* name;
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        const char* expectedLog;
    };
    // Expected values traced from the inputs: MK_CONTROL is 8, and -120 travels as a WORD in the
    // high word. HTCLIENT is 1 and WM_MOUSEMOVE is 512. An lParam of -1 marks a keyboard context
    // menu, so both coordinates are -1. For 0x00500001, the low word is a repeat count of 1 and
    // the high word 0x50 = 80 becomes flags. VK_DOWN is 40 and L'a' is 97.
    const Case cases[] = {
        {"left button down", WM_LBUTTONDOWN, MK_LBUTTON, Point(5, 7), "ldown(1,5,7);"},
        {"left button up, negative x", WM_LBUTTONUP, 0, Point(-3, 4), "lup(0,-3,4);"},
        {"double click", WM_LBUTTONDBLCLK, MK_LBUTTON, Point(2, 3), "ldbl(1,2,3);"},
        {"mouse move", WM_MOUSEMOVE, MK_LBUTTON, Point(10, 20), "move(1,10,20);"},
        {"wheel down with Ctrl", WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-120)), Point(300, 400),
         "wheel(8,-120,300,400);"},
        {"wheel up", WM_MOUSEWHEEL, MAKEWPARAM(0, 120), Point(1, 2), "wheel(0,120,1,2);"},
        {"set cursor", WM_SETCURSOR, reinterpret_cast<WPARAM>(self), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE),
         "cursor(1,1,512);"},
        {"context menu from the keyboard", WM_CONTEXTMENU, reinterpret_cast<WPARAM>(self), -1, "context(1,-1,-1);"},
        {"context menu at a point", WM_CONTEXTMENU, reinterpret_cast<WPARAM>(self), Point(640, 480),
         "context(1,640,480);"},
        {"key down", WM_KEYDOWN, VK_DOWN, 0x00500001, "keydown(40,1,80);"},
        {"character", WM_CHAR, L'a', 3, "char(97,3);"},
        {"timer", WM_TIMER, 5, 0, "timer(5);"},
        {"enable off", WM_ENABLE, FALSE, 0, "enable(0);"},
        {"set focus from nowhere", WM_SETFOCUS, 0, 0, "setfocus(0);"},
        {"kill focus to a window", WM_KILLFOCUS, reinterpret_cast<WPARAM>(::GetDesktopWindow()), 0, "killfocus(1);"},
        {"close", WM_CLOSE, 0, 0, "close;"},
    };
    // SendMessageW runs the handler before returning, so the log can be checked right away.
    // Clearing it per case keeps each expectation to one record.
    for (const Case& c : cases) {
        recorder.log.clear();
        ::SendMessageW(self, c.message, c.wParam, c.lParam);
        EXPECT_EQ(recorder.log, c.expectedLog) << c.name;
    }
    // OnClose never calls the base, so WM_CLOSE does not destroy the window.
    EXPECT_TRUE(::IsWindow(self)) << "OnClose without the base keeps the window";
    EXPECT_EQ(::SendMessageW(self, WM_SETCURSOR, reinterpret_cast<WPARAM>(self), 0), TRUE)
        << "a BOOL handler's result is the message result";
}

TEST_F(HandlerTest, CreatePaintAndDestroyRunTheirHandlers)
{
    HandlerRecorder other;
    ASSERT_TRUE(other.CreatePopup());
    // rfind with position 0 is a starts-with test: it passes only if the create record is the
    // first thing logged.
    EXPECT_EQ(other.log.rfind("create(200,120);", 0), 0u) << "OnCreate sees the window's first messages: " << other.log;
    EXPECT_EQ(CWnd::FromHandlePermanent(other.m_hWnd), &other);

    ::InvalidateRect(other.m_hWnd, nullptr, TRUE);
    ::UpdateWindow(other.m_hWnd);
    // UpdateWindow sends WM_PAINT straight to the window after the invalidation, so paints rises
    // without a message loop.
    EXPECT_GT(other.paints, 0);
    HDC dc = ::GetDC(other.m_hWnd);
    // The sampled point lies inside the 200 by 120 client area that OnPaint filled.
    EXPECT_EQ(::GetPixel(dc, 100, 60), RGB(10, 120, 200));
    ::ReleaseDC(other.m_hWnd, dc);

    HWND hwnd = other.m_hWnd;
    EXPECT_TRUE(other.DestroyWindow());
    EXPECT_TRUE(other.destroyed);
    EXPECT_TRUE(other.ncDestroyed);
    // After destruction the object is detached: its handle is null and the permanent lookup for
    // the old handle fails.
    EXPECT_EQ(other.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);
}

TEST_F(HandlerTest, ExceptionStopsAtTheWindowProcedure)
{
    // The throwing message yields 0, and the window is still alive and handling messages.
    EXPECT_EQ(::SendMessageW(recorder.m_hWnd, WM_USER + 7, 0, 0), 0);
    EXPECT_TRUE(::IsWindow(recorder.m_hWnd));
    ::SendMessageW(recorder.m_hWnd, WM_TIMER, 9, 0);
    EXPECT_EQ(recorder.log, "timer(9);") << "the window keeps working afterwards";
}

TEST_F(HandlerTest, TimerMessagesFromTheSystemReachOnTimer)
{
    // A 10 ms system timer; PumpUntil keeps pumping until the record appears or the 2000 limit
    // runs out.
    recorder.SetTimer(3, 10);
    EXPECT_TRUE(guitest::PumpUntil([&] { return recorder.log.find("timer(3);") != std::string::npos; }, 2000));
    recorder.KillTimer(3);
}

TEST(WindowBinding, SubclassAndUnsubclassRestoreTheWindow)
{
    HWND button = ::CreateWindowExW(0, L"BUTTON", L"plain", WS_POPUP | BS_PUSHBUTTON, 0, 0, 60, 20, nullptr, nullptr,
                                    ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(button, nullptr);
    LONG_PTR original = ::GetWindowLongPtrW(button, GWLP_WNDPROC);

    // A window made outside the framework has no permanent object. FromHandle makes a temporary
    // one and returns that same pointer on repeated calls.
    EXPECT_EQ(CWnd::FromHandlePermanent(button), nullptr);
    CWnd* temporary = CWnd::FromHandle(button);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, button);
    EXPECT_EQ(CWnd::FromHandle(button), temporary) << "one temporary per handle";
    guitest::PumpFor(30);
    EXPECT_EQ(CWnd::FromHandle(button), temporary) << "a temporary survives the message loops";
    EXPECT_EQ(temporary->m_hWnd, button);
    // After AfxDeleteTempObjects only a fresh FromHandle is used; the earlier temporary pointer is
    // not touched again.
    AfxDeleteTempObjects();
    EXPECT_EQ(CWnd::FromHandle(button)->m_hWnd, button) << "asked again after clean-up";
    CButton* asButton = CWnd::FromHandleAs<CButton>(button);
    ASSERT_NE(asButton, nullptr);
    EXPECT_EQ(asButton->m_hWnd, button);

    {
        CButton bound;
        ASSERT_TRUE(bound.SubclassWindow(button));
        // Once bound, the permanent object is what FromHandle and FromHandleAs return.
        EXPECT_EQ(CWnd::FromHandlePermanent(button), &bound);
        EXPECT_EQ(CWnd::FromHandle(button), &bound);
        EXPECT_EQ(CWnd::FromHandleAs<CButton>(button), &bound);
        EXPECT_NE(::GetWindowLongPtrW(button, GWLP_WNDPROC), original);
        CButton second;
        EXPECT_FALSE(second.SubclassWindow(button)) << "one object per window";
        EXPECT_EQ(bound.GetWindowText(), CString(L"plain"));
        bound.SetCheck(BST_UNCHECKED);
        // Unbinding returns the handle, puts back the original procedure and removes the permanent
        // mapping.
        EXPECT_EQ(bound.UnsubclassWindow(), button);
        EXPECT_EQ(::GetWindowLongPtrW(button, GWLP_WNDPROC), original);
        EXPECT_EQ(CWnd::FromHandlePermanent(button), nullptr);

        // Binding again and letting the object go out of scope checks that its destructor releases
        // the window without destroying it.
        ASSERT_TRUE(bound.SubclassWindow(button));
    }
    EXPECT_TRUE(::IsWindow(button)) << "a borrowed window outlives its object";
    EXPECT_EQ(::GetWindowLongPtrW(button, GWLP_WNDPROC), original) << "the object let it go when it died";
    ::DestroyWindow(button);
}

} // namespace

namespace {

// A subclasser of our own that is not the framework, as common controls or
// other code may install after an object bound the window.
WNDPROC g_beforeOuter = nullptr;
// Counts WM_SETTEXT seen by OuterProc, across binding, unbinding and rebinding.
int g_outerCalls = 0;

// Counts, then forwards to whatever procedure it replaced, so the chain below it keeps working.
LRESULT CALLBACK OuterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SETTEXT)
        ++g_outerCalls;
    return ::CallWindowProcW(g_beforeOuter, hwnd, message, wParam, lParam);
}

// Counts WM_SETTEXT that reach the object, then lets the base handle them.
class SetTextSpy : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_SETTEXT)
            ++calls;
        return CWnd::WindowProc(message, wParam, lParam);
    }
    int calls = 0;
};

TEST(WindowBinding, LaterSubclasserKeepsTheChainWorking)
{
    HWND edit = ::CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 80, 20, nullptr, nullptr,
                                  ::GetModuleHandleW(nullptr), nullptr);
    ASSERT_NE(edit, nullptr);
    g_outerCalls = 0;
    {
        SetTextSpy first;
        ASSERT_TRUE(first.SubclassWindow(edit));
        // OuterProc now sits above the framework's procedure, giving the chain OuterProc, then
        // framework, then the edit control.
        g_beforeOuter =
            reinterpret_cast<WNDPROC>(::SetWindowLongPtrW(edit, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OuterProc)));
        ::SetWindowTextW(edit, L"one");
        EXPECT_EQ(first.calls, 1);
        // The object cannot put back its saved procedure without cutting OuterProc out, so
        // OuterProc is expected to stay on top.
        EXPECT_EQ(first.UnsubclassWindow(), edit);
        EXPECT_EQ(::GetWindowLongPtrW(edit, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OuterProc))
            << "the later subclasser stays in place";
    }
    ::SetWindowTextW(edit, L"two");
    EXPECT_EQ(guitest::GetText(edit), L"two") << "messages still reach the control";

    SetTextSpy second;
    ASSERT_TRUE(second.SubclassWindow(edit));
    ::SetWindowTextW(edit, L"three");
    EXPECT_EQ(second.calls, 1) << "the new object gets the messages once";
    EXPECT_EQ(guitest::GetText(edit), L"three");
    // Three: OuterProc saw "one", "two" and "three" once each, so it stayed in the chain
    // throughout.
    EXPECT_EQ(g_outerCalls, 3);
    second.UnsubclassWindow();
    ::DestroyWindow(edit);
}

} // namespace
