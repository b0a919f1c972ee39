// The tally of a fault matrix: one row per cell (did the program show a
// failure, did it hang, did it claim success), printed as a table when the
// test program ends, whatever the cells' outcome.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

struct FaultCellResult
{
    std::string Name;
    bool FailureShown = false;
    bool Hung = false;
    bool FalseSuccess = false;
    std::string Status; // the status line at the end
};

class FaultMatrixTable : public ::testing::Environment
{
public:
    explicit FaultMatrixTable(std::string title) : Title(std::move(title)) {}

    void Add(FaultCellResult result) { Rows.push_back(std::move(result)); }

    void TearDown() override
    {
        int shown = 0, hangs = 0, falseSuccesses = 0;
        std::printf("\n%s\n%-40s %-8s %-5s %-14s %s\n", Title.c_str(), "cell", "failure", "hang", "false success",
                    "status at the end");
        for (const FaultCellResult& r : Rows) {
            std::printf("%-40s %-8s %-5s %-14s %s\n", r.Name.c_str(), r.FailureShown ? "shown" : "MISSING",
                        r.Hung ? "YES" : "no", r.FalseSuccess ? "YES" : "no", r.Status.c_str());
            shown += r.FailureShown;
            hangs += r.Hung;
            falseSuccesses += r.FalseSuccess;
        }
        std::printf("cells tried %zu, failures shown %d, hangs %d, false successes %d\n", Rows.size(), shown, hangs,
                    falseSuccesses);
    }

private:
    std::string Title;
    std::vector<FaultCellResult> Rows;
};

// The table of this test program, registered with the test runner; call once
// at namespace scope (the runner owns it).
inline FaultMatrixTable& RegisterFaultMatrixTable(const char* title)
{
    auto* table = new FaultMatrixTable(title);
    ::testing::AddGlobalTestEnvironment(table);
    return *table;
}

// A status text for the table: English texts are ASCII; anything else shows as '?'.
inline std::string AsciiForTable(const std::wstring& text)
{
    std::string ascii;
    for (wchar_t c : text)
        ascii += c < 0x80 ? static_cast<char>(c) : '?';
    return ascii;
}
