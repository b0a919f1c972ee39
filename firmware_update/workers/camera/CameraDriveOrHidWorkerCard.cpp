// The card phase of CameraDriveOrHidWorker: the camera firmware (image 2)
// goes onto the camera's memory card, lent to the computer as a removable
// drive, and is checked there and after the camera has loaded it.
#include "firmware_update/workers/camera/CameraDriveOrHidWorker.h"

#include "device/model/VersionCompare.h"
#include "firmware_update/package/CardVersionText.h"
#include "platform/drive/DriveSeam.h"
#include "texts/SharedWords.h"
#include "texts/StepTexts.h"
#include "texts/UpdateTexts.h"

#include <cstring>
#include <vector>

namespace {

constexpr int CAMERA_IMAGE = 2;
constexpr int DRIVE_LETTERS = 26;
// The card search makes 70 tries with a 1 s pause after each miss, about 70 s in all, before the
// no-card failure.
constexpr int CARD_SEARCH_TRIES = 70;
// This bounds the version check after the reload. Each try that finds the card also waits 2 s
// before reading it.
constexpr int CARD_CHECK_TRIES = 200;
// The block size for reading the written image back for its digest.
constexpr size_t MD5_BLOCK = 1024;
// The state request's sixth attempt (index 5) counts as the goal when it fails.
constexpr int SIXTH_ATTEMPT = 5;

} // namespace

// Describes one wait for the camera's storage state. RunStoragePoll asks for the state up to
// Attempts times and, at the goal, may send CommandAtGoal. The three codes tell which way the poll
// failed.
struct CameraDriveOrHidWorker::StoragePoll
{
    int Attempts;
    bool GoalExposed; // the goal: card exposed (state non-zero) or taken back (zero)
    unsigned GoalWaitMs; // after the goal, before the command
    BYTE CommandAtGoal; // 0: none
    bool SixthAttemptRule; // failed requests retried after 500 ms, the sixth counting as the goal
    const wchar_t* SixthRouteCode; // the command failed after the sixth-attempt goal
    const wchar_t* StateRouteCode; // the command failed after the state reached the goal
    // The step code used when no attempt reached the goal, or when a pause was cut short.
    const wchar_t* ExhaustedCode;
    bool RemovesFinalFile; // a failure deletes the image written to the card
};

namespace {

constexpr BYTE EXPOSE = HID_CMD_CAMERA_STORAGE_MODE;
constexpr BYTE TAKE_BACK = HID_CMD_CAMERA_STORAGE_EXIT;

} // namespace

