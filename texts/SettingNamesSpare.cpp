#include "texts/SettingNamesSpare.h"

const wchar_t* const SettingNameEdr[LANGUAGE_COUNT] = {
    L"EDR", // English
    L"EDR", // French
    L"EDR", // German
    L"EDR", // Italian
    L"EDR", // Japanese
    L"EDR", // Korean
    L"EDR", // Spanish
    L"EDR", // Dutch
    L"EDR", // Russian
    L"EDR", // Chinese
    L"EDR", // Finnish
    L"EDR", // Czech
    L"EDR", // Polish
};

const wchar_t* const SettingNamePresets[LANGUAGE_COUNT] = {
    L"Presets", // English
    L"Préréglages", // French
    L"Senderspeicher", // German
    L"Preselezioni", // Italian
    L"プリセット", // Japanese
    L"프리셋", // Korean
    L"Presintonías", // Spanish
    L"Voorkeuzezenders", // Dutch
    L"Предустановки", // Russian
    L"预设", // Chinese
    L"Esiasetukset", // Finnish
    L"Předvolby", // Czech
    L"Zapisane stacje", // Polish
};

const wchar_t* const UiLayerNameNormal[LANGUAGE_COUNT] = {
    L"UILayernormal", // English
    L"UILayernormal", // French
    L"UILayernormal", // German
    L"UILayernormal", // Italian
    L"UILayernormal", // Japanese
    L"UILayernormal", // Korean
    L"UILayernormal", // Spanish
    L"UILayernormal", // Dutch
    L"UILayernormal", // Russian
    L"UILayernormal", // Chinese
    L"UILayernormal", // Finnish
    L"UILayernormal", // Czech
    L"UILayernormal", // Polish
};

const wchar_t* const UiLayerNameAdvance[LANGUAGE_COUNT] = {
    L"UILayeradvance", // English
    L"UILayeradvance", // French
    L"UILayeradvance", // German
    L"UILayeradvance", // Italian
    L"UILayeradvance", // Japanese
    L"UILayeradvance", // Korean
    L"UILayeradvance", // Spanish
    L"UILayeradvance", // Dutch
    L"UILayeradvance", // Russian
    L"UILayeradvance", // Chinese
    L"UILayeradvance", // Finnish
    L"UILayeradvance", // Czech
    L"UILayeradvance", // Polish
};

const wchar_t* const SettingNameChannelSelect[LANGUAGE_COUNT] = {
    L"Channel Select", // English
    L"Sélection du canal", // French
    L"Kanalauswahl", // German
    L"Selezione canale", // Italian
    L"チャンネル選択", // Japanese
    L"채널 선택", // Korean
    L"Selección de canal", // Spanish
    L"Kanaalkeuze", // Dutch
    L"Выбор канала", // Russian
    L"频道选择", // Chinese
    L"Kanavan valinta", // Finnish
    L"Výběr kanálu", // Czech
    L"Wybór kanału", // Polish
};

const wchar_t* const SettingNameMicGain[LANGUAGE_COUNT] = {
    L"Mic Gain", // English
    L"Mic Gain", // French
    L"Mic Gain", // German
    L"Mic Gain", // Italian
    L"Mic Gain", // Japanese
    L"Mic Gain", // Korean
    L"Mic Gain", // Spanish
    L"Mic Gain", // Dutch
    L"Mic Gain", // Russian
    L"Mic Gain", // Chinese
    L"Mic Gain", // Finnish
    L"Mic Gain", // Czech
    L"Mic Gain", // Polish
};

const wchar_t* const OptionNameChannelFrom0[LANGUAGE_COUNT * OptionNameChannelFrom0Count] = {
    // English
    L"CH 0 (Common)",
    L"CH 1",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    // French
    L"CH 0 (Commun)",
    L"CH 1",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    // German
    L"CH 0 (Gemeinsam)",
    L"CH 1",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    // Italian
    L"CH 0 (Comune)",
    L"CH 1",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    // Japanese
    L"CH 0 (共通)",
    L"CH 1",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    // Korean
    L"CH 0 (공통)",
    L"CH 1",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    // Spanish
    L"CH 0 (Común)",
    L"CH 1",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    // Dutch
    L"CH 0 (Algemeen)",
    L"CH 1",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    // Russian
    L"CH 0 (Общий)",
    L"CH 1",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    // Chinese
    L"CH 0 (公共)",
    L"CH 1",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    // Finnish
    L"CH 0 (Yhteinen)",
    L"CH 1",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    // Czech
    L"CH 0 (Společný)",
    L"CH 1",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
    // Polish
    L"CH 0 (Wspólny)",
    L"CH 1",
    L"CH 2",
    L"CH 3",
    L"CH 4",
    L"CH 5",
};
