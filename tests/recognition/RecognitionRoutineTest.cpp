// RecognizeDevice inside the real main dialog, driven as a user drives it:
// NEXT on DEVICE RECOGNITION over emulated bus states, the boxes (with SEND
// Email through the shell seam), the follow-ups of a silent recognition, and
// the page's own controls and timer.
#include "tests/recognition/HidRecognitionFixture.h"
#include "tests/recognition/RecognitionRoutineFixture.h"

#include "app/DeviceHeader.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/EmulatedShell.h"
#include "emulator/EmulatorBus.h"
#include "emulator/VendorHidModels.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CStringA.h"
#include "recognition/RecognitionResult.h"
#include "recognition/RecognitionTexts.h"
#include "resources/DeviceRecognition_rc.h"
#include "resources/MessageBox_rc.h"
#include "texts/HeaderTexts.h"
#include "texts/MakerInfo.h"
#include "texts/StepTexts.h"
#include "wizard/ProgramFolder.h"
#include "texts/SharedWords.h"
#include "device/model/ModelCatalogue.h"

#include <richedit.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A USB hardware id for one more 0x6460 entry in the USB list. Combined with a plugged library
// unit, the USB list then shows more devices than the library finds.
constexpr const char* MAKER_USB_6460 = "USB\\VID_3A8E&PID_6460&REV_0100";

// Status empty means the status is not checked. StatusIsError is the inverse of the dialog's
// StatusIsNormal. Header empty means the expected header is taken from the profile's name. Boxes
// is the number of message boxes closed.
struct RoutineCase
{
    const char* Name;
    std::function<void(EmulatorBus&)> Plug;
    int Step;
    std::wstring Status; // English; empty: not checked
    int StatusIsError;
    int UsbStatus;
    int SubPages;
    std::wstring Header;
    size_t Boxes;
};

// Each case's bus state is set up, the user goes through WELCOME to recognition and presses NEXT.
// The test then checks the step reached, the status line, the USB status, the sub-page count, the
// header and the number of boxes.
TEST_F(RecognitionRoutineTest, NextOnRecognitionGivesTheStatusStepAndHeaderOfEachBusState)
{
    WaitForWelcome();
    const std::wstring failed = English(GetTextStepFailed(STEP_DEVICE_RECOGNITION, 0, 0));
    const std::wstring noDevice = HeaderTextNoDevice[0];
    // Two failure kinds appear here. The failures that stay on recognition, such as no device, a
    // failed connect or a missing camera marker, show no box. The unreadable code, two units and
    // the longer USB list each show one box and return to WELCOME.
    const RoutineCase cases[] = {
        {"no device", [](EmulatorBus&) {}, STEP_DEVICE_RECOGNITION, failed + L". Cannot open USB", 1, 0, 0, noDevice,
         0},
        {"connect failure", [](EmulatorBus& b) { b.PlugDfu(MakeDfuRecognitionModel(0x6480))->FailConnects(-1); },
         STEP_DEVICE_RECOGNITION, failed + L". Cannot open USB", 1, 0, 0, noDevice, 0},
        {"unreadable product code: another device",
         [](EmulatorBus& b) { b.PlugDfu(MakeDfuRecognitionModel(0x6460))->MakeKeyUnreadable(PS_KEY_PRODUCT_CODE); },
         STEP_WELCOME, L"", 0, 0, 0, noDevice, 1},
        {"two library devices",
         [](EmulatorBus& b) {
             b.PlugDfu(MakeDfuRecognitionModel(0x6460));
             b.PlugDfu(MakeDfuRecognitionModel(0x6460));
         },
         STEP_WELCOME, L"", 0, 0, 0, noDevice, 1},
        {"USB lists more",
         [](EmulatorBus& b) {
             b.PlugDfu(MakeDfuRecognitionModel(0x6460));
             b.AddUsbDevice(MAKER_USB_6460);
         },
         STEP_WELCOME, L"", 0, 0, 0, noDevice, 1},
        {"camera marker missing",
         [](EmulatorBus& b) { b.PlugDfu(MakeDfuDeviceOfCode(0x6460, 0x3020, 10, 0x100000, "Orbis")); },
         STEP_DEVICE_RECOGNITION, failed + L". " + English(GetTextCheckSdCard(0)), 1, 0, 0, noDevice, 0},
    };
    for (const RoutineCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The fixture's bus is replaced for each case, so devices plugged by earlier cases are
        // gone.
        bus = std::make_unique<EmulatorBus>();
        bus->Install();
        c.Plug(*bus);
        GoToRecognition();
        // The closer answers every box with IDOK and records it, so the dialog's modal loop cannot
        // block the test.
        guitest::MessageBoxCloser closer(Main(), IDOK);
        PressNextAndSettle();
        EXPECT_EQ(Dialog->WizardStep, c.Step);
        if (!c.Status.empty()) {
            EXPECT_EQ(Status(), c.Status);
            EXPECT_EQ(Dialog->StatusIsNormal, c.StatusIsError ? 0 : 1);
        }
        EXPECT_EQ(Dialog->UsbStatus, c.UsbStatus);
        EXPECT_EQ(Dialog->SubPageCount, c.SubPages);
        // Every case here names the no-device header, so the fallback to the profile's header name
        // is never taken in this table.
        const std::wstring header = c.Header.empty() ? English(GetHeaderDeviceName(Dialog->MainProfile)) : c.Header;
        EXPECT_EQ(Text(IDC_MAIN_HEADER_NAME), header);
        EXPECT_EQ(closer.Boxes().size(), c.Boxes);
    }
}