// The rows are StoragePolls in field order: attempts, goal exposed, wait at goal, command,
// sixth-attempt rule, sixth route code, state route code, exhausted code, removes final file. The
// two rows without a command only confirm the state, so they can fail only by exhaustion. The
// phase exposes and finds the card, then compares its version. An equal version hands the card
// back and ends the phase. Otherwise the image is copied, the card goes back and forth, and the
// version is checked again.
bool CameraDriveOrHidWorker::CardPhase()
{
    // clang-format off
    const StoragePoll ExposedAtStart      {30,  true,  0,    0,         true,  nullptr,   nullptr,   L"[4][1]", false};
    const StoragePoll ExposedSameVersion  {30,  true,  0,    TAKE_BACK, true,  L"[3][2]", L"[3][2]", L"[4][2]", false};
    const StoragePoll ExposedAfterCopy    {30,  true,  0,    TAKE_BACK, true,  L"[3][2]", L"[0][0]", L"[4][2]", true};
    const StoragePoll TakenBackAfterCopy  {30,  false, 0,    EXPOSE,    true,  L"[1][1]", L"[3][3]", L"[4][3]", true};
    const StoragePoll TakenBackFirstLoad  {100, false, 0,    TAKE_BACK, false, nullptr,   L"[5][0]", L"[5][1]", true};
    const StoragePoll TakenBackSecondLoad {30,  false, 5000, EXPOSE,    false, nullptr,   L"[5][2]", L"[5][3]", true};
    const StoragePoll ExposedAfterCheck   {30,  true,  0,    TAKE_BACK, true,  L"[3][2]", L"[3][4]", L"[4][4]", false};
    const StoragePoll TakenBackAtEnd      {30,  false, 0,    0,         true,  nullptr,   nullptr,   L"[4][5]", false};
    // clang-format on
    PackageImage image;
    Package.Image(Table(), CAMERA_IMAGE, &image);

    // The card is asked for before anything else; a refused command fails with step code [1][0].
    if (!StorageCommand(EXPOSE))
        return CardFail(GetTextCannotGetStatus, L"[1][0]");
    Pause(1000);
    if (!RunStoragePoll(ExposedAtStart))
        return false;
    Pause(10000);

    std::wstring root;
    bool found = false;
    bool sameVersion = false;
    for (int i = 0; i < CARD_SEARCH_TRIES && !found; ++i) {
        found = FindCard(&root);
        // A false Pause ends the search early and falls into the no-card failure below.
        if (!found && !Pause(1000))
            break;
    }
    if (!found) {
        // The one card failure without a step code.
        CString texts[LANGUAGE_COUNT];
        for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
            texts[lang] =
                GetTextStepFailed(Host.WizardStep(), Host.UsbStatus(), lang) + L". " + GetTextCheckSdCard(lang);
        // This uses the same message state and end as CardFail, but the text ends with the card
        // hint instead of a code and "Try again".
        Host.SetMessageState(1);
        Host.SetMessages(texts);
        Host.OnFailed();
        return false;
    }
    DriveSeam::Current().RemoveFile(root + Files->CopyName); // a leftover of an earlier attempt
    // The result is ignored: an unreadable version file leaves sameVersion false, so the image is
    // copied.
    ReadCardVersion(root, image, &sameVersion);
    Pause(1000);

    // The camera already has the package version. The card is handed back and the phase succeeds
    // with no copy and no check after a reload.
    if (sameVersion) {
        if (!RunStoragePoll(ExposedSameVersion))
            return false;
        Pause(10000);
        return true;
    }
    // CopyToCard also returns true when nothing was written; the version check after the reload
    // then decides.
    if (!CopyToCard(image))
        return false;
    Pause(2000);
    // The card must still read as exposed after the copy before TAKE_BACK is sent.
    if (!RunStoragePoll(ExposedAfterCopy))
        return false;
    Pause(2000);
    // Once the state reads as taken back, EXPOSE is sent. From here on, each poll deletes the
    // written image if it fails.
    if (!RunStoragePoll(TakenBackAfterCopy))
        return false;
    Pause(15000);
    // SecondLoad models wait 30 s more and then run two polls for the taken-back state. The first
    // allows up to 100 attempts and sends TAKE_BACK. The second waits 5 s at its goal and sends
    // EXPOSE.
    if (Files->SecondLoad) {
        Pause(30000);
        if (!RunStoragePoll(TakenBackFirstLoad))
            return false;
        Pause(10000);
        if (!RunStoragePoll(TakenBackSecondLoad))
            return false;
        Pause(10000);
    }

    bool checked = false;
    // A version that was read but differs fails at once with [2][2]. A missing card or unreadable
    // file only leads to another try after 1 s.
    for (int i = 0; i < CARD_CHECK_TRIES && !checked; ++i) {
        bool matches = false;
        if (FindCard(&root)) {
            Pause(2000);
            if (ReadCardVersion(root, image, &matches)) {
                if (!matches)
                    return CardFail(GetTextCameraUpdateFailed, L"[2][2]");
                checked = true;
            }
        }
        if (!checked && !Pause(1000))
            break;
    }
    // All tries ran out without a readable version file.
    if (!checked)
        return CardFail(GetTextCameraUpdateFailed, L"[2][3]");
    Pause(3000);
    // The phase ends by handing the card back and then waiting, without a command, until the state
    // reads as taken back.
    if (!RunStoragePoll(ExposedAfterCheck))
        return false;
    Pause(1000);
    return RunStoragePoll(TakenBackAtEnd);
}

// Writes the image under CopyName and renames it to FinalName. It then reads the final file back
// and compares its MD5 and size with the package's. A failure after the rename deletes the final
// file.
bool CameraDriveOrHidWorker::CopyToCard(const PackageImage& image)
{
    std::wstring root;
    if (!FindCard(&root))
        return true; // nothing written: the check after the reload tells
    DriveSeam& drives = DriveSeam::Current();
    const std::wstring copy = root + Files->CopyName;
    const std::wstring final = root + Files->FinalName;
    FILE* file = drives.OpenFile(copy, L"wb");
    // Nothing is written: the card goes back to the camera as usual (never
    // left lent out), and the check after the reload tells.
    if (file == nullptr)
        return true;
    // For an empty image nothing is written, and written (0) equals Length, so the write counts as
    // complete.
    const size_t written = image.Length > 0 ? std::fwrite(image.Bytes, 1, image.Length, file) : 0;
    // A write the card could not flush is as short as one it refused.
    if (std::fclose(file) != 0 || written < image.Length) {
        drives.RemoveFile(copy);
        return CardFail(GetTextCannotGetStatus, L"[2][0]");
    }
    // A failed rename removes both names, because either one may be on the card.
    if (!drives.MoveFileTo(copy, final)) {
        drives.RemoveFile(copy);
        drives.RemoveFile(final);
        return CardFail(GetTextCameraUpdateFailed, L"[2][1]");
    }
    // Set only after the rename, so RemoveFinalFile deletes a final file only on the drive this
    // run wrote to.
    CopiedRoot = root;
    file = drives.OpenFile(final, L"rb");
    if (file == nullptr) {
        RemoveFinalFile();
        return CardFail(GetTextCannotGetStatus, L"[2][9]");
    }
    std::vector<uint8_t> block(MD5_BLOCK);
    std::vector<uint8_t> onCard;
    size_t got = 0;
    // Reading stops once more than Length bytes are held, so a longer file is not read in full;
    // the size check below compares the whole length.
    while ((got = std::fread(block.data(), 1, block.size(), file)) > 0 && onCard.size() <= image.Length)
        onCard.insert(onCard.end(), block.begin(), block.begin() + got);
    std::fclose(file);
    uint8_t digest[16];
    ComputeMd5(onCard.data(), onCard.size(), digest);
    if (std::memcmp(digest, image.Md5, sizeof digest) != 0) {
        RemoveFinalFile();
        return CardFail(GetTextCannotGetStatus, L"[2][10]");
    }
    // The size is checked after the digest, so a matching digest with a different file size still
    // fails with [2][4].
    if (drives.FileSize(final) != static_cast<long long>(image.Length)) {
        RemoveFinalFile();
        return CardFail(GetTextCannotGetStatus, L"[2][4]");
    }
    return true;
}

