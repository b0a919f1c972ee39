/*
 * Checks the wrong-firmware message. For product code 0x6461 it must name the model in every
 * language, differ from English in languages 1 to 12, hold no placeholder, and give English
 * outside 0 to 12. For an unknown code the name is left blank.
 */
#include "device/model/ModelCatalogue.h"
#include "texts/UpdateInstructions.h"

#include "tests/texts/PlaceholderCheck.h"

#include <gtest/gtest.h>

namespace {

TEST(FirmwareNotFor, NamesTheModelInEveryLanguage)
{
    const CString model = GetModelName(0x6461, 0);
    // ASSERT stops the test if the code has no English model name, since every later Find would
    // then match trivially.
    ASSERT_FALSE(model.IsEmpty());
    EXPECT_EQ(L"Firmware not for " + model, GetTextFirmwareNotFor(0x6461, 0));
    EXPECT_EQ(L"Keine " + model + L" Firmware", GetTextFirmwareNotFor(0x6461, 2));
    EXPECT_EQ(model + L"용 펌웨어 아님", GetTextFirmwareNotFor(0x6461, 5));
    for (int lang = 0; lang < 13; ++lang) {
        const CString text = GetTextFirmwareNotFor(0x6461, lang);
        EXPECT_NE(-1, text.Find(model)) << lang;
        EXPECT_TRUE(placeholder_check::Placeholders(text).empty()) << lang;
        if (lang > 0) {
            EXPECT_NE(GetTextFirmwareNotFor(0x6461, 0), text) << lang;
        }
    }
    for (int outside : {-1, 13, 100})
        EXPECT_EQ(GetTextFirmwareNotFor(0x6461, 0), GetTextFirmwareNotFor(0x6461, outside)) << outside;
}

TEST(FirmwareNotFor, UnknownProductCodeLeavesTheNameEmpty)
{
    // An empty name leaves a trailing space in English and two adjacent spaces in German.
    EXPECT_EQ(CString(L"Firmware not for "), GetTextFirmwareNotFor(0x1234, 0));
    EXPECT_EQ(CString(L"Keine  Firmware"), GetTextFirmwareNotFor(0x1234, 2));
}

} // namespace
