// Settings of a connected DFU-library device: the write-back of a saved
// profile (chosen by the target product) and the read-back (chosen by the
// device's own code), with the FM block repair.
#include "recognition/DfuRecognition.h"

#include "device/model/PsKeys.h"
#include "device/model/SpeedDialStrings.h"
#include "device/model/VersionCompare.h"

#include <cstring>
#include <initializer_list>

namespace {

struct CodeRow
{
    int Row;
    std::initializer_list<int> Codes;
};

bool Has(std::initializer_list<int> codes, int code)
{
    for (int listed : codes) {
        if (listed == code)
            return true;
    }
    return false;
}

// The first row whose list holds the code; 0 for none.
int RowOf(std::initializer_list<CodeRow> rows, int code)
{
    for (const CodeRow& row : rows) {
        if (Has(row.Codes, code))
            return row.Row;
    }
    return 0;
}

const std::initializer_list<int> OLDER_HEADSETS = {0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060,
                                                   0x5061, 0x5020, 0x5070, 0x5030, 0x5080, 0x5040, 0x5050};
const std::initializer_list<int> COMPACT_HEADSETS = {0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65};
const std::initializer_list<int> COMPACT_WITH_FM = {0x4D15, 0x4D45, 0x4D65};
const std::initializer_list<int> OLDER_WITH_FM = {0x5040, 0x5050};

int WriteBackRow(int target)
{
    return RowOf({{1, OLDER_HEADSETS},
                  {2, {0x6000, 0x4D21, 0x4D75, 0x5011, 0x2020, 0x6110, 0x6111, 0x6120, 0x6121, 0x4110, 0x4111,
                       0x4112, 0x4113, 0x4120, 0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450, 0x6430}},
                  {3, {0x4040}},
                  {4, COMPACT_HEADSETS},
                  {5, {0x4D85}},
                  {6, {0x4020, 0x4021, 0x2310, 0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x4030, 0x4010}},
                  {7, {0x5210}}},
                 target);
}

int ReadBackRow(int code)
{
    return RowOf({{1, OLDER_HEADSETS},
                  {2, {0x6000}},
                  {3, {0x4D21}},
                  {4, {0x4D75, 0x5011}},
                  {5, {0x4040}},
                  {6, {0x2020}},
                  {7, {0x6110, 0x6111, 0x6120, 0x6121}},
                  {8, {0x4110, 0x4111, 0x4112, 0x4113}},
                  {9, {0x4120}},
                  {10, {0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450}},
                  {11, {0x6430}},
                  {12, COMPACT_HEADSETS},
                  {13, {0x4D85}},
                  {14, {0x4020, 0x2310, 0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x4030, 0x4010}},
                  {15, {0x4021}},
                  {16, {0x5210}}},
                 code);
}

// The FM slots in the order of the 15 words of the FM key.
int FmSlot(int word)
{
    if (word == 0)
        return SLOT_FM_MAGIC;
    if (word == 1)
        return SLOT_FM_CURRENT_FREQUENCY;
    if (word == 2)
        return SLOT_FM_CURRENT_PRESET;
    if (word <= 12)
        return SLOT_FM_PRESET_FIRST + word - 3;
    return word == 13 ? SLOT_FM_RDS : SLOT_FM_REGION;
}

// The general setting of each feature-word bit 0 to 10 (its place in the
// record; -1: bit 7 has none), and its value when the word is unreadable.
struct BitSetting
{
    int Setting;
    int Unreadable;
};
constexpr BitSetting BIT_SETTINGS[] = {{0, 1}, {1, 0},  {2, 0}, {3, 0}, {4, 1}, {5, 1},
                                       {6, 1}, {-1, 0}, {7, 0}, {8, 0}, {9, 0}};
constexpr int BIT_SETTING_COUNT = static_cast<int>(sizeof BIT_SETTINGS / sizeof BIT_SETTINGS[0]);

int* SettingOfBit(DeviceProfile& p, int bit, int* defaultValue)
{
    if (bit < 0 || bit >= BIT_SETTING_COUNT || BIT_SETTINGS[bit].Setting < 0)
        return nullptr;
    *defaultValue = BIT_SETTINGS[bit].Unreadable;
    return &p.GeneralSetting(BIT_SETTINGS[bit].Setting);
}

std::vector<int> Bits(int first, int last, std::initializer_list<int> more = {})
{
    std::vector<int> bits;
    for (int bit = first; bit <= last; ++bit)
        bits.push_back(bit);
    bits.insert(bits.end(), more.begin(), more.end());
    return bits;
}

} // namespace

