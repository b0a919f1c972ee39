// Help buttons of the general settings list: the right text with its fill-ins
// in the UI language and the box size, rows without help, the refresh of the
// camera models, the probe asked at the click, and the EDR box's mail button.
#include "ScriptedPage.h"
#include "device/model/ModelCatalogue.h"
#include "texts/Captions.h"
#include "texts/HelpTextsAudio.h"
#include "texts/HelpTextsAudioMixing.h"
#include "texts/HelpTextsCamera.h"
#include "texts/HelpTextsDevice.h"
#include "texts/HelpTextsIntercom.h"
#include "texts/MakerInfo.h"
#include "texts/CameraSettingNames.h"
#include "texts/SettingNames.h"
#include "texts/SubPageNames.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

using Wordings = const wchar_t* const*;

// One table row: the product code and firmware to build, the scripted probe answers, the row whose
// help button is clicked, the function that gives the box text for a language, the expected box
// height, the fill-ins for the text, whether one refresh is expected, and the UI language index
// the text and fill-ins are read in.
struct HelpCase
{
    const char* name;
    int code;
    VersionQuad firmware;
    // Handed to the scripted probes as their state answers before the build; mode below is handed
    // over as the mode answers.
    std::vector<int> state; // probe answers
    std::vector<int> mode;
    int row;
    std::function<CString(int)> text; // empty: no box
    int height;
    // Each entry fills the next "%s" of the text, left to right.
    std::vector<Wordings> fillIns; // nullptr = the model's name
    // True when the click must call RefreshPageAndMain exactly once; false when it must not call
    // it at all.
    bool refreshes;
    int language;
};

// Gives the text the box must show: the case's text in its language, with each "%s" replaced in
// turn by the next fill-in's wording in that language, or by the catalogue's model name where the
// fill-in is nullptr. For the first Concurrix case, the first "%s" gets SettingNameConcurrixTm[2]
// and the second gets SubPageNameFmRadio[2]. The loop stops early once no "%s" is left, so surplus
// fill-ins are ignored.
std::wstring Expected(const HelpCase& c)
{
    std::wstring text = c.text(c.language).GetString();
    for (Wordings fillIn : c.fillIns) {
        // Searches from the start each time, so the placeholders are taken in reading order.
        const size_t at = text.find(L"%s");
        if (at == std::wstring::npos)
            break;
        const std::wstring value = fillIn != nullptr ? fillIn[c.language] : GetModelName(c.code, 0).GetString();
        text.replace(at, 2, value);
    }
    return text;
}

// Shorthand for the firmware field. Type and build default to 0, so V(1, 5) is 1.5.0.0.
VersionQuad V(int major, int minor, int type = 0, int build = 0)
{
    return VersionQuad{major, minor, type, build};
}

// Fits GetHelpTextVideoMode to the language-only signature of HelpCase::text, with first argument
// -1 for the two-mode case.
CString VideoModeTwo(int language)
{
    return GetHelpTextVideoMode(-1, language);
}

// The same wrapper with first argument 0, for the three-mode case.
CString VideoModeThree(int language)
{
    return GetHelpTextVideoMode(0, language);
}