// Byte 3 of the state reply, when non-zero, means the card is exposed. With the rule on and
// attempts 0 to 5 all refused, five 500 ms pauses pass and attempt 5 counts as the goal. A command
// refused at the goal then fails with the sixth route code.
bool CameraDriveOrHidWorker::RunStoragePoll(const StoragePoll& poll)
{
    for (int attempt = 0; attempt < poll.Attempts; ++attempt) {
        BYTE reply[HID_REPLY_SIZE] = {};
        const bool answered = StorageCommand(HID_CMD_CAMERA_STORAGE_STATE, reply);
        const bool sixthRoute = !answered && poll.SixthAttemptRule && attempt == SIXTH_ATTEMPT;
        if (!answered && !sixthRoute) {
            // A false Pause leaves the loop and fails with ExhaustedCode.
            if (!Pause(poll.SixthAttemptRule ? 500 : 1000))
                break;
            continue;
        }
        if (answered && (reply[3] != 0) != poll.GoalExposed) {
            if (!Pause(1000))
                break;
            continue;
        }
        Pause(poll.GoalWaitMs);
        if (poll.CommandAtGoal != 0 && !StorageCommand(poll.CommandAtGoal)) {
            if (poll.RemovesFinalFile)
                RemoveFinalFile();
            // The sixth route applies only when the request was refused. A goal reached through an
            // answered state uses StateRouteCode.
            return CardFail(GetTextCannotGetStatus, sixthRoute ? poll.SixthRouteCode : poll.StateRouteCode);
        }
        return true;
    }
    if (poll.RemovesFinalFile)
        RemoveFinalFile();
    return CardFail(GetTextCannotGetStatus, poll.ExhaustedCode);
}

bool CameraDriveOrHidWorker::StorageCommand(BYTE command, BYTE* reply)
{
    return Command(Host.PrimaryHandle(), command, 0, reply);
}

// Scans the drive mask from bit 0 upward. The first removable drive whose root holds VersionFile
// wins, so with two such cards the lower bit is taken.
bool CameraDriveOrHidWorker::FindCard(std::wstring* root) const
{
    DriveSeam& drives = DriveSeam::Current();
    const DWORD mask = drives.LogicalDrives();
    for (int bit = 0; bit < DRIVE_LETTERS; ++bit) {
        if ((mask & (1u << bit)) == 0)
            continue;
        const std::wstring candidate = DriveRoot(bit);
        if (drives.DriveType(candidate) == DRIVE_REMOVABLE && drives.FileExists(candidate + Files->VersionFile)) {
            *root = candidate;
            return true;
        }
    }
    return false;
}

// Reads at most CARD_VERSION_FILE_MAX_BYTES and parses only what was read. matches is written only
// when the file opened; an unopened file leaves the caller's value as it was.
bool CameraDriveOrHidWorker::ReadCardVersion(const std::wstring& root, const PackageImage& image, bool* matches) const
{
    FILE* file = DriveSeam::Current().OpenFile(root + Files->VersionFile, L"rb");
    if (file == nullptr)
        return false;
    std::vector<char> text(CARD_VERSION_FILE_MAX_BYTES);
    const size_t length = std::fread(text.data(), 1, text.size(), file);
    std::fclose(file);
    const CardVersion version = ParseCardVersion(text.data(), length);
    *matches = CompareVersion2(version.Major, version.Minor, image.VersionMajor, image.VersionMinor) == 0;
    return true;
}

// Does nothing until CopyToCard has recorded a drive.
void CameraDriveOrHidWorker::RemoveFinalFile()
{
    if (!CopiedRoot.empty())
        DriveSeam::Current().RemoveFile(CopiedRoot + Files->FinalName);
}

// Always returns false, so each caller can end with return CardFail(...).
bool CameraDriveOrHidWorker::CardFail(CString (*reason)(int lang), const wchar_t* code)
{
    CString texts[LANGUAGE_COUNT];
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
        CString text = GetTextStepFailed(Host.WizardStep(), Host.UsbStatus(), lang);
        text += L". ";
        text += reason(lang);
        text += L" ";
        text += code;
        text += L". ";
        text += GetTextTryAgain(lang);
        text += L".";
        texts[lang] = text;
    }
    Host.SetMessageState(1);
    Host.SetMessages(texts);
    Host.OnFailed();
    return false;
}
