#pragma once
// What the builder tests share: records with a firmware version, the all-zero
// and all-set fixtures, a build with scripted probes, the check of the probed
// rows, and a layout by name.
#include "settings/builder/LayoutRegistry.h"
#include "settings/builder/SettingsListBuilder.h"
#include "tests/settings/builder/RecordingList.h"
#include "tests/settings/builder/ScriptedProbes.h"
#include "tests/device/model/ProfileFields.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

inline DeviceProfile WithFirmware(int major, int minor, int type = 0, int build = 0)
{
    DeviceProfile profile;
    profile.Firmware.Major = major;
    profile.Firmware.Minor = minor;
    profile.Firmware.Type = type;
    profile.Firmware.Build = build;
    return profile;
}

// Every general setting 0 and every word 0.
inline DeviceProfile AllZero(const DeviceProfile& versioned)
{
    DeviceProfile profile = versioned;
    return profile;
}

// Every general setting 1 and every word with its low 16 bits set.
inline DeviceProfile AllSet(const DeviceProfile& versioned)
{
    DeviceProfile p = versioned;
    for (int* field : GeneralSettingFields(p))
        *field = 1;
    for (int& word : p.Values)
        word = 0xFFFF;
    return p;
}

struct BuildRun
{
    RecordingListSink list;
    ScriptedProbes probes;
    int language = 0;

    // Builds for the code with the recognised record's firmware and the working values.
    void Build(int productCode, const DeviceProfile& recognised, const DeviceProfile& working)
    {
        SettingsListInputs inputs;
        inputs.ProductCode = productCode;
        inputs.Language = language;
        inputs.Recognised = &recognised;
        inputs.Working = &working;
        inputs.Probes = &probes;
        BuildSettingsList(list, inputs);
    }
    void Build(int productCode, const DeviceProfile& both) { Build(productCode, both, both); }
};

// The three rows the state probe and the accessory bit decide, one after
// another from boostRow: Audio Boost, HD Speaker Accessory, Audio Equalizer.
// The case names the probe calls and each row's disable calls and state.
template <class ProbedCase> void ExpectProbedRows(const BuildRun& run, const ProbedCase& c, size_t boostRow)
{
    EXPECT_EQ(c.stateCalls, run.probes.stateCalls);
    EXPECT_EQ(c.boostDisableCalls, run.list.rows[boostRow].disableCalls);
    EXPECT_EQ(c.boostDisabled, run.list.rows[boostRow].disabled);
    EXPECT_EQ(c.accessoryDisableCalls, run.list.rows[boostRow + 1].disableCalls);
    EXPECT_EQ(c.accessoryDisabled, run.list.rows[boostRow + 1].disabled);
    EXPECT_EQ(1, run.list.rows[boostRow + 2].disableCalls);
    EXPECT_EQ(c.equalizerDisabled, run.list.rows[boostRow + 2].disabled);
}

// nullptr when no family has a layout of that name.
inline const Layout* FindLayout(const char* name)
{
    const LayoutFamilies families = AllLayoutFamilies();
    for (int f = 0; f < families.Count; ++f) {
        for (int i = 0; i < families.Families[f]->LayoutCount; ++i) {
            if (std::strcmp(families.Families[f]->Layouts[i]->Name, name) == 0)
                return families.Families[f]->Layouts[i];
        }
    }
    return nullptr;
}
