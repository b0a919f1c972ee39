// The voice-prompt language a package's file name names, through to the index
// the worker sends.
#include "firmware_update/package/VoicePromptFileCode.h"
#include "texts/VoicePrompts.h"

#include <gtest/gtest.h>

namespace {

// The cases show that the code comes from the file name only, not its folders, and from after its
// last hyphen or underscore. Only the first two letters are taken, so "eng" gives "en". The lookup
// is case sensitive: "FR" is returned but maps to device byte 0.
TEST(VoicePromptFileCodeTest, CodeAndIndexFromTheFileName)
{
    struct Case
    {
        const wchar_t* Path;
        const wchar_t* Code;
        int DeviceByte; // RemapVoicePromptIndex(VoicePromptIndexFromCode(code))
    };
    const Case cases[] = {
        {L"C:\\fw\\headset-fr.img", L"fr", 1},
        {L"C:\\fw\\headset_v2.1-de.img", L"de", 4},
        {L"headset_jp.img", L"jp", 6},
        {L"headset.img", L"", 0},
        {L"C:\\a-de\\headset.img", L"", 0},
        {L"headset-FR.img", L"FR", 0},
        {L"headset-eng.img", L"en", 0},
        {L"headset-es", L"es", 2},
        {L"headset_x-cn.img", L"cn", 9},
        {L"headset-.img", L"", 0},
        {L"", L"", 0},
        {L"img.img", L"", 0},
    };
    for (const Case& c : cases) {
        const CString code = VoicePromptCodeFromPath(c.Path);
        EXPECT_EQ(code, CString(c.Code)) << CString(c.Path);
        // A code that is empty or unknown, or written in the wrong case, maps to device byte 0,
        // the same as a name with no code at all.
        EXPECT_EQ(RemapVoicePromptIndex(VoicePromptIndexFromCode(code)), c.DeviceByte) << CString(c.Path);
    }
}

} // namespace