// Cancel on the interface-count box sends mail. The shell must get one mailto: link to the support
// address, opened normally and with no owner window. The page then returns to WELCOME.
TEST_F(RecognitionRoutineTest, InterfaceCountBoxOffersMailToSupport)
{
    WaitForWelcome();
    bus->PlugDfu(MakeDfuRecognitionModel(0x6460));
    bus->AddUsbDevice(MAKER_USB_6460);
    GoToRecognition();
    // IDCANCEL is the answer that asks for the mail. The next test shows that IDOK sends none.
    guitest::MessageBoxCloser closer(Main(), IDCANCEL);
    PressNextAndSettle();
    ASSERT_EQ(closer.Boxes().size(), 1u);
    EXPECT_EQ(closer.Boxes()[0].Text, English(GetInterfaceCountMessage(1, RECOGNITION_MORE_INTERFACES_OBTAINED, 0)));
    EXPECT_EQ(closer.Boxes()[0].Width, 520);
    const auto opened = shell.Opened();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].Target, std::wstring(L"mailto:") + kMakerSupportEmail);
    EXPECT_EQ(opened[0].Show, SW_SHOWNORMAL);
    EXPECT_FALSE(opened[0].HadOwner);
    EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME);
}

// Two library units give the "more found" box. Answering it with OK must leave the shell
// untouched.
TEST_F(RecognitionRoutineTest, OkOnTheBoxSendsNoMail)
{
    WaitForWelcome();
    bus->PlugDfu(MakeDfuRecognitionModel(0x6460));
    bus->PlugDfu(MakeDfuRecognitionModel(0x6460));
    GoToRecognition();
    guitest::MessageBoxCloser closer(Main(), IDOK);
    PressNextAndSettle();
    ASSERT_EQ(closer.Boxes().size(), 1u);
    EXPECT_EQ(closer.Boxes()[0].Text, English(GetInterfaceCountMessage(0, RECOGNITION_MORE_INTERFACES_FOUND, 0)));
    EXPECT_TRUE(shell.Opened().empty());
}

