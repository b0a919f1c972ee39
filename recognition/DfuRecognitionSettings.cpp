// Settings of a connected DFU-library device: the write-back of a saved
// profile (chosen by the target product) and the read-back (chosen by the
// device's own code), with the FM block repair.
#include "recognition/DfuRecognition.h"

#include "device/model/HidBlockMap.h"
#include "device/model/PsKeys.h"
#include "device/model/SpeedDialStrings.h"
#include "device/model/VersionCompare.h"

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

namespace {

template <class Codes> bool Has(const Codes& codes, int code)
{
    for (int listed : codes) {
        if (listed == code)
            return true;
    }
    return false;
}

// The first of the rows whose list holds the code; nullptr for none.
template <class Row> const Row* FindRow(const std::vector<Row>& rows, int code)
{
    for (const Row& row : rows) {
        if (Has(row.Codes, code))
            return &row;
    }
    return nullptr;
}

const std::initializer_list<int> OLDER_HEADSETS = {0x4D10, 0x4D30, 0x4D40, 0x4D20, 0x4D50, 0x5010, 0x5060,
                                                   0x5061, 0x5020, 0x5070, 0x5030, 0x5080, 0x5040, 0x5050};
const std::initializer_list<int> COMPACT_HEADSETS = {0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65};
const std::initializer_list<int> COMPACT_WITH_FM = {0x4D15, 0x4D45, 0x4D65};
const std::initializer_list<int> OLDER_WITH_FM = {0x5040, 0x5050};

// A firmware version a row compares with; unset rows compare with nothing.
struct FirmwareMark
{
    int Major = 0;
    int Minor = 0;
    bool Set = false;
};

// What the read-back takes from the models of one row: feature-word bits,
// speed dials, the FM block, or the older and the radio models' own keys.
struct ReadBackRow
{
    std::vector<int> Codes;
    std::vector<int> FeatureBits;
    // Bits read as well from this firmware on.
    std::vector<int> LaterBits;
    FirmwareMark LaterBitsFrom;
    // Sidetone (bit 8) when the feature word cannot be read; 0 for its usual default.
    int SidetoneDefault = 0;
    bool SpeedDials = false;
    // Speed dials only above this firmware.
    FirmwareMark SpeedDialsAbove;
    // The models of the row that also have the FM block.
    std::vector<int> FmCodes;
    // Below this firmware the two older setting words instead of bits and speed dials.
    FirmwareMark SettingWordsBelow;
    // The radio model's gain and timeout instead of everything else.
    bool RadioValues = false;

    explicit ReadBackRow(std::vector<int> codes) : Codes(std::move(codes)) {}

    ReadBackRow ReadBits(std::vector<int> bits) const
    {
        ReadBackRow row = *this;
        row.FeatureBits = std::move(bits);
        return row;
    }
    ReadBackRow AndBitsFrom(int major, int minor, std::vector<int> bits) const
    {
        ReadBackRow row = *this;
        row.LaterBits = std::move(bits);
        row.LaterBitsFrom = {major, minor, true};
        return row;
    }
    ReadBackRow SidetoneWhenUnread(int value) const
    {
        ReadBackRow row = *this;
        row.SidetoneDefault = value;
        return row;
    }
    ReadBackRow WithSpeedDials() const
    {
        ReadBackRow row = *this;
        row.SpeedDials = true;
        return row;
    }
    ReadBackRow WithSpeedDialsAbove(int major, int minor) const
    {
        ReadBackRow row = WithSpeedDials();
        row.SpeedDialsAbove = {major, minor, true};
        return row;
    }
    ReadBackRow WithFm(std::vector<int> codes) const
    {
        ReadBackRow row = *this;
        row.FmCodes = std::move(codes);
        return row;
    }
    ReadBackRow SettingWordsBefore(int major, int minor) const
    {
        ReadBackRow row = *this;
        row.SettingWordsBelow = {major, minor, true};
        return row;
    }
    ReadBackRow Radio() const
    {
        ReadBackRow row = *this;
        row.RadioValues = true;
        return row;
    }
};

// What the write-back of a saved profile writes for the target models of one
// row: the feature word (unless the older setting words take its place), speed
// dials and the FM block, or the radio model's own keys alone.
struct WriteBackRow
{
    std::vector<int> Codes;
    // Below this firmware the two older setting words instead of the feature word and speed dials.
    FirmwareMark SettingWordsBelow;
    bool SpeedDials = false;
    // Speed dials only above this firmware.
    FirmwareMark SpeedDialsAbove;
    // The models of the row that also have the FM block.
    std::vector<int> FmCodes;
    // The radio model's gain and timeout instead of everything else.
    bool RadioValues = false;

