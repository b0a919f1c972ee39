#pragma once
// Flashes a camera or headset package. A camera first takes its own firmware
// (image 2) through its memory card: the camera lends the card to the
// computer as a removable drive, the image is copied onto it and checked,
// the camera takes the card back to load it and lends it again so that its
// version file can be checked. Then images 0 and 1 (every image, for a
// headset) go over HID to the interface each descriptor names, and the
// device is restarted: a plain reset for some models, the ready poll and a
// reset for the others. Card failures carry step codes and "Try again";
// HID failures carry none.
#include "firmware_update/workers/camera/CameraDriveOrHidModels.h"
#include "firmware_update/workers/FirmwareWorker.h"

#include <string>

class CameraDriveOrHidWorker : public FirmwareWorker
{
public:
    explicit CameraDriveOrHidWorker(FirmwareWorkerHost& host);

    static constexpr unsigned READY_POLL_PAUSE_MS = 500;
    static constexpr unsigned PLAIN_RESET_SETTLE_MS = 500;
    static constexpr unsigned RESTART_WAIT_MS = 65000;

protected:
    PackageTable Table() const override { return PackageTable::Descriptors; }
    // A camera package needs its camera image (descriptor 2); a shorter one is refused as corrupted.
    int MinImages() const override { return Files != nullptr ? 3 : 0; }
    bool Transfer() override;
    void BeforeSuccessEnd() override;

private:
    // One storage poll of the card phase (CameraDriveOrHidWorkerCard.cpp).
    struct StoragePoll;

    bool SendImages();
    bool Restart();

    // --- The card phase (CameraDriveOrHidWorkerCard.cpp).
    bool CardPhase();
    bool CopyToCard(const PackageImage& image);
    bool RunStoragePoll(const StoragePoll& poll);
    bool StorageCommand(BYTE command, BYTE* reply = nullptr);
    // The first removable drive holding the version file.
    bool FindCard(std::wstring* root) const;
    // False when the version file cannot be read.
    bool ReadCardVersion(const std::wstring& root, const PackageImage& image, bool* matches) const;
    void RemoveFinalFile();
    // Failure with "<step failed>. <reason> <code>. Try again." (MessageState 1).
    bool CardFail(CString (*reason)(int lang), const wchar_t* code);

    const CameraDriveOrHidPlan Plan;
    const CameraDriveFiles* const Files;
    std::wstring CopiedRoot; // the drive the image was written to; empty before
    bool PrimaryUsed = false; // an image of target 0 was sent
};