// The interface-count and odd-interface results as the user meets them: the
// failure on the status line while the box is up (" [2]" marks the library's
// own count), the box, then WELCOME. Results no plugged device gives here
// run the routine's result stage alone.
TEST_F(RecognitionRoutineTest, InterfaceResultsShowTheirStatusWhileTheBoxIsUp)
{
    struct Case
    {
        const char* Name;
        // A null Plug means no bus state yields this result, so ShowResult is called directly with
        // Result.
        std::function<void(EmulatorBus&)> Plug; // null: the result stage alone with Result
        int Result;
        std::wstring Status;
        std::wstring BoxStart;
    };
    // Every status starts with this text. The " [2]" suffix appears only for the counts the
    // library itself reports.
    const std::wstring failed = L"Failed to recognize device. ";
    const Case cases[] = {
        {"fewer obtained", nullptr, RECOGNITION_FEWER_INTERFACES_OBTAINED, failed + L"less USB interface(s)",
         L"USB interface(s) less than expected is(are) obtained.\n"},
        {"more obtained",
         [](EmulatorBus& b) {
             b.PlugDfu(MakeDfuRecognitionModel(0x6460));
             b.AddUsbDevice(MAKER_USB_6460);
         },
         RECOGNITION_MORE_INTERFACES_OBTAINED, failed + L"more USB interface(s)",
         L"USB interface(s) more than expected is(are) obtained.\n"},
        {"fewer found", nullptr, RECOGNITION_FEWER_INTERFACES_FOUND, failed + L"less USB interface(s) [2]",
         L"USB interface(s) less than expected is(are) found.\n"},
        {"more found",
         [](EmulatorBus& b) {
             b.PlugDfu(MakeDfuRecognitionModel(0x6460));
             b.PlugDfu(MakeDfuRecognitionModel(0x6460));
         },
         RECOGNITION_MORE_INTERFACES_FOUND, failed + L"more USB interface(s) [2]",
         L"USB interface(s) more than expected is(are) found.\n"},
        {"odd interfaces: a unit listed under its management id answers as a normal one",
         [](EmulatorBus& b) { b.PlugDfu(MakeDfuDeviceOfCode(0xE460, 0x6460, 10, 0x100000, "Unit")); },
         RECOGNITION_ODD_INTERFACES, failed + L"odd USB interface(s)", L"There is problem in the USB interface.\n"},
    };
    WaitForWelcome();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        bus = std::make_unique<EmulatorBus>();
        bus->Install();
        if (c.Plug)
            c.Plug(*bus);
        GoToRecognition();
        guitest::MessageBoxCloser closer(Main(), IDOK);
        if (c.Plug) {
            PressNextAndSettle();
        } else {
            // The second argument 1 asks for messages. With 0, the activated test below shows that
            // no box appears.
            Dialog->RecognitionPage.ShowResult(c.Result, 1, false);
            WaitUntilIdle();
        }
        ASSERT_EQ(closer.Boxes().size(), 1u);
        const guitest::MessageBoxCloser::Box& box = closer.Boxes()[0];
        // Status is the status line captured while the box was up. It is not the final status,
        // which WELCOME's prompt replaces.
        EXPECT_EQ(box.Status, c.Status);
        // Only the opening of the box text is compared. The full text is printed when the
        // comparison fails.
        EXPECT_EQ(box.Text.substr(0, c.BoxStart.size()), c.BoxStart) << English(box.Text.c_str());
        EXPECT_EQ(box.Width, 520);
        EXPECT_EQ(box.Height, 180);
        EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME);
        EXPECT_EQ(Status(), English(GetTextStepPrompt(STEP_WELCOME, 0, 0))) << "WELCOME's prompt replaces the failure";
    }
}

