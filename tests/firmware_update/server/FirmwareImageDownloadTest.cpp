// The image download against the loopback server: a complete image lands at
// the chosen path; a missing image, a body cut short, an answer without a
// length and a file that cannot be written end as failures with their
// reason, leave no partial file and keep an earlier file at the path as it was.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "device/download/DownloadBody.h"
#include "tests/afx/TestFileBytes.h"
#include "firmware_update/server/FirmwareImageDownload.h"
#include "platform/afx/CFile.h"
#include "platform/afx/CStringA.h"

namespace {

// Reads the server's folder from the environment and appends a backslash, so an unset or empty
// variable yields just "\\", which SetUp rejects.
CString ServerRoot()
{
    const char* root = std::getenv("VELACOR_FWSERVER_ROOT_WIN");
    return CString(root != nullptr ? root : "") + L"\\";
}

// Falls back to a fixed loopback URL when the variable is unset. That default ends in a slash
// because each case's path is appended to it directly.
CString ServerUrl()
{
    const char* url = std::getenv("VELACOR_FWSERVER_URL");
    return CString(url != nullptr ? url : "http://127.0.0.1:1/");
}

// Byte i is (7i + i/251) & 0xFF. For example, byte 1 is 7 and byte 256 is (1792 + 1) & 0xFF = 1,
// not a repeat of byte 0, so a block that is shifted or repeated would not compare equal.
std::string Image(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
    return bytes;
}

class FirmwareImageDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Stops the test when the root variable is missing or empty, since the images below must
        // be written where the server serves them.
        ASSERT_FALSE(ServerRoot() == L"\\") << "runs under the loopback server";
        Served = Image(70000);
        // The complete case and the threaded test both expect exactly 70000 bytes, as Result and
        // as DownloadTotal.
        WriteBytes(ServerRoot() + L"V42.img", Served);
        // An empty image on the server, which the download must treat as a failure with Result 0.
        WriteBytes(ServerRoot() + L"Empty.img", "");
        Folder = ServerRoot() + L"saved\\";
        ::CreateDirectoryW(Folder, nullptr);
    }

    std::string Served;
    CString Folder;
};

