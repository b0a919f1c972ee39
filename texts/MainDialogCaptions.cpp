/*
 * Builds the main dialog's button and link captions by framing shared captions or wizard step
 * names with arrow marks and blanks through CString::Format. It also holds its own tables for the
 * save caption and the save-changes question. Every caption is built afresh on each call from the
 * language index, and nothing is cached between calls.
 */
#include "texts/MainDialogCaptions.h"

#include "texts/Captions.h"
#include "texts/StepTexts.h"
#include "texts/Wordings.h"

namespace {

// The wizard steps these captions name, as GetStepName numbers them.
constexpr int STEP_NAME_FIRMWARE_UPDATE = 3;
constexpr int STEP_NAME_FIRMWARE_RESTORE = 4;
constexpr int STEP_NAME_DEVICE_SETTING = 5;

const Wordings SAVE_CAPTIONS = {
    L"SAVE",    L"ENREGISTRER", L"SPEICHERN", L"SALVA",    L"保存",   L"저장",   L"GUARD.",
    L"OPSLAAN", L"СОХРАНИТЬ",   L"保存",      L"TALLENNA", L"ULOŽIT", L"ZAPISZ",
};

const Wordings SAVE_CHANGES_QUESTIONS = {
    L"Would you like to save %s changes?",
    L"Voulez-vous enregistrer les modifications des %s?",
    L"Geänderte %s speichern?",
    L"Salvare le modifiche di %s?",
    L"%s変更を保存しますか？",
    L"%s 변경 사항을 저장하시겠습니까?",
    L"¿Desea guardar los cambios de %s?",
    L"Wilt u de wijzigingen in %s opslaan?",
    L"Сохранить изменения (%s)?",
    L"是否保存%s更改？",
    L"Tallennetaanko muutokset (%s)?",
    L"Uložit změny (%s)?",
    L"Czy zapisać zmiany (%s)?",
};

} // namespace

CString GetNextButtonCaption(int lang)
{
    CString caption;
    // NEXT puts a wide run of blanks before its arrow, NEW DEVICE only two, so the two buttons
    // place their arrows differently around texts of different length.
    caption.Format(L"%s        >  ", GetCaptionNext(lang));
    return caption;
}

CString GetNewDeviceButtonCaption(int lang)
{
    CString caption;
    caption.Format(L"%s  >  ", GetCaptionNewDevice(lang));
    return caption;
}

CString GetBackButtonCaption(int lang)
{
    CString caption;
    caption.Format(L"  <       %s", GetCaptionBack(lang));
    return caption;
}

CString GetUpdateLinkCaption(int lang)
{
    CString caption;
    // The update link leads back to the update step, so its arrow sits on the left, as BACK's
    // does, while the restore link's arrow sits on the right.
    caption.Format(L"  <  %s", GetStepName(STEP_NAME_FIRMWARE_UPDATE, lang));
    return caption;
}

CString GetRestoreLinkCaption(int lang)
{
    // NEXT covers the link's right end; the German step name, one long
    // compound, does not fit what shows, so there the link reads as the
    // restore step's button does.
    constexpr int GERMAN = 2;
    CString caption;
    // The conditional yields a temporary CString, and GetString hands Format its text; the
    // temporary lives until the whole Format call has finished.
    caption.Format(L"%s  >  ", (lang == GERMAN ? GetCaptionRestore(lang) : GetStepName(STEP_NAME_FIRMWARE_RESTORE, lang))
                                   .GetString());
    return caption;
}

CString GetActionUpdateCaption(int lang)
{
    return GetCaptionUpdate(lang);
}

CString GetActionRestoreCaption(int lang)
{
    return GetCaptionRestore(lang);
}

CString GetCaptionSave(int lang)
{
    return PickWording(SAVE_CAPTIONS, lang);
}

CString GetTextSaveChangesQuestion(int lang)
{
    CString question;
    // The question's only %s receives the name of step 5, DEVICE SETTING, in the same language as
    // the question, so English reads "Would you like to save <step name> changes?".
    question.Format(PickWordingText(SAVE_CHANGES_QUESTIONS, lang), GetStepName(STEP_NAME_DEVICE_SETTING, lang));
    return question;
}