// An activated device is to be recognised again: the status says so, a box
// lists the steps and the page stays, now in the mode whose first step is
// to unplug the cable. The box's text is made before the mode changes, so
// the first activation's box still names the mode the page was in.
TEST_F(RecognitionRoutineTest, ActivatedResultAsksForAnotherRecognition)
{
    WaitForWelcome();
    GoToRecognition();
    // The status before the call, to prove that a call without messages changes nothing.
    const std::wstring before = Status();
    {
        // Without messages nothing follows the path.
        guitest::MessageBoxCloser closer(Main(), IDOK);
        // Messages are off (0), so no box, no status change and no mode change may follow.
        Dialog->RecognitionPage.ShowResult(RECOGNITION_ACTIVATED, 0, false);
        guitest::PumpFor(100);
        EXPECT_TRUE(closer.Boxes().empty());
        EXPECT_EQ(Status(), before);
        EXPECT_EQ(Dialog->RecognitionPage.InstructionMode, 0);
    }
    const std::wstring activated = L"Device has successfully been activated upon recognition.\n"
                                   L"Follow the instructions to recognize the device again.\n\n";
    const std::wstring steps = L"2. Power off your Velacor product and connect it with PC \n    by the USB cable.\n\n"
                               L"3. Power on your Velacor product.\n\n\n"
                               L"4. Press the [NEXT >] button.\r\n";
    // The same call twice on the same page. The first box still names the Bluetooth step of mode
    // 0, and the second names unplugging the cable, the first step of mode 1.
    const struct
    {
        const char* Name;
        std::wstring FirstStep;
    } cases[] = {
        {"first activation", L"1. Disconnect all Bluetooth devices from PC.\n\n"},
        {"again on the same page", L"1. Unplug the USB cable from PC.\n\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Progress is set to 30 so the reset to -1 can be seen.
        Dialog->ProgressPercent = 30;
        guitest::MessageBoxCloser closer(Main(), IDOK);
        int modeWhileBoxUp = -1;
        // Read 10 ms later, while the box is still up: the mode is already 1 by then, although the
        // box text was made in the old mode.
        guitest::RunLater(10, [&] { modeWhileBoxUp = Dialog->RecognitionPage.InstructionMode; });
        Dialog->RecognitionPage.ShowResult(RECOGNITION_ACTIVATED, 1, false);
        WaitUntilIdle();
        ASSERT_EQ(closer.Boxes().size(), 1u);
        const guitest::MessageBoxCloser::Box& box = closer.Boxes()[0];
        EXPECT_EQ(box.Text, activated + c.FirstStep + steps);
        EXPECT_EQ(box.Width, 550);
        EXPECT_EQ(box.Height, 290);
        EXPECT_EQ(box.Status, L"Device activated. " + English(GetTextStepPrompt(STEP_DEVICE_RECOGNITION, 1, 0)));
        EXPECT_EQ(modeWhileBoxUp, 1);
        EXPECT_EQ(Dialog->RecognitionPage.InstructionMode, 1);
        EXPECT_EQ(Dialog->ProgressPercent, -1);
        EXPECT_EQ(Dialog->StatusIsNormal, 1);
        EXPECT_EQ(Dialog->WizardStep, STEP_DEVICE_RECOGNITION) << "the page stays";
        // Once the box is gone, the page text must start with the connection instructions.
        const std::wstring atRest =
            L"1. Power off your product and connect it to your PC using the supplied USB cable.\n\n";
        EXPECT_EQ(guitest::GetText(Dialog->RecognitionPage.m_hWnd, IDC_RECOGNITION_TEXT).substr(0, atRest.size()),
                  atRest)
            << "the page shows its connection instructions";
    }
}

// A unit listed under 0x6460 answers as 0x4D35. The box must name the target model 0x6460 and must
// be 440 wide.
TEST_F(RecognitionRoutineTest, OtherDeviceBoxNamesTheTarget)
{
    WaitForWelcome();
    bus->PlugDfu(MakeDfuDeviceOfCode(0x6460, 0x4D35, 12, 0x100000, "Other"));
    GoToRecognition();
    guitest::MessageBoxCloser closer(Main(), IDOK);
    PressNextAndSettle();
    ASSERT_EQ(closer.Boxes().size(), 1u);
    EXPECT_EQ(closer.Boxes()[0].Text,
              L"A device other than the " + English(GetModelName(0x6460, 0))
                  + L" is recognized. Select the appropriate device.\n");
    EXPECT_EQ(closer.Boxes()[0].Width, 440);
}

// FollowUp is the job that ran before the silent recognition (3 for an update, 4 for a restore,
// going by the case names). FailingKeys lists the keys whose write-back writes fail, and the rest
// is the expected outcome.
struct FollowUpCase
{
    const char* Name;
    int FollowUp;
    std::set<int> FailingKeys;
    int Step;
    std::wstring Status;
    int StatusIsNormal;
};

// The archive and the server's revision line the restore page finds again
// when a restore job hands back to it, so that its status stays recognition's.
void OfferArchivedFirmware(int productCode)
{
    // Writes one revision line, "<id>:v1.0:image.img", to the server's Revisions list, and an
    // archive named "<id>.qanrtarch" holding version 1.0 to the program image folder.
    const CString id = GetModelName(productCode, 1);
    // Without the variable, the ASSERT ends this helper only. The caller goes on and its own
    // checks fail.
    const char* root = std::getenv("VELACOR_FWSERVER_ROOT_WIN");
    ASSERT_NE(root, nullptr) << "runs under the loopback server";
    const CString server = CString(root) + L"\\nuvalobluetoothmanager\\";
    ::CreateDirectoryW(server, nullptr);
    const CStringA line = CStringA(id) + ":v1.0:image.img\n";
    CFile list;
    ASSERT_TRUE(list.Open(server + L"Revisions", CFile::modeCreate | CFile::modeWrite));
    list.Write(line.GetString(), static_cast<UINT>(line.GetLength()));
    list.Close();
    const CString folder = CString(GetProgramImageFolder());
    ::CreateDirectoryW(folder, nullptr);
    const CStringA archive = "keyDeviceVersion=1.0\r\n";
    CFile file;
    ASSERT_TRUE(file.Open(folder + id + L".qanrtarch", CFile::modeCreate | CFile::modeWrite));
    file.Write(archive.GetString(), static_cast<UINT>(archive.GetLength()));
    file.Close();
}

TEST_F(RecognitionRoutineTest, SilentRecognitionAfterAFirmwareJobWritesTheSavedSettingsBack)
{
    WaitForWelcome();
    const FollowUpCase cases[] = {
        {"updated", 3, {}, STEP_FIRMWARE_UPDATE, English(GetTextStepSucceeded(3, 0x6460, 0)), 1},
        {"restored", 4, {}, STEP_FIRMWARE_RESTORE, English(GetTextStepSucceeded(4, 0x6460, 0)), 1},
        {"updated, write-back failed",
         3,
         {PS_KEY_SPEED_DIAL_3},
         STEP_FIRMWARE_UPDATE,
         English(GetSettingsNotWrittenBackText(3, 0)),
         0},
        {"restored, write-back failed",
         4,
         {PS_KEY_FEATURE_WORD},
         STEP_FIRMWARE_RESTORE,
         English(GetSettingsNotWrittenBackText(4, 0)),
         0},
    };
    for (const FollowUpCase& c : cases) {
        SCOPED_TRACE(c.Name);
        bus = std::make_unique<EmulatorBus>();
        bus->Install();
        auto device = bus->PlugDfu(MakeDfuRecognitionModel(0x6460));
        // The fault backend lives for one loop turn, so each case's failing keys are gone before
        // the next case.
        DfuWriteFaultBackend faults(c.FailingKeys);
        Dialog->ShowWelcomeStep();
        WaitForWelcome();
        Dialog->TargetProduct = 0x6460;
        DeviceProfile saved;
        saved.ProductCode = 0x6460;
        // Only the third speed dial is filled, which makes its write-back one SetPS on
        // PS_KEY_SPEED_DIAL_3.
        saved.SpeedDial[2] = L"999";
        // Only the restore follow-up needs an archived image on offer, so that its page keeps
        // recognition's status.
        if (c.FollowUp == 4)
            OfferArchivedFirmware(0x6460);
        // The first argument 0 runs recognition silently, with the saved profile and the follow-up
        // code.
        Dialog->ShowRecognitionStep(0, &saved, c.FollowUp);
        WaitUntilIdle();
        EXPECT_EQ(Dialog->WizardStep, c.Step);
        EXPECT_EQ(Status(), c.Status);
        EXPECT_EQ(Dialog->StatusIsNormal, c.StatusIsNormal);
        // One write reaches the store unless that key itself is failing, in which case none is
        // recorded. When the feature word fails, the speed dial is still written once.
        EXPECT_EQ(device->CountOf(DfuTraceEntry::SetPS, PS_KEY_SPEED_DIAL_3),
                  c.FailingKeys.empty() ? 1u : 1u - c.FailingKeys.count(PS_KEY_SPEED_DIAL_3));
    }
}

TEST_F(RecognitionRoutineTest, SilentFailuresRetryInteractivelyOrStop)
{
    WaitForWelcome();
    // No device: the silent run fails with 2, and the posted NEXT runs again with messages.
    Dialog->TargetProduct = 0x6460;
    // Silent run with no device plugged, followed by the update follow-up.
    Dialog->ShowRecognitionStep(0, nullptr, 3);
    WaitUntilIdle();
    EXPECT_EQ(Dialog->WizardStep, STEP_DEVICE_RECOGNITION);
    // The status comes from the second, interactive run that the posted NEXT starts.
    EXPECT_EQ(Status(), English(GetTextStepFailed(2, 0, 0)) + L". Cannot open USB");

    // Another model: a box, WELCOME, and no second run.
    bus->PlugDfu(MakeDfuDeviceOfCode(0x6460, 0x4D35, 12, 0x100000, "Other"));
    guitest::MessageBoxCloser closer(Main(), IDOK);
    Dialog->ShowRecognitionStep(0, nullptr, 3);
    WaitUntilIdle();
    // The extra 200 ms gives a second run time to appear. The box count staying at 1 shows none
    // started.
    guitest::PumpFor(200);
    EXPECT_EQ(closer.Boxes().size(), 1u);
    EXPECT_EQ(Dialog->WizardStep, STEP_WELCOME);
}

TEST_F(RecognitionRoutineTest, FollowUpToASettingsStepGoesThereWithoutAStatusOfItsOwn)
{
    WaitForWelcome();
    bus->PlugDfu(MakeDfuRecognitionModel(0x6460));
    Dialog->TargetProduct = 0x6460;
    // 100 plus a step number as the follow-up sends the wizard straight to that step after
    // recognition.
    Dialog->ShowRecognitionStep(0, nullptr, 100 + STEP_SPEED_DIAL);
    WaitUntilIdle();
    EXPECT_EQ(Dialog->WizardStep, STEP_SPEED_DIAL);
    // The target step keeps its own status: no recognition success text is added.
    EXPECT_EQ(Status().find(L"Device recognized successfully"), std::wstring::npos);
}

TEST_F(RecognitionRoutineTest, AVendorHidDeviceTakesTheVendorHidPathAndNotTheLibrary)
{
    WaitForWelcome();
    auto headset = bus->PlugHid(MakeVendorHidModel(0x6461));
    auto library = bus->PlugDfu(MakeDfuRecognitionModel(0x6460));
    GoToRecognition();
    PressNextAndSettle();
    // With both kinds plugged, the library unit must never receive a connect.
    EXPECT_EQ(library->CountOf(DfuTraceEntry::Connect), 0u) << "the library is not asked";
    EXPECT_EQ(Dialog->TargetProduct, 0x6461) << "set by the scan, left alone by the path";
    EXPECT_EQ(Dialog->Busy, 0);
    // Opened HID handles are closed so the fixture's teardown starts from none.
    Dialog->CloseHidHandles();
}

TEST_F(RecognitionRoutineTest, EachVendorHidModelThroughNextShowsItsHeaderThenTheSpeedDialStep)
{
    struct HeadsetCase
    {
        int ProductCode;
        const wchar_t* Name;
        const wchar_t* Version;
    };
    const HeadsetCase cases[] = {
        {0x6461, L"Velacor V42", L"v1.2"},
        {0x6481, L"Velacor E42", L"v1.1"},
        {0x6491, L"Velacor E86", L"v2.0"},
    };
    // Identification, then the read-back of the settings these models keep.
    const std::vector<std::string> trace = {"1: 01 03 3C 00", "1: 01 01 00 00", "1: 01 02 00 00", "1: 01 03 04 00",
                                            "1: 01 03 15 00", "1: 01 03 37 00", "1: 01 03 38 00", "1: 01 03 39 00"};
    // Every vendor model gets the same success status as the library models.
    const std::wstring success =
        L"Device recognized successfully. " + English(GetTextStepPrompt(STEP_FIRMWARE_UPDATE, 0, 0));
    WaitForWelcome();
    for (const HeadsetCase& c : cases) {
        SCOPED_TRACE(c.Name);
        bus = std::make_unique<EmulatorBus>();
        bus->Install();
        auto headset = bus->PlugHid(MakeVendorHidModel(c.ProductCode));
        GoToRecognition();
        PressNextAndSettle();
        EXPECT_EQ(HidRecognitionFixture::TraceLines(*headset), trace);
        EXPECT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE);
        EXPECT_EQ(Status(), success);
        EXPECT_EQ(Dialog->StatusIsNormal, 1);
        EXPECT_EQ(Text(IDC_MAIN_HEADER_NAME), c.Name);
        EXPECT_EQ(Text(IDC_MAIN_HEADER_VERSION), c.Version);
        EXPECT_EQ(Dialog->MainProfile.ProductCode, c.ProductCode);
        // After the header is shown, NEXT on the update step leads these models to the speed-dial
        // step.
        ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
        WaitUntilIdle();
        EXPECT_EQ(Dialog->WizardStep, STEP_SPEED_DIAL);
        // Handles are closed before the next case plugs another headset.
        Dialog->CloseHidHandles();
    }
}

