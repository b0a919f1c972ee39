/*
 * Hands the camera image over to the camera's memory card, and can turn a failed hand-over into
 * the end of a job. The drive scan finds the card, the image is moved onto it, and the extracted
 * files are removed only after a successful move. HandOverCameraImageForJob wraps that result and
 * sets the job's failure texts and end flags when the hand-over does not complete.
 */
#include "firmware_update/workers/camera/CameraCardHandOver.h"

#include "firmware_update/dfu/DfuImageChecks.h"
#include "firmware_update/job/FirmwareJobStatus.h"
#include "firmware_update/job/UpdateJobMessages.h"
#include "texts/SharedWords.h"
#include "platform/drive/DriveSeam.h"

#include <string>

namespace {

constexpr const wchar_t* CARD_MARKER = L"orbis.bin";
constexpr const wchar_t* CARD_IMAGE_NAME = L"dok42_255.bin";
constexpr int DRIVE_LETTERS = 26;

// Drive letters are tried in mask-bit order, and the first removable drive whose root holds the
// marker wins, even if later drives hold it too.
bool FindMarkedCard(DriveSeam& drives, std::wstring* root)
{
    const DWORD mask = drives.LogicalDrives();
    for (int bit = 0; bit < DRIVE_LETTERS; ++bit) {
        if ((mask & (1u << bit)) == 0)
            continue;
        const std::wstring candidate = DriveRoot(bit);
        if (drives.DriveType(candidate) == DRIVE_REMOVABLE && drives.FileExists(candidate + CARD_MARKER)) {
            *root = candidate;
            return true;
        }
    }
    return false;
}

} // namespace

CardHandOver HandOverCameraImage(const CString& imageFolder)
{
    DriveSeam& drives = DriveSeam::Current();
    std::wstring root;
    if (!FindMarkedCard(drives, &root))
        return CardHandOver::NoCard;
    const std::wstring folder(imageFolder.GetString());
    // If the move fails, both extracted files stay in the image folder.
    if (!drives.MoveFileTo(folder + CAMERA_IMAGE_TEMP_FILE, root + CARD_IMAGE_NAME))
        return CardHandOver::MoveFailed;
    drives.RemoveFile(folder + CAMERA_IMAGE_TEMP_FILE);
    drives.RemoveFile(folder + CAMERA_DFU_TEMP_FILE);
    return CardHandOver::Done;
}

bool HandOverCameraImageForJob(FirmwareJobStatus& job, int wizardStep, int usbStatus, const CString& imageFolder)
{
    const CardHandOver result = HandOverCameraImage(imageFolder);
    if (result == CardHandOver::Done)
        return true;
    // A missing card and a failed move get different texts. The message state and Ended are set
    // only after the texts are in place.
    SetJobFailureMessages(job, wizardStep, usbStatus,
                          result == CardHandOver::NoCard ? GetTextCheckSdCard : GetTextCameraUpdateFailed, nullptr);
    job.MessageState = JOB_MESSAGE_TEXT;
    job.Ended = 1;
    return false;
}