    explicit WriteBackRow(std::vector<int> codes) : Codes(std::move(codes)) {}

    WriteBackRow SettingWordsBefore(int major, int minor) const
    {
        WriteBackRow row = *this;
        row.SettingWordsBelow = {major, minor, true};
        return row;
    }
    WriteBackRow WithSpeedDials() const
    {
        WriteBackRow row = *this;
        row.SpeedDials = true;
        return row;
    }
    WriteBackRow WithSpeedDialsAbove(int major, int minor) const
    {
        WriteBackRow row = WithSpeedDials();
        row.SpeedDialsAbove = {major, minor, true};
        return row;
    }
    WriteBackRow WithFm(std::vector<int> codes) const
    {
        WriteBackRow row = *this;
        row.FmCodes = std::move(codes);
        return row;
    }
    WriteBackRow Radio() const
    {
        WriteBackRow row = *this;
        row.RadioValues = true;
        return row;
    }
};

// Tested in this order; a target in none of them writes nothing back.
const std::vector<WriteBackRow>& WriteBackRows()
{
    static const std::vector<WriteBackRow> rows = {
        WriteBackRow(OLDER_HEADSETS).SettingWordsBefore(4, 0).WithSpeedDialsAbove(4, 2).WithFm(OLDER_WITH_FM),
        WriteBackRow({0x6000, 0x4D21, 0x4D75, 0x5011, 0x2020, 0x6110, 0x6111, 0x6120, 0x6121, 0x4110, 0x4111,
                      0x4112, 0x4113, 0x4120, 0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450, 0x6430})
            .WithSpeedDials(),
        WriteBackRow({0x4040}),
        WriteBackRow(COMPACT_HEADSETS).WithSpeedDialsAbove(1, 3).WithFm(COMPACT_WITH_FM),
        WriteBackRow({0x4D85}).WithSpeedDials().WithFm({0x4D85}),
        WriteBackRow({0x4020, 0x4021, 0x2310, 0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x4030, 0x4010}),
        WriteBackRow({0x5210}).Radio(),
    };
    return rows;
}

std::vector<int> Bits(int first, int last, std::initializer_list<int> more = {});

// Tested in this order; a code in none of them reads nothing back.
const std::vector<ReadBackRow>& ReadBackRows()
{
    static const std::vector<ReadBackRow> rows = {
        ReadBackRow(OLDER_HEADSETS)
            .SettingWordsBefore(4, 0)
            .ReadBits(Bits(0, 6))
            .AndBitsFrom(5, 0, {8})
            .WithSpeedDialsAbove(4, 2)
            .WithFm(OLDER_WITH_FM),
        ReadBackRow({0x6000}).ReadBits({0, 2, 3, 4, 5, 6, 8}).WithSpeedDials(),
        ReadBackRow({0x4D21}).ReadBits({8}).SidetoneWhenUnread(1).WithSpeedDials(),
        ReadBackRow({0x4D75, 0x5011}).ReadBits(Bits(0, 6, {8})).WithSpeedDials(),
        ReadBackRow({0x4040}).ReadBits(Bits(0, 6, {8, 9})),
        ReadBackRow({0x2020}).ReadBits(Bits(0, 6, {8})).AndBitsFrom(1, 1, {9}).WithSpeedDials(),
        ReadBackRow({0x6110, 0x6111, 0x6120, 0x6121}).ReadBits({2, 3, 4, 5, 6, 8, 9}).WithSpeedDials(),
        ReadBackRow({0x4110, 0x4111, 0x4112, 0x4113}).ReadBits(Bits(0, 6)).WithSpeedDials(),
        ReadBackRow({0x4120}).ReadBits(Bits(0, 6, {8, 9, 10})).WithSpeedDials(),
        ReadBackRow({0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450}).ReadBits({0, 2}).WithSpeedDials(),
        ReadBackRow({0x6430}).ReadBits({0}).WithSpeedDials(),
        ReadBackRow(COMPACT_HEADSETS)
            .ReadBits(Bits(0, 5))
            .AndBitsFrom(2, 0, {8})
            .WithSpeedDialsAbove(1, 2)
            .WithFm(COMPACT_WITH_FM),
        ReadBackRow({0x4D85}).ReadBits(Bits(0, 5, {8})).WithSpeedDials().WithFm({0x4D85}),
        ReadBackRow({0x4020, 0x2310, 0x2010, 0x2011, 0x2110, 0x2120, 0x2210, 0x4030, 0x4010}).ReadBits(Bits(0, 5)),
        ReadBackRow({0x4021}).ReadBits({0}),
        ReadBackRow({0x5210}).Radio(),
    };
    return rows;
}

// The FM slots in the order of the 15 words of the FM key: the FM record's layout.
int FmSlot(int word)
{
    return HidFmSlotOfWord(word, HID_FM_LONG_PRESETS);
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

std::vector<int> Bits(int first, int last, std::initializer_list<int> more)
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
    const WriteBackRow* row = FindRow(WriteBackRows(), target);
    if (row == nullptr)
        return;
    auto writeWord = [this](int key, int value) {
        const unsigned short word[] = {static_cast<unsigned short>(value)};
        if (!WriteWords(key, word, 1, 2))
            context_.SavedSettingsWriteFailed = true;
    };
    if (row->RadioValues) {
        writeWord(PS_KEY_MODEL_VALUE, saved.RadioTransmitGain);
        writeWord(PS_KEY_MODEL_VALUE_X1000, saved.AudioChannelTimeout * 1000);
        return;
    }
    auto firmware = [&saved](const FirmwareMark& mark) {
        return saved.CompareFirmwareMajorMinor(mark.Major, mark.Minor);
    };
    if (row->SettingWordsBelow.Set && firmware(row->SettingWordsBelow) < 0) {
        writeWord(PS_KEY_SETTING_WORD_A, saved.IntercomVox);
        writeWord(PS_KEY_SETTING_WORD_B, saved.HandsfreeVox);
    } else {
        WriteFeatureWord(saved);
        if (row->SpeedDials && (!row->SpeedDialsAbove.Set || firmware(row->SpeedDialsAbove) > 0))
            WriteSpeedDials(saved);
    }
    if (Has(row->FmCodes, target))
        WriteFm(saved);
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
    const ReadBackRow* row = FindRow(ReadBackRows(), code);
    if (row == nullptr)
        return;
    if (row->RadioValues) {
        ReadRadioValues();
        return;
    }
    auto firmware = [this](const FirmwareMark& mark) {
        return CompareVersion2(device_.Major, device_.Minor, mark.Major, mark.Minor);
    };
    if (row->SettingWordsBelow.Set && firmware(row->SettingWordsBelow) < 0) {
        ReadOlderSettingWords();
    } else {
        std::vector<int> bits = row->FeatureBits;
        if (row->LaterBitsFrom.Set && firmware(row->LaterBitsFrom) >= 0)
            bits.insert(bits.end(), row->LaterBits.begin(), row->LaterBits.end());
        ReadFeatureBits(bits, row->SidetoneDefault);
        if (row->SpeedDials && (!row->SpeedDialsAbove.Set || firmware(row->SpeedDialsAbove) > 0))
            ReadSpeedDials();
    }
    if (Has(row->FmCodes, code))
        ReadAndRepairFm();
}
