/*
 * Emulates a camera that lends its card folder as a removable drive in EmulatedDrives, driven by
 * the three HID storage commands that AttachEmulatedCamera registers. Expose adds the drive.
 * TakeBack removes it and, if the firmware file is on the card, runs Load, which counts the load
 * and then rewrites or deletes card files as the CameraCard faults say. A restart after loading
 * takes two steps: Load sets restartPending_, the next Expose turns it into restartArmed_, and the
 * next State call takes the card back without loading. One mutex guards all state, and Load and
 * TakeBackLocked expect it held.
 */
#include "emulator/EmulatedCamera.h"

#include <cstdio>

namespace {

// Command bytes of the storage requests, registered as device handlers in AttachEmulatedCamera.
constexpr uint8_t STORAGE_MODE = 0x20;
constexpr uint8_t STORAGE_EXIT = 0x21;
constexpr uint8_t STORAGE_STATE = 0x22;

// Replaces each '/' by a backslash so card names given with '/' become Windows paths.
std::wstring NativeName(std::wstring name)
{
    for (wchar_t& ch : name)
        if (ch == L'/')
            ch = L'\\';
    return name;
}

} // namespace

bool WriteCardFile(const std::wstring& folder, const std::wstring& name, const std::string& text)
{
    const std::wstring native = NativeName(name);
    // Creates each parent folder in turn, shortest prefix first; for MISC/version.conf that is
    // folder\MISC. Failures, such as a folder that already exists, are ignored and only the open
    // below decides.
    for (size_t slash = native.find(L'\\'); slash != std::wstring::npos; slash = native.find(L'\\', slash + 1))
        ::CreateDirectoryW((folder + L"\\" + native.substr(0, slash)).c_str(), nullptr);
    FILE* file = nullptr;
    if (_wfopen_s(&file, (folder + L"\\" + native).c_str(), L"wb") != 0)
        return false;
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // The file is closed even when the write fell short, and both must succeed for true.
    return std::fclose(file) == 0 && written;
}

EmulatedCamera::EmulatedCamera(EmulatedDrives& drives, wchar_t letter, std::wstring folder, CameraCard card)
    : drives_(drives), letter_(letter), folder_(std::move(folder)), card_(std::move(card))
{}

bool EmulatedCamera::Exposed() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return exposed_;
}

int EmulatedCamera::Exposures() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return exposures_;
}

int EmulatedCamera::Loads() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return loads_;
}

void EmulatedCamera::Expose()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (card_.RefuseExpose || exposed_)
        return;
    exposed_ = true;
    ++exposures_;
    drives_.AddDrive(letter_, DRIVE_REMOVABLE, folder_);
    // A restart left pending by the last load arms on this lending, so the next State call ends
    // it.
    restartArmed_ = restartPending_;
    restartPending_ = false;
}

void EmulatedCamera::TakeBack()
{
    std::lock_guard<std::mutex> lock(mutex_);
    TakeBackLocked(true);
}

bool EmulatedCamera::State()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (restartArmed_) {
        restartArmed_ = false;
        // The camera takes the card back by itself, and passing false skips Load.
        TakeBackLocked(false);
    }
    return exposed_;
}

void EmulatedCamera::TakeBackLocked(bool load)
{
    if (!exposed_)
        return;
    exposed_ = false;
    drives_.RemoveDrive(letter_);
    // Loading happens only on a take back the host asked for, and only when the firmware file is
    // on the card.
    if (load && ::GetFileAttributesW(CardPath(card_.FinalName).c_str()) != INVALID_FILE_ATTRIBUTES)
        Load();
}

void EmulatedCamera::Load()
{
    ++loads_;
    restartPending_ = card_.RestartsAfterLoad;
    if (card_.LoseFiles) {
        ::DeleteFileW(CardPath(card_.FinalName).c_str());
        ::DeleteFileW(CardPath(card_.VersionFile).c_str());
        return;
    }
    // With neither LoseFiles nor HoldOldVersion, the version file ends up holding LoadedVersion
    // and a CR LF.
    if (!card_.HoldOldVersion)
        WriteCardFile(folder_, card_.VersionFile, card_.LoadedVersion + "\r\n");
}

std::wstring EmulatedCamera::CardPath(const std::wstring& name) const
{
    return folder_ + L"\\" + NativeName(name);
}

std::shared_ptr<EmulatedCamera> AttachEmulatedCamera(EmulatedHidDevice& device, EmulatedDrives& drives, wchar_t letter,
                                                     const std::wstring& folder, const CameraCard& card)
{
    // Each handler captures the shared pointer, so the camera lives as long as the device keeps
    // its handlers.
    auto camera = std::make_shared<EmulatedCamera>(drives, letter, folder, card);
    device.SetCommandHandler(
        STORAGE_MODE,
        [camera](EmulatedHidDevice&, int, const std::vector<uint8_t>&, std::vector<uint8_t>&) { camera->Expose(); });
    device.SetCommandHandler(
        STORAGE_EXIT,
        [camera](EmulatedHidDevice&, int, const std::vector<uint8_t>&, std::vector<uint8_t>&) { camera->TakeBack(); });
    device.SetCommandHandler(STORAGE_STATE,
                             [camera](EmulatedHidDevice&, int, const std::vector<uint8_t>&,
                                      std::vector<uint8_t>& reply) { reply[3] = camera->State() ? 1 : 0; });
    return camera;
}
