// Device values are outside input: any record, firmware, probe answer and
// language must build a well-formed list (the rows of the layout the same
// answers choose, every combo with its items and the item its value names, or
// none) without a memory or arithmetic fault.
#include "settings/builder/LayoutRegistry.h"
#include "settings/builder/SettingsListBuilder.h"
#include "tests/settings/builder/BuiltListCheck.h"
#include "tests/settings/builder/RecordingList.h"
#include "tests/settings/builder/ScriptedProbes.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

class Bytes
{
public:
    Bytes(const std::uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    std::uint32_t Next(int count)
    {
        std::uint32_t value = 0;
        for (int i = 0; i < count; ++i)
            value = (value << 8) | (m_at < m_size ? m_data[m_at++] : 0);
        return value;
    }

private:
    const std::uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

// A code some family lists, a rowless one, or any 16-bit code.
int PickCode(Bytes& in)
{
    const std::uint32_t choice = in.Next(2);
    const LayoutFamilies families = AllLayoutFamilies();
    std::vector<int> known;
    for (int f = 0; f < families.Count; ++f)
        for (int l = 0; l < families.Families[f]->LineCount; ++l)
            known.push_back(families.Families[f]->Lines[l].Codes[0]);
    if ((choice & 0x8000) != 0 || known.empty())
        return static_cast<int>(choice & 0xFFFF);
    return known[choice % known.size()];
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    Bytes in(data, size);
    const int code = PickCode(in);
    DeviceProfile profile;
    profile.ProductCode = code;
    profile.Firmware.Major = static_cast<int>(in.Next(1) % 12);
    profile.Firmware.Minor = static_cast<int>(in.Next(1) % 12);
    profile.Firmware.Type = static_cast<int>(in.Next(1) % 4);
    profile.Firmware.Build = static_cast<int>(in.Next(1));
    for (int* field : {&profile.HandsfreeVox, &profile.IntercomVox, &profile.VoicePrompt, &profile.BitpoolRate,
                       &profile.Sidetone, &profile.Hushwell})
        *field = static_cast<int>(in.Next(4));
    for (int& word : profile.Values)
        word = static_cast<int>(in.Next(4));
    ScriptedProbes probes;
    for (int i = 0; i < 6; ++i) {
        probes.stateAnswers.push_back(static_cast<int>(in.Next(1) % 4));
        probes.modeAnswers.push_back(static_cast<int>(in.Next(1) % 6));
    }
    // The layout these answers choose, asked of a fresh copy of the script:
    // the build's own selection asks the same questions first.
    ScriptedProbes selectionProbes;
    selectionProbes.stateAnswers = probes.stateAnswers;
    selectionProbes.modeAnswers = probes.modeAnswers;
    const Layout* layout = SelectSettingsLayout(code, profile, selectionProbes);

    RecordingListSink list;
    SettingsListInputs inputs;
    inputs.ProductCode = code;
    inputs.Language = static_cast<int>(in.Next(1) % 13);
    inputs.Recognised = &profile;
    inputs.Working = &profile;
    inputs.Probes = &probes;
    BuildSettingsList(list, inputs);
    if (!BuiltListProblem(list, layout, profile, inputs.Language).empty())
        std::abort();
    return 0;
}
