#pragma once
// A camera that lends its memory card to the computer. On the HID storage
// commands it exposes the card as a removable drive (0x20), takes it back
// (0x21) and reports whether the card is exposed (0x22, reply byte 3). When
// it takes the card back and finds its firmware file there, it loads it and
// writes the loaded version into its version file, as a camera does on its
// next start.
//
//   EmulatedDrives drives;
//   CameraCard card;
//   card.VersionFile = L"MISC/version.conf";   // as the camera keeps it
//   card.FinalName = L"AmbaSysFW_WJ2Nova.bin";
//   card.LoadedVersion = "4.2";
//   auto camera = AttachEmulatedCamera(*device, drives, L'R', folder.Path(L"card"), card);
//
// Faults a test can ask for: the camera never exposes the card, it keeps its
// old version after loading, or the card comes back without the firmware and
// version files.
#include "emulator/EmulatedDrives.h"
#include "emulator/EmulatedHidDevice.h"

#include <memory>
#include <mutex>
#include <string>

struct CameraCard
{
    std::wstring VersionFile; // relative to the card's root, '/' between folders
    std::wstring FinalName; // the firmware file the camera loads
    std::string LoadedVersion; // written into the version file when the camera loads its firmware
    bool RefuseExpose = false; // 0x20 is answered, yet the card never appears
    bool HoldOldVersion = false; // loading leaves the version file as it was
    bool LoseFiles = false; // loading loses the firmware and the version file
    // After loading, the camera restarts once more: the card it lends next is
    // taken back by the camera itself at the first state request.
    bool RestartsAfterLoad = false;
};

class EmulatedCamera
{
public:
    EmulatedCamera(EmulatedDrives& drives, wchar_t letter, std::wstring folder, CameraCard card);

    bool Exposed() const;
    int Exposures() const;
    int Loads() const;

    void Expose();
    void TakeBack();
    // The state request's answer: true while the card is exposed.
    bool State();

private:
    void Load();
    void TakeBackLocked(bool load);
    std::wstring CardPath(const std::wstring& name) const;

    EmulatedDrives& drives_;
    const wchar_t letter_;
    const std::wstring folder_;
    const CameraCard card_;
    mutable std::mutex mutex_;
    bool exposed_ = false;
    int exposures_ = 0;
    int loads_ = 0;
    bool restartPending_ = false; // loaded: the next lending ends by itself
    bool restartArmed_ = false; // lent after a load: the next state request ends it
};

// Answers the storage commands of device with a camera whose card lies in
// folder and appears as drive letter in drives.
std::shared_ptr<EmulatedCamera> AttachEmulatedCamera(EmulatedHidDevice& device, EmulatedDrives& drives, wchar_t letter,
                                                     const std::wstring& folder, const CameraCard& card);

// Writes text into the file name (relative to folder, '/' between folders),
// creating its folders; false when it cannot be written.
bool WriteCardFile(const std::wstring& folder, const std::wstring& name, const std::string& text);
