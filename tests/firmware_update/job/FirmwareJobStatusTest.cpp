// The firmware job record: what each reset leaves, the revision list, the
// latest-version parsers, and a worker writing it while the UI thread reads it.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "firmware_update/job/FirmwareJobStatus.h"

namespace {

// Every field that Reset might touch is set away from its starting value, so each expectation of
// the reset test shows whether that field was cleared or kept.
void MakeDirty(FirmwareJobStatus& job)
{
    job.Stage = JOB_STAGE_DOWNLOADING;
    job.Progress = 55;
    job.Ended = 1;
    job.DetailsVisible = 0;
    job.MessageState = JOB_MESSAGE_DEVICE_MISMATCH;
    job.FinalWait = 1;
    job.HoldKeyKind = 1;
    job.BoxTicks = 4;
    job.PhaseTicks = 9;
    job.ExternalToolDone = 1;
    job.LatestVersion[0] = 2;
    job.LatestVersion[1] = 1;
    job.LatestVersion[3] = 7;
    // One revision and one selected file, so a cleared list shows as a count of 0 and an empty
    // selection.
    job.AddRevision(L"V42_v2.1.img", L"English");
    job.SetSelectedFile(L"V42_v2.1.img");
    job.SetFirmwarePath(L"C:\\fw\\image.img");
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        job.SetMessageText(lang, L"done");
}

TEST(FirmwareJobStatusTest, ResetStartsAnUpdateOrARestore)
{
    struct Case
    {
        const char* Name;
        int Mode;
        int Stage;
        int DetailsVisible;
        int LatestMajor;
    };
    // Modes 3 and 4 are passed to Reset as they stand. Update gives the reset stage and leaves
    // DetailsVisible at the 0 MakeDirty set; restore gives idle, sets DetailsVisible to 1 and
    // keeps major 2.
    const Case cases[] = {
        // Only the update start clears the latest version; it keeps DetailsVisible.
        {"update", 3, JOB_STAGE_RESET, 0, 0},
        {"restore", 4, JOB_STAGE_IDLE, 1, 2},
    };
    for (const Case& c : cases) {
        FirmwareJobStatus job;
        MakeDirty(job);
        job.Reset(c.Mode);
        EXPECT_EQ(job.Stage, c.Stage) << c.Name;
        EXPECT_EQ(job.DetailsVisible, c.DetailsVisible) << c.Name;
        EXPECT_EQ(job.LatestVersion[0], c.LatestMajor) << c.Name;
        EXPECT_TRUE(job.GetSelectedFile().IsEmpty()) << c.Name;
        EXPECT_EQ(job.RevisionCount(), 0) << c.Name;
        // -10 is the value for a job that has not started; the watcher test that checks nothing is
        // estimated before the start uses it too.
        EXPECT_EQ(job.Progress, -10) << c.Name << ": not started";
        EXPECT_EQ(job.Ended, 0) << c.Name;
        for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
            EXPECT_TRUE(job.GetMessageText(lang).IsEmpty()) << c.Name << ", language " << lang;
        // What the job start sets for each job is left alone.
        EXPECT_EQ(std::wstring(job.GetFirmwarePath()), L"C:\\fw\\image.img") << c.Name;
        EXPECT_EQ(job.MessageState, JOB_MESSAGE_DEVICE_MISMATCH) << c.Name;
        EXPECT_EQ(job.FinalWait, 1) << c.Name;
        EXPECT_EQ(job.HoldKeyKind, 1) << c.Name;
        EXPECT_EQ(job.ExternalToolDone, 1) << c.Name;
        EXPECT_EQ(job.BoxTicks, 4) << c.Name;
        EXPECT_EQ(job.PhaseTicks, 9) << c.Name;
    }
}

TEST(FirmwareJobStatusTest, MessagesOutsideTheLanguagesAreIgnoredAndTakenOnce)
{
    FirmwareJobStatus job;
    // -1 and LANGUAGE_COUNT lie one past each end of the valid languages; setting them stores
    // nothing and reading them gives empty.
    job.SetMessageText(-1, L"lost");
    job.SetMessageText(LANGUAGE_COUNT, L"lost");
    EXPECT_TRUE(job.GetMessageText(-1).IsEmpty());
    EXPECT_TRUE(job.GetMessageText(LANGUAGE_COUNT).IsEmpty());
    job.SetMessageText(LANGUAGE_COUNT - 1, L"Polish");
    // Taking returns the text and clears it, so a second take is empty.
    EXPECT_EQ(std::wstring(job.TakeMessageText(LANGUAGE_COUNT - 1)), L"Polish");
    EXPECT_TRUE(job.TakeMessageText(LANGUAGE_COUNT - 1).IsEmpty()) << "a message is handed out once";
}

TEST(FirmwareJobStatusTest, RevisionsGrowByFiftyAndKeepTheirOrder)
{
    FirmwareJobStatus job;
    // A new job has 50 revision slots before any entry is added.
    EXPECT_EQ(job.RevisionCapacity(), 50);
    EXPECT_EQ(job.FindRevisionLanguage(L"English"), -1) << "empty list";
    for (int i = 0; i < 51; ++i) {
        CString file;
        file.Format(L"file%d.img", i);
        // Only entries 7 and 9 are English, so the lookup has to return the lower of two matches.
        job.AddRevision(file, i == 7 || i == 9 ? L"English" : L"French");
        // After index 49 there are fifty entries, exactly the capacity; the 51st entry grows it by
        // fifty, to 100.
        if (i == 49) {
            EXPECT_EQ(job.RevisionCapacity(), 50) << "fifty fill the slots exactly";
        }
    }
    EXPECT_EQ(job.RevisionCapacity(), 100);
    EXPECT_EQ(job.RevisionCount(), 51);
    for (int i = 0; i < 51; ++i) {
        CString file;
        file.Format(L"file%d.img", i);
        EXPECT_EQ(std::wstring(job.RevisionFile(i)), std::wstring(file)) << "entry " << i;
    }
    EXPECT_TRUE(job.RevisionFile(51).IsEmpty()) << "past the count";
    EXPECT_TRUE(job.RevisionFile(-1).IsEmpty());
    EXPECT_EQ(job.FindRevisionLanguage(L"english"), 7) << "case ignored, lowest index";
    EXPECT_EQ(job.FindRevisionLanguage(L"German"), -1);
    // Reset(4) sets the count to 0 but keeps the slots, so the old English entries are still
    // stored and must be skipped by the lookup.
    job.Reset(4);
    EXPECT_EQ(job.FindRevisionLanguage(L"English"), -1) << "entries past the count are ignored";
    EXPECT_EQ(job.RevisionCapacity(), 100) << "a reset keeps the slots";
}

TEST(FirmwareJobStatusTest, LatestVersionParsers)
{
    struct Case
    {
        const char* Name;
        const wchar_t* Text;
        bool FourPart;
        int Result;
        int Expected[4];
    };
    const Case cases[] = {
        {"two-part", L"1.5", false, 1, {1, 5, 8, 9}},
        {"two-part without a point", L"15", false, 0, {0, 0, 8, 9}},
        {"four-part in camera order", L"1.2.3.4", true, 1, {3, 4, 1, 2}},
    };
    for (const Case& c : cases) {
        FirmwareJobStatus job;
        job.LatestVersion[2] = 8;
        job.LatestVersion[3] = 9;
        const int result = c.FourPart ? job.ParseLatestVersion4(c.Text) : job.ParseLatestVersion2(c.Text);
        EXPECT_EQ(result, c.Result) << c.Name;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(job.LatestVersion[i], c.Expected[i]) << c.Name << ", part " << i;
    }
    FirmwareJobStatus job;
    // A new job has all four parts at 0.
    EXPECT_FALSE(job.HasLatestVersion());
    job.LatestVersion[3] = 1;
    EXPECT_TRUE(job.HasLatestVersion()) << "a fourth number alone is a version";
}

// A worker writes long texts and rising progress while the UI thread reads:
// every text read is one the worker wrote whole, and progress never goes back.
TEST(FirmwareJobStatusTest, AWorkerWritesWhileTheUiReads)
{
    // The lengths 300 and 700 differ, so a read that mixes the two texts, or catches one
    // half-written, matches neither.
    const std::wstring first(300, L'a');
    const std::wstring second(700, L'b');
    constexpr int ROUNDS = 20000;
    FirmwareJobStatus job;
    job.SetMessageText(0, first.c_str());
    job.Progress = 0;
    std::atomic<bool> done{false};
    // Each round switches the text and the path to the other value and raises Progress by one, so
    // progress only rises.
    std::thread worker([&] {
        for (int i = 1; i <= ROUNDS; ++i) {
            job.SetMessageText(0, (i % 2 ? second : first).c_str());
            job.SetFirmwarePath(i % 2 ? L"C:\\one.img" : L"C:\\another-and-longer-name.img");
            job.Progress = i;
        }
        done = true;
    });
    int lastProgress = 0;
    int torn = 0;
    int backwards = 0;
    // done is atomic, so the loop ends after the worker's last write. Every read goes through the
    // job's getters, which must hand back a whole copy.
    while (!done) {
        const std::wstring text(job.GetMessageText(0));
        if (text != first && text != second)
            ++torn;
        const std::wstring file(job.GetFirmwarePath());
        // An empty path is accepted because no path has been set before the worker's first round.
        if (file != L"C:\\one.img" && file != L"C:\\another-and-longer-name.img" && !file.empty())
            ++torn;
        const int progress = job.Progress;
        if (progress < lastProgress)
            ++backwards;
        lastProgress = progress;
    }
    worker.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(backwards, 0);
    // After the join the last write, ROUNDS, is the one seen.
    EXPECT_EQ(job.Progress, ROUNDS);
}

} // namespace
