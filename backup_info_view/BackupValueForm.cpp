/*
 * Formats one archived integer as display text for a given value form and UI language.
 * Table-backed forms go through TableItem, which indexes a language-major array and returns an
 * empty string for an item outside it. Enumerated forms go through Choice, which sends
 * out-of-range values to its last word. Arithmetic forms widen to long long before adjusting.
 */
#include "backup_info_view/BackupValueForm.h"

#include "texts/CameraSettingNames.h"
#include "texts/OptionNames.h"
#include "texts/SharedWords.h"

namespace {

// Item `index` of a language-major table of `count` items, or "" when the
// index is not one of its items.
CString TableItem(const wchar_t* const* table, int count, int index, int language)
{
    if (index < 0 || index >= count)
        return CString();
    // Language-major: with count 3, language 2 and index 1, the element read is 2*3+1 = 7.
    return CString(table[language * count + index]);
}

// Item x-1 for the numbers 1..count, "" for any other x (compared before
// subtracting, so no stored number overflows).
CString ItemFrom1(const wchar_t* const* table, int count, int x, int language)
{
    return x >= 1 && x <= count ? TableItem(table, count, x - 1, language) : CString();
}

CString Word(const wchar_t* const* texts, int language)
{
    return CString(texts[language]);
}

CString EnabledIf(bool on, int language)
{
    return on ? GetTextEnabled(language) : GetTextDisabled(language);
}

// Wide enough for x+1, x-1 and 11-x of any stored int: an archive may hold
// any number, and the sum must not overflow.
CString Number(long long value)
{
    CString text;
    text.Format(L"%lld", value);
    return text;
}

CString LowMediumHigh(int index, int language)
{
    return TableItem(OptionNameLowMediumHigh, OptionNameLowMediumHighCount, index, language);
}

CString VoiceLanguage(int index, int language)
{
    return TableItem(OptionNameVoiceLanguage, OptionNameVoiceLanguageCount, index, language);
}

CString Choice(std::initializer_list<const wchar_t* const*> items, int x, int language)
{
    // The last item stands for every value past the others; negatives too.
    const int last = static_cast<int>(items.size()) - 1;
    // With three items last is 2, so x = 7 and x = -1 both give index 2.
    const int index = x >= 0 && x <= last ? x : last;
    return Word(items.begin()[index], language);
}

} // namespace

CString BackupValueText(BackupValueForm form, int x, int language, int bit)
{
    if (language < 0 || language >= LANGUAGE_COUNT)
        language = 0;
    switch (form) {
    case BackupValueForm::On: return EnabledIf(x != 0, language);
    case BackupValueForm::Off1: return EnabledIf(x != 1, language);
    // Only the low 16 bits are tested. x = 0x10004 with bit 2 gives (0x0004 >> 2) & 1 = 1,
    // Enabled; any bit from 16 up gives Disabled.
    case BackupValueForm::Bit: return EnabledIf(((x & 0xFFFF) >> bit & 1) != 0, language);
    case BackupValueForm::NBit: return EnabledIf(((x & 0xFFFF) >> bit & 1) == 0, language);
    case BackupValueForm::Num: return Number(x);
    case BackupValueForm::NumPlus1: return Number(x + 1LL);
    case BackupValueForm::NumMinus1: return Number(x - 1LL);
    case BackupValueForm::Num11Minus: return Number(11LL - x);
    case BackupValueForm::Level: return ItemFrom1(OptionNameLevel, OptionNameLevelCount, x, language);
    case BackupValueForm::Lmh1: return ItemFrom1(OptionNameLowMediumHigh, OptionNameLowMediumHighCount, x, language);
    case BackupValueForm::Ch1: return ItemFrom1(OptionNameChannelFrom1, OptionNameChannelFrom1Count, x, language);
    case BackupValueForm::Svc:
        // 1 and 2 map to Low and Medium; 3, 99 and negatives all print High.
        return x == 0 ? GetTextDisabled(language) : LowMediumHigh(x == 1 ? 0 : x == 2 ? 1 : 2, language);
    // Only 1 prints the Disable text and only 2 prints Low; 0, 3 and negatives print High.
    case BackupValueForm::Motion: return x == 1 ? GetTextDisable(language) : LowMediumHigh(x == 2 ? 0 : 2, language);
    case BackupValueForm::Lang: return VoiceLanguage(x >= 0 && x <= 10 ? x : 0, language);
    // x = 5 stays item 5, x = 6 becomes item 7, x = 10 becomes item 11, and x = 11 or -1 falls
    // back to item 0.
    case BackupValueForm::Lang6: return VoiceLanguage(x >= 0 && x <= 5 ? x : x >= 6 && x <= 10 ? x + 1 : 0, language);
    case BackupValueForm::Eq:
        return Choice(
            {OptionNameOff, OptionNameBalance, OptionNameBassBoost, OptionNameMidBoost, OptionNameTrebleBoost},
            x >= 0 && x <= 4 ? x : 0, language);
    case BackupValueForm::Ess:
        return Choice({OptionNameEssOn, OptionNamePositionLightEssOn, OptionNameFogLightEssOn, OptionNameEssOff},
                      x >= 0 && x <= 3 ? x : 0, language);
    // x = 0 or 4 falls back to item 1, Medium.
    case BackupValueForm::EssSens: return LowMediumHigh(x >= 1 && x <= 3 ? x - 1 : 1, language);
    case BackupValueForm::Photo: return Choice({OptionNameSingleShot, OptionNameBurstShot}, x, language);
    case BackupValueForm::Res: return Choice({OptionName1080p30, OptionName720p60, OptionName720p30}, x, language);
    case BackupValueForm::Tl: return Choice({OptionName1Sec, OptionName10Secs}, x, language);
    case BackupValueForm::VMode:
        return Choice({SettingNameVideoMode, OptionNameTimelapseMode, OptionNameLoopRecordingMode}, x, language);
    case BackupValueForm::VMode2: return Choice({SettingNameVideoMode, OptionNameTimelapseMode}, x, language);
    case BackupValueForm::Mins: return Choice({OptionName1Min, OptionName3Mins, OptionName5Mins}, x, language);
    case BackupValueForm::Gain: return LowMediumHigh(x == 0 ? 0 : x == 1 ? 1 : 2, language);
    case BackupValueForm::Prio: return Choice({OptionNameIntercom, OptionNameMusic}, x == 0 ? 0 : 1, language);
    // 8 prints 1 and 12 prints 5; 0, 7 and 13 all print 3.
    case BackupValueForm::Vol: return Number(x >= 8 && x <= 12 ? x - 7 : 3);
    // MakeRow handles Item rows itself before reaching this function, so this empty text is only a
    // fallback.
    case BackupValueForm::Item: return CString();
    }
    // Reached only by a form value that names no enumerator.
    return CString();
}