// --- The page itself ---

TEST_F(RecognitionRoutineTest, PageAtRestShowsOnlyTheConnectInstructions)
{
    WaitForWelcome();
    GoToRecognition();
    HWND page = Dialog->RecognitionPage.m_hWnd;
    const std::wstring text = guitest::GetText(page, IDC_RECOGNITION_TEXT);
    // "Leave it powered off.\n\n" is 23 characters, so a match at size − 23 means the text ends
    // with it.
    EXPECT_EQ(text.rfind(L"Leave it powered off.\n\n"), text.size() - 23);
    // At rest there is no NEXT instruction, such as a "Press the" line.
    EXPECT_EQ(text.find(L"Press the"), std::wstring::npos);
    EXPECT_TRUE(guitest::IsVisible(page, IDC_RECOGNITION_TEXT));
    for (int id : {IDC_RECOGNITION_NOTE, IDC_RECOGNITION_EDIT, IDC_RECOGNITION_RICHTEXT, IDC_RECOGNITION_PRODUCTS,
                   IDC_RECOGNITION_OEM})
        EXPECT_FALSE(guitest::IsVisible(page, id)) << id;
    // Besides being hidden, the products button is disabled.
    EXPECT_FALSE(guitest::IsEnabled(page, IDC_RECOGNITION_PRODUCTS));
}

