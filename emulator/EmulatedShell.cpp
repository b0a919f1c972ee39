/*
 * Stands in for the shell seam while an instance lives: the constructor installs it and the
 * destructor installs null. Drives are kept as a letter, a type and a set of upper-cased root file
 * names, and every lookup upper-cases its input, so letters and names match whatever their case.
 * Open only records the call and reports success. Each public member takes mutex_; Find takes no
 * lock and relies on its caller holding it.
 */
#include "emulator/EmulatedShell.h"

#include <cwctype>

namespace {

// towupper follows the case mapping of the current C locale.
wchar_t Upper(wchar_t ch)
{
    return static_cast<wchar_t>(std::towupper(ch));
}

std::wstring UpperText(std::wstring text)
{
    for (wchar_t& ch : text)
        ch = Upper(ch);
    return text;
}

} // namespace

EmulatedShell::EmulatedShell()
{
    ShellSeam::Install(this);
}

EmulatedShell::~EmulatedShell()
{
    ShellSeam::Install(nullptr);
}

void EmulatedShell::AddDrive(wchar_t letter, UINT type, const std::vector<std::wstring>& rootFiles)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // The letter is stored upper-cased so that Find, which upper-cases its argument too, matches
    // both 'e' and 'E'.
    Drive drive{Upper(letter), type, {}};
    for (const std::wstring& file : rootFiles)
        drive.Files.insert(UpperText(file));
    // Letters are not checked for duplicates: Find returns the first drive with a letter, and
    // RemoveDrive erases only that one.
    drives_.push_back(drive);
}

void EmulatedShell::RemoveDrive(wchar_t letter)
{
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = drives_.begin(); it != drives_.end(); ++it) {
        if (it->Letter == Upper(letter)) {
            drives_.erase(it);
            return;
        }
    }
}

std::vector<EmulatedShell::OpenCall> EmulatedShell::Opened() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return opened_;
}

bool EmulatedShell::Open(HWND owner, const wchar_t* verb, const std::wstring& target, int show)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // A null verb is recorded as the empty default verb, and only whether an owner window was
    // given is kept.
    opened_.push_back(OpenCall{verb != nullptr ? verb : L"", target, show, owner != nullptr});
    return true;
}

const EmulatedShell::Drive* EmulatedShell::Find(wchar_t letter) const
{
    for (const Drive& drive : drives_) {
        if (drive.Letter == Upper(letter))
            return &drive;
    }
    return nullptr;
}

DWORD EmulatedShell::LogicalDrives()
{
    std::lock_guard<std::mutex> lock(mutex_);
    DWORD mask = 0;
    for (const Drive& drive : drives_) {
        // Letters outside A..Z add no bit; drive 'E' sets bit 4, giving mask 0x10.
        if (drive.Letter >= L'A' && drive.Letter <= L'Z')
            mask |= 1u << (drive.Letter - L'A');
    }
    return mask;
}

UINT EmulatedShell::DriveType(const std::wstring& root)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the first character of root is used, so "E:\\" and "e" both find drive E; an empty root
    // or an unknown letter gives DRIVE_NO_ROOT_DIR.
    const Drive* drive = root.empty() ? nullptr : Find(root[0]);
    return drive != nullptr ? drive->Type : DRIVE_NO_ROOT_DIR;
}

bool EmulatedShell::FileExists(const std::wstring& path)
{
    std::lock_guard<std::mutex> lock(mutex_);
    // Only root files exist: "X:\name".
    if (path.size() < 4 || path[1] != L':' || path[2] != L'\\')
        return false;
    const Drive* drive = Find(path[0]);
    return drive != nullptr && drive->Files.count(UpperText(path.substr(3))) != 0;
}
