// Which procedure flashes each product code, and the texts the update start
// leaves in the job record.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "device/model/ModelTable.h"
#include "firmware_update/job/UpdateJobMessages.h"
#include "firmware_update/job/UpdateRouting.h"
#include "texts/StepTexts.h"
#include "texts/UpdateTexts.h"

namespace {

using P = UpdateProcedure;

// One expected routing group: every code in Codes must resolve to Procedure, and the test, not the
// type, checks that no code appears in two groups.
struct RouteGroup
{
    P Procedure;
    std::vector<int> Codes;
};

// The routing of the product codes, group by group.
const std::vector<RouteGroup>& ExpectedGroups()
{
    // Built once on first call and returned by reference. The group sizes add up to 118
    // (1+9+1+6+3+7+20+51+17+3), which is the count asserted below.
    static const std::vector<RouteGroup> groups = {
        {P::VersionGatedPackage, {0x4210}},
        {P::TwoInterfacePackage, {0x4310, 0x4350, 0x4330, 0x4430, 0x4410, 0x4510, 0x4530, 0x4610, 0x2030}},
        {P::DualModule, {0x5345}},
        {P::HidUpdateMode, {0x4D16, 0x6461, 0x6481, 0x6491, 0x4D06, 0x4D86}},
        {P::HidLoaderAndApp, {0x6510, 0x6500, 0x3150}},
        {P::HidCrcLoaderFirst, {0x3134, 0x3170, 0x3132, 0x3156, 0x3148, 0x3154, 0x3320}},
        {P::HidCrcLoaderLast, {0x3110, 0x3146, 0x3140, 0x3500, 0x3550, 0x3560, 0x3570, 0x3540, 0x3112, 0x3114,
                               0x3116, 0x3118, 0x3130, 0x3142, 0x3128, 0x3124, 0x3126, 0x3144, 0x3152, 0x3127}},
        {P::CameraDriveOrHid,
         {0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5510, 0x5580, 0x5570, 0x5576, 0x3060, 0x5520, 0x6112, 0x6114,
          0x5534, 0x6310, 0x5424, 0x5428, 0x5426, 0x3310, 0x3330, 0x3070, 0x3080, 0x6320, 0x6335, 0x6330, 0x5560,
          0x5562, 0x5564, 0x4050, 0x5526, 0x5720, 0x5530, 0x5532, 0x5550, 0x5710, 0x5623, 0x5622, 0x5624, 0x5524,
          0x5536, 0x5522, 0x3030, 0x3032, 0x3050, 0x3040, 0x6210, 0x6400, 0x5320, 0x5330, 0x5910, 0x5920}},
        {P::SwitchThenHidPackage,
         {0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026, 0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x5410, 0x5412,
          0x5414, 0x5420, 0x5418, 0x5416}},
        {P::InlineSwitchThenDfu, {0x6020, 0x6022, 0x6024}},
    };
    return groups;
}

// Formats a code for failure messages as upper-case hex padded to four digits, e.g. 0x4d16 gives
// "0x4D16" and 0 gives "0x0000".
std::string Hex(int code)
{
    // Sixteen chars hold "0x", up to eight hex digits of an int and the terminator.
    char text[16];
    snprintf(text, sizeof(text), "0x%04X", code);
    return text;
}

TEST(UpdateRoutingTest, EveryProductCodeHasItsProcedure)
{
    std::map<int, P> expected;
    for (const RouteGroup& group : ExpectedGroups()) {
        for (int code : group.Codes) {
            // emplace leaves .second false when the key already exists, so a code placed in two
            // groups fails here.
            EXPECT_TRUE(expected.emplace(code, group.Procedure).second) << Hex(code) << " listed twice";
            // FindUpdateProcedure is called again in the message only to name the procedure
            // actually returned.
            EXPECT_EQ(FindUpdateProcedure(code), group.Procedure)
                << Hex(code) << " goes to " << UpdateProcedureName(FindUpdateProcedure(code));
        }
    }
    // The groups already sum to 118 codes, so the map reaches 118 keys only if no code repeats.
    EXPECT_EQ(expected.size(), 118u);

    // The table holds exactly those rows, each code once.
    const UpdateRoutes routes = AllUpdateRoutes();
    // With 118 rows, each unique and each found in the 118-key map, the table and the groups hold
    // exactly the same codes, so neither an extra row nor a missing one can pass.
    EXPECT_EQ(routes.Count, 118);
    std::set<int> seen;
    for (int i = 0; i < routes.Count; ++i) {
        EXPECT_TRUE(seen.insert(routes.Rows[i].Code).second) << Hex(routes.Rows[i].Code) << " has two rows";
        EXPECT_EQ(expected.count(routes.Rows[i].Code), 1u) << Hex(routes.Rows[i].Code) << " is not routed so";
    }

    // Every other catalogue code, the three DFU-library models among them, takes the DFU library route.
    const ModelRows models = AllModels();
    int dfuCodes = 0;
    for (int i = 0; i < models.Count; ++i) {
        const int code = models.Rows[i].Code;
        // Catalogue codes absent from every group must fall through to the DFU library procedure.
        if (expected.count(code) == 0) {
            EXPECT_EQ(FindUpdateProcedure(code), P::DfuLibrary) << Hex(code);
            ++dfuCodes;
        }
    }
    // Keeps the loop above from passing vacuously when every catalogue code is routed or the
    // catalogue is empty.
    EXPECT_GT(dfuCodes, 0);
    // Checked whether or not the catalogue lists them. 0x6460, 0x6480 and 0x6490 sit one below the
    // HidUpdateMode codes 0x6461, 0x6481 and 0x6491, and 0x0000 and 0xFFFF are the 16-bit
    // extremes.
    for (int code : {0x6460, 0x6480, 0x6490, 0x4D10, 0x0000, 0xFFFF})
        EXPECT_EQ(FindUpdateProcedure(code), P::DfuLibrary) << Hex(code);
}

TEST(UpdateRoutingTest, OnlyTheSwitchAndDfuPathsRunWithoutAWorker)
{
    // Casting each index assumes the procedure enum runs contiguously from 0 to
    // UPDATE_PROCEDURE_COUNT - 1.
    for (int i = 0; i < UPDATE_PROCEDURE_COUNT; ++i) {
        const P procedure = static_cast<P>(i);
        // Exactly these two procedures must report no worker, and every other value must report
        // one.
        const bool uiThreadOnly = procedure == P::InlineSwitchThenDfu || procedure == P::DfuLibrary;
        EXPECT_EQ(IsWorkerProcedure(procedure), !uiThreadOnly) << UpdateProcedureName(procedure);
    }
}

TEST(UpdateJobMessagesTest, OpeningAndFailureTextsInEveryLanguage)
{
    struct Case
    {
        const char* Name;
        int Step;
        const wchar_t* English;
    };
    // Step 3 is the update job and step 4 the restore job, and both use product code 0x6480.
    const Case cases[] = {
        {"update", 3, L"On updating firmware. Checking firmware"},
        {"restore", 4, L"On restoring firmware. Checking backup firmware"},
    };
    for (const Case& c : cases) {
        FirmwareJobStatus job;
        // Preset to 1 so the test can see OpenJobMessages clear them back to 0.
        job.Ended = 1;
        job.FinalWait = 1;
        OpenJobMessages(job, c.Step, 0x6480);
        // Index 0 is pinned to a literal English text, on top of the composed form checked for
        // each language.
        EXPECT_EQ(std::wstring(job.GetMessageText(0)), c.English) << c.Name;
        EXPECT_EQ(job.MessageState, JOB_MESSAGE_TEXT) << c.Name;
        EXPECT_EQ(job.Progress, 0) << c.Name;
        EXPECT_EQ(job.Ended, 0) << c.Name;
        EXPECT_EQ(job.FinalWait, 0) << c.Name;
        for (int lang = 0; lang < LANGUAGE_COUNT; ++lang) {
            // Step 3 takes the firmware-checking clause, and step 4 takes the backup-firmware
            // clause.
            const CString checking = c.Step == 3 ? GetTextCheckingFirmware(lang) : GetTextCheckingBackupFirmware(lang);
            EXPECT_EQ(std::wstring(job.GetMessageText(lang)),
                      std::wstring(GetTextStepActivity(c.Step, 0x6480, lang) + L" " + checking))
                << c.Name << ", language " << lang;
        }

        // The reason is passed as a per-language text function, and the text reads "<failed>.
        // <reason>" with the suffix appended without any separator.
        SetJobFailureMessages(job, c.Step, 0x6480, GetTextCannotGetStatus, L"[9][5]");
        for (int lang = 0; lang < LANGUAGE_COUNT; ++lang)
            EXPECT_EQ(std::wstring(job.GetMessageText(lang)),
                      std::wstring(GetTextStepFailed(c.Step, 0x6480, lang) + L". " + GetTextCannotGetStatus(lang)
                                   + L"[9][5]"))
                << c.Name << ", language " << lang;
    }
    // A job that never went through OpenJobMessages still gets the full failure text.
    FirmwareJobStatus job;
    SetJobFailureMessages(job, 3, 0x6480, GetTextCannotGetStatus, L"[9][5]");
    EXPECT_EQ(std::wstring(job.GetMessageText(0)), L"Failed to update firmware. Cannot get status[9][5]");
}

TEST(UpdateJobMessagesTest, BackupClauseFollowsTheDeviceMode)
{
    FirmwareJobStatus job;
    SetBackupStepMessages(job, 3, 0x6480);
    EXPECT_EQ(std::wstring(job.GetMessageText(0)),
              std::wstring(GetTextStepActivity(3, 0x6480, 0) + L" " + GetTextAboutToMakeBackup(0)));
    // 0xE480 differs from 0x6480 only in bit 15 (0x8000), and that bit alone switches the clause
    // to the no-backup wording.
    SetBackupStepMessages(job, 3, 0xE480);
    EXPECT_EQ(std::wstring(job.GetMessageText(0)),
              std::wstring(GetTextStepActivity(3, 0xE480, 0) + L" " + GetTextWithoutBackupFirmware(0)));
    // This replaces the earlier text with the bare activity text and adds no clause.
    SetActivityMessages(job, 3, 0xE480);
    EXPECT_EQ(std::wstring(job.GetMessageText(0)), std::wstring(GetTextStepActivity(3, 0xE480, 0)));
}

} // namespace
