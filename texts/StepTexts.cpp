/*
 * Turns a wizard step and a UI language into the step's name and status texts by looking them up
 * in constant per-language wording tables. StepRow folds steps 1 to 7 into the five table rows,
 * and every public function goes through it. A step outside 1..7 therefore gets an empty string,
 * or, for the name, one fixed English text. Activity, success and failure texts are returned as
 * stored, with any placeholders left for the caller to fill. Only GetTextStepPrompt fills its own
 * placeholders, using GetStepName, GetCaptionNext and GetTextCannotMakeBackup; no state is kept
 * between calls.
 */
#include "texts/StepTexts.h"

#include "texts/Captions.h"
#include "texts/SharedWords.h"
#include "texts/Wordings.h"

// Order of every table: en, fr, de, it, ja, ko, es, nl, ru, zh, fi, cs, pl.
// Rows of the step tables: steps 1, 2, 3, 4, and one row for the three
// DEVICE SETTING sub-pages 5, 6 and 7.
namespace {

// Every step table has exactly this many rows, indexed by StepRow. A step that needs a row of its
// own means raising this value and adding a row to all five row tables in the same order.
constexpr int kStepRows = 5;

// Upper-case step names. Row 4 is shared by steps 5, 6 and 7, so those three sub-pages all put
// DEVICE SETTING into their prompt and name.
const Wordings kStepNames[kStepRows] = {
    {L"WELCOME", L"BIENVENUE", L"WILLKOMMEN", L"BENVENUTO", L"ようこそ", L"시작", L"BIENVENIDA", L"WELKOM",
     L"ДОБРО ПОЖАЛОВАТЬ", L"欢迎", L"TERVETULOA", L"VÍTEJTE", L"WITAMY"},
    {L"DEVICE RECOGNITION", L"RECONNAISSANCE APPAREIL", L"GERÄTEERKENNUNG", L"RICONOSC. DISP.", L"デバイス認識",
     L"장치 인식", L"RECONOCIMIENTO DISP.", L"APPARAATHERKENNING", L"РАСПОЗН. УСТР-ВА", L"设备识别",
     L"LAITTEEN TUNNISTUS", L"ROZPOZNÁNÍ ZAŘÍZENÍ", L"ROZPOZNAWANIE URZĄDZENIA"},
    {L"FIRMWARE UPDATE", L"MISE À JOUR MICROLOGICIEL", L"FIRMWARE-UPDATE", L"AGGIORNAMENTO FIRMWARE",
     L"ファームウェア アップデート", L"펌웨어 업데이트", L"ACTUALIZACIÓN DE FIRMWARE", L"FIRMWARE-UPDATE",
     L"ОБНОВЛЕНИЕ ПРОШИВКИ", L"固件更新", L"LAITEOHJELMISTON PÄIVITYS", L"AKTUALIZACE FIRMWARU",
     L"AKTUALIZACJA FIRMWARE"},
    {L"FIRMWARE RESTORE", L"RESTAURATION MICROLOGICIEL", L"FIRMWARE-WIEDERHERSTELLUNG", L"RIPRISTINO FIRMWARE",
     L"ファームウェア復元", L"펌웨어 복원", L"RESTAURACIÓN DE FIRMWARE", L"FIRMWAREHERSTEL", L"ВОССТАНОВЛЕНИЕ ПРОШИВКИ",
     L"固件恢复", L"LAITEOHJELMISTON PALAUTUS", L"OBNOVENÍ FIRMWARU", L"PRZYWRACANIE FIRMWARE"},
    {L"DEVICE SETTING", L"PARAMÈTRES APPAREIL", L"GERÄTEEINSTELLUNG", L"IMPOSTAZIONI DISP.", L"デバイス設定",
     L"장치 설정", L"AJUSTES DISPOSITIVO", L"APPARAATINSTELLING", L"НАСТРОЙКА УСТРОЙСТВА", L"设备设置",
     L"LAITTEEN ASETUKSET", L"NASTAVENÍ ZAŘÍZENÍ", L"USTAWIENIA URZĄDZENIA"},
};

// The same English text in every language.
const wchar_t* const kModeNotAvailable = L"MODE NOT AVAILABLE";

// Prompt of step 1; "%s" is the NEXT caption.
const Wordings kPromptPressNext = {L"Press %s to proceed.",
                                   L"Appuyez sur [%s] pour continuer.",
                                   L"Drücken Sie [%s], um fortzufahren.",
                                   L"Premere [%s] per continuare.",
                                   L"「%s」を押して進みます。",
                                   L"%s 버튼을 눌러 계속 진행하십시오.",
                                   L"Pulse [%s] para continuar.",
                                   L"Druk op [%s] om verder te gaan.",
                                   L"Для продолжения нажмите [%s]",
                                   L"按 [%s] 继续。",
                                   L"Jatka painamalla [%s].",
                                   L"Pokračujte stisknutím [%s].",
                                   L"Naciśnij [%s], aby kontynuować."};

// Prompt of steps 2 to 7; "%s" is the step name.
const Wordings kPromptReadyFor = {L"Ready for %s", L"Prêt pour %s",  L"Bereit für %s", L"Pronto per %s",
                                  L"%sの準備完了", L"%s 준비 완료",  L"Listo para %s", L"Klaar voor %s",
                                  L"Готово: %s",   L"%s 已准备就绪", L"Valmis: %s",    L"Připraveno pro %s",
                                  L"Gotowe: %s"};

// Prompt of steps 3 and 4 in firmware-management mode: "%s" takes the
// backup clause first, the doubled "%%s" then takes the step name.
const Wordings kPromptReadyForWithoutBackup = {L"Ready for %%s. %s",  L"Prêt pour %%s. %s",  L"Bereit für %%s. %s",
                                               L"Pronto per %%s. %s", L"%%sの準備完了. %s",  L"%%s 준비 완료. %s",
                                               L"Listo para %%s. %s", L"Klaar voor %%s. %s", L"Готово: %%s. %s",
                                               L"%%s 已准备就绪。%s", L"Valmis: %%s. %s",    L"Připraveno pro %%s. %s",
                                               L"Gotowe: %%s. %s"};

// Texts shown while a step's operation runs. None holds a placeholder, so they are handed back
// without a Format pass.
const Wordings kActivity[kStepRows] = {
    {L"On selecting device.", L"Sélection de l'appareil en cours.", L"Gerät wird ausgewählt.",
     L"Selezione del dispositivo in corso.", L"デバイスを選択しています。", L"장치 선택 중입니다.",
     L"Seleccionando dispositivo.", L"Apparaat wordt geselecteerd.", L"Выбор устройства.", L"正在选择设备。",
     L"Valitaan laitetta.", L"Probíhá výběr zařízení.", L"Trwa wybieranie urządzenia."},
    {L"On recognizing device.", L"Reconnaissance de l'appareil en cours.", L"Gerät wird erkannt.",
     L"Riconoscimento del dispositivo in corso.", L"デバイスを認識しています。", L"장치 인식 중입니다.",
     L"Reconociendo dispositivo.", L"Apparaat wordt herkend.", L"Распознавание устройства.", L"正在识别设备。",
     L"Tunnistetaan laitetta.", L"Probíhá rozpoznávání zařízení.", L"Trwa rozpoznawanie urządzenia."},
    {L"On updating firmware.", L"Mise à jour du micrologiciel en cours.", L"Firmware wird aktualisiert.",
     L"Aggiornamento del firmware in corso.", L"ファームウェアをアップデートしています。", L"펌웨어 업데이트 중입니다.",
     L"Actualizando firmware.", L"Firmware wordt bijgewerkt.", L"Обновление прошивки.", L"正在更新固件。",
     L"Päivitetään laiteohjelmistoa.", L"Probíhá aktualizace firmwaru.", L"Trwa aktualizacja firmware."},
    {L"On restoring firmware.", L"Restauration du micrologiciel en cours.", L"Firmware wird wiederhergestellt.",
     L"Ripristino del firmware in corso.", L"ファームウェアを復元しています。", L"펌웨어 복원 중입니다.",
     L"Restaurando firmware.", L"Firmware wordt hersteld.", L"Восстановление прошивки.", L"正在恢复固件。",
     L"Palautetaan laiteohjelmistoa.", L"Probíhá obnovení firmwaru.", L"Trwa przywracanie firmware."},
    {L"On saving device setting.", L"Enregistrement des paramètres de l'appareil en cours.",
     L"Geräteeinstellungen werden gespeichert.", L"Salvataggio delle impostazioni del dispositivo in corso.",
     L"デバイス設定を保存しています。", L"장치 설정 저장 중입니다.", L"Guardando ajustes del dispositivo.",
     L"Apparaatinstellingen worden opgeslagen.", L"Сохранение настроек устройства.", L"正在保存设备设置。",
     L"Tallennetaan laitteen asetuksia.", L"Probíhá ukládání nastavení zařízení.",
     L"Trwa zapisywanie ustawień urządzenia."},
};

// Row 0 holds two "%s". The first leads the sentence in every language, but the second ends it in
// most and sits before the verb in Dutch, so a caller must fill the returned text with Format
// rather than splice words around it. Row 1's single "%s" comes last in every language, and rows 2
// to 4 hold none.
const Wordings kSucceeded[kStepRows] = {
    {L"%s selected. %s", L"%s sélectionné. %s", L"%s ausgewählt. %s", L"%s selezionato. %s", L"%sが選択されました。%s",
     L"%s 선택됨. %s", L"%s seleccionado. %s", L"%s %s geselecteerd.", L"%s Выбрано устройство %s.", L"%s 已选择 %s。",
     L"%s valittu. %s", L"%s Vybráno %s", L"%s Wybrano %s"},
    {L"Device recognized successfully. %s", L"Appareil reconnu avec succès. %s", L"Gerät erfolgreich erkannt. %s",
     L"Dispositivo riconosciuto correttamente. %s", L"デバイスが正常に認識されました。%s", L"장치 인식 성공 %s",
     L"Dispositivo reconocido correctamente. %s", L"Apparaat succesvol herkend. %s",
     L"Устройство успешно распознано. %s", L"设备识别成功。%s", L"Laite tunnistettu onnistuneesti %s",
     L"Zařízení bylo úspěšně rozpoznáno %s", L"Urządzenie zostało rozpoznane. %s"},
    {L"Firmware updated successfully", L"Micrologiciel mis à jour avec succès", L"Firmware erfolgreich aktualisiert",
     L"Firmware aggiornato correttamente", L"ファームウェアのアップデートに成功しました", L"펌웨어 업데이트 성공",
     L"Firmware actualizado correctamente", L"Firmware succesvol bijgewerkt", L"Прошивка успешно обновлена",
     L"固件更新成功", L"Laiteohjelmisto päivitetty onnistuneesti", L"Firmware byl úspěšně aktualizován",
     L"Firmware został zaktualizowany"},
    {L"Firmware restored successfully", L"Micrologiciel restauré avec succès",
     L"Firmware erfolgreich wiederhergestellt", L"Firmware ripristinato correttamente",
     L"ファームウェアの復元に成功しました", L"펌웨어 복원 성공", L"Firmware restaurado correctamente",
     L"Firmware succesvol hersteld", L"Прошивка успешно восстановлена", L"固件恢复成功",
     L"Laiteohjelmisto palautettu onnistuneesti", L"Firmware byl úspěšně obnoven", L"Firmware został przywrócony"},
    {L"Device setting saved successfully", L"Paramètres de l'appareil enregistrés avec succès",
     L"Geräteeinstellungen erfolgreich gespeichert", L"Impostazioni del dispositivo salvate correttamente",
     L"デバイス設定の保存に成功しました", L"장치 설정 저장 성공", L"Ajustes del dispositivo guardados correctamente",
     L"Apparaatinstellingen succesvol opgeslagen", L"Настройки устройства успешно сохранены", L"设备设置保存成功",
     L"Laitteen asetukset tallennettu onnistuneesti", L"Nastavení zařízení bylo úspěšně uloženo",
     L"Ustawienia urządzenia zostały zapisane"},
};

// Row 0, for step 1, is empty in every language. So GetTextStepFailed(1, ...) returns an empty
// string just as an unknown step does, and a caller cannot tell the two apart by the result.
const Wordings kFailed[kStepRows] = {
    {L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L"", L""},
    {L"Failed to recognize device", L"Échec de la reconnaissance de l'appareil", L"Gerät konnte nicht erkannt werden",
     L"Riconoscimento del dispositivo non riuscito", L"デバイスの認識に失敗しました", L"장치 인식 실패",
     L"Error al reconocer el dispositivo", L"Apparaat herkennen mislukt", L"Не удалось распознать устройство",
     L"设备识别失败", L"Laitteen tunnistus epäonnistui", L"Rozpoznání zařízení se nezdařilo",
     L"Nie udało się rozpoznać urządzenia"},
    {L"Failed to update firmware", L"Échec de la mise à jour du micrologiciel", L"Firmware-Update fehlgeschlagen",
     L"Aggiornamento del firmware non riuscito", L"ファームウェアのアップデートに失敗しました", L"펌웨어 업데이트 실패",
     L"Error al actualizar el firmware", L"Firmware bijwerken mislukt", L"Не удалось обновить прошивку",
     L"固件更新失败", L"Laiteohjelmiston päivitys epäonnistui", L"Aktualizace firmwaru se nezdařila",
     L"Nie udało się zaktualizować firmware"},
    {L"Failed to restore firmware", L"Échec de la restauration du micrologiciel",
     L"Firmware-Wiederherstellung fehlgeschlagen", L"Ripristino del firmware non riuscito",
     L"ファームウェアの復元に失敗しました", L"펌웨어 복원 실패", L"Error al restaurar el firmware",
     L"Firmware herstellen mislukt", L"Не удалось восстановить прошивку", L"固件恢复失败",
     L"Laiteohjelmiston palautus epäonnistui", L"Obnovení firmwaru se nezdařilo", L"Nie udało się przywrócić firmware"},
    {L"Failed to save device setting", L"Échec de l'enregistrement des paramètres de l'appareil",
     L"Geräteeinstellungen konnten nicht gespeichert werden",
     L"Salvataggio delle impostazioni del dispositivo non riuscito", L"デバイス設定の保存に失敗しました",
     L"장치 설정 저장 실패", L"Error al guardar los ajustes del dispositivo", L"Apparaatinstellingen opslaan mislukt",
     L"Не удалось сохранить настройки устройства", L"设备设置保存失败", L"Laitteen asetusten tallennus epäonnistui",
     L"Uložení nastavení zařízení se nezdařilo", L"Nie udało się zapisać ustawień urządzenia"},
};

// Row of a step in the step tables, or -1 for a step outside 1..7.
int StepRow(int step)
{
    // Steps 1 to 4 each own a row, one below the step number; for example, step 3 gives row 2.
    if (step >= 1 && step <= 4)
        return step - 1;
    // Steps 5, 6 and 7 share the DEVICE SETTING row; for example, step 6 gives row 4.
    if (step >= 5 && step <= 7)
        return 4;
    // Zero, negative steps and steps of 8 or more land here. Every caller in this file tests for a
    // negative row before indexing a table.
    return -1;
}

// Shared lookup for the activity, success and failure tables. The table is taken as a reference to
// an array of exactly kStepRows rows, so the compiler rejects a table of any other length.
CString PickStepWording(const Wordings (&table)[kStepRows], int step, int lang)
{
    const int row = StepRow(step);
    // An unknown step yields an empty CString instead of indexing the table with -1.
    return row < 0 ? CString() : PickWording(table[row], lang);
}

} // namespace