TEST_F(RecognitionRoutineTest, InstructionBoxesKeepTheirSizesAndWaitWhileBusy)
{
    WaitForWelcome();
    GoToRecognition();
    HWND page = Dialog->RecognitionPage.m_hWnd;
    // BN_CLICKED is sent straight to the page, so the handler runs even for a button that is
    // hidden or disabled.
    auto press = [page](int id) {
        ::SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(page, id)));
    };
    {
        guitest::MessageBoxCloser closer(Main(), IDOK);
        // While Busy is set, a press shows no box. Busy is cleared right after so the cases below
        // can show theirs.
        Dialog->Busy = 1;
        press(IDC_RECOGNITION_PRODUCTS);
        Dialog->Busy = 0;
        EXPECT_TRUE(closer.Boxes().empty());
    }
    struct SizeCase
    {
        const char* Name;
        int Id;
        int Language;
        int Width;
        int Height;
    };
    // Language 4 widens the OEM box to 900, while language 5 keeps the default 700. The products
    // box is 840 × 260.
    const SizeCase cases[] = {
        {"products", IDC_RECOGNITION_PRODUCTS, 0, 840, 260},
        {"OEM", IDC_RECOGNITION_OEM, 0, 700, 180},
        {"OEM in Japanese", IDC_RECOGNITION_OEM, 4, 900, 180},
        {"OEM in Korean", IDC_RECOGNITION_OEM, 5, 700, 180},
    };
    for (const SizeCase& c : cases) {
        Dialog->UiLanguage = c.Language;
        guitest::MessageBoxCloser closer(Main(), IDOK);
        press(c.Id);
        ASSERT_EQ(closer.Boxes().size(), 1u) << c.Name;
        EXPECT_EQ(closer.Boxes()[0].Width, c.Width) << c.Name;
        EXPECT_EQ(closer.Boxes()[0].Height, c.Height) << c.Name;
    }
    // Language 0 is restored so later tests see the default box sizes.
    Dialog->UiLanguage = 0;
}