void DfuRecognition::WriteSpeedDials(const DeviceProfile& saved)
{
    const int keys[] = {PS_KEY_SPEED_DIAL_1, PS_KEY_SPEED_DIAL_2, PS_KEY_SPEED_DIAL_3};
    for (int i = 0; i < PROFILE_SPEED_DIAL_COUNT; ++i) {
        WORD units[SPEED_DIAL_UNITS] = {};
        PackWideString20(units, saved.SpeedDial[i]);
        unsigned short words[SPEED_DIAL_UNITS];
        for (int u = 0; u < SPEED_DIAL_UNITS; ++u)
            words[u] = units[u];
        if (!WriteWords(keys[i], words, SPEED_DIAL_UNITS, PS_SPEED_DIAL_BYTES))
            context_.SavedSettingsWriteFailed = true;
    }
}

void DfuRecognition::WriteFm(const DeviceProfile& saved)
{
    unsigned short words[PS_FM_BLOCK_WORDS];
    for (int w = 0; w < PS_FM_BLOCK_WORDS; ++w)
        words[w] = static_cast<unsigned short>(saved.Values[FmSlot(w)]);
    if (!WriteWords(PS_KEY_FM_BLOCK, words, PS_FM_BLOCK_WORDS, 2 * PS_FM_BLOCK_WORDS))
        context_.SavedSettingsWriteFailed = true;
}

void DfuRecognition::WriteFeatureWord(const DeviceProfile& saved)
{
    const unsigned short words[] = {saved.PackFeatureWord(), 0};
    if (!WriteWords(PS_KEY_FEATURE_WORD, words, 2, 4))
        context_.SavedSettingsWriteFailed = true;
}

void DfuRecognition::WriteBackSavedProfile()
{
    const DeviceProfile& saved = *context_.SavedProfile;
    const int target = context_.TargetProduct;
    auto writeWord = [this](int key, int value) {
        const unsigned short word[] = {static_cast<unsigned short>(value)};
        if (!WriteWords(key, word, 1, 2))
            context_.SavedSettingsWriteFailed = true;
    };
    switch (WriteBackRow(target)) {
    case 1:
        if (saved.CompareFirmwareMajorMinor(4, 0) < 0) {
            writeWord(PS_KEY_SETTING_WORD_A, saved.IntercomVox);
            writeWord(PS_KEY_SETTING_WORD_B, saved.HandsfreeVox);
        } else {
            WriteFeatureWord(saved);
            if (saved.CompareFirmwareMajorMinor(4, 2) > 0)
                WriteSpeedDials(saved);
        }
        if (Has(OLDER_WITH_FM, target))
            WriteFm(saved);
        break;
    case 2:
        WriteFeatureWord(saved);
        WriteSpeedDials(saved);
        break;
    case 3:
    case 6: WriteFeatureWord(saved); break;
    case 4:
        WriteFeatureWord(saved);
        if (saved.CompareFirmwareMajorMinor(1, 3) > 0)
            WriteSpeedDials(saved);
        if (Has(COMPACT_WITH_FM, target))
            WriteFm(saved);
        break;
    case 5:
        WriteFeatureWord(saved);
        WriteSpeedDials(saved);
        WriteFm(saved);
        break;
    case 7:
        writeWord(PS_KEY_MODEL_VALUE, saved.RadioTransmitGain);
        writeWord(PS_KEY_MODEL_VALUE_X1000, saved.AudioChannelTimeout * 1000);
        break;
    default: break;
    }
}

void DfuRecognition::ReadFeatureBits(const std::vector<int>& bits, int sidetoneDefault)
{
    unsigned char buffer[4];
    const bool read = ReadKey(PS_KEY_FEATURE_WORD, buffer, 4);
    const int word = buffer[0] | (buffer[1] << 8);
    for (int bit : bits) {
        int defaultValue = 0;
        int* setting = SettingOfBit(device_.Settings, bit, &defaultValue);
        if (bit == 8 && sidetoneDefault != 0)
            defaultValue = sidetoneDefault;
        if (setting != nullptr)
            *setting = read ? ((word >> bit) & 1) : defaultValue;
    }
}

void DfuRecognition::ReadSpeedDials()
{
    const int keys[] = {PS_KEY_SPEED_DIAL_1, PS_KEY_SPEED_DIAL_2, PS_KEY_SPEED_DIAL_3};
    for (int i = 0; i < PROFILE_SPEED_DIAL_COUNT; ++i) {
        unsigned char buffer[PS_SPEED_DIAL_BYTES];
        CString text;
        if (ReadKey(keys[i], buffer, PS_SPEED_DIAL_BYTES))
            UnpackNarrowString20(text, buffer);
        device_.Settings.SpeedDial[i] = text;
    }
}