const std::vector<HelpCase>& Cases()
{
    // Initialisers follow the field order of HelpCase: name, code, firmware, state, mode, row,
    // text, height, fillIns, refreshes, language.
    static const std::vector<HelpCase> cases = {
        {"4210 first firmware, Concurrix with both fill-ins (German)",
         0x4210,
         V(1, 0),
         {},
         {},
         2,
         GetHelpTextConcurrix,
         260,
         {SettingNameConcurrixTm, SubPageNameFmRadio},
         false,
         2},
        {"4210 1.1 motion sensor names the model",
         0x4210,
         V(1, 1),
         {},
         {},
         2,
         GetHelpTextMotionSensorSensitivity,
         170,
         {nullptr},
         false,
         0},
        {"4210 1.5 audio boost on row 3",
         0x4210,
         V(1, 5),
         {},
         {},
         3,
         GetHelpTextAudioBoost,
         150,
         {SettingNameAudioBoost},
         false,
         0},
        {"4210 2.0.2.3 state 1: audio boost on row 3",
         0x4210,
         V(2, 0, 2, 3),
         {1},
         {},
         3,
         GetHelpTextAudioBoost,
         150,
         {SettingNameAudioBoost},
         false,
         0},
        {"4210 2.0.2.3 state 0: audio boost on row 12",
         0x4210,
         V(2, 0, 2, 3),
         {0},
         {},
         12,
         GetHelpTextAudioBoost,
         150,
         {SettingNameAudioBoost},
         false,
         0},
        {"4210 2.0.2.3 state 0: the shorter accessory box",
         0x4210,
         V(2, 0, 2, 3),
         {0},
         {},
         13,
         GetHelpTextHdSpeakerAccessory,
         160,
         {},
         false,
         0},
        {"4210 2.0.2.3 state 0: equalizer last",
         0x4210,
         V(2, 0, 2, 3),
         {0},
         {},
         14,
         GetHelpTextAudioEqualizer,
         270,
         {},
         false,
         0},
        {"3070 mode 4: sidetone on row 2", 0x3070, V(1, 0), {}, {4}, 2, GetHelpTextSidetone, 160, {}, false, 0},
        {"3070 other mode: FM station guide on row 2",
         0x3070,
         V(1, 0),
         {},
         {3},
         2,
         GetHelpTextFmStationGuide,
         190,
         {},
         false,
         0},
        {"3070 other mode: sidetone on row 3", 0x3070, V(1, 0), {}, {3}, 3, GetHelpTextSidetone, 160, {}, false, 0},
        {"5510 before 2.0: source row opens nothing and refreshes",
         0x5510,
         V(1, 9),
         {},
         {},
         13,
         nullptr,
         0,
         {},
         true,
         0},
        {"5510 before 2.0: last source row", 0x5510, V(1, 9), {}, {}, 16, nullptr, 0, {}, true, 0},
        {"5510 before 2.0: camera sleep after the sources",
         0x5510,
         V(1, 9),
         {},
         {},
         17,
         GetHelpTextAutoCameraSleep,
         200,
         {SettingNameAutoCameraSleep, SettingNameAutoCameraSleep},
         false,
         0},
        {"5510 before 2.0: two-mode video box", 0x5510, V(1, 9), {}, {}, 8, VideoModeTwo, 190, {}, false, 0},
        {"5510 2.0: three-mode video box", 0x5510, V(2, 0), {}, {}, 9, VideoModeThree, 250, {}, false, 0},
        {"5510 below the rows refreshes", 0x5510, V(3, 0), {}, {}, 40, nullptr, 0, {}, true, 0},
        {"5580 2.6 starts with VOX phone", 0x5580, V(2, 6), {}, {}, 0, GetHelpTextVoxPhone, 150, {}, false, 0},
        {"5580 2.6 audio boost on row 10",
         0x5580,
         V(2, 6),
         {},
         {},
         10,
         GetHelpTextAudioBoost,
         150,
         {SettingNameAudioBoost},
         false,
         0},
        {"5570 1.4 audio boost on row 10",
         0x5570,
         V(1, 4),
         {},
         {},
         10,
         GetHelpTextAudioBoost,
         150,
         {SettingNameAudioBoost},
         false,
         0},
        {"3560 has no help buttons", 0x3560, V(1, 0), {}, {}, 0, nullptr, 0, {}, false, 0},
        {"3130 builds no rows", 0x3130, V(1, 0), {}, {}, 0, nullptr, 0, {}, false, 0},
        {"3128 mode 4: row 4 has no box", 0x3128, V(1, 0), {}, {4}, 4, nullptr, 0, {}, false, 0},
        {"3128 device silent: row 4 FM station guide",
         0x3128,
         V(1, 0),
         {},
         {},
         4,
         GetHelpTextFmStationGuide,
         190,
         {},
         false,
         0},
        {"3112 3.0: fifteen rows end with voice command",
         0x3112,
         V(3, 0),
         {},
         {},
         14,
         GetHelpTextVoiceCommand,
         180,
         {},
         false,
         0},
        {"3112 3.1: audio boost on row 14",
         0x3112,
         V(3, 1),
         {},
         {},
         14,
         GetHelpTextAudioBoost,
         150,
         {SettingNameAudioBoost},
         false,
         0},
        {"3112 3.1: the taller accessory box",
         0x3112,
         V(3, 1),
         {},
         {},
         15,
         GetHelpTextHdSpeakerAccessory,
         180,
         {},
         false,
         0},
        {"5710 1.10 counts as newer than 1.2",
         0x5710,
         V(1, 10),
         {},
         {},
         5,
         GetHelpTextFmStationGuide,
         190,
         {},
         false,
         0},
        {"5622 2.0: Concurrix on row 4",
         0x5622,
         V(2, 0),
         {},
         {},
         4,
         GetHelpTextConcurrixNoInterruption,
         280,
         {},
         false,
         0},
        {"5622 2.0: FM station guide on row 10",
         0x5622,
         V(2, 0),
         {},
         {},
         10,
         GetHelpTextFmStationGuide,
         190,
         {},
         false,
         0},
        {"5624 2.0 has ten rows", 0x5624, V(2, 0), {}, {}, 10, nullptr, 0, {}, false, 0},
        {"5520 tells a VOX default of 3",
         0x5520,
         V(1, 0),
         {},
         {},
         3,
         GetHelpTextVoxSensitivityDefault3,
         180,
         {},
         false,
         0},
        {"6010 tells a VOX default of 2",
         0x6010,
         V(1, 0),
         {},
         {},
         4,
         GetHelpTextVoxSensitivityDefault2,
         180,
         {},
         false,
         0},
        {"5410 Blendora for music only", 0x5410, V(1, 0), {}, {}, 3, GetHelpTextBlendoraMusicOnly, 280, {}, false, 0},
        {"5412 Blendora with the radio", 0x5412, V(1, 0), {}, {}, 4, GetHelpTextBlendoraWithRadio, 280, {}, false, 0},
        {"3170 VOX intercom names itself twice (French)",
         0x3170,
         V(1, 0),
         {},
         {},
         3,
         GetHelpTextVoxIntercom,
         230,
         {SettingNameVoxIntercom, SettingNameVoxIntercom},
         false,
         1},
        {"6510 five-level sensitivity",
         0x6510,
         V(1, 0),
         {},
         {},
         6,
         GetHelpTextIntercomBlendoraSensitivity5,
         240,
         {},
         false,
         0},
        {"4D16 VOX phone (classic rows)", 0x4D16, V(1, 0), {}, {}, 0, GetHelpTextVoxPhone, 150, {}, false, 0},
        {"4D86 sidetone (classic rows)", 0x4D86, V(1, 0), {}, {}, 3, GetHelpTextSidetone, 160, {}, false, 0},
        {"5520 below the rows opens nothing", 0x5520, V(1, 0), {}, {}, -1, nullptr, 0, {}, false, 0},
    };
    return cases;
}