// Every case uses its own target name under the shared folder, so files left by one case cannot
// satisfy another case's checks.
TEST_F(FirmwareImageDownloadTest, OnlyACompleteImageReplacesTheFile)
{
    struct Case
    {
        const char* Name;
        const wchar_t* Path; // on the server
        const wchar_t* Target; // under the test's folder
        bool Earlier; // an earlier file lies at the target
        bool Done;
        int Result;
    };
    const Case cases[] = {
        {"complete", L"V42.img", L"a.img", true, true, 70000},
        {"missing on the server", L"Missing.img", L"b.img", true, false, DOWNLOAD_OPEN_FAILED},
        {"server error", L"_status/500/V42.img", L"c.img", true, false, DOWNLOAD_OPEN_FAILED},
        {"cut mid-body", L"_drop/30000/V42.img", L"d.img", true, false, DOWNLOAD_READ_FAILED},
        // The pause lets the program read the answer's head first: a reset that
        // overtakes it would drop the head and fail the open instead.
        {"reset mid-body", L"_stall/1000/_reset/1000/V42.img", L"e.img", true, false, DOWNLOAD_READ_FAILED},
        {"no length announced", L"_nolength/1/V42.img", L"f.img", true, false, DOWNLOAD_NO_LENGTH},
        {"empty image", L"Empty.img", L"g.img", true, false, 0},
        {"folder missing", L"V42.img", L"none\\h.img", false, false, DOWNLOAD_FILE_FAILED},
        {"target is a folder", L"V42.img", L"folder.img", false, false, DOWNLOAD_FILE_FAILED},
    };
    ::CreateDirectoryW(Folder + L"folder.img", nullptr);
    for (const Case& c : cases) {
        const CString target = Folder + c.Target;
        // The two folder cases have no earlier file. In one the parent folder does not exist, and
        // in the other the target is itself a directory, so nothing could be written there.
        if (c.Earlier)
            WriteBytes(target, "earlier image");
        FirmwareImageDownload job;
        job.Url = ServerUrl() + c.Path;
        job.TargetPath = target;
        RunFirmwareImageDownload(job);
        EXPECT_EQ(job.State.load(), c.Done ? FIRMWARE_DOWNLOAD_DONE : FIRMWARE_DOWNLOAD_FAILED) << c.Name;
        EXPECT_EQ(job.Result.load(), c.Result) << c.Name;
        // Whether the case succeeds or fails, no ".part" file may remain beside the target
        // afterwards.
        EXPECT_EQ(::GetFileAttributesW(target + L".part"), INVALID_FILE_ATTRIBUTES) << c.Name;
        if (c.Done) {
            EXPECT_TRUE(ReadBytes(target) == Served) << c.Name;
            EXPECT_EQ(FirmwareDownloadPercent(job), 100) << c.Name;
        } else if (c.Earlier) {
            EXPECT_EQ(ReadBytes(target), "earlier image") << c.Name;
        }
    }
    // The "folder missing" case must fail without creating the missing folder.
    EXPECT_EQ(::GetFileAttributesW(Folder + L"none"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FirmwareImageDownloadTest, AbandonedDownloadPutsNothingInPlace)
{
    const CString target = Folder + L"abandoned.img";
    WriteBytes(target, "earlier image");
    FirmwareImageDownload job;
    job.Url = ServerUrl() + L"V42.img";
    job.TargetPath = target;
    // Set before the run starts, so the job is abandoned from its first step and must fail without
    // replacing the earlier file.
    job.Abandoned = 1;
    RunFirmwareImageDownload(job);
    EXPECT_EQ(job.State.load(), FIRMWARE_DOWNLOAD_FAILED);
    EXPECT_EQ(ReadBytes(target), "earlier image");
    EXPECT_EQ(::GetFileAttributesW(target + L".part"), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FirmwareImageDownloadTest, ThreadReportsProgressAndEnds)
{
    auto job = std::make_shared<FirmwareImageDownload>();
    job->Url = ServerUrl() + L"_stall/300/V42.img";
    job->TargetPath = Folder + L"threaded.img";
    ASSERT_TRUE(StartFirmwareImageDownloadThread(job));
    // Bounded: the server answers within a second.
    for (int i = 0; i < 200 && job->State != FIRMWARE_DOWNLOAD_DONE && job->State != FIRMWARE_DOWNLOAD_FAILED; ++i)
        ::Sleep(50);
    // The poll loop waits at most 200 × 50 ms = 10 s. ASSERT stops the test there, so a job that
    // timed out is never read as a file.
    ASSERT_EQ(job->State.load(), FIRMWARE_DOWNLOAD_DONE);
    // DownloadTotal holds the length the server announced for the image.
    EXPECT_EQ(job->DownloadTotal.load(), 70000);
    EXPECT_EQ(FirmwareDownloadPercent(*job), 100);
    EXPECT_TRUE(ReadBytes(job->TargetPath) == Served);
}

TEST(FirmwareDownloadFailureText, NamesTheReason)
{
    EXPECT_STREQ(FirmwareDownloadFailureText(DOWNLOAD_FILE_FAILED, 0),
                 L"Failed to download latest firmware. Cannot open file");
    // Every other code, including 0 from the empty image, gives the connection text.
    for (int result : {DOWNLOAD_OPEN_FAILED, DOWNLOAD_READ_FAILED, DOWNLOAD_NO_LENGTH, 0})
        EXPECT_STREQ(FirmwareDownloadFailureText(result, 0),
                     L"Failed to download latest firmware. Cannot connect to the server")
            << result;
}

TEST(FirmwareDownloadPercent, FollowsTheAnnouncedLength)
{
    FirmwareImageDownload job;
    // With no length announced yet, the percent is 0.
    EXPECT_EQ(FirmwareDownloadPercent(job), 0);
    job.DownloadTotal = 2000;
    job.DownloadDone = 500;
    // 500 of 2000 bytes is 25 percent.
    EXPECT_EQ(FirmwareDownloadPercent(job), 25);
    job.DownloadDone = 2000;
    EXPECT_EQ(FirmwareDownloadPercent(job), 100);
}

} // namespace
