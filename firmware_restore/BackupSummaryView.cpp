/*
 * Builds the texts the restore page shows for a settings archive: a header with the title,
 * archived version and date, and up to six label/value pairs for the selected sub-page. The
 * connected model's product code selects a ModelGroup from GROUPS. The group's View bits and the
 * sub-page kind then choose one writer: radio rows, Basic pairs, speed-dial numbers or FM presets.
 * Each writer sets Written on the pairs it fills, so untouched pairs keep what the page showed.
 * The header is always written first, and the FM writer then replaces its date label and value
 * with the radio region.
 */
#include "firmware_restore/BackupSummaryView.h"

#include <algorithm>
#include <initializer_list>

#include "device/model/ModelTable.h"
#include "platform/afx/CTime.h"
#include "texts/DateTimeFormat.h"
#include "texts/FmPresetLabels.h"
#include "texts/OptionNames.h"
#include "texts/RestorePageTexts.h"
#include "texts/SettingNames.h"
#include "texts/SharedWords.h"
#include "texts/SubPageNames.h"

namespace {

// For this product code the header shows all four version parts in the order
// Type.Build.Major.Minor.
constexpr int CAMERA_VERSION_CODE = 0x3020;

// How a stored switch reads: On non-zero is "Enabled"; Off non-zero is
// "Disabled"; Off1 only 1 is "Disabled".
enum class ValueForm {
    On,
    Off,
    Off1,
};

// One Basic pair. Pair is 1-based, so Pair 3 fills view.Pairs[2]. Label is a per-language table
// indexed by lang. Form decides how the int at Field reads as Enabled or Disabled.
struct PairRecipe
{
    int Pair;
    const wchar_t* const* Label;
    ValueForm Form;
    // A pointer to an int member, read as archived.*Field, so one recipe works for any archived
    // profile.
    int DeviceProfile::*Field;
};

using Recipes = std::initializer_list<PairRecipe>;

// The pairs the Basic sub-page fills up to (not including) a firmware version.
struct FirmwareBand
{
    int BelowMajor; // 99: no upper bound
    // Together with BelowMajor, the bound that CompareFirmwareMajorMinor checks; an archived
    // version at or above it skips the band.
    int BelowMinor;
    Recipes Pairs;
};

// Bit flags that a group ORs together; a group with 0 shows only the Basic pairs, and those only
// on a kind-1 sub-page.
enum View : unsigned {
    VIEW_SPEED_DIAL = 1,
    VIEW_FM = 2,
    VIEW_ANY_KIND = 4, // the Basic pairs on every sub-page
    VIEW_RADIO_ROWS = 8, // the radio rows on every sub-page
};

struct ModelGroup
{
    std::initializer_list<int> Codes;
    unsigned Views;
    std::initializer_list<FirmwareBand> Bands; // empty: no Basic pairs
};

// Each helper fixes the label table, ValueForm and profile field of one setting, so that a band
// only states the slot, which differs between models and firmware bands.
constexpr PairRecipe VoxPhone(int pair)
{
    return {pair, SettingNameVoxPhone, ValueForm::On, &DeviceProfile::HandsfreeVox};
}
constexpr PairRecipe VoxIntercom(int pair)
{
    return {pair, SettingNameVoxIntercom, ValueForm::On, &DeviceProfile::IntercomVox};
}
// The record keeps EDR as 0 = on for every model and firmware (recognition
// reads the older headsets' link-manager mask into that sense too).
constexpr PairRecipe Edr(int pair)
{
    return {pair, SettingNameEdrLong, ValueForm::Off, &DeviceProfile::Edr};
}
constexpr PairRecipe Plc(int pair)
{
    return {pair, SettingNamePlc, ValueForm::On, &DeviceProfile::Plc};
}
constexpr PairRecipe HighQualityA2dp(int pair)
{
    return {pair, SettingNameHighQualityA2dp, ValueForm::On, &DeviceProfile::BitpoolRate};
}
constexpr PairRecipe MicrophoneBoosting(int pair)
{
    return {pair, SettingNameMicrophoneBoosting, ValueForm::On, &DeviceProfile::MicrophoneBoost};
}
constexpr PairRecipe Sidetone(int pair)
{
    return {pair, SettingNameSidetone, ValueForm::On, &DeviceProfile::Sidetone};
}
constexpr PairRecipe Hushwell(int pair)
{
    // Off1: only a stored 1 reads Disabled, so 0 and 2 both read Enabled.
    return {pair, SettingNameHushwell, ValueForm::Off1, &DeviceProfile::Hushwell};
}
constexpr PairRecipe AutoGainControl(int pair)
{
    return {pair, SettingNameAutoGainControl, ValueForm::Off1, &DeviceProfile::AutoGainControl};
}

// The groups by the connected model's product code; every code is in one at most.
const ModelGroup GROUPS[] = {
    // BlueCore family with Microphone Boosting.
    {{0x4D10, 0x4D30, 0x4D40},
     VIEW_SPEED_DIAL | VIEW_FM,
     {{4, 0, {VoxPhone(1), VoxIntercom(2), Edr(3)}},
      {4, 1, {VoxPhone(1), VoxIntercom(2), Edr(3), Plc(4)}},
      {4, 2, {VoxPhone(1), VoxIntercom(2), Edr(3), Plc(4), HighQualityA2dp(5), MicrophoneBoosting(6)}},
      {5, 0, {VoxPhone(1), VoxIntercom(2), Edr(3), HighQualityA2dp(4), MicrophoneBoosting(5)}},
      {99, 0, {VoxPhone(1), VoxIntercom(2), Edr(3), HighQualityA2dp(4), Sidetone(5), MicrophoneBoosting(6)}}}},
    {{0x4D20, 0x4D50, 0x5010, 0x5060, 0x5061, 0x5030, 0x5080, 0x5040, 0x5050},
     VIEW_SPEED_DIAL | VIEW_FM,
     {{4, 0, {VoxPhone(1), VoxIntercom(2), Edr(3)}},
      {4, 1, {VoxPhone(1), VoxIntercom(2), Edr(3), Plc(4)}},
      {4, 2, {VoxPhone(1), VoxIntercom(2), Edr(3), Plc(4), HighQualityA2dp(5)}},
      {5, 0, {VoxPhone(1), VoxIntercom(2), Edr(3), HighQualityA2dp(4)}},
      {99, 0, {VoxPhone(1), VoxIntercom(2), Edr(3), HighQualityA2dp(4), Sidetone(5)}}}},
    {{0x5020, 0x5070},
     VIEW_SPEED_DIAL,
     {{4, 0, {VoxPhone(1), VoxIntercom(2), Edr(3)}},
      {4, 1, {VoxPhone(1), VoxIntercom(2), Edr(3), Plc(4)}},
      {4, 2, {VoxPhone(1), VoxIntercom(2), Edr(3), Plc(4), HighQualityA2dp(5)}},
      {99, 0, {VoxPhone(1), VoxIntercom(2), Edr(3), HighQualityA2dp(4)}}}},
    {{0x6000}, VIEW_SPEED_DIAL, {{99, 0, {VoxPhone(1), Edr(2), HighQualityA2dp(3), Sidetone(4)}}}},
    {{0x4D21}, VIEW_SPEED_DIAL | VIEW_FM, {{99, 0, {Sidetone(1)}}}},
    {{0x4D75, 0x5011},
     VIEW_SPEED_DIAL,
     {{99, 0, {VoxPhone(1), VoxIntercom(2), Edr(3), HighQualityA2dp(4), Sidetone(5)}}}},
    {{0x4040}, 0, {{99, 0, {Sidetone(1)}}}},
    {{0x2020},
     VIEW_SPEED_DIAL,
     {{1, 1, {VoxPhone(1), VoxIntercom(2), Edr(3), HighQualityA2dp(4), Sidetone(5)}},
      {99, 0, {VoxPhone(1), VoxIntercom(2), Edr(3), HighQualityA2dp(4), Sidetone(5), Hushwell(6)}}}},
    {{0x6110, 0x6111, 0x6120, 0x6121},
     VIEW_SPEED_DIAL,
     {{99, 0, {Edr(1), HighQualityA2dp(2), Sidetone(3), Hushwell(4)}}}},
    {{0x4110, 0x4111, 0x4112, 0x4113}, VIEW_SPEED_DIAL, {{99, 0, {Edr(1), HighQualityA2dp(2)}}}},
    {{0x4120}, VIEW_SPEED_DIAL, {{99, 0, {Edr(1), HighQualityA2dp(2), Sidetone(3), Hushwell(4), AutoGainControl(5)}}}},
    {{0x6420, 0x6470, 0x6460, 0x6480, 0x6490, 0x6440, 0x6450}, VIEW_SPEED_DIAL, {{99, 0, {VoxPhone(1), Edr(2)}}}},
    {{0x6430}, VIEW_SPEED_DIAL, {{99, 0, {VoxPhone(1)}}}},
    {{0x4D05, 0x4D35, 0x4D55, 0x4D15, 0x4D45, 0x4D65},
     VIEW_SPEED_DIAL | VIEW_FM,
     {{1, 2, {VoxPhone(1), Edr(2), Plc(3)}},
      {2, 0, {VoxPhone(1), Edr(2), HighQualityA2dp(3)}},
      {99, 0, {VoxPhone(1), Edr(2), HighQualityA2dp(3), Sidetone(4)}}}},
    {{0x4D85}, VIEW_SPEED_DIAL | VIEW_FM, {{99, 0, {VoxPhone(1), Edr(2), HighQualityA2dp(3), Sidetone(4)}}}},
    // Models whose Basic sub-page is the backup list.
    {{0x4210, 0x4310, 0x4350, 0x4330, 0x4430, 0x4410, 0x4510, 0x4530, 0x4610, 0x2030, 0x5610, 0x5611, 0x5612, 0x5620,
      0x5621, 0x5520, 0x5424, 0x5428, 0x5426, 0x6112, 0x6114, 0x5534, 0x6310, 0x3070, 0x3080, 0x6320, 0x6335, 0x6330,
      0x5526, 0x5720, 0x5530, 0x5532, 0x5550, 0x6510, 0x6500, 0x3150, 0x6461, 0x6481, 0x6491, 0x4D16, 0x4D06, 0x4D86,
      0x3110, 0x3146, 0x3140, 0x3112, 0x3114, 0x3116, 0x3118, 0x3130, 0x3142, 0x3128, 0x3124, 0x3126, 0x3144, 0x3152,
      0x3127, 0x3170, 0x3134, 0x3132, 0x3156, 0x3148, 0x3154, 0x3320, 0x3310, 0x3330, 0x5710, 0x5623, 0x5622, 0x5624,
      0x5524, 0x5536, 0x5522, 0x3030, 0x3032, 0x3050, 0x3060, 0x3040, 0x6210, 0x6400, 0x5910, 0x5920, 0x5560, 0x5562,
      0x5564, 0x4050, 0x5410, 0x5412, 0x5414, 0x5420, 0x5418, 0x5416, 0x6010, 0x6018, 0x6012, 0x6014, 0x6016, 0x6026,
      0x6028, 0x6030, 0x6032, 0x6034, 0x6036, 0x5510, 0x5580, 0x5576, 0x5570},
     VIEW_SPEED_DIAL | VIEW_FM,
     {}},
    {{0x6020, 0x6022, 0x6024}, VIEW_SPEED_DIAL, {}},
    // The same pairs on every sub-page.
    {{0x4020, 0x2310, 0x2010, 0x2011, 0x2110, 0x2210, 0x4030, 0x4010},
     VIEW_ANY_KIND,
     {{99, 0, {VoxPhone(1), Edr(2), HighQualityA2dp(3)}}}},
    {{0x4021, 0x2120}, VIEW_ANY_KIND, {{99, 0, {VoxPhone(1)}}}},
    {{0x5210}, VIEW_RADIO_ROWS, {}},
};

// Linear scan returning the first group that lists the code. Unknown codes give nullptr, and the
// caller then shows only the header.
const ModelGroup* FindGroup(int code)
{
    for (const ModelGroup& group : GROUPS) {
        if (std::find(group.Codes.begin(), group.Codes.end(), code) != group.Codes.end())
            return &group;
    }
    return nullptr;
}

// Traced: On with 3 reads Enabled; Off with 0 reads Enabled and with 1 Disabled; Off1 with 0 reads
// Enabled and with 1 Disabled.
CString ValueText(ValueForm form, int value, int lang)
{
    bool enabled = value != 0;
    if (form == ValueForm::Off)
        enabled = value == 0;
    else if (form == ValueForm::Off1)
        enabled = value != 1;
    return enabled ? GetTextEnabled(lang) : GetTextDisabled(lang);
}

// label[lang] relies on ComputeBackupInformation having moved lang into 0..LANGUAGE_COUNT-1.
CString WithColon(const wchar_t* const* label, int lang)
{
    CString text;
    text.Format(L"%s:", label[lang]);
    return text;
}

// Bands are listed by ascending bound, and the first one the archived version lies below wins.
// Example with bounds 4.0, 4.1, 4.2, 5.0, 99: version 4.1 skips 4.0 and 4.1 (compare not below)
// and takes the 4.2 band's six pairs. A bound of 99 always matches. An empty Bands list writes
// nothing.
void WriteBasicPairs(const ModelGroup& group, const DeviceProfile& archived, int lang, BackupSummaryView& view)
{
    for (const FirmwareBand& band : group.Bands) {
        if (band.BelowMajor != 99 && archived.CompareFirmwareMajorMinor(band.BelowMajor, band.BelowMinor) >= 0)
            continue;
        for (const PairRecipe& recipe : band.Pairs) {
            // Pair must be 1..RESTORE_PAIR_COUNT; the recipes use at most 6.
            BackupPairText& pair = view.Pairs[recipe.Pair - 1];
            pair.Written = true;
            pair.Label = WithColon(recipe.Label, lang);
            pair.Value = ValueText(recipe.Form, archived.*recipe.Field, lang);
        }
        // Only the first matching band is written; later bands would otherwise overwrite its
        // pairs.
        return;
    }
}

// Fills one pair per speed-dial slot, starting at Pairs[0]. Each label is the sub-page name, the
// slot number and a colon, and an empty archived number shows the Empty option name.
void WriteSpeedDialRows(const DeviceProfile& archived, int lang, BackupSummaryView& view)
{
    for (int n = 1; n <= PROFILE_SPEED_DIAL_COUNT; ++n) {
        BackupPairText& pair = view.Pairs[n - 1];
        pair.Written = true;
        pair.Label.Format(L"%s %d:", SubPageNameSpeedDial[lang], n);
        const CString& number = archived.SpeedDial[n - 1];
        pair.Value = number.IsEmpty() ? CString(OptionNameEmpty[lang]) : number;
    }
}

// The preset divided by 100 is printed with one decimal. For example, 8750 gives "  87.5 MHz",
// with two spaces so that it lines up with 10800 giving "108.0 MHz", and 0 gives the Empty name.
// Even indices get a run of leading spaces and one-digit numbers an extra space, so index 0 gives
// that run, then " 1: " and the frequency.
CString PresetText(int index, int preset, int lang)
{
    CString frequency;
    if (preset == 0)
        frequency = OptionNameEmpty[lang];
    else
        frequency.Format(L"%s%0.1f MHz", preset < 10000 ? L"  " : L"", preset / 100.0);
    CString text;
    text.Format(L"%s%s%d: %s", index % 2 == 0 ? L"                         " : L"", index + 1 < 10 ? L" " : L"",
                index + 1, frequency.GetString());
    return text;
}

// Presets go two to a pair: preset i goes to Pairs[i/2], even ones in the label and odd ones in
// the value, so presets 2 and 3 share Pairs[1]. RDS is written last into Pairs[5] and replaces
// anything a preset left there.
void WriteFmView(const DeviceProfile& archived, int lang, BackupSummaryView& view)
{
    view.PairLabelsLeftAligned = true;
    view.DateLabel = WithColon(SettingNameRadioRegion, lang);
    // The archive reader keeps the region inside 0..5; a profile from elsewhere may not.
    const int region = std::clamp(archived.Values[SLOT_FM_REGION], 0, OptionNameFmRegionCount - 1);
    // The region table is flat, one run of OptionNameFmRegionCount names per language.
    view.DateValue = OptionNameFmRegion[lang * OptionNameFmRegionCount + region];
    for (int i = 0; i < FM_PRESET_COUNT; ++i) {
        BackupPairText& pair = view.Pairs[i / 2];
        pair.Written = true;
        (i % 2 == 0 ? pair.Label : pair.Value) = PresetText(i, archived.Values[SLOT_FM_PRESET_FIRST + i], lang);
    }
    BackupPairText& rds = view.Pairs[5];
    rds.Written = true;
    rds.Label = WithColon(SettingNameRdsAf, lang);
    rds.Value = ValueText(ValueForm::On, archived.Values[SLOT_FM_RDS], lang);
}

// Writes two rows: the transmit gain, mapped by RadioTransmitGainToIndex into the flat
// low/medium/high table for lang, and the audio-channel timeout as a number followed by the
// language's word for seconds.
void WriteRadioRows(const DeviceProfile& archived, int lang, BackupSummaryView& view)
{
    BackupPairText& gain = view.Pairs[0];
    gain.Written = true;
    gain.Label = WithColon(SettingNameRadioTransmitGain, lang);
    gain.Value = OptionNameLowMediumHigh[lang * OptionNameLowMediumHighCount
                                         + RadioTransmitGainToIndex(archived.RadioTransmitGain)];
    BackupPairText& timeout = view.Pairs[1];
    timeout.Written = true;
    timeout.Label.Format(L"%s :", SettingNameAudioChannelTimeout[lang]);
    timeout.Value.Format(L"%d %s", archived.AudioChannelTimeout, GetTextSeconds(lang).GetString());
}

// When the combo is shown (more than one entry), the version is also put into the label. Otherwise
// the label holds only "Version:". The value uses four parts for CAMERA_VERSION_CODE,
// Major.Minor.Build for models with three-part modules, and Major.Minor for all others. The date
// is ArchiveTime in local time, formatted per language and trimmed at both ends.
void WriteHeader(int code, const DeviceProfile& archived, int languageChoices, int lang, BackupSummaryView& view)
{
    const VersionQuad& v = archived.Firmware;
    view.Title = GetTextBackupFirmwareInformation(lang);
    // The combo shows from two entries on; so does the version beside it.
    view.VersionLabelCentred = languageChoices > 1;
    if (!view.VersionLabelCentred)
        view.VersionLabel.Format(L"%s:", GetTextVersion(lang).GetString());
    else if (code == CAMERA_VERSION_CODE)
        view.VersionLabel.Format(L"%s: v%d.%d.%d.%d", GetTextVersion(lang).GetString(), v.Type, v.Build, v.Major,
                                 v.Minor);
    else
        view.VersionLabel.Format(L"%s: v%d.%d", GetTextVersion(lang).GetString(), v.Major, v.Minor);
    if (code == CAMERA_VERSION_CODE)
        view.VersionValue.Format(L"v%d.%d.%d.%d", v.Type, v.Build, v.Major, v.Minor);
    else if (Model(code).ThreePartModules())
        view.VersionValue.Format(L"v%d.%d.%d", v.Major, v.Minor, v.Build);
    else
        view.VersionValue.Format(L"v%d.%d", v.Major, v.Minor);
    view.DateLabel = WithColon(LabelDate, lang);
    view.DateValue = CTime(archived.ArchiveTime).Format(GetTextDateTimeFormat(lang));
    view.DateValue.Trim();
}

} // namespace

// Any lang outside the language range falls back to 0 before any table is indexed. VIEW_RADIO_ROWS
// outranks everything. Next, VIEW_ANY_KIND or kind 1 gives the Basic pairs. Kind 2 gives speed
// dial. Any other kind, 0 included, gives the FM view when the group has VIEW_FM.
BackupSummaryView ComputeBackupInformation(int targetProductCode, const DeviceProfile& archived, int kind,
                                               int languageChoices, int lang)
{
    if (lang < 0 || lang >= LANGUAGE_COUNT)
        lang = 0;
    BackupSummaryView view;
    WriteHeader(targetProductCode, archived, languageChoices, lang, view);
    const ModelGroup* group = FindGroup(targetProductCode);
    if (group == nullptr)
        return view;
    if (group->Views & VIEW_RADIO_ROWS)
        WriteRadioRows(archived, lang, view);
    else if ((group->Views & VIEW_ANY_KIND) || kind == 1)
        WriteBasicPairs(*group, archived, lang, view);
    else if (kind == 2) {
        if (group->Views & VIEW_SPEED_DIAL)
            WriteSpeedDialRows(archived, lang, view);
    } else if (group->Views & VIEW_FM) {
        WriteFmView(archived, lang, view);
    }
    return view;
}