// For every case, a fresh page is built with its language and probe answers, the help button is
// clicked, and the result is checked. The check covers the refresh count, that Values is
// unchanged, and either no box or one box with the expected text, OK caption, no link and size.
TEST(HelpBoxes, RowOpensItsBoxOrNothing)
{
    for (const HelpCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // A new page per case, so boxes, refresh counts and unused probe answers never carry over
        // to the next case.
        ScriptedPage page(c.code, c.firmware.Major, c.firmware.Minor, c.firmware.Type, c.firmware.Build);
        // Language and probe answers are set before Build, because building already asks the
        // probes and reads the language.
        page.language = c.language;
        page.probes.stateAnswers = c.state;
        page.probes.modeAnswers = c.mode;
        page.Build();
        // Snapshot of the working copy, taken after the build, so only what the click changes is
        // compared.
        const DeviceProfile before = page.working;
        page.ClickHelp(c.row);
        EXPECT_EQ(page.refreshes, c.refreshes ? 1 : 0);
        // Compares only the Values array byte for byte. The named fields of the record are not
        // checked here.
        EXPECT_EQ(0, std::memcmp(before.Values, page.working.Values, sizeof before.Values)) << "a help box writes";
        // An empty std::function marks a row with no box. The box checks are skipped for it.
        if (!c.text) {
            EXPECT_TRUE(page.boxes.empty());
            continue;
        }
        ASSERT_EQ(page.boxes.size(), 1u);
        const ShownBox& box = page.boxes[0];
        EXPECT_EQ(box.text, Expected(c));
        // Catches a text with more placeholders than the case supplies fill-ins.
        EXPECT_EQ(box.text.find(L"%s"), std::wstring::npos);
        EXPECT_EQ(box.ok, GetCaptionOk(c.language).GetString());
        EXPECT_TRUE(box.linkCaption.empty());
        // Every box in the table is 520 wide. Only the height varies per case.
        EXPECT_EQ(box.width, 520);
        EXPECT_EQ(box.height, c.height);
    }
}

