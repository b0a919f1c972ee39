#pragma once
// What the update fault matrices share: the real main dialog over an emulator
// bus, recognition through its real buttons, the bounded wait for a cell's
// end with the row it adds to the matrix, the settings archive as the program
// left it, and the dialog closed at the end.
#include "tests/app/MainDialogFixture.h"
#include "tests/guikit/FaultMatrixTable.h"

#include "emulator/EmulatorBus.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

// How long a cell may take from the user's last action until the wizard is idle with a result.
constexpr DWORD CELL_BOUND_MS = 60000;

// The texts a cell's end is told by: any of Failures means the failure was
// shown; any of Successes means the program claimed success.
struct CellVerdictTexts
{
    std::vector<std::wstring> Failures;
    std::vector<std::wstring> Successes;
};

class UpdateFaultFixture : public MainDialogTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Recognition through NEXT, up to FIRMWARE UPDATE.
    void Recognise();
    // Recognition, then FIRMWARE UPDATE once its one-shot list timer has run.
    void RecogniseAndShowUpdate();

    // The model's settings archive as the program left it ("" when there is none).
    std::string ReadArchive(int code) const;

    // Whether the status line, the update page's latest-version line or one
    // of the boxes closed so far holds the text.
    bool Shows(const std::wstring& text, const std::vector<std::wstring>& boxTexts) const;

    // No worker thread, no DFU engine bound and no wait for the device's return.
    bool JobStopped() const;

    // Pumps (bounded) until the wizard is idle, the job stopped and one of
    // the texts shows; the row is added to the table and returned.
    FaultCellResult WaitForTheEnd(FaultMatrixTable& table, const std::string& name, const CellVerdictTexts& texts,
                                  const std::vector<std::wstring>& boxTexts, DWORD boundMs = CELL_BOUND_MS);

    // The row's verdict as test failures: ended, failure shown, no success.
    void ExpectFailureEnd(const FaultCellResult& result, const std::vector<std::wstring>& boxTexts);

    // Closes the main dialog as the user would, once the job has ended.
    void ExpectClosesNormally();

    std::unique_ptr<EmulatorBus> bus;
};

// A cell of a matrix: the product code and the index of the fault.
using CellParam = std::tuple<int, size_t>;

// "0x6461 name" for the table.
std::string CellTitle(int code, const char* name);

// The cells' test names ("x6461_name") from the table of faults.
template <class Fault, size_t N> auto CellTestNames(const Fault (&faults)[N])
{
    return [&faults](const testing::TestParamInfo<CellParam>& info) {
        char code[8];
        std::snprintf(code, sizeof code, "x%04X_", std::get<0>(info.param));
        return code + std::string(faults[std::get<1>(info.param)].Name);
    };
}

// The identity text a DFU image of the model carries: its internal id, "#" and its code.
std::string DfuIdentityOf(int code);

// The update step's failure title and success text in English.
CellVerdictTexts UpdateStepVerdictTexts();
