#pragma once
// Probe answers given in advance, with a record of every question asked.
#include "settings/builder/DeviceProbes.h"

#include <string>
#include <vector>

class ScriptedProbes : public DeviceProbes
{
public:
    // Answers in order; when they run out, the last one again (or the failure answer when none).
    std::vector<int> stateAnswers;
    std::vector<int> modeAnswers;
    int stateCalls = 0;
    int modeCalls = 0;

    int ProbeHidDeviceState() override { return Next(stateAnswers, stateCalls++, 0); }
    int ProbeHidDeviceMode() override { return Next(modeAnswers, modeCalls++, 3); }

private:
    static int Next(const std::vector<int>& answers, int call, int failure)
    {
        if (answers.empty())
            return failure;
        return answers[call < static_cast<int>(answers.size()) ? call : answers.size() - 1];
    }
};