TEST_F(RecognitionRoutineTest, ALinkOpensMaximisedOnRelease)
{
    WaitForWelcome();
    GoToRecognition();
    HWND page = Dialog->RecognitionPage.m_hWnd;
    HWND rich = ::GetDlgItem(page, IDC_RECOGNITION_RICHTEXT);
    ::SetWindowTextW(rich, L"see https://x.example/a here");
    // The same link notification is sent for a press and for a release. Each must return 0.
    for (UINT mouse : {static_cast<UINT>(WM_LBUTTONDOWN), static_cast<UINT>(WM_LBUTTONUP)}) {
        ENLINK link = {};
        link.nmhdr.hwndFrom = rich;
        link.nmhdr.idFrom = IDC_RECOGNITION_RICHTEXT;
        link.nmhdr.code = EN_LINK;
        link.msg = mouse;
        // Characters 4 to 23 of the text: "see " takes 4 characters, and the 19-character URL
        // follows.
        link.chrg.cpMin = 4;
        link.chrg.cpMax = 23;
        EXPECT_EQ(::SendMessageW(page, WM_NOTIFY, IDC_RECOGNITION_RICHTEXT, reinterpret_cast<LPARAM>(&link)), 0);
    }
    const auto opened = shell.Opened();
    // Only the release opens the link: the press must not call the shell.
    ASSERT_EQ(opened.size(), 1u) << "only the release opens";
    // The shell gets the text of the link's range, with the open verb and shown maximised.
    EXPECT_EQ(opened[0].Target, L"https://x.example/a");
    EXPECT_EQ(opened[0].Verb, L"open");
    EXPECT_EQ(opened[0].Show, SW_SHOWMAXIMIZED);
}

