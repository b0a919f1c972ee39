/*
 * Spot-checks global text tables by raw index: the language-by-language layout of the region
 * table, how the two header lines split each title, and that only the Russian RDS label is cut
 * short.
 */
#include "texts/FmPresetLabels.h"
#include "texts/HeaderTexts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(GlobalTextArrays, RegionTableIsLanguageMajor)
{
    EXPECT_EQ(std::wstring(L"Americas"), OptionNameFmRegion[1]);
    EXPECT_EQ(std::wstring(L"Monde entier"), OptionNameFmRegion[6]) << "item 0 of French";
    // With six items per language, 12 * 6 + 5 is the last item of Polish, the last language.
    EXPECT_EQ(std::wstring(L"Japonia"), OptionNameFmRegion[12 * OptionNameFmRegionCount + 5]);
}

TEST(GlobalTextArrays, HeaderLinesOfQuotedLanguages)
{
    EXPECT_EQ(std::wstring(L"Gestion"), HeaderTextFirmware[1]);
    EXPECT_EQ(std::wstring(L"du micrologiciel"), HeaderTextManagement[1]);
    EXPECT_EQ(std::wstring(L"Firmware-"), HeaderTextFirmware[2]);
    EXPECT_EQ(std::wstring(L"Management"), HeaderTextManagement[2]);
    // Dutch "Firmwarebeheer" broken after a hyphen; Czech "Správa firmwaru".
    EXPECT_EQ(std::wstring(L"Firmware-"), HeaderTextFirmware[7]);
    EXPECT_EQ(std::wstring(L"beheer"), HeaderTextManagement[7]);
    EXPECT_EQ(std::wstring(L"Správa"), HeaderTextFirmware[11]);
    EXPECT_EQ(std::wstring(L"firmwaru"), HeaderTextManagement[11]);
}

TEST(GlobalTextArrays, RussianRdsLabelIsCutShort)
{
    const std::wstring russian = SettingNameRdsAf[8];
    // The last four characters must be "...)". Every other language, checked below, must hold no
    // "..." anywhere.
    EXPECT_EQ(std::wstring(L"...)"), russian.substr(russian.size() - 4));
    for (int lang = 0; lang < 13; ++lang) {
        if (lang != 8) {
            EXPECT_EQ(std::wstring::npos, std::wstring(SettingNameRdsAf[lang]).find(L"...")) << lang;
        }
    }
}

} // namespace