void DfuRecognition::ReadAndRepairFm()
{
    unsigned char buffer[2 * PS_FM_BLOCK_WORDS];
    int words[PS_FM_BLOCK_WORDS] = {FM_MAGIC_DEFAULT};
    if (ReadKey(PS_KEY_FM_BLOCK, buffer, 2 * PS_FM_BLOCK_WORDS)) {
        for (int w = 0; w < PS_FM_BLOCK_WORDS; ++w)
            words[w] = buffer[2 * w] | (buffer[2 * w + 1] << 8);
    }
    if (words[0] != FM_MAGIC_DEFAULT && words[0] != FM_MAGIC_ALTERNATE) {
        unsigned short reset[PS_FM_BLOCK_WORDS] = {FM_MAGIC_DEFAULT};
        for (int w = 0; w < PS_FM_BLOCK_WORDS; ++w)
            words[w] = reset[w];
        WriteWords(PS_KEY_FM_BLOCK, reset, PS_FM_BLOCK_WORDS, 2 * PS_FM_BLOCK_WORDS);
    }
    for (int w = 0; w < PS_FM_BLOCK_WORDS; ++w)
        device_.Settings.Values[FmSlot(w)] = words[w];
}

void DfuRecognition::ReadOlderSettingWords()
{
    unsigned char buffer[8];
    device_.Settings.IntercomVox = ReadKey(PS_KEY_SETTING_WORD_A, buffer, 2) ? (buffer[0] | (buffer[1] << 8)) : 0;
    device_.Settings.HandsfreeVox = ReadKey(PS_KEY_SETTING_WORD_B, buffer, 2) ? (buffer[0] | (buffer[1] << 8)) : 0;
    // The mask that the settings writer stores for EDR off means Edr 1 (disabled);
    // the "on" mask, any other value or a failed read means Edr 0.
    device_.Settings.Edr =
        ReadKey(PS_KEY_LMP_FEATURES, buffer, 8) && std::memcmp(buffer, PS_EDR_MASK_OFF, 8) == 0 ? 1 : 0;
}

void DfuRecognition::ReadRadioValues()
{
    unsigned char buffer[2];
    if (ReadKey(PS_KEY_MODEL_VALUE, buffer, 2)) {
        const int value = buffer[0] | (buffer[1] << 8);
        device_.Settings.RadioTransmitGain = value <= 13 ? 12 : (value <= 16 ? 15 : 17);
    } else {
        device_.Settings.RadioTransmitGain = 15;
    }
    int timeout = 5;
    if (ReadKey(PS_KEY_MODEL_VALUE_X1000, buffer, 2)) {
        timeout = (buffer[0] | (buffer[1] << 8)) / 1000;
        if (timeout < 3 || timeout > 60)
            timeout = 5;
    }
    device_.Settings.AudioChannelTimeout = timeout;
}

void DfuRecognition::ReadBackSettings()
{
    const int code = device_.ProductCode;
    auto firmware = [this](int major, int minor) {
        return CompareVersion2(device_.Major, device_.Minor, major, minor);
    };
    switch (ReadBackRow(code)) {
    case 1:
        if (firmware(4, 0) < 0) {
            ReadOlderSettingWords();
        } else if (firmware(5, 0) < 0) {
            ReadFeatureBits(Bits(0, 6));
            if (firmware(4, 2) > 0)
                ReadSpeedDials();
        } else {
            ReadFeatureBits(Bits(0, 6, {8}));
            ReadSpeedDials();
        }
        if (Has(OLDER_WITH_FM, code))
            ReadAndRepairFm();
        break;
    case 2:
        ReadFeatureBits({0, 2, 3, 4, 5, 6, 8});
        ReadSpeedDials();
        break;
    case 3:
        ReadFeatureBits({8}, 1);
        ReadSpeedDials();
        break;
    case 4:
        ReadFeatureBits(Bits(0, 6, {8}));
        ReadSpeedDials();
        break;
    case 5: ReadFeatureBits(Bits(0, 6, {8, 9})); break;
    case 6:
        ReadFeatureBits(firmware(1, 1) < 0 ? Bits(0, 6, {8}) : Bits(0, 6, {8, 9}));
        ReadSpeedDials();
        break;
    case 7:
        ReadFeatureBits({2, 3, 4, 5, 6, 8, 9});
        ReadSpeedDials();
        break;
    case 8:
        ReadFeatureBits(Bits(0, 6));
        ReadSpeedDials();
        break;
    case 9:
        ReadFeatureBits(Bits(0, 6, {8, 9, 10}));
        ReadSpeedDials();
        break;
    case 10:
        ReadFeatureBits({0, 2});
        ReadSpeedDials();
        break;
    case 11:
        ReadFeatureBits({0});
        ReadSpeedDials();
        break;
    case 12:
        ReadFeatureBits(firmware(2, 0) < 0 ? Bits(0, 5) : Bits(0, 5, {8}));
        if (firmware(1, 2) > 0)
            ReadSpeedDials();
        if (Has(COMPACT_WITH_FM, code))
            ReadAndRepairFm();
        break;
    case 13:
        ReadFeatureBits(Bits(0, 5, {8}));
        ReadSpeedDials();
        ReadAndRepairFm();
        break;
    case 14: ReadFeatureBits(Bits(0, 5)); break;
    case 15: ReadFeatureBits({0}); break;
    case 16: ReadRadioValues(); break;
    default: break;
    }
}