// The mode probe is asked at the build and again at each click. With answers 4, 4, 3 the build
// takes the first 4 and the first click the second 4. The second click takes 3, so its box is the
// FM station guide, which matches the "other mode" case of the table, and three calls are counted.
TEST(HelpBoxes, ProbeIsAskedAtEveryClickThatReachesIt)
{
    ScriptedPage page(0x3070, 1, 0);
    page.probes.modeAnswers = {4, 4, 3};
    page.Build(); // asks once
    page.ClickHelp(2);
    page.ClickHelp(2);
    EXPECT_EQ(page.probes.modeCalls, 3);
    ASSERT_EQ(page.boxes.size(), 2u);
    EXPECT_EQ(page.boxes[1].text, std::wstring(GetHelpTextFmStationGuide(0).GetString()));

    ScriptedPage older(0x4210, 2, 0, 2, 2); // below 2.0.2.3: no probe
    older.Build();
    older.ClickHelp(3);
    EXPECT_EQ(older.probes.stateCalls, 0);
}

// Off the device setting step, a help click, a source-row click and a check box click must show no
// box, make no refresh and leave Values[18] at 0.
TEST(HelpBoxes, NothingHappensOffTheDeviceSettingStep)
{
    ScriptedPage page(0x5510, 1, 0);
    page.Build();
    // Switched off only after Build, so the list itself is built normally.
    page.deviceSettingStep = false;
    page.ClickHelp(0);
    // Row 13 is a source row, which refreshes in the 5510 cases before 2.0, as this firmware 1.0
    // page is.
    page.ClickHelp(13);
    // ClickCheckBox still switches the recorded cell. Only the interaction must refuse to write
    // the record.
    page.ClickCheckBox(0, true);
    EXPECT_TRUE(page.boxes.empty());
    EXPECT_EQ(page.refreshes, 0);
    EXPECT_EQ(page.working.Values[18], 0);
}

// No Build is run, so the box comes from the click on row 1 alone. It is the one box in this file
// with a link: the mail caption in language 3 and "mailto:" followed by the support address, with
// a size of 510 by 200 and no refresh.
TEST(HelpBoxes, EdrBoxOffersTheSupportMail)
{
    ScriptedPage page(0x4D06, 1, 0);
    page.language = 3;
    page.ClickHelp(1);
    ASSERT_EQ(page.boxes.size(), 1u);
    EXPECT_EQ(page.boxes[0].text, std::wstring(GetHelpTextEnhancedDataRate(3).GetString()));
    EXPECT_EQ(page.boxes[0].ok, std::wstring(GetCaptionOk(3).GetString()));
    EXPECT_EQ(page.boxes[0].linkCaption, std::wstring(GetCaptionSendEmail(3).GetString()));
    EXPECT_EQ(page.boxes[0].link, std::wstring(L"mailto:") + kMakerSupportEmail);
    EXPECT_EQ(page.boxes[0].width, 510);
    EXPECT_EQ(page.boxes[0].height, 200);
    EXPECT_EQ(page.refreshes, 0);
}

} // namespace
