// The camera image's hand-over to the memory card after a DFU update, over
// emulated drives: the first removable drive with the marker receives it,
// and a missing card or a failed move is reported with the files kept.
#include "firmware_update/workers/camera/CameraCardHandOver.h"
#include "firmware_update/job/FirmwareJobStatus.h"

#include "emulator/EmulatedCamera.h"
#include "emulator/EmulatedDrives.h"
#include "tests/afx/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

// Reads the whole file as raw bytes; a missing file gives an empty string.
std::string FileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(CameraCardHandOver, MovesTheImageToTheFirstMarkedRemovableDrive)
{
    struct DriveSetup
    {
        wchar_t Letter;
        UINT Type;
        bool Marker;
        bool HoldsImageAlready;
    };
    struct Case
    {
        const char* Name;
        std::vector<DriveSetup> Drives;
        bool Done;
        const wchar_t* Failure; // the job's text when it fails
        wchar_t Receiver; // the drive that must hold the image afterwards (0: none)
    };
    // R wins over S even though S is added first, so drives are chosen by letter and not by the
    // order they were added.
    const Case cases[] = {
        {"two marked cards: the lower letter",
         {{L'S', DRIVE_REMOVABLE, true, false}, {L'R', DRIVE_REMOVABLE, true, false}},
         true,
         L"",
         L'R'},
        {"fixed drive and unmarked card skipped",
         {{L'P', DRIVE_FIXED, true, false},
          {L'Q', DRIVE_REMOVABLE, false, false},
          {L'T', DRIVE_REMOVABLE, true, false}},
         true,
         L"",
         L'T'},
        {"no drive holds the marker",
         {{L'P', DRIVE_FIXED, true, false}, {L'Q', DRIVE_REMOVABLE, false, false}},
         false,
         L"Failed to update firmware. Check your SD Card.",
         0},
        {"the move fails",
         {{L'R', DRIVE_REMOVABLE, true, true}},
         false,
         L"Failed to update firmware. Camera firmware update failed",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TempFolder folder;
        EmulatedDrives drives;
        const fs::path root(folder.Folder().GetString());
        // The source folder holds the camera image and the DFU image, which the hand-over is
        // expected to remove together only when it succeeds.
        const fs::path images = root / L"IMG";
        fs::create_directories(images);
        ASSERT_TRUE(WriteCardFile(images.wstring(), L"__orbis_firmware__.bin", "camera image"));
        ASSERT_TRUE(WriteCardFile(images.wstring(), L"__orbis_dfu_bluetooth__.img", "dfu image"));
        for (const DriveSetup& d : c.Drives) {
            // Each emulated drive letter maps to its own subfolder named after that letter.
            const fs::path card = root / std::wstring(1, d.Letter);
            fs::create_directories(card);
            if (d.Marker) {
                ASSERT_TRUE(WriteCardFile(card.wstring(), L"orbis.bin", ""));
            }
            if (d.HoldsImageAlready) {
                // An existing target file makes the move fail, and the test expects that file to
                // stay unchanged.
                ASSERT_TRUE(WriteCardFile(card.wstring(), L"dok42_255.bin", "earlier image"));
            }
            drives.AddDrive(d.Letter, d.Type, card.wstring());
        }

        FirmwareJobStatus job;
        // The folder is passed with a trailing backslash.
        EXPECT_EQ(HandOverCameraImageForJob(job, 3, 0x6460, CString(images.wstring()) + L"\\"), c.Done);
        // Ended is set only on failure.
        EXPECT_EQ(job.Ended.load(), c.Done ? 0 : 1) << "a failure ends the job";
        if (!c.Done) {
            EXPECT_EQ(std::wstring(job.GetMessageText(0).GetString()), c.Failure);
            EXPECT_EQ(job.MessageState.load(), JOB_MESSAGE_TEXT);
        }
        for (const DriveSetup& d : c.Drives) {
            const fs::path image = root / std::wstring(1, d.Letter) / L"dok42_255.bin";
            if (d.Letter == c.Receiver)
                EXPECT_EQ(FileText(image), "camera image") << "drive " << char(d.Letter);
            else if (!d.HoldsImageAlready)
                EXPECT_FALSE(fs::exists(image)) << "drive " << char(d.Letter);
            else
                EXPECT_EQ(FileText(image), "earlier image") << "not replaced";
        }
        // On failure both source files stay in place for another attempt.
        EXPECT_EQ(fs::exists(images / L"__orbis_firmware__.bin"), !c.Done) << "kept unless handed over";
        EXPECT_EQ(fs::exists(images / L"__orbis_dfu_bluetooth__.img"), !c.Done) << "kept unless handed over";
    }
}

} // namespace
