// The restore route end to end on each of the six accepted headsets, clicked
// through the real main dialog: recognition, FIRMWARE RESTORE with the
// archive and the server's revisions shown, the voice-prompt language chosen
// in the real combo, RESTORE, the download, the restore job over the model's
// own transport, the archived settings written back, and the success text.
#include "tests/firmware_restore/RestoreRouteFixture.h"
#include "tests/guikit/MessageBoxCloser.h"

#include "device/access/HidReports.h"
#include "device/model/PsKeys.h"
#include "emulator/DfuRecognitionModels.h"
#include "emulator/FirmwarePackageBuilder.h"
#include "recognition/RecognitionTexts.h"
#include "resources/FirmwareRestore_rc.h"
#include "texts/StepTexts.h"

#include <cstdio>
#include <memory>
#include <set>
#include <string>

namespace {

constexpr int CODES[] = {0x6461, 0x6481, 0x6491, 0x6460, 0x6480, 0x6490};

// The version a past update archived; the device runs a newer one now.
constexpr int ARCHIVED_MAJOR = 1;
constexpr int ARCHIVED_MINOR = 0;

const wchar_t* const ARCHIVED_SPEED_DIALS[] = {L"0123456789", L"+4412#", L"77"};

class RestoreRouteGuiTest : public RestoreRouteTest, public ::testing::WithParamInterface<int>
{
protected:
    // The recognised headset with an archive of its settings under other
    // speed-dial numbers, as an update from the archived version would have
    // left it, and the server's revisions: two voice-prompt languages of
    // the archived version between versions that must not be offered.
    void PrepareArchiveAndServer()
    {
        code = GetParam();
        device = Plug(code);
        ASSERT_NO_FATAL_FAILURE(RecogniseThroughWindows());
        DeviceProfile archived = Dialog->MainProfile;
        archived.Firmware.Major = ARCHIVED_MAJOR;
        archived.Firmware.Minor = ARCHIVED_MINOR;
        for (int k = 0; k < 3; ++k) {
            ASSERT_NE(Dialog->MainProfile.SpeedDial[k], ARCHIVED_SPEED_DIALS[k]) << "the device starts with others";
            archived.SpeedDial[k] = ARCHIVED_SPEED_DIALS[k];
        }
        WriteArchive(archived);
        archiveBefore = ArchiveBytes(code);
        english = MakePackage(code, ARCHIVED_MAJOR, ARCHIVED_MINOR, RestorePackageKind::Sound, 11);
        japanese = MakePackage(code, ARCHIVED_MAJOR, ARCHIVED_MINOR, RestorePackageKind::Sound, 22);
        Publish("restore_en.img", english.FileBytes);
        Publish("restore_ja.img", japanese.FileBytes);
        PublishRevisions(RevisionLine(code, ":v0.9:English:old.img\n")
                         + RevisionLine(code, ":v1.0:English:restore_en.img\n")
                         + RevisionLine(code, ":v1.0:Japanese:restore_ja.img\n")
                         + RevisionLine(code, ":v2.0:English:new.img\n"));
    }

    // RESTORE pressed; true once the wizard is idle on FIRMWARE RESTORE
    // again with its revision timer run and `text` in the status line.
    bool RestoreUntil(const std::wstring& text, const guitest::MessageBoxCloser& boxes)
    {
        EXPECT_TRUE(guitest::Click(Main(), IDC_MAIN_ACTION));
        const bool done = guitest::PumpUntil(
            [&] {
                return Dialog->Busy == 0 && Dialog->WizardStep == STEP_FIRMWARE_RESTORE
                    && Dialog->RestorePage.ArchiveRead == 1 && Status().find(text) != std::wstring::npos;
            },
            60000);
        EXPECT_TRUE(done) << "status " << testing::PrintToString(Status()) << ", step " << Dialog->WizardStep
                          << ", boxes " << testing::PrintToString(boxes.Texts());
        return done;
    }

