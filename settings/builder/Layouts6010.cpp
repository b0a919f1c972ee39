// The 0x6010 family, the even codes 0x6010 to 0x6036: the general fields and
// feature words, Routelle from firmware 1.2 (1.1 on 0x6018), the ESS rows on
// 0x6010, 0x6012 and 0x6034; where Concurrix shows, it disables Routelle and
// HD Intercom.
// How to fill a layout file: the guide at the top of LayoutFamilies.h.
#include "settings/catalogue/Settings.h"
#include "settings/builder/LayoutFamilies.h"

namespace {

using namespace setting;
using namespace condition;

constexpr DisableRule kWhileConcurrix = DisabledWhenSet(Concurrix);

const RowRecipe kRowsA[] = {
    Row(AudioBoost),     Row(HandsfreeVox),    Row(IntercomVox), Row(HdIntercom), Row(VoxSensitivityLevels5),
    Row(VoicePrompt),    Row(HighQualityA2dp), Row(Sidetone),    Row(Hushwell),   Row(EssStatus),
    Row(EssSensitivity),
};

// A led by Routelle.
const RowRecipe kRowsB[] = {
    Row(Routelle),    Row(AudioBoost),      Row(HandsfreeVox),
    Row(IntercomVox), Row(HdIntercom),      Row(VoxSensitivityLevels5),
    Row(VoicePrompt), Row(HighQualityA2dp), Row(Sidetone),
    Row(Hushwell),    Row(EssStatus),       Row(EssSensitivity),
};

// A without the ESS rows.
const RowRecipe kRowsC[] = {
    Row(AudioBoost),  Row(HandsfreeVox),    Row(IntercomVox), Row(HdIntercom), Row(VoxSensitivityLevels5),
    Row(VoicePrompt), Row(HighQualityA2dp), Row(Sidetone),    Row(Hushwell),
};

// B without the ESS rows.
const RowRecipe kRowsD[] = {
    Row(Routelle),    Row(AudioBoost),      Row(HandsfreeVox),
    Row(IntercomVox), Row(HdIntercom),      Row(VoxSensitivityLevels5),
    Row(VoicePrompt), Row(HighQualityA2dp), Row(Sidetone),
    Row(Hushwell),
};

const RowRecipe kRowsE[] = {
    Row(Concurrix),
    Row(Routelle, kWhileConcurrix),
    Row(AutoOnOff),
    Row(AudioBoost),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(HdIntercom, kWhileConcurrix),
    Row(VoxSensitivityLevels5),
    Row(VoicePrompt),
    Row(Sidetone),
    Row(Hushwell),
};

// E and the ESS rows.
const RowRecipe kRowsF[] = {
    Row(Concurrix),
    Row(Routelle, kWhileConcurrix),
    Row(AutoOnOff),
    Row(AudioBoost),
    Row(HandsfreeVox),
    Row(IntercomVox),
    Row(HdIntercom, kWhileConcurrix),
    Row(VoxSensitivityLevels5),
    Row(VoicePrompt),
    Row(Sidetone),
    Row(Hushwell),
    Row(EssStatus),
    Row(EssSensitivity),
};

const RowRecipe kRowsG[] = {
    Row(Routelle), Row(HandsfreeVox), Row(VoxSensitivityLevels5), Row(VoicePrompt), Row(Sidetone), Row(Hushwell),
};

const Layout kA = MakeLayout("0x6010 A", kRowsA);
const Layout kB = MakeLayout("0x6010 B", kRowsB);
const Layout kC = MakeLayout("0x6010 C", kRowsC);
const Layout kD = MakeLayout("0x6010 D", kRowsD);
const Layout kE = MakeLayout("0x6010 E", kRowsE);
const Layout kF = MakeLayout("0x6010 F", kRowsF);
const Layout kG = MakeLayout("0x6010 G", kRowsG);

const SelectionLine kLines[] = {
    Line(Codes(0x6010, 0x6012), Below(1, 2), kA),
    Line(Codes(0x6010, 0x6012), From(1, 2), kB),
    Line(Codes(0x6014, 0x6016), Below(1, 2), kC),
    Line(Codes(0x6014, 0x6016), From(1, 2), kD),
    Line(Codes(0x6026), Any(), kD),
    Line(Codes(0x6028, 0x6030, 0x6032, 0x6036), Any(), kE),
    Line(Codes(0x6034), Any(), kF),
    Line(Codes(0x6018), Below(1, 1), kC),
    Line(Codes(0x6018), From(1, 1), kD),
    Line(Codes(0x6020, 0x6022, 0x6024), Any(), kG),
};

const Layout* const kLayouts[] = {&kA, &kB, &kC, &kD, &kE, &kF, &kG};

} // namespace

const LayoutFamily kLayouts6010 = MakeFamily("0x6010", kLines, kLayouts);
