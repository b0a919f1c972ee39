/*
 * Shared steps for the update fault tests, run against the main dialog with an emulated device
 * bus. SetUp creates the archive folder and installs the bus. Recognise and RecogniseAndShowUpdate
 * drive the wizard with NEXT up to FIRMWARE UPDATE. WaitForTheEnd pumps until the job is idle and
 * shows a verdict, adds one row to the matrix table, and that row feeds ExpectFailureEnd. Free
 * helpers build cell titles, DFU identity texts and the update step's verdict texts.
 */
#include "tests/firmware_update/page/UpdateFaultFixture.h"

#include "device/model/ModelCatalogue.h"
#include "firmware_update/job/BackupArchiveWriter.h"
#include "platform/afx/CStringA.h"
#include "platform/afx/Clock.h"
#include "resources/FirmwareUpdate_rc.h"
#include "texts/StepTexts.h"

#include <cstdio>
#include <fstream>
#include <iterator>

void UpdateFaultFixture::SetUp()
{
    MainDialogTest::SetUp();
    // The settings archive goes into "IMG" beside the program.
    ::CreateDirectoryW(ProgramFolder() + L"IMG", nullptr);
    bus = std::make_unique<EmulatorBus>();
    bus->Install();
}

void UpdateFaultFixture::TearDown()
{
    // The dialog is torn down while the bus still exists, and only then is the bus reset.
    MainDialogTest::TearDown();
    bus.reset();
}

void UpdateFaultFixture::Recognise()
{
    WaitForWelcome();
    // Two NEXT presses, each followed by a wait for idle, go from welcome through recognition; the
    // assertion stops the test if the wizard did not reach FIRMWARE UPDATE.
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
    WaitUntilIdle();
    ASSERT_TRUE(guitest::Click(Main(), IDC_MAIN_NEXT));
    WaitUntilIdle();
    ASSERT_EQ(Dialog->WizardStep, STEP_FIRMWARE_UPDATE) << "the device was recognised";
}

void UpdateFaultFixture::RecogniseAndShowUpdate()
{
    Recognise();
    // A failed assertion inside Recognise only returns from Recognise, so the fatal-failure check
    // is needed here before pumping on.
    if (HasFatalFailure())
        return;
    // Pumping for ten times the scaled 500 ms makes sure the page's one-shot list timer has run
    // before the user acts.
    guitest::PumpFor(Clock::Scaled(500) * 10);
    WaitUntilIdle();
}

std::string UpdateFaultFixture::ReadArchive(int code) const
{
    std::ifstream file(BackupArchivePath(ProgramFolder(), code).GetString(), std::ios::binary);
    // If there is no archive the stream never opens and the iterator range is empty, so the result
    // is an empty string.
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

bool UpdateFaultFixture::Shows(const std::wstring& text, const std::vector<std::wstring>& boxTexts) const
{
    const std::wstring page = guitest::GetText(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_LATEST_VERSION);
    if (Text(IDC_MAIN_STATUS_TEXT).find(text) != std::wstring::npos || page.find(text) != std::wstring::npos)
        return true;
    for (const std::wstring& box : boxTexts)
        if (box.find(text) != std::wstring::npos)
            return true;
    return false;
}

bool UpdateFaultFixture::JobStopped() const
{
    const CDialogFirmwareUpdate& page = Dialog->UpdatePage;
    // All four must hold: no running worker, and the first-engine, second-engine and return-timer
    // values all zero.
    return !page.IsWorkerRunning() && page.FirstEngineCreated == 0 && page.SecondEngineCreated == 0
        && page.DeviceReturnTimer == 0;
}

FaultCellResult UpdateFaultFixture::WaitForTheEnd(FaultMatrixTable& table, const std::string& name,
                                                  const CellVerdictTexts& texts,
                                                  const std::vector<std::wstring>& boxTexts, DWORD boundMs)
{
    const auto showsAny = [&](const std::vector<std::wstring>& list) {
        for (const std::wstring& text : list)
            if (Shows(text, boxTexts))
                return true;
        return false;
    };
    FaultCellResult result;
    result.Name = name;
    // The wait ends only when the wizard is idle, the job has stopped and some verdict text shows,
    // whether a failure or a success.
    const bool ended = guitest::PumpUntil(
        [&] { return Dialog->Busy == 0 && JobStopped() && (showsAny(texts.Failures) || showsAny(texts.Successes)); },
        boundMs);
    result.Hung = !ended;
    // Both flags are read again after the wait, so a hung row still records whatever was showing
    // when the time ran out.
    result.FailureShown = showsAny(texts.Failures);
    result.FalseSuccess = showsAny(texts.Successes);
    result.Status = AsciiForTable(Text(IDC_MAIN_STATUS_TEXT));
    // A failure the page shows rather than the status line is named in the row too.
    const std::wstring page = guitest::GetText(Dialog->UpdatePage.m_hWnd, IDC_UPDATE_LATEST_VERSION);
    // The page text is appended once for each failure text that shows on the page but not in the
    // status line.
    for (const std::wstring& text : texts.Failures)
        if (page.find(text) != std::wstring::npos && Text(IDC_MAIN_STATUS_TEXT).find(text) == std::wstring::npos)
            result.Status += " / page: " + AsciiForTable(page);
    table.Add(result);
    return result;
}

void UpdateFaultFixture::ExpectFailureEnd(const FaultCellResult& result, const std::vector<std::wstring>& boxTexts)
{
    EXPECT_FALSE(result.Hung) << "busy " << Dialog->Busy << ", job stopped " << JobStopped() << ", status "
                              << testing::PrintToString(Text(IDC_MAIN_STATUS_TEXT));
    EXPECT_TRUE(result.FailureShown) << "status " << testing::PrintToString(Text(IDC_MAIN_STATUS_TEXT)) << ", boxes "
                                     << testing::PrintToString(boxTexts);
    EXPECT_FALSE(result.FalseSuccess);
}

void UpdateFaultFixture::ExpectClosesNormally()
{
    ::SendMessageW(Main(), WM_CLOSE, 0, 0);
    // The window counts as closed if it was destroyed or hidden; the wait is limited to 5000 ms.
    EXPECT_TRUE(guitest::PumpUntil([&] { return !::IsWindow(Main()) || !::IsWindowVisible(Main()); }, 5000))
        << "the dialog closes once the job has ended";
}

std::string CellTitle(int code, const char* name)
{
    char title[80];
    // For code 0x6461 and name "silent_device" the title is "0x6461 silent_device"; snprintf cuts
    // off anything past 79 characters.
    std::snprintf(title, sizeof title, "0x%04X %s", code, name);
    return title;
}

std::string DfuIdentityOf(int code)
{
    CString identity;
    // GetModelName is called with 1 as its second argument; "#" and the code as four upper-case
    // hex digits follow, and CStringA narrows the wide text.
    identity.Format(L"%s#%04X", GetModelName(code, 1).GetString(), code);
    return CStringA(identity).GetString();
}

CellVerdictTexts UpdateStepVerdictTexts()
{
    // Each list holds one text: the step's failure title and its success text, both looked up with
    // zeros as the last two arguments.
    return {{GetTextStepFailed(STEP_FIRMWARE_UPDATE, 0, 0).GetString()},
            {GetTextStepSucceeded(STEP_FIRMWARE_UPDATE, 0, 0).GetString()}};
}