    int code = 0;
    RestoreDevice device;
    std::string archiveBefore;
    RestorePackage english;
    RestorePackage japanese;
};

TEST_P(RestoreRouteGuiTest, RestoresTheArchivedFirmwareAndWritesTheArchivedSettingsBack)
{
    ASSERT_NO_FATAL_FAILURE(PrepareArchiveAndServer());
    ASSERT_NO_FATAL_FAILURE(OpenRestoreStep());
    EXPECT_EQ(Status(), L"Press the [RESTORE] button after selecting voice prompt language");
    ASSERT_TRUE(Enabled(IDC_MAIN_ACTION));
    const HWND page = Dialog->RestorePage.m_hWnd;
    ASSERT_TRUE(guitest::IsVisible(page, IDC_RESTORE_VOICE_LANGUAGES));
    ASSERT_EQ(::SendDlgItemMessageW(page, IDC_RESTORE_VOICE_LANGUAGES, CB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(guitest::GetComboSelection(page, IDC_RESTORE_VOICE_LANGUAGES), 0) << "the UI language first";
    EXPECT_EQ(RestorePageText(IDC_RESTORE_VERSION_LABEL), L"Version: v1.0");
    EXPECT_EQ(RestorePageText(IDC_RESTORE_DATE).substr(0, 10), L"02/03/2014");
    const int pairValues[] = {IDC_RESTORE_PAIR_VALUE_1, IDC_RESTORE_PAIR_VALUE_2, IDC_RESTORE_PAIR_VALUE_3};
    for (int k = 0; k < 3; ++k) {
        EXPECT_TRUE(guitest::IsVisible(page, pairValues[k])) << "speed dial " << k + 1;
        EXPECT_EQ(RestorePageText(pairValues[k]), ARCHIVED_SPEED_DIALS[k]) << "speed dial " << k + 1;
    }
    EXPECT_FALSE(guitest::IsVisible(page, IDC_RESTORE_PAIR_VALUE_4));
    EXPECT_FALSE(guitest::IsVisible(page, IDC_RESTORE_BACKUP_LIST));

    ASSERT_TRUE(guitest::SelectComboItem(page, IDC_RESTORE_VOICE_LANGUAGES, L"Japanese"));
    const std::wstring success = GetTextStepSucceeded(STEP_FIRMWARE_RESTORE, 0, 0).GetString();
    guitest::MessageBoxCloser boxes(Main());
    ASSERT_TRUE(RestoreUntil(success, boxes));
    EXPECT_EQ(Status(), success) << "the archived settings went back without complaint";
    EXPECT_TRUE(boxes.Texts().empty()) << testing::PrintToString(boxes.Texts());

    // The device took the Japanese package of the archived version, whole.
    const auto images = device.StoredImages();
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(Md5Hex(images[0]), Md5Hex(japanese.DeviceImage));
    EXPECT_EQ(ArchiveBytes(code), archiveBefore) << "a restore writes no archive";
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(device.StoredSpeedDial(k), ARCHIVED_SPEED_DIALS[k]) << "speed dial " << k + 1 << " on the device";

    // Recognition, clicked again, reads the archived settings back from the device.
    Dialog->MainProfile.SpeedDial[0] = L"cleared";
    ASSERT_NO_FATAL_FAILURE(RecogniseThroughWindows());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(Dialog->MainProfile.SpeedDial[k], ARCHIVED_SPEED_DIALS[k]) << "speed dial " << k + 1 << " read back";
    if (!IsDfuLibraryCode(code)) {
        EXPECT_EQ(Dialog->MainProfile.CompareFirmwareMajorMinor(ARCHIVED_MAJOR, ARCHIVED_MINOR), 0)
            << "the headset runs the restored version";
    }
    ExpectCloseEndsTheDialog();
}

// The restore itself succeeds, but the headset refuses the archived
// speed-dial numbers afterwards: the user is told that the settings did not
// go back, never that all went well, and the archive stays for another try.
TEST_P(RestoreRouteGuiTest, SettingsTheDeviceRefusesAfterTheRestoreAreReportedAndTheArchiveKept)
{
    ASSERT_NO_FATAL_FAILURE(PrepareArchiveAndServer());
    ASSERT_NO_FATAL_FAILURE(OpenRestoreStep());
    ASSERT_TRUE(Enabled(IDC_MAIN_ACTION));
    std::unique_ptr<DfuWriteFaultBackend> refusedKeys;
    if (device.Dfu) {
        refusedKeys = std::make_unique<DfuWriteFaultBackend>(
            std::set<int>{PS_KEY_SPEED_DIAL_1, PS_KEY_SPEED_DIAL_2, PS_KEY_SPEED_DIAL_3});
    } else {
        device.Hid->InjectFault(HidFault::Status(2).ForCommand(HID_CMD_WRITE_BLOCK).Repeat(100));
    }

    const std::wstring notWritten = GetSettingsNotWrittenBackText(STEP_FIRMWARE_RESTORE, 0).GetString();
    guitest::MessageBoxCloser boxes(Main());
    ASSERT_TRUE(RestoreUntil(notWritten, boxes));
    EXPECT_EQ(Status(), notWritten);
    EXPECT_EQ(Dialog->StatusIsNormal, 0) << "error colour";
    EXPECT_EQ(Status().find(GetTextStepSucceeded(STEP_FIRMWARE_RESTORE, 0, 0).GetString()), std::wstring::npos);
    ASSERT_EQ(device.StoredImages().size(), 1u) << "the firmware itself was restored";
    EXPECT_EQ(Md5Hex(device.StoredImages()[0]), Md5Hex(english.DeviceImage)) << "the UI language's image";
    EXPECT_NE(device.StoredSpeedDial(0), ARCHIVED_SPEED_DIALS[0]);
    EXPECT_EQ(ArchiveBytes(code), archiveBefore) << "the archive is kept for another try";
    EXPECT_TRUE(Enabled(IDC_MAIN_ACTION)) << "RESTORE can be pressed again";
    refusedKeys.reset();
    ExpectCloseEndsTheDialog();
}

std::string CodeName(const testing::TestParamInfo<int>& info)
{
    char name[16];
    std::snprintf(name, sizeof name, "x%04X", info.param);
    return name;
}

INSTANTIATE_TEST_SUITE_P(SixHeadsets, RestoreRouteGuiTest, ::testing::ValuesIn(CODES), CodeName);

} // namespace