TEST_F(RecognitionRoutineTest, WheelScrollsTheRichTextByOneLine)
{
    WaitForWelcome();
    GoToRecognition();
    HWND page = Dialog->RecognitionPage.m_hWnd;
    HWND rich = ::GetDlgItem(page, IDC_RECOGNITION_RICHTEXT);
    ::ShowWindow(rich, SW_SHOW);
    // Index of the first visible line of the rich text, used to measure scrolling.
    auto first = [rich] { return static_cast<int>(::SendMessageW(rich, EM_GETFIRSTVISIBLELINE, 0, 0)); };
    // Lines moved from line 10 by one wheel message, sent straight to the
    // control (its own handling) or through the message loop (the page's too).
    auto moved = [&](short delta, bool throughLoop) {
        ::SendMessageW(rich, EM_LINESCROLL, 0, -1000);
        ::SendMessageW(rich, EM_LINESCROLL, 0, 10);
        // Scrolling up by 1000 lines reaches the top, then 10 lines down gives room in both
        // directions. This needs at least 30 lines, which the count check asserts.
        const int start = first();
        // A posted message passes through the message loop, where the page also handles it. A sent
        // message reaches only the control's own handling.
        if (throughLoop) {
            ::PostMessageW(rich, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), 0);
            guitest::PumpPending();
        } else {
            ::SendMessageW(rich, WM_MOUSEWHEEL, MAKEWPARAM(0, delta), 0);
        }
        return first() - start;
    };
    ASSERT_GE(static_cast<int>(::SendMessageW(rich, EM_GETLINECOUNT, 0, 0)), 30);
    struct WheelCase
    {
        short Delta;
        int Extra;
    };
    // Through the loop, -120 and 240 move one line more than the control alone, and 120 moves one
    // line less.
    for (const WheelCase& c : {WheelCase{-120, 1}, WheelCase{240, 1}, WheelCase{120, -1}})
        EXPECT_EQ(moved(c.Delta, true), moved(c.Delta, false) + c.Extra) << "delta " << c.Delta;
}

TEST_F(RecognitionRoutineTest, RescanTimerClosesTheHandlesItReplaces)
{
    WaitForWelcome();
    GoToRecognition();
    // Two real handles placed in the dialog's slots, so closing them can be checked.
    HANDLE first = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    HANDLE second = ::CreateEventW(nullptr, TRUE, FALSE, nullptr);
    Dialog->PrimaryHidHandle = first;
    Dialog->SecondaryHidHandle = second;
    Dialog->RecognitionPage.OnRescanTimer();
    DWORD flags = 0;
    // GetHandleInformation fails on a closed handle. That shows the timer closed both handles and
    // did not just clear the fields.
    EXPECT_FALSE(::GetHandleInformation(first, &flags)) << "closed, not dropped";
    EXPECT_FALSE(::GetHandleInformation(second, &flags));
    EXPECT_EQ(Dialog->PrimaryHidHandle, nullptr);
    // With no device found, the rescan timer is armed again.
    EXPECT_EQ(Dialog->RecognitionPage.PendingRescanTimerId, 2000) << "no device: armed again";
    // The timer is stopped so it cannot fire after the test ends.
    Dialog->RecognitionPage.KillRescanTimer(TIMER_HID_RESCAN);
}

} // namespace
