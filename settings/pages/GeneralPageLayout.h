#pragma once
// What the general settings page shows for a product code and firmware
// version: the classic rows it keeps visible, the settings list, or nothing;
// and which of the 29 classic layouts places and loads its controls. Portable,
// so that the choice is tested on the host.
#include <cstdint>

// One bit per classic row of the page; a row is shown or hidden as a whole.
enum ClassicRow : uint32_t {
    RowVoxPhone = 1u << 0,
    RowVoxIntercom = 1u << 1,
    RowEdr = 1u << 2,
    RowEdrNote = 1u << 3,
    RowPlc = 1u << 4,
    RowHighQualityA2dp = 1u << 5,
    RowMicrophoneBoosting = 1u << 6,
    RowSidetone = 1u << 7,
    RowHushwell = 1u << 8,
    RowAutoGainControl = 1u << 9,
    RowRadioTransmitGain = 1u << 10,
    RowAudioChannelTimeout = 1u << 11,
    RowAudioBoost = 1u << 12,
    RowMotionSensorSensitivity = 1u << 13,
    RowConcurrix = 1u << 14,
    RowIntercomBlendoraSensitivity = 1u << 15,
    RowNavigationAppSupport = 1u << 16,
    RowRestartNote = 1u << 17,
    // Rows that the classic layouts place but that are never hidden as rows.
    RowButtons = 1u << 18,
    RowMoreSettings = 1u << 19,
};

enum class GeneralPresentation {
    Nothing,
    Classic,
    List,
};

struct GeneralPageChoice
{
    GeneralPresentation presentation = GeneralPresentation::Nothing;
    // The classic rows left shown (Classic only; the restart note included).
    uint32_t rows = 0;
};

// The presentation the page shows for a product code on firmware major.minor.
GeneralPageChoice ChooseGeneralPresentation(int productCode, int major, int minor);

// The classic layout (1..29) that places and loads the classic controls;
// 29 places and loads nothing.
int SelectClassicLayout(int productCode, int major, int minor);
constexpr int kClassicLayoutNone = 29;

// Whether the "..." button beside the restart note is offered in this UI
// language (French, Dutch and Russian only).
bool RestartNoteMoreButtonShown(int language);
