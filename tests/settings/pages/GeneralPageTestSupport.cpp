/*
 * Helpers for the general-page tests that drive the real main dialog. ShowGeneralPage takes a
 * model as recognised and moves to DEVICE SETTING, the Row helpers read a layout row's actual
 * controls, and TopInPage measures a control's position on the page. ClickWithBox clicks a control
 * while a 15 ms timer polls for the owned dialog it opens. ShowGeneralPage must run first, since
 * every other helper reaches its controls through Dialog->SettingPage's window. ClickWithBox
 * records a box before handing it to the caller's script.
 */
#include "tests/settings/pages/GeneralPageTestSupport.h"

#include "resources/DeviceSetting_rc.h"
#include "resources/MessageBox_rc.h"
#include "settings/pages/ClassicLayouts.h"

void GeneralPageTest::ShowGeneralPage(int productCode, int major, int minor,
                                      const std::function<void(DeviceProfile&)>& fill)
{
    // Boxes raised while recognising are answered with Cancel while `no` is in scope.
    guitest::MessageBoxCloser no(Main(), IDCANCEL);
    // The product code also goes in as the second argument, the one the write-back fixture passes
    // as its USB status.
    TakeAsRecognised(productCode, productCode, major, minor);
    // `fill` edits MainProfile, the device values, before the step is shown, so the page's working
    // copy is taken from the filled values.
    if (fill)
        fill(Dialog->MainProfile);
    Dialog->ShowDeviceSettingStep(1);
    WaitUntilIdle();
    // ASSERT_EQ returns only from this void helper, so a caller keeps running after a failure
    // here.
    ASSERT_EQ(Dialog->WizardStep, STEP_DEVICE_SETTING);
}

bool GeneralPageTest::RowVisible(ClassicRow row) const
{
    size_t count = 0;
    const int* ids = ClassicRowControls(row, &count);
    for (size_t i = 0; i < count; ++i) {
        // Only the restart note's extra button is exempt. A control missing from the page gives a
        // null HWND, which IsWindowVisible reports as not visible, so the row fails.
        if (ids[i] != IDC_RESTART_NOTE_MORE && !::IsWindowVisible(Control(ids[i])))
            return false;
    }
    // A row with no controls counts as not visible, so an unknown row never passes.
    return count > 0;
}

bool GeneralPageTest::RowEnabled(ClassicRow row) const
{
    size_t count = 0;
    const int* ids = ClassicRowControls(row, &count);
    for (size_t i = 0; i < count; ++i) {
        // Same exemption as RowVisible. A missing control reads as disabled.
        if (ids[i] != IDC_RESTART_NOTE_MORE && !::IsWindowEnabled(Control(ids[i])))
            return false;
    }
    return count > 0;
}

bool GeneralPageTest::RowTakesInput(ClassicRow row) const
{
    size_t count = 0;
    const int* ids = ClassicRowControls(row, &count);
    for (size_t i = 0; i < count; ++i) {
        // The class name is cut to 15 characters, which is enough to tell "Static" apart from
        // other classes.
        wchar_t kind[16] = {};
        ::GetClassNameW(Control(ids[i]), kind, 16);
        // Enabled labels never count as input, and any other window class counts once it is
        // enabled.
        if (_wcsicmp(kind, L"Static") != 0 && ::IsWindowEnabled(Control(ids[i])))
            return true;
    }
    // An empty row, or one whose only enabled controls are labels, takes no input.
    return false;
}

int GeneralPageTest::TopInPage(int id) const
{
    RECT page;
    RECT control;
    ::GetWindowRect(PageWindow(), &page);
    ::GetWindowRect(Control(id), &control);
    // Both rectangles are in screen coordinates, so the difference is the offset from the page's
    // top edge. For example, page top 200 and control top 236 give 36.
    return control.top - page.top;
}

std::vector<GeneralPageTest::SeenBox> GeneralPageTest::ClickWithBox(int id, const std::function<void(HWND)>& script,
                                                                    bool asCommand)
{
    std::vector<SeenBox> seen;
    // `alive` is shared with the timer callback, so a poll firing after this function has returned
    // does nothing. `seen` and `watch` are captured by reference and would be gone by then.
    auto alive = std::make_shared<bool>(true);
    std::function<void()> watch;
    watch = [&, alive]() {
        if (!*alive)
            return;
        HWND box = guitest::FindOwnedDialog(Main());
        // No box yet: poll again in 15 ms until one appears or the click returns.
        if (box == nullptr) {
            guitest::RunLater(15, watch);
            return;
        }
        SeenBox b;
        b.Text = guitest::GetText(box, IDC_MSGBOX_TEXT);
        RECT r;
        ::GetWindowRect(box, &r);
        b.Size = {r.right - r.left, r.bottom - r.top};
        if (guitest::IsVisible(box, IDC_MSGBOX_LINK))
            b.LinkCaption = guitest::GetText(box, IDC_MSGBOX_LINK);
        seen.push_back(b);
        // After one box the watch is not re-armed, so at most one box per click is recorded. The
        // script must close it for the click to return.
        script(box);
    };
    guitest::RunLater(15, watch);
    // asCommand sends BN_CLICKED straight to the page, so the handler runs even when the button is
    // disabled or hidden and a real click would do nothing.
    if (asCommand)
        ::SendMessageW(PageWindow(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(Control(id)));
    else
        EXPECT_TRUE(guitest::Click(PageWindow(), id)) << "control " << id << " not clickable";
    *alive = false;
    // (No wait for idle: a caller may hold the busy flag on purpose.)
    guitest::PumpPending();
    return seen;
}
