/*
 * Tests the step names, step texts, prompts, date-time formats and a few single wordings against
 * language indices 0 to 12 and indices outside them. Steps 0, 8, negative and 100 count as outside
 * the wizard, so their name is "MODE NOT AVAILABLE" and their texts are empty. The prompts for
 * steps 3 and 4 gain a backup clause for certain USB statuses. Some outputs are format strings
 * that other texts fill in. Language 13, -1 and 100 fall back to the English wording in the prompt
 * and date cases checked here.
 */
#include "texts/Captions.h"
#include "texts/DateTimeFormat.h"
#include "texts/SharedWords.h"
#include "texts/StepTexts.h"

#include <gtest/gtest.h>

namespace {

// -1, 13 and 100 lie outside the thirteen languages that the loops below cover with lang < 13, so
// each test using this list also pins the out-of-range fallback.
const int kLanguagesAndOutside[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 100};

TEST(StepTexts, StepNameOutsideTheWizardIsModeNotAvailableEverywhere)
{
    for (int step : {0, 8, -1, 100})
        for (int lang : kLanguagesAndOutside)
            EXPECT_EQ(CString(L"MODE NOT AVAILABLE"), GetStepName(step, lang)) << step << "/" << lang;
}

TEST(StepTexts, TheThreeSettingSubPagesShareNameAndTexts)
{
    for (int lang : kLanguagesAndOutside) {
        // Steps 6 and 7 are compared with step 5, the first of the three setting sub-pages, for
        // the name and for the failed, activity and succeeded texts.
        for (int step : {6, 7}) {
            EXPECT_EQ(GetStepName(5, lang), GetStepName(step, lang)) << step << "/" << lang;
            EXPECT_EQ(GetTextStepFailed(5, 0, lang), GetTextStepFailed(step, 0, lang)) << step << "/" << lang;
            EXPECT_EQ(GetTextStepActivity(5, 0, lang), GetTextStepActivity(step, 0, lang)) << step;
            EXPECT_EQ(GetTextStepSucceeded(5, 0, lang), GetTextStepSucceeded(step, 0, lang)) << step;
        }
    }
}

TEST(StepTexts, NamesQuotedForSomeLanguages)
{
    // These are exact texts: the Italian (3) and Russian (8) recognition names are shortened with
    // full stops, so any rewording breaks these expectations.
    EXPECT_EQ(CString(L"FIRMWARE UPDATE"), GetStepName(3, 0));
    EXPECT_EQ(CString(L"RICONOSC. DISP."), GetStepName(2, 3));
    EXPECT_EQ(CString(L"РАСПОЗН. УСТР-ВА"), GetStepName(2, 8));
}

TEST(StepTexts, OutsideTheWizardEveryStepTextIsEmpty)
{
    for (int step : {0, 8, -1})
        for (int lang : kLanguagesAndOutside) {
            // Usb status 0x8000 would add the backup clause on steps 3 and 4, yet outside the
            // wizard the prompt must still be empty.
            EXPECT_TRUE(GetTextStepPrompt(step, 0x8000, lang).IsEmpty()) << step << "/" << lang;
            EXPECT_TRUE(GetTextStepActivity(step, 0, lang).IsEmpty()) << step << "/" << lang;
            EXPECT_TRUE(GetTextStepSucceeded(step, 0, lang).IsEmpty()) << step << "/" << lang;
            EXPECT_TRUE(GetTextStepFailed(step, 0, lang).IsEmpty()) << step << "/" << lang;
        }
}

TEST(StepTexts, StepOneHasNoFailureTitle)
{
    for (int lang : kLanguagesAndOutside)
        EXPECT_TRUE(GetTextStepFailed(1, 0, lang).IsEmpty()) << lang;
}

TEST(StepTexts, StepOnePromptNamesTheNextCaptionWhateverTheUsbStatus)
{
    // The statuses include 0x8000 and 0xE460, which add the backup clause to the step 3 prompt,
    // and 0x7FFF and -1, which do not. In every case step 1 gives the same prompt.
    for (int usb : {0, 0x7FFF, 0x8000, 0xE460, -1}) {
        EXPECT_EQ(CString(L"Press NEXT to proceed."), GetTextStepPrompt(1, usb, 0)) << usb;
        EXPECT_EQ(CString(L"Appuyez sur [SUIVANT] pour continuer."), GetTextStepPrompt(1, usb, 1)) << usb;
        EXPECT_EQ(CString(L"「次へ」を押して進みます。"), GetTextStepPrompt(1, usb, 4)) << usb;
        EXPECT_EQ(CString(L"다음 버튼을 눌러 계속 진행하십시오."), GetTextStepPrompt(1, usb, 5)) << usb;
        EXPECT_EQ(CString(L"Для продолжения нажмите [ДАЛЕЕ]"), GetTextStepPrompt(1, usb, 8)) << usb;
    }
}

struct PromptCase
{
    const char* name;
    int step;
    int usbStatus;
    int lang;
    const wchar_t* expected;
};

TEST(StepTexts, PromptAddsTheBackupClauseOnlyForUpdateAndRestoreInManagementMode)
{
    // Only 0x8000 and 0xE460 add the clause, and only on steps 3 and 4. Steps 2 and 5 never get
    // it. The Japanese prompt shows two blanks because its clause begins with a blank (see the
    // GetAt(0) check below), and Korean puts the step name before the ready wording.
    const PromptCase cases[] = {
        {"update, normal mode", 3, 0x7FFF, 0, L"Ready for FIRMWARE UPDATE"},
        {"update, 0x8000", 3, 0x8000, 0, L"Ready for FIRMWARE UPDATE. Cannot make backup firmware"},
        {"update, 0xE460", 3, 0xE460, 0, L"Ready for FIRMWARE UPDATE. Cannot make backup firmware"},
        {"update, negative status", 3, -1, 0, L"Ready for FIRMWARE UPDATE"},
        {"restore, 0x8000", 4, 0x8000, 0, L"Ready for FIRMWARE RESTORE. Cannot make backup firmware"},
        {"settings, 0x8000", 5, 0x8000, 0, L"Ready for DEVICE SETTING"},
        {"recognition, 0x8000", 2, 0x8000, 0, L"Ready for DEVICE RECOGNITION"},
        {"Japanese restore: two blanks", 4, 0x8000, 4,
         L"ファームウェア復元の準備完了.  バックアップファームウェアを作成できません"},
        {"Chinese update: ideographic stop", 3, 0x8000, 9, L"固件更新 已准备就绪。无法创建备份固件"},
        {"Korean: step name first", 3, 0, 5, L"펌웨어 업데이트 준비 완료"},
        {"outside language is English", 3, 0x8000, 13, L"Ready for FIRMWARE UPDATE. Cannot make backup firmware"},
    };
    for (const PromptCase& c : cases)
        EXPECT_EQ(CString(c.expected), GetTextStepPrompt(c.step, c.usbStatus, c.lang)) << c.name;
}

TEST(StepTexts, BackupClauseHoldsStepNameAndReasonInEveryLanguage)
{
    for (int lang = 0; lang < 13; ++lang)
        for (int step : {3, 4}) {
            const CString prompt = GetTextStepPrompt(step, 0x8000, lang);
            EXPECT_NE(-1, prompt.Find(GetStepName(step, lang))) << step << "/" << lang;
            EXPECT_NE(-1, prompt.Find(GetTextCannotMakeBackup(lang))) << step << "/" << lang;
            // No '%' left means every fill-in of the clause template was replaced.
            EXPECT_EQ(-1, prompt.Find(L'%')) << step << "/" << lang;
            const CString plain = GetTextStepPrompt(step, 0, lang);
            EXPECT_EQ(-1, plain.Find(GetTextCannotMakeBackup(lang))) << step << "/" << lang;
        }
}

TEST(StepTexts, RecognitionSuccessTakesTheUpdatePrompt)
{
    CString status;
    // The step 2 success text is a format whose fill-in takes the step 3 prompt, e.g. "Device
    // recognized successfully. " followed by "Ready for FIRMWARE UPDATE".
    status.Format(GetTextStepSucceeded(2, 0, 0), GetTextStepPrompt(3, 0, 0));
    EXPECT_EQ(CString(L"Device recognized successfully. Ready for FIRMWARE UPDATE"), status);
    status.Format(GetTextStepSucceeded(2, 0, 5), GetTextStepPrompt(3, 0, 5));
    EXPECT_EQ(CString(L"장치 인식 성공 펌웨어 업데이트 준비 완료"), status);
}

struct DateCase
{
    int lang;
    const wchar_t* expected;
};

TEST(StepTexts, DateTimeFormatOfEveryLanguage)
{
    // The formats come in three orders: month first, day first, and year first (4 and 5, with '/'
    // or '.'). Every index outside 0 to 12 gets the month-first form.
    const DateCase cases[] = {
        {0, L"%m/%d/%Y %H:%M:%S"},  {1, L"%d/%m/%Y %H:%M:%S"},  {2, L"%d.%m.%Y %H:%M:%S"},  {3, L"%d/%m/%Y %H:%M:%S"},
        {4, L"%Y/%m/%d %H:%M:%S"},  {5, L"%Y.%m.%d %H:%M:%S"},  {6, L"%d/%m/%Y %H:%M:%S"},  {7, L"%m/%d/%Y %H:%M:%S"},
        {8, L"%m/%d/%Y %H:%M:%S"},  {9, L"%m/%d/%Y %H:%M:%S"},  {10, L"%m/%d/%Y %H:%M:%S"}, {11, L"%d/%m/%Y %H:%M:%S"},
        {12, L"%d/%m/%Y %H:%M:%S"}, {13, L"%m/%d/%Y %H:%M:%S"}, {-1, L"%m/%d/%Y %H:%M:%S"}, {100, L"%m/%d/%Y %H:%M:%S"},
    };
    for (const DateCase& c : cases)
        EXPECT_EQ(CString(c.expected), GetTextDateTimeFormat(c.lang)) << c.lang;
}

TEST(StepTexts, TellingWordingsOfWordsAndErrors)
{
    EXPECT_EQ(CString(L"Recognized device is not connected or is not the same as the connected "
                      L"device.\nSelect appropriate device.\n"),
              GetTextDeviceMismatch(0));
    for (int lang = 0; lang < 13; ++lang) {
        const CString text = GetTextDeviceMismatch(lang);
        const int firstBreak = text.Find(L'\n');
        ASSERT_NE(-1, firstBreak) << lang;
        // The second line feed must be the last character, so the text is exactly two lines, each
        // ending in a break.
        EXPECT_EQ(text.GetLength() - 1, text.Find(L'\n', firstBreak + 1)) << "two lines, " << lang;
        const bool blankAfterBreak = text.GetAt(firstBreak + 1) == L' ';
        // Only languages 7 and 8 start the second line with a blank.
        EXPECT_EQ(lang == 7 || lang == 8, blankAfterBreak) << lang;
    }
    EXPECT_EQ(L' ', GetTextCannotMakeBackup(4).GetAt(0));
    // Right(16) takes the Finnish closing sentence, which is 16 characters including the full
    // stop.
    EXPECT_EQ(CString(L"Yritä uudelleen."), GetTextCameraUpdateFailed(10).Right(16));
    EXPECT_EQ(CString(L"WEITERE EINSTELLUNGEN"), GetCaptionMoreSettings(2));
}

} // namespace
