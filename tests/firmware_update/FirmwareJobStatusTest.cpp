// The firmware job record: what each reset leaves, and a worker writing it
// while the UI thread reads it.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "firmware_update/FirmwareJobStatus.h"

namespace {

// Sets every field the reset test checks to a value no reset leaves (stage 7, progress 55, ended
// 1, details hidden, a version, a file and a text per language), so each expectation after Reset
// shows that Reset wrote that field rather than keeping a default.
void MakeDirty(FirmwareJobStatus& job)
{
    job.Stage = 7;
    job.RevisionCount = 3;
    job.Progress = 55;
    job.Ended = 1;
    job.DetailsVisible = 0;
    job.SetLatestVersion(L"2.1");
    job.SetSelectedFile(L"C:\\fw\\image.dfu");
    for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
        job.SetResultText(lang, L"done");
}

TEST(FirmwareJobStatusTest, ResetStartsAnUpdateOrARestore)
{
    struct Case
    {
        const char* Name;
        int Mode;
        int Stage;
        int DetailsVisible;
        const wchar_t* LatestVersion;
    };
    // Mode 3 (update) must give stage 1 with details hidden and an empty version; mode 4 (restore)
    // must give stage 0 with details shown and keep the "2.1" set by MakeDirty.
    const Case cases[] = {
        {"update", 3, 1, 0, L""},
        // Only the update start clears the latest version.
        {"restore", 4, 0, 1, L"2.1"},
    };
    for (const Case& c : cases) {
        FirmwareJobStatus job;
        MakeDirty(job);
        job.Reset(c.Mode);
        EXPECT_EQ(job.Stage, c.Stage) << c.Name;
        EXPECT_EQ(job.DetailsVisible, c.DetailsVisible) << c.Name;
        EXPECT_EQ(std::wstring(job.GetLatestVersion()), c.LatestVersion) << c.Name;
        EXPECT_TRUE(job.GetSelectedFile().IsEmpty()) << c.Name;
        EXPECT_EQ(job.RevisionCount, 0) << c.Name;
        EXPECT_EQ(job.Progress, -10) << c.Name << ": not started";
        EXPECT_EQ(job.Ended, 0) << c.Name;
        for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
            EXPECT_TRUE(job.GetResultText(lang).IsEmpty()) << c.Name << ", language " << lang;
    }
}

// Indices -1 and LANGUAGE_COUNT lie one step outside each end of the language range; storing there
// must leave nothing readable, while the last valid index still keeps its text.
TEST(FirmwareJobStatusTest, ResultTextsOutsideTheLanguagesAreIgnored)
{
    FirmwareJobStatus job;
    job.SetResultText(-1, L"lost");
    job.SetResultText(LANGUAGE_COUNT, L"lost");
    EXPECT_TRUE(job.GetResultText(-1).IsEmpty());
    EXPECT_TRUE(job.GetResultText(LANGUAGE_COUNT).IsEmpty());
    job.SetResultText(LANGUAGE_COUNT - 1, L"Polish");
    EXPECT_EQ(std::wstring(job.GetResultText(LANGUAGE_COUNT - 1)), L"Polish");
}

// A worker writes long texts and rising progress while the UI thread reads:
// every text read is one the worker wrote whole, and progress never goes back.
TEST(FirmwareJobStatusTest, AWorkerWritesWhileTheUiReads)
{
    // The two texts differ in both length and letter, so a read caught partway through a write
    // would show a length or a mix matching neither.
    const std::wstring first(300, L'a');
    const std::wstring second(700, L'b');
    constexpr int ROUNDS = 20000;
    FirmwareJobStatus job;
    job.SetResultText(0, first.c_str());
    job.Progress = 0;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        for (int i = 1; i <= ROUNDS; ++i) {
            // Odd rounds write the 700-character text and the short file name, even rounds the
            // 300-character text and the long name, so every round changes both lengths.
            job.SetResultText(0, (i % 2 ? second : first).c_str());
            job.SetSelectedFile(i % 2 ? L"C:\\one.dfu" : L"C:\\another-and-longer-name.dfu");
            job.Progress = i;
        }
        done = true;
    });
    int lastProgress = 0;
    int torn = 0;
    int backwards = 0;
    while (!done) {
        const std::wstring text(job.GetResultText(0));
        if (text != first && text != second)
            ++torn;
        const std::wstring file(job.GetSelectedFile());
        // An empty name is accepted because nothing sets the file before the thread starts, so the
        // first reads may come before the worker's first write.
        if (file != L"C:\\one.dfu" && file != L"C:\\another-and-longer-name.dfu" && !file.empty())
            ++torn;
        // Progress is read once into a local so the comparison and lastProgress use the same
        // value.
        const int progress = job.Progress;
        if (progress < lastProgress)
            ++backwards;
        lastProgress = progress;
    }
    worker.join();
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(backwards, 0);
    EXPECT_EQ(job.Progress, ROUNDS);
}

} // namespace