CString GetStepName(int step, int lang)
{
    const int row = StepRow(step);
    // Unlike the other lookups, an unknown step gives the same English MODE NOT AVAILABLE for
    // every lang rather than an empty string, so a name slot is never blank.
    return row < 0 ? CString(kModeNotAvailable) : PickWording(kStepNames[row], lang);
}

// Builds the prompt in at most two Format passes. Steps 3 and 4 in firmware-management mode use
// both; steps 2, 5, 6 and 7, and steps 3 and 4 in normal mode, use only the second; step 1 uses
// one pass of its own.
CString GetTextStepPrompt(int step, int usbStatus, int lang)
{
    // Tested first, so an unknown step gives an empty prompt rather than a prompt built around
    // MODE NOT AVAILABLE.
    if (StepRow(step) < 0)
        return CString();
    CString prompt;
    // Step 1 returns before the mode test, so usbStatus has no effect on it.
    if (step == 1) {
        // The NEXT caption fills the only placeholder; nothing is left to fill.
        prompt.Format(PickWordingText(kPromptPressNext, lang), GetCaptionNext(lang));
        return prompt;
    }
    // Any status of 0x8000 or above counts as firmware-management mode, and only steps 3 and 4
    // change with it. The first Format inserts the backup clause and turns "%%s" into "%s"; for
    // example, English "Ready for %%s. %s" becomes "Ready for %s. " plus the clause. The clause
    // then goes through the second Format as part of the template, so it must hold no "%" of its
    // own.
    if ((step == 3 || step == 4) && usbStatus >= 0x8000)
        prompt.Format(PickWordingText(kPromptReadyForWithoutBackup, lang), GetTextCannotMakeBackup(lang));
    else
        prompt = PickWordingText(kPromptReadyFor, lang);
    // Second pass: the single "%s" left in prompt by either branch takes the step name. For
    // example, steps 5, 6 and 7 all give "Ready for DEVICE SETTING" in English, and the management
    // case above gives "Ready for FIRMWARE UPDATE. " plus the clause for step 3.
    CString filled;
    filled.Format(prompt, GetStepName(step, lang));
    return filled;
}

// usbStatus is unnamed and unused here, so both modes give the same text, chosen by step and lang
// alone.
CString GetTextStepActivity(int step, int /*usbStatus*/, int lang)
{
    return PickStepWording(kActivity, step, lang);
}

// The text is returned with its placeholders unfilled; the kSucceeded rows show how many each step
// holds.
CString GetTextStepSucceeded(int step, int /*usbStatus*/, int lang)
{
    return PickStepWording(kSucceeded, step, lang);
}

// Like the two functions above, this ignores usbStatus and returns the stored failure title with
// no formatting.
CString GetTextStepFailed(int step, int /*usbStatus*/, int lang)
{
    return PickStepWording(kFailed, step, lang);
}
